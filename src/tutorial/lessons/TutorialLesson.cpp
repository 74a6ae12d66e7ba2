/*
 * Collects a lesson's steps into an ordered script and carries out the state changes their actions
 * ask for. Steps are appended while the lesson is built and read back through stepInfos, with
 * give-up conditions kept beside them by step index. The unlock helpers work on the player's hotel
 * or on a custom level start and record what was new in one shared list. Lowering the scene's
 * tiers and playing the delivery read that list, so the order is unlock, lower, then animate.
 */
#include "tutorial/lessons/TutorialLesson.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsTutorial.h"
#include "level/planning/model/Entity.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "platform/async/Waits.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "scene/hotels/HotelObj.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

// Created on first use and shared by all lessons.
const Core::Utils::Log& tutorialLessonLog() {
    static const Core::Utils::Log logger("TutorialLesson");
    return logger;
}

// Keeps the promise that lessonContext is not null: a lesson made without a context gets one whose
// start trigger is none.
std::shared_ptr<const LessonStartContext> OrDefault(std::shared_ptr<const LessonStartContext> ctx) {
    return ctx ? std::move(ctx) : std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::none);
}

// Sets the flag for as long as it lives: an animation that fails or is cancelled
// does not leave the in-level screen waiting for it.
class IntroducingUpgradesFlag {
public:
    // A null pointer is accepted and makes the object do nothing, for an app without a tutorial
    // module.
    explicit IntroducingUpgradesFlag(TutorAppFlags* flags) : flags(flags) {
        if (flags) flags->introducingUpgradesAnimationRunning = true;
    }
    ~IntroducingUpgradesFlag() {
        if (flags) flags->introducingUpgradesAnimationRunning = false;
    }
    // Not copyable, because the destructor of a copy would clear the flag while the animation is
    // still running.
    IntroducingUpgradesFlag(const IntroducingUpgradesFlag&) = delete;
    IntroducingUpgradesFlag& operator=(const IntroducingUpgradesFlag&) = delete;

private:
    // Not owned; the flags must outlive this object.
    TutorAppFlags* flags;
};

}  // namespace

// The trigger lists become sets, so their order and duplicates do not matter.
TutorialLesson::TutorialLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx, bool isDemoLesson,
                               std::vector<TutorialTriggerId> preComplete, std::vector<TutorialTriggerId> interrupt)
    : lessonId(lessonId),
      lessonContext(OrDefault(std::move(lctx))),
      preCompleteTriggers(preComplete.begin(), preComplete.end()),
      interruptTriggers(interrupt.begin(), interrupt.end()),
      isDemoLesson(isDemoLesson) {}

TutorialLesson::~TutorialLesson() = default;

void TutorialLesson::Step(std::optional<TutorialTriggerId> triggerId, TriggerPredicate triggerPredicate,
                          Overlay overlayOptions, PreAction preAction, PostAction postAction,
                          std::optional<float> activationDelaySec) {
    // A step that waits for a pre-complete trigger ends the script, because that trigger completes
    // the lesson. With playerWinLevel as pre-complete, a step added after the one waiting for the
    // win is dropped here.
    if (!steps.empty() && steps.back().triggerId && preCompleteTriggers.contains(*steps.back().triggerId)) {
        // The size before the append is the one-based number of the last step that can be reached.
        tutorialLessonLog().warn(fmt::format("Steps in lesson {0} are not reachable after step {1}!",
                               Core::Utils::EnumName(lessonId), steps.size()));
        return;
    }
    steps.push_back(StepInfo{triggerId, std::move(triggerPredicate), std::move(overlayOptions), std::move(preAction),
                             std::move(postAction), activationDelaySec});
}

void TutorialLesson::GiveUpWhen(TriggerPredicate cannotCome) {
    // Stored under the index of the last appended step, so call it right after that Step. A second
    // call for the same step replaces the condition; with no steps or an empty predicate nothing
    // is stored.
    if (!steps.empty() && cannotCome) givenUpWhen[steps.size() - 1] = std::move(cannotCome);
}

bool TutorialLesson::CannotCome(size_t stepIdx, Core::App& app) const {
    const auto found = givenUpWhen.find(stepIdx);
    // A step without a condition is not given up. The stored predicate is known to be callable,
    // because GiveUpWhen rejects empty ones.
    return found != givenUpWhen.end() && found->second(app);
}

