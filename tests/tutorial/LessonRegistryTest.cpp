// The registry's table and its conditions, the record a finished lesson leaves, and the
// repair of players whose last lesson is 890.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "common/UpgradeId.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/Chapters.h"
#include "data/tables/Hotels.h"
#include "data/tables/Upgrades.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/TutorialFix890Impl.h"
#include "tutorial/TutorialLessonCompleteCommand.h"
#include "tutorial/lessons/TutorialLesson_01_FirstLevel.h"

namespace TutorialTest {
namespace {

using S = LessonStartTriggerEvent;
using Model::Director::Upgrades::UpgradeId;

// Runs the registry's tests against two tables: `game`, the full one, asked directly, and the
// fixture's `meta`, which a test replaces when the module itself must answer from the full table.
class RegistryTest : public TutorialTest {
protected:
    // Makes the hotel current at the level, creating its record if there is none. `maxHotelId` is
    // only ever raised, so a move from hotel 3 back to hotel 1 leaves it at 3 or more. A second
    // call for the same hotel overwrites its level.
    void PlaceAt(int32_t hotelId, int32_t level) {
        auto& hotels = player->progress.hotels;
        hotels.CreateNewHotelIfNotExist(hotelId);
        hotels.Get(hotelId).level = level;
        hotels.currentHotelId = hotelId;
        if (hotels.maxHotelId < hotelId) hotels.maxHotelId = hotelId;
    }
    LessonsMeta game;
};

TEST_F(RegistryTest, TheTableHoldsEveryLessonOnceInItsOrder) {
    EXPECT_EQ(game.metas().size(), 92u);
    EXPECT_EQ(game.metas().front().lessonId, LessonId(10000));
    // Order here is the table's own, not that of the ids: 10000 stands first, 880 last, and the
    // first level's lesson has index 14.
    EXPECT_EQ(game.metas()[14].lessonId, LessonId::tutorialLesson_01_FirstLevel);
    EXPECT_EQ(game.metas().back().lessonId, LessonId(880));
    EXPECT_EQ(Core::Utils::EnumName(LessonId(170)), "tutorialLesson_17_TimeBooster");
    // The letter after "Zombie" is the Cyrillic capital Es, which looks like a Latin C. It is
    // escaped so that nobody retypes it as the Latin letter, which would make the comparison fail.
    EXPECT_EQ(Core::Utils::EnumName(LessonId(830)), "tutorialLesson_68_Zombie\u0421ocktail");
    // This is the predecessor the table gives lesson 50, not anything read from a player.
    EXPECT_EQ(game.GetLastCompletedLessonId(LessonId(50)), LessonId(40));
    EXPECT_EQ(game.GetCondition(LessonId(10000)), nullptr) << "demo lessons are never offered";
    // An empty registry is needed so that the first entry for lesson 20 goes in and only the
    // second one is the duplicate that throws.
    LessonsMeta twice{LessonsMeta::Empty{}};
    twice.Meta(LessonId(20), nullptr, nullptr, false);
    EXPECT_THROW(twice.Meta(LessonId(20), nullptr, nullptr, false), std::invalid_argument);
}

// Three things must agree: the current hotel and level, the event, and the progress, where the
// predecessor's id must be at least the player's last completed id.
TEST_F(RegistryTest, ALessonIsOfferedWhileThePlayerHasCompletedNothingPastItsPredecessor) {
    struct Case {
        int32_t lesson, hotel, level;
        S event;
        int32_t lastCompleted;
        bool available;
    };
    // The comparison includes equality. Lesson 50 has predecessor 40, so a last completed lesson
    // of 30 or 40 lets it through (40 >= 30, 40 >= 40), and 50 refuses it (40 >= 50 fails).
    const Case cases[] = {
        {10, 1, 1, S::metaOpened, 0, true},      // a new player
        {10, 1, 1, S::metaOpened, 10, false},    // 0 >= 10 fails
        {10, 1, 1, S::levelStart, 0, false},     // another event
        {10, 1, 2, S::metaOpened, 0, false},     // another level
        {20, 1, 2, S::metaOpened, 30, false},    // 10 >= 30 fails
        {50, 1, 6, S::levelStart, 30, true},     // 40 >= 30: lesson 40 was skipped
        {50, 1, 6, S::levelStart, 40, true},
        {50, 1, 6, S::levelStart, 50, false},
        {310, 3, 1, S::levelStart, 310, true},   // no predecessor: always
        {70, 1, 9, S::levelWin, 65, true},       // the kitchen lesson's own test
        {70, 1, 9, S::levelStart, 65, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson) + " after " + std::to_string(c.lastCompleted));
        // One player serves all the rows, so each row must set both its place and its last
        // completed lesson. Hotel records made by earlier rows stay.
        PlaceAt(c.hotel, c.level);
        player->tutorial.lastCompletedLessonId = c.lastCompleted;
        EXPECT_EQ(game.IsLessonAvailable(app, LessonId(c.lesson), c.event), c.available);
    }
    // Set directly, because `PlaceAt` would create the missing record. Lesson 310 has no
    // predecessor, so progress cannot be what refuses it, and the answer must be false rather than
    // an exception.
    player->progress.hotels.currentHotelId = 7;  // a hotel the player has no record of
    EXPECT_FALSE(game.IsLessonAvailable(app, LessonId(310), S::levelStart));
}

TEST_F(RegistryTest, TheModuleOffersOnlyLessonsTheGameCarries) {
    // The module keeps to the registry it is made with, so a new one is built on the full table
    // and put into `app`, where code that goes through the app finds it.
    meta = std::make_shared<LessonsMeta>();
    module = std::make_shared<TutorialModuleImpl>(proxy, nullptr, flags, meta, overlay);
    app.tutorialModule = module;
    // Hotel 1 level 11 is lesson 105's own place, so the refusal below does not come from the
    // player being elsewhere.
    PlaceAt(1, 11);
    player->tutorial.lastCompletedLessonId = 100;
    EXPECT_FALSE(module->IsLessonAvailable(LessonId(105), S::metaOpened)) << "its script is not in the game";
    EXPECT_FALSE(module->TryStartTutorial(S::metaOpened, nullptr));
    PlaceAt(1, 1);
    player->tutorial.lastCompletedLessonId = 0;
    EXPECT_TRUE(module->isFirstRun());
    EXPECT_TRUE(module->useCinematicCamera());
    // The search goes by hotel and level, so it gives the first level's lesson and not the table's
    // first entry, which is demo lesson 10000.
    auto first = module->GetFirstLessonMeta({1, 1});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lessonId, LessonId::tutorialLesson_01_FirstLevel);
}

