// The daily bonus, the rate-us request and the achievement banners as the chain shows
// them: when each opens, and what it leaves for the next run.
#include "RoutinesFixture.h"
#include "progress/commands/main/CommandsAchievementChanges.h"
#include "data/player/achievements/PlayerAchievements.h"
#include "services/achievements/AchievementsModule.h"
#include "shell/routines/AchievementsCtlImpl.h"
#include "shell/routines/DailyBonusCtlImpl.h"
#include "shell/routines/HeadlessRoutineScreens.h"
#include "shell/routines/RateUsCtlImpl.h"
#include "shell/routines/RoutineLessons.h"
#include "shell/routines/RoutinesFlags.h"

using namespace RoutinesTest;
using namespace Core::AppModule::Routines;
using Model::AchievementsModel::AchievementId;

namespace {

using Notes = std::vector<std::string>;

// The headless screens write each popup and banner they are asked for into a journal, which the
// tests compare with what should have opened. The routine flags live as long as one run of the
// chain, unlike the marks kept in the player.
class HotelViewRoutinesTest : public RoutinesTestBase {
protected:
    std::shared_ptr<HeadlessRoutineScreens> screens = std::make_shared<HeadlessRoutineScreens>(appProxy);
    std::shared_ptr<RoutinesFlags> flags = std::make_shared<RoutinesFlags>();
};

TEST_F(HotelViewRoutinesTest, TheDailyBonusOpensWhenOneCanBeCollected) {
    DailyBonusCtlImpl routine(appProxy, screens);
    struct Case {
        const char* name;
        int32_t furthestLevel;
        // Day 0 means no bonus was ever collected; the minutes are then ignored and the reward
        // time is left at 0.
        int32_t lastDay;
        int64_t minutesSinceLast;
        bool switchedOff;
        Notes shown;
    };
    // The wait is 18 hours, inclusive: 1079 minutes after day 2 show nothing, 1080 show day 3. Day
    // 5 is the last and repeats. After 48 hours the next day is still offered, 4 after 3, but
    // marked as a lost streak.
    const std::vector<Case> cases = {
        {"before hotel 1 level 8", 7, 0, 0, false, {}},
        {"the first bonus", 8, 0, 0, false, {"dailyBonus 1"}},
        {"17 h 59 min after day 2", 20, 2, 17 * 60 + 59, false, {}},
        {"18 h after day 2", 20, 2, 18 * 60, false, {"dailyBonus 3"}},
        {"after day 5", 20, 5, 20 * 60, false, {"dailyBonus 5"}},
        {"two days after day 3: the streak was lost", 20, 3, 48 * 60, false, {"dailyBonus 4 streak lost"}},
        {"switched off", 20, 2, 18 * 60, true, {}},
    };
    for (const Case& c : cases) {
        screens->journal.clear();
        Hotel(1).level = c.furthestLevel;
        player->dailyBonus.lastDayNum = c.lastDay;
        // Minutes are turned into seconds to match the clock: 18 hours give now - 64800.
        player->dailyBonus.lastRewardTimeSec = c.lastDay == 0 ? 0 : now - c.minutesSinceLast * 60;
        // Written for each row, since all rows share one set of flags and a switch left on would
        // silence the rows after it.
        app.appFlags->tutorAppFlags->disableDailyBonusPopupAutoOpening = c.switchedOff;
        Finish(routine.TryGetDailyBonus());
        EXPECT_EQ(screens->journal, c.shown) << c.name;
        // Collected in the popup: the next run shows nothing.
        screens->journal.clear();
        // Rows that showed nothing must repeat that answer, as nothing in the player has changed.
        Finish(routine.TryGetDailyBonus());
        EXPECT_EQ(screens->journal, Notes{}) << c.name;
    }
}

TEST_F(HotelViewRoutinesTest, RateUsAsksAfterTheListedLevelsOnceAllowed) {
    RateUsCtlImpl routine(appProxy, flags, screens);
    struct Case {
        const char* name;
        bool allowed;
        bool rated;
        int32_t levelWon;  // in hotel 1, the furthest; its list is 12, 30, 55
        bool asked;
    };
    // Each refusal has a single cause: 13 is not on the list, while 30 and 55 are, so there only
    // the rating or the missing permission holds the request back.
    const std::vector<Case> cases = {
        {"after level 12", true, false, 12, true},
        {"after level 13", true, false, 13, false},
        {"after level 30, rated already", true, true, 30, false},
        {"after level 55 in a run that forbids it", false, false, 55, false},
    };
    for (const Case& c : cases) {
        screens->journal.clear();
        // The permission is set again for each row because a request that was shown takes it away.
        flags->canTryOpenRateUsPopup = c.allowed;
        player->rateUs.rated = c.rated;
        // The record holds the level to be played next, so a win at 12 is stored as 13.
        Hotel(1).level = c.levelWon + 1;
        Finish(routine.TryShowRateUsPopup());
        // The whole journal is compared, so a second request or another popup in the same run
        // would fail too.
        EXPECT_EQ(screens->journal == Notes{"rateUs"}, c.asked) << c.name;
        // Asked once per run; not asked, the permission stays for a restart pass.
        EXPECT_EQ(flags->canTryOpenRateUsPopup, c.allowed && !c.asked) << c.name;
    }
}

class AchievementRoutinesTest : public HotelViewRoutinesTest {
protected:
    void SetUp() override {
        HotelViewRoutinesTest::SetUp();
        app.achievementModule = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(appProxy);
        // The module's changes to the player go through the app's commands, so this is wired up
        // before any routine runs.
        app.achievementModule->SetChanges(std::make_shared<Core::Commands::Main::CommandsAchievementChanges>(app.commands));
    }
    // Looks the record up in the current player at each call and returns a reference, so writes
    // reach the player and a player swapped in by a test is followed.
    Model::Players::SubStates::PlayerAchievement& Record(AchievementId id) {
        return *player->achievements.GetPlayerAchievement(id);
    }
    void MakeReady(std::initializer_list<AchievementId> ids) {
        // A progress of 10 completes the first stage of the three achievements these tests use;
        // another achievement may need a different value.
        for (AchievementId id : ids) Record(id).progress = 10;
    }