void TutorialLesson::FireActionEvents(std::initializer_list<TutorialActionId> actionIds) {
    for (TutorialActionId id : actionIds) Model::GameEvents::Events::TutorialActionEvent::Fire(id);
}

// Same as the list form, for ids held in a vector, such as those captured by step actions.
void TutorialLesson::FireActionEvents(const std::vector<TutorialActionId>& actionIds) {
    for (TutorialActionId id : actionIds) Model::GameEvents::Events::TutorialActionEvent::Fire(id);
}

void TutorialLesson::SetItemAmount(Core::App& app, Model::Players::PlayerItemId itemId, int32_t amount) {
    app.player()->items.SetAmount(itemId, amount);
}

void TutorialLesson::SetHotelProgress(Core::App& app, int32_t hotelId, int32_t level) {
    auto& hotels = app.player()->progress.hotels;
    // Must come before Get, which is used here as if the record exists.
    hotels.CreateNewHotelIfNotExist(hotelId);
    auto& hotel = hotels.Get(hotelId);
    hotel.level = level;
    hotel.chapterLevel = level;
}

void TutorialLesson::SetHotelUpgrade(Core::App& app, int32_t hotelId, UpgradeId upgradeId, int32_t tier,
                                     int32_t delivering) {
    (void)delivering;
    // The hotel's record and its entry for the upgrade must both exist already; SetHotelProgress
    // creates the former. at() does not add a missing entry.
    auto& entry = app.player()->progress.hotels.Get(hotelId).upgrades.at(upgradeId);
    // Both tiers are written together, so that the hotel shows the tier it has and no delivery is
    // left to catch up.
    entry.tier = tier;
    entry.visualTier = tier;
}

// Has three outcomes: an upgrade already above tier 0 is left alone, one still being delivered is
// completed, and any other is bought for free. The last two are recorded for the introduction.
void TutorialLesson::UnlockUpgrade(Core::App& app, int32_t hotelId, UpgradeId upgradeId) {
    const auto& hotel = app.player()->progress.hotels.Get(hotelId);
    const auto held = hotel.upgrades.find(upgradeId);
    // Returns before the recording, so an upgrade the player already had is neither lowered nor
    // delivered again on the scene.
    if (held != hotel.upgrades.end() && held->second.tier > 0) return;
    RecordUnlocked(upgradeId);
    // Bought and still on its way: it arrives now. A tier given beside the delivery would be
    // given again when the delivery lands, past the last tier of a one-tier station.
    if (held != hotel.upgrades.end() && held->second.deliveryTime) {
        // The upgrade is activated first and its visual tier applied afterwards, so that the
        // visual tier follows the tier just reached.
        Core::Commands::Main::ActivateUpgradeCommand arrived(hotelId, upgradeId);
        app.commands->ExecuteOrFail(arrived);
        Core::Commands::Main::ApplyUpgradeVisualTierCommand shown(hotelId, upgradeId);
        app.commands->ExecuteOrFail(shown);
        return;
    }
    // The free purchase goes to the hotel on the scene, which must be loaded by now; hotelId
    // served the checks and the delivery case above.
    const int32_t sceneHotel = app.main()->hotel()->id();
    Core::Commands::Main::TutorialBuyUpgradeCommand command(
        sceneHotel, Model::GameData::Upgrades::GetOrFail(upgradeId, 0), 0, 0);
    app.commands->ExecuteOrFail(command);
}

// Edits the caller's list in place and returns it. An absent upgrade is added at tier 1 and
// recorded, one at tier 0 is raised to 1 and recorded, and one at tier 2 stays at 2 unrecorded. In
// each case the entry ends up last in the list.
std::vector<Model::GameData::Upgrade>& TutorialLesson::UnlockUpgrade(std::vector<Model::GameData::Upgrade>& upgrades,
                                                                     UpgradeId upgradeId) {
    int32_t tier = 1;
    auto found = std::find_if(upgrades.begin(), upgrades.end(),
                              [upgradeId](const Model::GameData::Upgrade& u) { return u.id == upgradeId; });
    if (found != upgrades.end()) {
        tier = std::max(1, found->tier);
        if (found->tier == 0) RecordUnlocked(upgradeId);
        // The old entry is removed and a fresh table entry appended below, which keeps one entry
        // per id. The iterator is invalid from here on, so the tier was read before.
        upgrades.erase(found);
    } else {
        RecordUnlocked(upgradeId);
    }
    upgrades.push_back(Model::GameData::Upgrades::GetOrFail(upgradeId, tier));
    return upgrades;
}