TEST_F(RegistryTest, TheCustomLevelFactoryFindsTheLevelsGameLevelLesson) {
    EXPECT_TRUE(game.CustomLevelLessonFactoryByLevel(1, 9)) << "lesson 80";
    EXPECT_FALSE(game.CustomLevelLessonFactoryByLevel(1, 11)) << "lesson 105 runs no level";
    EXPECT_FALSE(game.CustomLevelLessonFactoryByLevel(1, 4));
    EXPECT_EQ(game.CustomLevelLessonFactoryByLevel(1, 9)(nullptr)->lessonId, LessonId::tutorialLesson_08_Sandwiches);
    // The lesson made by the factory must carry this very object: the check further down compares
    // the shared pointers, so an equal copy would fail.
    auto start = std::make_shared<const Model::Level::CustomLevelStart>();
    auto lesson = game.CustomLevelLessonFactoryByLevel(1, 1)(start);
    EXPECT_EQ(lesson->lessonId, LessonId::tutorialLesson_01_FirstLevel);
    EXPECT_EQ(lesson->lessonContext->startTriggerEvent, S::none);
    EXPECT_TRUE(lesson->lessonContext->useAdmSetup);
    EXPECT_EQ(lesson->lessonContext->customLevelStart, start);
    EXPECT_EQ(lesson->stepInfos().size(), 15u);
}

