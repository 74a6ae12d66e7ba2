// The admin panel's commands on the player record: what each changes, what it leaves,
// and the journal line with its arguments.

#include <gtest/gtest.h>

#include "CommandsFixture.h"
#include "common/AppRoutines.h"
#include "data/tables/Hotels.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/adm/AdmAchievementSkipMinutesToReset.h"
#include "progress/commands/adm/AdmActionCommands.h"
#include "progress/commands/adm/AdmAdvReelResetCommand.h"
#include "progress/commands/adm/AdmAdvReelSetLastActivation.h"
#include "progress/commands/adm/AdmLockAllNextHotelsCommand.h"
#include "progress/commands/adm/AdmRemoveHappeningCommand.h"
#include "progress/commands/adm/AdmSeasonPassDateCommands.h"
#include "progress/commands/adm/AdmSetDailyBonusCommand.h"
#include "progress/commands/adm/AdmSetLevelCommand.h"
#include "progress/commands/adm/AdmSetLivesCommand.h"
#include "progress/commands/adm/AdmSetMarathonScoreCommand.h"
#include "progress/commands/adm/AdmSetTutorialDataCommand.h"
#include "progress/commands/adm/AdmUnlockNextHotelCommand.h"
#include "progress/commands/adm/AdmUpdateAchievement.h"
#include "progress/commands/adm/AdmWardrobeOfferResetCommand.h"
#include "progress/commands/adm/AmdAdsWatchCounterSkipSeconds.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "platform/files/WriteQueue.h"