// Leaves the given start untouched and returns a changed copy. The upgrade counts as newly
// unlocked if either of the treated sets lacked it or held it at tier 0; RecordUnlocked keeps it
// from being listed twice.
Model::Level::CustomLevelStart TutorialLesson::GetCustomLevelWithUpgradeUnlocked(
    const Model::Level::CustomLevelStart& start, UpgradeId upgradeId, bool unlockRecommended) {
    Model::Level::CustomLevelStart copy = start;
    auto active = copy.activeUpgrades.GetUpgrades();
    copy.activeUpgrades = Model::Director::Upgrades::ActiveUpgrades(UnlockUpgrade(active, upgradeId));
    if (unlockRecommended) {
        auto recommended = copy.recommendUpgrades.GetUpgrades();
        copy.recommendUpgrades = Model::Director::Upgrades::ActiveUpgrades(UnlockUpgrade(recommended, upgradeId));
    }
    return copy;
}

void TutorialLesson::ZevMoveTo(Core::App& app, Model::Director::EntityId place) {
    auto* game = app.main()->game();
    // Without a running game, Zev or the level's entities the move is silently skipped. The place
    // itself must exist in the level, as its position is read directly.
    if (!game || !game->zev || !game->cs) return;
    game->zev->SetPath({game->cs->GetEntity(place)->pos()});
}

void TutorialLesson::RecordUnlocked(UpgradeId upgradeId) {
    // A linear search instead of a set, because the list has to keep the order of unlocking.
    if (std::find(unlocked.begin(), unlocked.end(), upgradeId) == unlocked.end()) unlocked.push_back(upgradeId);
}

void TutorialLesson::EnableBtns() {
    // Uses the same context as DisableBtns, so that the two calls match.
    Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::tutorial);
}

void TutorialLesson::DisableBtns() {
    Core::Utils::Engine::Interacts::Disable(Core::Utils::Engine::InteractContext::tutorial);
}

void TutorialLesson::DecreaseIntroducedUpgradeTiers(Core::App& app) const {
    if (unlocked.empty()) return;
    auto* hotel = app.main()->hotel();
    // Checked because the scene hotel may be absent or may not have its upgrades yet; the tiers
    // then stay as they are.
    if (!hotel || !hotel->currentUpgrades()) return;
    // An upgrade the scene shows at its first tier has none lower to show.
    std::vector<UpgradeId> ids;
    // An unlocked upgrade at scene tier 1 is lowered, while one at tier 0 or not on the scene is
    // left out.
    for (UpgradeId id : unlocked)
        if (hotel->currentUpgrades()->Has(id) && hotel->currentUpgrades()->Get(id).tier > 0) ids.push_back(id);
    hotel->SetTiers(hotel->currentUpgrades()->WithDecreasedUpgrades(ids));
}

Platform::Task<void> TutorialLesson::PlayUpgradeIntroAnimation(Core::App& app) const {
    // Returns before the flag is set, so a lesson that unlocked nothing does not make the in-level
    // screen wait.
    if (unlocked.empty()) co_return;
    // Copied before the first wait: the lesson may be stopped and gone meanwhile.
    const std::vector<UpgradeId> ids = unlocked;
    TutorAppFlags* flags = app.tutorialModule ? &app.tutorialModule->tutorAppFlags() : nullptr;
    // Lives in the coroutine's frame, so it is cleared on the normal end, on an exception and when
    // the frame is destroyed. It covers the delays as well as the delivery.
    const IntroducingUpgradesFlag running(flags);
    co_await Platform::Delay(1);
    // The hotel is fetched after the wait because the scene may have changed meanwhile; without
    // one the delivery is skipped. From the first wait on, use the local copies and app, not the
    // lesson's members.
    if (auto* hotel = app.main()->hotel()) {
        Platform::Task<void> delivery = hotel->AnimateUpgradesDelivery(
            app.player()->progress.hotels.GetCurrentPlayerHotel().GetActiveUpgrades(), ids);
        co_await delivery;
    }
    co_await Platform::Delay(0.5f);
}

}  // namespace Core::AppModule::Tutorial::Lessons