// Each hotel's lessons wait where its design tables bring a player: a gift-screen lesson on
// the hotel view of a level whose last win opens a gift with its booster on the card it
// points at, a next-hotel lesson on the level that opens the next hotel, and every other
// lesson of the hotel before that level.
TEST_F(RegistryTest, EachHotelsLessonsWaitWhereItsChaptersBringThePlayer) {
    using Model::GameData::Chapters;
    using Model::GameData::Hotels;
    using Model::Players::PlayerItemId;
    // `card` counts from zero in the transition's rewards, so 1 means the second card.
    struct GiftCard {
        size_t card;
        PlayerItemId item;
    };
    // The map also serves as the full list of gift lessons. A gift lesson missing from it makes
    // `at` throw, and an entry that no lesson matches makes the count at the end differ.
    const std::map<LessonId, GiftCard> giftCards = {
        {LessonId(60), {1, PlayerItemId::speedBooster}},       {LessonId(95), {1, PlayerItemId::confetti}},
        {LessonId(135), {1, PlayerItemId::superBloom}},        {LessonId(160), {1, PlayerItemId::timeBooster}},
        {LessonId(240), {2, PlayerItemId::moneyBooster}},      {LessonId(270), {1, PlayerItemId::moneyBoosterToken}},
    };
    size_t giftLessons = 0;
    for (const auto& meta : game.metas()) {
        const auto* cond = meta.condition.get();
        // Lessons without a condition, or whose condition names no hotel or no level, have no
        // fixed place to compare with the chapters.
        if (!cond || !cond->hotelId || !cond->level) continue;
        SCOPED_TRACE("lesson " + std::to_string(static_cast<int32_t>(meta.lessonId)));
        const auto& hotel = Hotels::GetOrFail(*cond->hotelId);
        if (hotel.nextHotelChapterId != 0) {
            // With a chapter that ended at level 30, the next-hotel lesson would have to wait at
            // level 31 and every other lesson of the hotel at level 30 or lower.
            const int32_t lastLevel = Chapters::GetChapterById(hotel.id, hotel.nextHotelChapterId)->endLevel;
            if (cond->lessonStartEvent == S::unlockNextHotel)
                EXPECT_EQ(*cond->level, lastLevel + 1) << "the next hotel opens after level " << lastLevel;
            else
                EXPECT_LE(*cond->level, lastLevel) << "the next hotel opens before the lesson's level";
        }
        if (cond->lessonStartEvent != S::giftOpenStart) continue;
        ++giftLessons;
        const auto transition = Chapters::GetTransition(true, hotel.id, *cond->level);
        ASSERT_TRUE(transition.needReward()) << "no gift opens at level " << *cond->level;
        const auto rewards = transition.GetRewards();
        const GiftCard& expected = giftCards.at(meta.lessonId);
        // Must stop the test rather than just record a failure, since the next line indexes the
        // rewards with this card.
        ASSERT_GT(rewards.size(), expected.card);
        EXPECT_EQ(rewards[expected.card].itemId, expected.item);
    }
    EXPECT_EQ(giftLessons, giftCards.size());
}

// A lesson with a flag of its own leaves the last completed id alone, even when its id is higher:
// 11000 keeps 50. Without a flag the higher id stays, so 40 after 50 gives 50 and 60 after 50
// gives 60.
TEST_F(RegistryTest, AFinishedLessonSetsItsFlagOrRaisesTheLastCompletedLesson) {
    struct Case {
        int32_t lesson;
        int32_t lastAfter;
        // Points to the member the lesson should set, or is null when the lesson is recorded by
        // its id alone.
        bool Model::Players::SubStates::PlayerTutorial::*flag;
    };
    using PT = Model::Players::SubStates::PlayerTutorial;
    const Case cases[] = {
        {40, 50, nullptr},  // never lowered
        {60, 60, nullptr},
        {105, 50, &PT::achievementBookComplete},
        {300, 50, &PT::secondChanceTutorialComplete},
        {11000, 50, &PT::marathonQualifiedComplete},
        {11101, 50, &PT::marathonStartComplete},
        {11200, 50, &PT::wardrobeFirstSuit},
        {11201, 50, &PT::wardrobeAvatars},
        {11300, 50, &PT::seasonPassStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lesson);
        // A fresh record for each row, so that a flag set by an earlier row cannot pass for this
        // one's.
        player->tutorial = PT(std::nullopt);
        player->tutorial.lastCompletedLessonId = 50;
        auto lesson = std::make_shared<ScriptLesson>(LessonId(c.lesson), nullptr);
        Core::Commands::Main::TutorialLessonCompleteCommand command(lesson);
        // Has to exist before the command runs to catch the line it logs.
        Platform::LogCapture log;
        EXPECT_TRUE(app.commands->CheckAndExecute(command));
        EXPECT_EQ(player->tutorial.lastCompletedLessonId, c.lastAfter);
        if (c.flag) {
            EXPECT_TRUE(player->tutorial.*c.flag);
        }
        EXPECT_TRUE(log.Contains("| Command: Core.Commands.Main.TutorialLessonCompleteCommand(lessonId: "));
    }
    // The final `true` makes this a demo lesson, and the command's check then refuses it.
    auto demo = std::make_shared<ScriptLesson>(LessonId(10000), nullptr, std::vector<TutorialTriggerId>{},
                                               std::vector<TutorialTriggerId>{}, true);
    Core::Commands::Main::TutorialLessonCompleteCommand refused(demo);
    EXPECT_FALSE(app.commands->CheckAndExecute(refused)) << "demo lessons record nothing";
}

