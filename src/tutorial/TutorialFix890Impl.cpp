/*
 * Repairs the progress of a player whose last completed lesson is stored as 890. The hotel 3 level
 * is compared with the levels in the lessons' registered conditions to work out the last lesson
 * passed and the upgrades that go with it. That step only reads the player; the resulting changes
 * travel in a command, whose execution writes them to the player. If hotel 3 is on screen, its
 * view is then given the new tiers.
 */
#include "tutorial/TutorialFix890Impl.h"

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Log.h"
#include "progress/commands/CommandsModule.h"
#include "scene/hotels/HotelObj.h"
#include "tutorial/LessonsMeta.h"

namespace Core::AppModule::Tutorial {
namespace {

using Model::Director::Upgrades::UpgradeId;

const Core::Utils::Log& tutorialFix890ImplLog() {
    static const Core::Utils::Log logger("TutorialFix890Impl");
    return logger;
}

struct Hotel3Lesson {
    LessonId lesson;
    std::vector<UpgradeId> upgrades;
};

// Order matters: the repair walks the table from the top and keeps the last match as the completed
// lesson, so entries must stay in the order of play. Lesson 310 brings no upgrades but can still
// move the lesson id forward.
const std::vector<Hotel3Lesson>& Hotel3Lessons() {
    static const std::vector<Hotel3Lesson> lessons{
        {LessonId(310), {}},
        {LessonId(320), {UpgradeId::bcMulledWinePot, UpgradeId::bcMulledWine}},
        {LessonId(330), {UpgradeId::bcFireplace}},
        {LessonId(340), {UpgradeId::bcKitchen, UpgradeId::bcRaclette}},
        {LessonId(350), {UpgradeId::bcIngredientsWine, UpgradeId::bcFruits}},
        {LessonId(360), {UpgradeId::bcCordonBlue}},
        {LessonId(370), {UpgradeId::bcCupcake}},
        {LessonId(380), {UpgradeId::bcCake}},
    };
    return lessons;
}

constexpr int32_t hotel3 = 3;

}  // namespace

void ApplyTutorialFix890Command::Execute(Core::App& app) { TutorialFix890Impl::ApplyChanges(*app.player(), changes); }

// Upgrade names are joined by commas without spaces; with nothing to unlock the argument is an
// empty string.
std::vector<Core::Commands::Command::Arg> ApplyTutorialFix890Command::Args() const {
    std::string upgrades;
    for (UpgradeId id : changes.upgradesToUnlock()) {
        if (!upgrades.empty()) upgrades += ",";
        upgrades += Core::Utils::EnumName(id);
    }
    return {{"fixedLesson890", changes.fixedLesson890() ? "True" : "False"},
            {"lastLessonId", std::string(Core::Utils::EnumName(changes.lastLessonId()))},
            {"upgradesToUnlock", upgrades}};
}

TutorialFix890Impl::TutorialFix890Impl(std::shared_ptr<Core::AppLifetime::AppProxy> proxy, std::shared_ptr<LessonsMeta> meta)
    : appProxy(std::move(proxy)), lessonsMeta(std::move(meta)) {}

Platform::Task<void> TutorialFix890Impl::MaybeFixMissedUpgradesAndUserId() {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    // The stored id 890 is what triggers the repair. Once the changes are applied the id is 290 or
    // one from the table, so a later call ends here.
    if (!app || !app->player() || app->player()->tutorial.lastCompletedLessonId != 890) co_return;
    // Lesson 290 is the starting value and remains the result when no hotel 3 lesson counts as
    // passed.
    ApplyTutorialFix890Command command(UpdateLessonIdAndUpgrades(*app->player(), *lessonsMeta, LessonId(290), {}));
    app->commands->CheckAndExecute(command);
    Core::Main* main = app->main();
    auto* hotel = main ? main->hotel() : nullptr;
    // Runs after the command because it reads the tiers the command has just changed. With another
    // hotel or none on screen, the player's data alone is updated.
    if (hotel && hotel->id() == hotel3)
        hotel->SetTiers(app->player()->progress.hotels.Get(hotel3).GetActiveUpgrades());
}

TutorialPatchChanges TutorialFix890Impl::UpdateLessonIdAndUpgrades(const Model::Players::Player& player,
                                                                  const LessonsMeta& lessonsMeta, LessonId lastLessonId,
                                                                  std::vector<UpgradeId> upgradesToUnlock) {
    const auto& hotels = player.progress.hotels;
    // Only logs; the calculation still goes on with hotel 3's own level.
    if (hotels.maxHotelId > hotel3) tutorialFix890ImplLog().error(fmt::format("Player reached hotel with id:{0}", hotels.maxHotelId));
    // Hotel 3's level decides; a player who has no record of it has passed none of its
    // lessons (the furthest hotel's level would count hotel 2's levels as hotel 3's).
    const int32_t referenceLevel = hotels.HasHotelId(hotel3) ? hotels.Get(hotel3).level : 1;
    for (const auto& lesson : Hotel3Lessons()) {
        auto condition = lessonsMeta.GetCondition(lesson.lesson);
        // A lesson without a registered condition or level cannot be placed, so it changes neither
        // the id nor the upgrades.
        if (!condition || !condition->level) continue;
        // Strictly less, since a lesson on the current level may not have been played yet. At
        // level 5, a lesson registered for level 4 counts as passed and one for level 5 does not.
        if (*condition->level < referenceLevel) {
            lastLessonId = lesson.lesson;
            upgradesToUnlock.insert(upgradesToUnlock.end(), lesson.upgrades.begin(), lesson.upgrades.end());
        }
    }
    return TutorialPatchChanges(true, lastLessonId, std::move(upgradesToUnlock));
}

void TutorialFix890Impl::ApplyChanges(Model::Players::Player& player, const TutorialPatchChanges& changes) {
    // The flag and lesson id are written before the early return below, so they are saved even
    // when there are no upgrades to raise.
    player.tracking.fixedLesson890 = changes.fixedLesson890();
    player.tutorial.lastCompletedLessonId = static_cast<int32_t>(changes.lastLessonId());
    auto& hotels = player.progress.hotels;
    // Without a hotel-3 record there is nothing to raise: the player has not been there.
    if (changes.upgradesToUnlock().empty() || !hotels.HasHotelId(hotel3)) return;
    auto& upgrades = hotels.Get(hotel3).upgrades;
    for (UpgradeId id : changes.upgradesToUnlock()) {
        auto entry = upgrades.find(id);
        // Only upgrades that have a record at tier 0 are raised, to tier 1. One already at tier 2
        // keeps it, so applying the same changes twice adds nothing.
        if (entry == upgrades.end() || entry->second.tier > 0) continue;
        entry->second.tier += 1;
        entry->second.visualTier = entry->second.tier;
    }
}

}  // namespace Core::AppModule::Tutorial