namespace ProgressTest {
namespace {

using namespace Core::Commands::Adm;
using Model::AchievementsModel::AchievementId;
using Core::Commands::ShortcutsOf;
using Core::Utils::DateTimeOffset;

// Its tasks are complete when returned, so nothing waits on it; the one thing it keeps is how
// often the ad reel was told to go inactive.
class RecordingAppRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    Platform::Task<void> RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext) override {
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { return Platform::CompletedTask(); }
    void StopPeriodicallyUpdate() override {}
    bool inRoutineChain() const override { return false; }
    void SetAdvReelInactive() override { ++inactiveCalls; }
    int inactiveCalls = 0;
};

// Adds nothing to the fixture. GoogleTest builds a new instance for each test, so player, log and
// clock start afresh every time.
class AdmCommandsTest : public CommandsTest {};

TEST_F(AdmCommandsTest, EveryCommandJournalsItsTypeAndArguments) {
    auto& hotels = player->progress.hotels;
    // The first case sets the level of hotel 2, and the checks at the end read that hotel back, so
    // its record is made first.
    hotels.CreateNewHotelIfNotExist(2);
    // The expected lines below format this same value through ArgText::Of, so the test pins where
    // the date stands in the line and not how a date is spelled.
    const DateTimeOffset date{T0 * 1000, 120};
    const auto event = StartEvent(Model::Happenings::HappeningType::seasonPass, 7);
    // Each command sits in a lambda so that it is built and run only inside the loop, after the
    // log is cleared. The cases share one player and run in order, so the effects of one are still
    // there for the next.
    const struct {
        std::function<void()> run;
        std::string line;
    } cases[] = {
        {[&] { Run(AdmSetLevelCommand(2, 15)); },
         "| Command: Core.Commands.Adm.AdmSetLevelCommand(hotelId: 2, level: 15)"},
        {[&] { Run(AdmAdvReelSetLastActivation(date)); },
         "| Command: Core.Commands.Adm.AdmAdvReelSetLastActivation(offset: " +
             Core::Commands::ArgText::Of(date) + ")"},
        {[&] { Run(AdmSetDiscountLastStartCommand(event, date)); },
         "| Command: Core.Commands.Adm.AdmSetDiscountLastStartCommand(ah: Model.Happenings.ActiveHappening, "
         "newDateTimeOffset: " + Core::Commands::ArgText::Of(date) + ")"},
        {[&] { Run(AdmSetMarathonScoreCommand(7, 40)); },
         "| Command: Core.Commands.Adm.AdmSetMarathonScoreCommand(happeningId: 7, score: 40)"},
        {[&] { Run(AdmUpdateAchievement(AchievementId::thrifty, 3, 1, false, true)); },
         "| Command: Core.Commands.Adm.AdmUpdateAchievement(achievementId: thrifty, progress: 3, stage: 1, "
         "resetAfterRestart: False, notified: True)"},
        {[&] { Run(AdmSetTutorialDataCommand(std::nullopt, true)); },
         "| Command: Core.Commands.Adm.AdmSetTutorialDataCommand(lastCompletedLessonId: , "
         "secondChanceTutorialComplete: True)"},
        {[&] { Run(AdmWardrobeOfferResetCommand(-60)); },
         "| Command: Core.Commands.Adm.AdmWardrobeOfferResetCommand(seconds: -60)"},
        {[&] { Run(AdmAdvReelResetCommand()); }, "| Command: Core.Commands.Adm.AdmAdvReelResetCommand()"},
    };
    for (const auto& c : cases) {
        log.Clear();
        c.run();
        // The comparison is with a one-element list, so a command that journals nothing, or a
        // second line, fails as well as one with the wrong text.
        EXPECT_EQ(Journal(), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(hotels.Get(2).level, 15);
    // Setting the level moves chapterLevel along with it: both become 15.
    EXPECT_EQ(hotels.Get(2).chapterLevel, 15);
    EXPECT_TRUE(FileExists());
}

// Covers locking the hotels beyond a given one, then unlocking the next one when it is already
// open and when the table has no further hotel.
TEST_F(AdmCommandsTest, HotelsAreLockedBackAndTheNextOneOpensOnlyOnce) {
    auto& hotels = player->progress.hotels;
    for (int id = 2; id <= 5; ++id) hotels.CreateNewHotelIfNotExist(id);
    // Level 40 lies beyond the 30 at which the next hotel opens. Locking the later hotels has to
    // pull the level back to 30, and chapterLevel with it.
    hotels.Get(3).level = 40;
    hotels.Get(3).levelForNextHotel = 30;
    ASSERT_TRUE(Run(AdmLockAllNextHotelsCommand(3)));
    EXPECT_EQ(hotels.Get(3).level, 30);
    EXPECT_EQ(hotels.Get(3).chapterLevel, 30);
    EXPECT_FALSE(hotels.HasHotelId(4));
    EXPECT_FALSE(hotels.HasHotelId(5));
    EXPECT_EQ(hotels.maxHotelId, 3);

    // The target is chosen in the constructor: with hotel 3 the furthest, it is hotel 4. Opening
    // hotel 4 before the run therefore doesn't turn the command towards hotel 5, as the journal
    // line below shows.
    AdmUnlockNextHotelCommand unlock(app);  // made while hotel 3 is the furthest
    hotels.CreateNewHotelIfNotExist(4);
    // Level 9 serves as a marker: if the command created hotel 4 again, this value would be lost.
    hotels.Get(4).level = 9;
    log.Clear();
    // A hotel that is already open is no failure: the command still succeeds and is journaled.
    ASSERT_TRUE(Run(unlock));
    EXPECT_EQ(hotels.Get(4).level, 9);
    EXPECT_EQ(Journal(), std::vector<std::string>{"| Command: Core.Commands.Adm.AdmUnlockNextHotelCommand(hotelId: 4)"});

    // Past the last hotel of the table nothing opens.
    const int last = Model::GameData::Hotels::maxHotelId();
    for (int id = 5; id <= last; ++id) hotels.CreateNewHotelIfNotExist(id);
    // This command is built with the last hotel as the furthest. It succeeds, yet adds no record
    // for last + 1 and leaves maxHotelId alone.
    ASSERT_TRUE(Run(AdmUnlockNextHotelCommand(app)));
    EXPECT_FALSE(hotels.HasHotelId(last + 1));
    EXPECT_EQ(hotels.maxHotelId, last);
}

TEST_F(AdmCommandsTest, TheAdReelIsResetOrRedatedOnlyWhereItHasDates) {
    // Held by its concrete type so that the counter can be read at the end. It is installed before
    // the first command, so the count covers the whole test.
    auto routinesStandIn = std::make_shared<RecordingAppRoutines>();
    app.appRoutines = routinesStandIn;
    auto& reel = player->advReel;
    const DateTimeOffset date{(T0 - 3600) * 1000, 0};

    // The reel has no activation date yet, and the command must not invent one: both dates stay
    // empty.
    Run(AdmAdvReelSetLastActivation(date));
    EXPECT_FALSE(reel.lastActivation);
    EXPECT_FALSE(reel.lastCooldown);

    reel.lastActivation = DateTimeOffset{T0 * 1000, 0};
    // Now there is an activation date to replace, but still no cooldown date, so only the first
    // one changes.
    Run(AdmAdvReelSetLastActivation(date));
    EXPECT_EQ(reel.lastActivation, date);
    EXPECT_FALSE(reel.lastCooldown);

    // Every field checked after the reset first gets a value other than its cleared one; otherwise
    // a field the reset forgot would pass unnoticed.
    reel.lastCooldown = reel.lastActivation;
    reel.currentSlotId = 6;
    reel.isPopupOnceShown = true;
    reel.itemId = {1, 2};
    reel.itemCount = {1, 1};
    reel.rewardsReceived = reel.rewardsApplied = 4;
    Run(AdmAdvReelResetCommand());
    EXPECT_FALSE(reel.lastActivation);
    EXPECT_FALSE(reel.lastCooldown);
    EXPECT_EQ(reel.currentSlotId, 0);
    EXPECT_FALSE(reel.isPopupOnceShown);
    EXPECT_TRUE(reel.itemId.empty() && reel.itemCount.empty());
    EXPECT_EQ(reel.rewardsReceived + reel.rewardsApplied, 0);
    EXPECT_TRUE(reel.IsEmpty());
    // Three reel commands have run by now, and together they made a single call.
    EXPECT_EQ(routinesStandIn->inactiveCalls, 1);
}

TEST_F(AdmCommandsTest, LivesEndingUnlimitedGainNoSeconds) {
    auto lives = ShortcutsOf(app).LivesContextNow();
    lives.AddUnlimitedLives(7200);
    // The command is given 3600 seconds and the end of unlimited lives together. The end wins:
    // neither the 7200 seconds granted before nor the new 3600 remain.
    ASSERT_TRUE(Run(AdmSetLivesCommand(0, 3600, true)));
    EXPECT_FALSE(ShortcutsOf(app).LivesContextNow().IsUnlimitedLives());
}

TEST_F(AdmCommandsTest, TutorialDataReplacesOnlyTheValuesGiven) {
    player->tutorial.lastCompletedLessonId = 10;
    // An empty optional means "leave as it is", so lesson 10 survives while the flag is set.
    Run(AdmSetTutorialDataCommand(std::nullopt, true));
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 10);
    EXPECT_TRUE(player->tutorial.secondChanceTutorialComplete);
    // The other way round: the lesson changes, and the flag set by the previous command stays
    // true.
    Run(AdmSetTutorialDataCommand(static_cast<Core::AppModule::Tutorial::LessonId>(20), std::nullopt));
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 20);
    EXPECT_TRUE(player->tutorial.secondChanceTutorialComplete);
}

TEST_F(AdmCommandsTest, AnAchievementPastItsResetEndsAtZeroAndSaysSo) {
    auto* record = player->achievements.GetPlayerAchievement(AchievementId::thrifty);
    // Ten seconds before the fixed clock, so the reset is already due when the command runs.
    record->resetTimeEnd = T0 - 10;
    std::vector<int32_t> heard;
    using Changed = Model::GameEvents::Events::AchievementChangedEvent;
    // The handler list is reached through static calls and is not tied to this test, while the
    // lambda refers to a local vector. It has to be removed before the test ends.
    const auto handler =
        Model::GameEvents::GameEvents<Changed>::Add([&](const Changed& e) { heard.push_back(e.progress); });
    Run(AdmUpdateAchievement(AchievementId::thrifty, 5, 0, false, true));
    Model::GameEvents::GameEvents<Changed>::Remove(handler);
    EXPECT_EQ(record->progress, 0);
    EXPECT_TRUE(record->notified);
    // Listeners hear one change, and it carries the final 0 rather than the 5 that was asked for.
    EXPECT_EQ(heard, std::vector<int32_t>{0});

    record->resetTimeEnd = T0 + 600;
    Run(AdmAchievementSkipMinutesToReset(AchievementId::thrifty, 4));
    // Four minutes are 240 seconds, so 600 seconds to go become 360.
    EXPECT_EQ(record->resetTimeEnd, T0 + 360);
    // A billion minutes are 60 billion seconds, more than 32 bits hold and far more than T0. The
    // end time stops at 0 instead of going negative.
    Run(AdmAchievementSkipMinutesToReset(AchievementId::thrifty, 1'000'000'000));
    EXPECT_EQ(record->resetTimeEnd, 0);
}

TEST_F(AdmCommandsTest, LiveEventRecordsAndMarathonsChangeThroughTheirCommands) {
    // The player has no marathon 9 yet; setting its score creates the active record.
    Run(AdmSetMarathonScoreCommand(9, 120));
    ASSERT_NE(player->marathons.GetActive(9), nullptr);
    EXPECT_EQ(player->marathons.GetActive(9)->score, 120);
    // The new record must last more than 13 days from now, that is over 1,123,200 seconds.
    EXPECT_GT(player->marathons.GetActive(9)->deleteOn, T0 + 13 * 86400);

    // The event takes the same id as the marathon above, so that removing happening 9 further down
    // can be seen to clear both.
    const auto event = StartEvent(Model::Happenings::HappeningType::marathon, 9);
    // The callback gets the whole happening record whatever the event's type, which is why season
    // pass tokens can be set on a marathon.
    Run(AdmPlayerHappeningCommand(9, [](auto& record) { record.seasonPass.values.tokens = 5; }));
    EXPECT_EQ(event.state->seasonPass.tokens(), 5);

    Run(AdmFakeMarathonCommand([](auto& marathons) { marathons.GetOrAddActive(9).groupId = "fake"; }));
    EXPECT_EQ(player->marathons.GetActive(9)->groupId, "fake");

    Run(AdmRemoveHappeningCommand(9));
    EXPECT_FALSE(player->happenings.Contains(9));
    EXPECT_EQ(player->marathons.GetActive(9), nullptr);

    // No record of the event: the command fails and the file is not written for it.
    Platform::Files::WriteQueue::Shared().WaitAll();  // the saves before, on disk first
    std::filesystem::remove(Core::Constants::playerPath());
    bool ran = false;
    // Event 9 was removed above, so the command throws before it reaches the callback.
    EXPECT_ANY_THROW(Run(AdmPlayerHappeningCommand(9, [&](auto&) { ran = true; })));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(FileExists());
}

TEST_F(AdmCommandsTest, ASeasonPassPeriodStartMovesOnlyWhenItHasOne) {
    const auto event = StartEvent(Model::Happenings::HappeningType::seasonPass, 3);
    auto& values = event.state->seasonPass.values;
    const DateTimeOffset date{(T0 - 86400) * 1000, 60};
    // Only the discount period has a start. The double win one is left empty to show that its
    // command doesn't create a date.
    values.discountLastStartDate = T0 * 1000;
    Run(AdmSetDiscountLastStartCommand(event, date));
    Run(AdmSetDoubleWinLastStartCommand(event, date));
    EXPECT_EQ(values.discountLastStartDate, date.unixMillis);
    EXPECT_FALSE(values.doubleWinLastStartDate);
}

TEST_F(AdmCommandsTest, BonusOfferAndAdvertTimesAreSet) {
    // The date carries 999 extra milliseconds, and the stored seconds drop them: T0 - 100, not T0
    // - 99. The 180 does not shift the result either.
    Run(AdmSetDailyBonusCommand(DateTimeOffset{(T0 - 100) * 1000 + 999, 180}, 3));
    EXPECT_EQ(player->dailyBonus.lastDayNum, 3);
    EXPECT_EQ(player->dailyBonus.lastRewardTimeSec, T0 - 100);

    Run(AdmWardrobeOfferResetCommand(60));
    // The activation is placed three hours back and then moved forward by the argument: 60 gives
    // T0 - 10740.
    EXPECT_EQ(player->wardrobeOffer.lastActivation.time_since_epoch(), std::chrono::seconds(T0 - 3 * 3600 + 60));

    auto& counter = player->advWatch.cinema;
    Run(AmdAdsWatchCounterSkipSeconds(counter, 100));
    EXPECT_EQ(counter.refillTimeEnd, 0);  // never watched: nothing to bring nearer
    counter.UseAdvWatch(T0);
    // The end is read back rather than computed, so the check holds whatever the length of the
    // refill.
    const int64_t end = counter.refillTimeEnd;
    Run(AmdAdsWatchCounterSkipSeconds(counter, 100));
    EXPECT_EQ(counter.refillTimeEnd, end - 100);
}

}  // namespace
}  // namespace ProgressTest