TEST_F(RegistryTest, TheRepairOf890WorksOutTheLastHotel3LessonAndItsUpgrades) {
    struct Case {
        int32_t furthestHotel, hotel3Level;
        int32_t lastLesson;
        std::vector<UpgradeId> upgrades;
    };
    // Hotel 3's level picks the result: level 1 gives lesson 290 and no upgrades, level 4 gives
    // 320 and two, level 8 gives 340 and five. The upgrades are compared as vectors, so their
    // order counts too.
    const Case cases[] = {
        {3, 1, 290, {}},
        {3, 8, 340, {UpgradeId::bcMulledWinePot, UpgradeId::bcMulledWine, UpgradeId::bcFireplace, UpgradeId::bcKitchen,
                     UpgradeId::bcRaclette}},
        {5, 4, 320, {UpgradeId::bcMulledWinePot, UpgradeId::bcMulledWine}},  // hotel 3's level decides
        {2, 0, 290, {}},                                                       // never reached hotel 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hotel " + std::to_string(c.furthestHotel) + " level " + std::to_string(c.hotel3Level));
        // The repair marks the player as fixed and works once only, so each row needs a new
        // player, handed to the proxy through which the repair reaches it.
        player = std::make_shared<Model::Players::Player>("p");
        app.playerProxy->SetPlayer(player);
        // No record is made for level 0, so that the last row can check that the repair does not
        // create one.
        if (c.hotel3Level > 0) PlaceAt(3, c.hotel3Level);
        PlaceAt(c.furthestHotel, 30);
        // When hotel 3 is itself the furthest, the call above has just overwritten its level with
        // 30, so the row's level is put back.
        if (c.furthestHotel == 3) player->progress.hotels.Get(3).level = c.hotel3Level;
        player->tutorial.lastCompletedLessonId = 890;
        Platform::LogCapture log;
        auto changes = TutorialFix890Impl::UpdateLessonIdAndUpgrades(*player, game, LessonId(290), {});
        EXPECT_EQ(changes.lastLessonId(), LessonId(c.lastLesson));
        EXPECT_EQ(changes.upgradesToUnlock(), c.upgrades);
        EXPECT_EQ(log.Contains("Player reached hotel with id:5"), c.furthestHotel == 5);
        TutorialFix890Impl fix(proxy, std::make_shared<LessonsMeta>());
        auto run = fix.MaybeFixMissedUpgradesAndUserId();
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(player->tutorial.lastCompletedLessonId, c.lastLesson);
        EXPECT_TRUE(player->tracking.fixedLesson890);
        EXPECT_EQ(player->progress.hotels.HasHotelId(3), c.hotel3Level > 0) << "no record is made";
        // Rows without upgrades skip this loop, which matters for the player with no hotel 3,
        // whose record could not be looked up.
        for (UpgradeId id : c.upgrades) EXPECT_EQ(player->progress.hotels.Get(3).upgrades.at(id).tier, 1);
        EXPECT_TRUE(fix.MaybeFixMissedUpgradesAndUserId().IsCompletedSuccessfully()) << "and once only";
    }
    // An upgrade already above tier 0 is left as it is.
    PlaceAt(3, 5);
    // The fireplace is named in the changes below, so setting its tier to 1 without looking would
    // lower it from 2.
    player->progress.hotels.Get(3).upgrades.at(UpgradeId::bcFireplace).tier = 2;
    TutorialFix890Impl::ApplyChanges(*player, TutorialPatchChanges(true, LessonId(330), {UpgradeId::bcFireplace}));
    EXPECT_EQ(player->progress.hotels.Get(3).upgrades.at(UpgradeId::bcFireplace).tier, 2);
}