    std::shared_ptr<NoLessons> lessons = std::make_shared<NoLessons>();
    // Declared after lessons because members are initialised in that order and this one is built
    // from it. It also exists before SetUp installs the achievement module, so it can only find
    // that module when it is called.
    AchievementsCtlImpl routine{appProxy, screens, lessons};
};

TEST_F(AchievementRoutinesTest, EachReadyStageIsAnnouncedOnceTheLastBannerLongest) {
    MakeReady({AchievementId::warmWelcome, AchievementId::thrifty, AchievementId::bestService});
    app.achievementModule->hasChangesForNotifications = true;
    // Each stage is marked before its banner shows: a banner cut short is not repeated.
    const auto notified = [&] {
        int count = 0;
        for (AchievementId id : {AchievementId::warmWelcome, AchievementId::thrifty, AchievementId::bestService}) {
            count += Record(id).notified ? 1 : 0;
        }
        return count;
    };
    std::vector<int> markedWhenShown;
    // Each time a task starts in the queue, the number of stages already marked is noted. The
    // result 1, 2, 3 means that a banner's own mark is set by then and the marks of later banners
    // are not.
    const auto queued =
        main->queue.onStartQueue().Subscribe([&](Core::UI::UITaskPtr) { markedWhenShown.push_back(notified()); });
    Finish(routine.TryShowNotifications(true));
    ASSERT_EQ(screens->journal.size(), 3u);
    EXPECT_NE(screens->journal[0].find("0.75s"), std::string::npos);
    EXPECT_NE(screens->journal[1].find("0.75s"), std::string::npos);
    EXPECT_NE(screens->journal[2].find("2.50s"), std::string::npos);
    EXPECT_EQ(markedWhenShown, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(app.achievementModule->hasChangesForNotifications);

    screens->journal.clear();
    // All three stages carry their mark by now, so a second full check finds nothing to announce.
    Finish(routine.TryShowNotifications(true));
    EXPECT_TRUE(screens->journal.empty());
}

TEST_F(AchievementRoutinesTest, ThePeriodicPassAndTheSilentModesShowNoBannerOrCollectAsTheyShould) {
    using Mode = Core::AppModule::AchievementModule::AchievementsModule::Mode;
    struct Case {
        const char* name;
        Mode mode;
        bool checkAll;
        bool changes;
        size_t banners;
        bool collected;
    };
    // The first two rows differ only in the change flag: without checkAll, a ready stage is
    // announced only after a change. In the silent modes there is no banner even with a full
    // check, and the mode decides whether the reward is taken.
    const std::vector<Case> cases = {
        {"periodic pass without a change", Mode::Normal, false, false, 0, false},
        {"periodic pass after a change", Mode::Normal, false, true, 1, false},
        {"silent with rewards", Mode::SilentWithRewards, true, true, 0, true},
        {"silent without rewards", Mode::SilentNoRewards, true, true, 0, false},
    };
    for (const Case& c : cases) {
        // A new player for each row keeps marks and collected stages from carrying over. It must
        // be in place before MakeReady, which writes to the current player.
        UsePlayer(std::make_shared<Model::Players::Player>("u1"));
        MakeReady({AchievementId::warmWelcome});
        screens->journal.clear();
        app.achievementModule->mode = c.mode;
        app.achievementModule->hasChangesForNotifications = c.changes;
        Finish(routine.TryShowNotifications(c.checkAll));
        // Both routines run in every row, so the normal mode also shows that the silent collection
        // leaves its rewards alone.
        Finish(routine.TryCollectAchievementsSilently());
        EXPECT_EQ(screens->journal.size(), c.banners) << c.name;
        // A stage above 1 shows that the first one was collected and the achievement moved on.
        EXPECT_EQ(Record(AchievementId::warmWelcome).stage > 1, c.collected) << c.name;
    }
}

}  // namespace