TEST_F(RegistryTest, TheFirstLevelsAdminSetUpPutsThePlayerAtItsStart) {
    // Level 7 gives the set-up something to undo: a player already at level 1 would pass the level
    // check even if nothing happened.
    PlaceAt(1, 7);
    Lessons::TutorialLesson_01_FirstLevel lesson(nullptr);
    lesson.AdmSetup(app);
    const auto& hotel = player->progress.hotels.Get(1);
    EXPECT_EQ(hotel.level, 1);
    EXPECT_EQ(hotel.chapterLevel, 1);
    EXPECT_EQ(hotel.upgrades.at(UpgradeId::esCoffeeMaker).tier, 0);
    EXPECT_EQ(hotel.upgrades.at(UpgradeId::esCleaner).visualTier, 0) << "the cleaner a new hotel has";
    EXPECT_EQ(player->items.GetAmount(Model::Players::PlayerItemId::coin1), 100);
    EXPECT_EQ(player->items.GetAmount(Model::Players::PlayerItemId::gem), 1);
}

// An admin start of a lesson finds every hotel it sets as a player of that hotel's level
// has it: each tier one of the table's and none above a new hotel's that the hotel's level
// does not unlock yet, but for a station's first, which its own lesson brings. The first
// hotel's lessons hold none recommended only after their level either: lessons 10 and 20
// (levels 1 and 2) find a new hotel, and the cleaner's first tier is sold by lesson 20.
TEST_F(RegistryTest, TheAdminSetUpsHoldTheTiersAPlayerOfTheirLevelHas) {
    using Model::GameData::Upgrades;
    // Counts the lessons really examined, so that a filter that skipped too many could not let the
    // test pass on next to nothing.
    size_t lessons = 0;
    for (const auto& meta : game.metas()) {
        if (!meta.make || !meta.condition) continue;
        const int32_t id = static_cast<int32_t>(meta.lessonId);
        SCOPED_TRACE("lesson " + std::to_string(id));
        ++lessons;
        // Each set-up writes into the player's hotels, so every lesson starts from a new one, or
        // tiers left by the lesson before would be checked as its own.
        player = std::make_shared<Model::Players::Player>("p");
        app.playerProxy->SetPlayer(player);
        auto lesson = meta.make(std::make_shared<const LessonStartContext>(S::none, std::nullopt, true));
        lesson->AdmSetup(app);
        // This is the lesson's hotel, not the one in the loop below: the recommended levels are
        // checked in every hotel that a first-hotel lesson sets up, and in none for other lessons.
        // An absent hotel id compares as false.
        const bool firstHotel = meta.condition->hotelId == 1;
        for (const auto& [hotelId, hotel] : player->progress.hotels.allHotels()) {
            SCOPED_TRACE("hotel " + std::to_string(hotelId) + " at level " + std::to_string(hotel.level));
            // The baseline: tiers a new hotel already has need no unlock level to justify them.
            const Model::Players::SubStates::PlayerHotel fresh(hotelId);
            for (const auto& [upgradeId, held] : hotel.upgrades) {
                SCOPED_TRACE(Core::Utils::EnumName(upgradeId));
                const auto& tiers = Upgrades::Get(upgradeId);
                const int32_t start = fresh.upgrades.at(upgradeId).tier;
                EXPECT_EQ(held.visualTier, held.tier);
                EXPECT_GE(held.tier, tiers.minTier);
                EXPECT_LE(held.tier, tiers.maxTier);
                if (hotelId == 1 && (id == 10 || id == 20)) {
                    EXPECT_EQ(held.tier, start);
                    continue;
                }
                EXPECT_GE(held.tier, start);
                // Tells whether the upgrade's lowest tier is already enabled. If not, tier 1 is
                // the station's arrival with its lesson and is exempt from the unlock check.
                const bool fromTheStart = tiers.Get(tiers.minTier).enabled;
                // Checks each tier gained since the start: from 0 to 2 it looks at tiers 1 and 2.
                // The cap keeps the row lookup within the table even when the maximum check above
                // has failed, since that failure does not stop the test.
                for (int32_t tier = start + 1; tier <= std::min(held.tier, tiers.maxTier); ++tier) {
                    const auto& row = tiers.Get(tier);
                    if (tier > 1 || fromTheStart) {
                        EXPECT_LE(row.unlockAtLevel, hotel.level) << "tier " << tier;
                    }
                    // The cleaner's first tier is excused from the recommended level only; the
                    // unlock check above does not exempt it by name.
                    if (firstHotel && !(upgradeId == UpgradeId::esCleaner && tier == 1)) {
                        EXPECT_LE(row.recommendLevel, hotel.level) << "tier " << tier;
                    }
                }
            }
        }
    }
    EXPECT_GE(lessons, 80u);
}

}  // namespace
}  // namespace TutorialTest
