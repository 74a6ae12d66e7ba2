// The achievements module over the real achievement commands: which achievements a
// trigger reaches, what it reports, the streaks, collecting stages, the book.

#include <algorithm>

#include "common/PlayerItemId.h"
#include "common/AppSignals.h"
#include "data/player/PlayerDto.h"
#include "services/achievements/AchievementsFixture.h"

namespace AchievementsTest {
namespace {

using Model::Director::Upgrades::UpgradeId;
using Model::Players::PlayerItemId;
using Trigger = AchievementTriggerId;
using Mode = Core::AppModule::AchievementModule::AchievementsModule::Mode;

class Achievements : public AchievementsTestBase {
protected:
    // Counts journalled commands that name the achievement: 0 means that none ran for it, even if
    // its record was looked at.
    size_t JournalLinesOf(AchievementId id) const {
        const std::string name = "achievementId: " + Core::Utils::EnumToString(id);
        const auto lines = Journal();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(name) != std::string::npos;
        }));
    }
    int32_t Count(PlayerItemId item) { return player->items.GetAmount(item); }
};

TEST_F(Achievements, ATriggerReachesOnlyWhatCountsInTheCurrentHotel) {
    Record(AchievementId::errorsOfSuccess).stage = 1;  // its only stage collected
    // A loss and then a win with the same facts: warmWelcome counts the win alone and gets 1,
    // fashionSeason takes 3 likes from each and gets 6.
    Fire(Trigger::levelLose, LevelEnd());
    Fire(Trigger::levelWin, LevelEnd());

    EXPECT_EQ(Record(AchievementId::warmWelcome).progress, 1);
    EXPECT_EQ(Record(AchievementId::fashionSeason).progress, 6);  // likes of both levels
    EXPECT_EQ(Record(AchievementId::openAllDoorsRP).progress, 0);  // a hotel-4 stage
    EXPECT_EQ(Record(AchievementId::errorsOfSuccess).progress, 0);  // finished
    EXPECT_EQ(JournalLinesOf(AchievementId::warmWelcome), 1u);
    // The progress is saved with the commands.
    EXPECT_EQ(player->achievements.GetPlayerAchievement(AchievementId::warmWelcome)->ToDto(AchievementId::warmWelcome).progress, 1);

    // One report for each of the two triggers; the last belongs to the win.
    ASSERT_EQ(stats->counters.size(), 2u);
    const auto& changed = stats->counters.back();
    EXPECT_NE(std::find(changed.begin(), changed.end(), AchievementId::warmWelcome), changed.end());
    EXPECT_EQ(std::find(changed.begin(), changed.end(), AchievementId::openAllDoorsRP), changed.end());
    EXPECT_TRUE(module->hasChangesForNotifications);

    EnterHotel(4);
    // The win before hotel 4 was entered is not made up for: the progress is 1, not 2.
    Fire(Trigger::levelWin, LevelEnd());
    EXPECT_EQ(Record(AchievementId::openAllDoorsRP).progress, 1);
}

TEST_F(Achievements, ATriggerThatChangesNothingStillReportsTheEmptyCounters) {
    Fire(Trigger::photoAreaOrdered);  // only hotel-5 and hotel-8 stages count photos
    // A report did come, with an empty list. Checking the size first keeps the index below valid.
    ASSERT_EQ(stats->counters.size(), 1u);
    EXPECT_TRUE(stats->counters[0].empty());
    EXPECT_FALSE(module->hasChangesForNotifications);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Achievements, TriggersCountFromTheMainControllersReadiness) {
    module.reset();  // the fixture's module stops listening
    Core::AppModule::AppSignals signals;
    auto connected = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(
        appProxy, std::make_shared<Core::Commands::Main::CommandsAchievementChanges>(app.commands), stats);
    app.achievementModule = connected;
    // Connecting alone does not start the counting. The win fired before the ready signal is lost,
    // so the one after it brings the progress to 1.
    connected->Connect(signals);

    Fire(Trigger::levelWin, LevelEnd());
    EXPECT_EQ(Record(AchievementId::warmWelcome).progress, 0);
    signals.onAppMainReady.Invoke(nullptr);
    Fire(Trigger::levelWin, LevelEnd());
    EXPECT_EQ(Record(AchievementId::warmWelcome).progress, 1);

    // A hotel set up: its upgrades are caught up, then every counter is reported.
    SetDotLevel(1, UpgradeId::esRoom, 2);
    // The upgrade was written straight into the hotel with no trigger fired, so the 2 can come
    // only from the catch-up that this signal starts.
    signals.onHotelReady.Invoke();
    EXPECT_EQ(Record(AchievementId::inComfortEs).progress, 2);
    EXPECT_EQ(stats->counters.back().size(), Core::Utils::NamesOf<AchievementId>().size());
}

TEST_F(Achievements, PlaysOnFollowingDaysMakeTheStreak) {
    // Plays a win at the given hour after T0 and returns the streak. `now` moves first, because
    // the clock and the time in the level's facts both come from it.
    const auto play = [this](int64_t atHours) {
        now = T0 + atHours * hour;
        Fire(Trigger::levelWin, LevelEnd());
        return Record(AchievementId::everyday).progress;
    };
    EXPECT_EQ(play(0), 1);
    // The deadline lies 48 h after the play that counted.
    EXPECT_EQ(Record(AchievementId::everyday).resetTimeEnd, T0 + 48 * hour);
    EXPECT_EQ(play(30), 2);   // 30 h later: the next day
    EXPECT_EQ(play(40), 2);   // 10 h later: the same day
    // Taken from the play at hour 30: 30 + 48 = 78. The play at hour 40 did not count and so did
    // not move it.
    EXPECT_EQ(Record(AchievementId::everyday).resetTimeEnd, T0 + 78 * hour);
    EXPECT_EQ(play(80), 1);   // 50 h after the last counted play: starts again
    // Hour 80 is past the deadline of 78, so the streak restarts at 1 with a new deadline at 80 +
    // 48 = 128.
    EXPECT_EQ(Record(AchievementId::everyday).resetTimeEnd, T0 + 128 * hour);
}

TEST_F(Achievements, ThreeThawsAtOneFireCountOnce) {
    EnterHotel(3);
    const auto thaw = [](int times) {
        for (int i = 0; i < times; ++i) Fire(Trigger::guestJustThawed);
    };
    auto& frozen = Record(AchievementId::freshlyFrozenBC);
    thaw(2);
    EXPECT_EQ(frozen.progress, 0);
    thaw(1);
    EXPECT_EQ(frozen.progress, 1);
    // Three more would make a second set if sets were counted, but one fire counts once however
    // many thaws follow.
    thaw(3);  // six at the same fire
    EXPECT_EQ(frozen.progress, 1);
    // The fire going out clears the count, and so does the end of the level below. Without these
    // resets the thaws 2 + 2 would already pass three and the progress would rise too early.
    Fire(Trigger::fireplaceOut, AchievementTriggerContext{});
    thaw(2);
    Fire(Trigger::levelLose, LevelEnd());
    thaw(2);
    EXPECT_EQ(frozen.progress, 1);
    // The third thaw since the level ended, which gives the second point.
    thaw(1);
    EXPECT_EQ(frozen.progress, 2);
}

TEST_F(Achievements, UpgradeAchievementsFollowTheHotelsUpgrades) {
    EnterHotel(3);
    auto& hotel = player->progress.hotels.Get(3);
    // Everything is raised to its top tier and the kitchen then taken down by one, so a single
    // missing tier is what holds the achievement at 0.
    for (auto& [id, upgrade] : hotel.upgrades) upgrade.tier = upgrade.maxTier();
    hotel.upgrades.at(UpgradeId::bcKitchen).tier -= 1;
    AchievementTriggerContext arrived;
    // This trigger carries the hotel whose upgrades are to be looked at.
    arrived.hotelId = 3;
    Fire(Trigger::upgradesActivated, arrived);
    EXPECT_EQ(Record(AchievementId::peakConquerorBC).progress, 0);
    EXPECT_EQ(JournalLinesOf(AchievementId::peakConquerorBC), 0u);

    hotel.upgrades.at(UpgradeId::bcKitchen).tier += 1;
    Fire(Trigger::upgradesActivated, arrived);
    EXPECT_EQ(Record(AchievementId::peakConquerorBC).progress, 1);
    module->OnHotelReady();  // a later load sets 1 again: nothing to run
    EXPECT_EQ(JournalLinesOf(AchievementId::peakConquerorBC), 1u);
    // The hotel's readiness reports every achievement, changed or not, unlike a trigger, which
    // reports what it changed.
    EXPECT_EQ(stats->counters.back().size(), Core::Utils::NamesOf<AchievementId>().size());

    EnterHotel(7);
    arrived.hotelId = 7;
    std::vector<int32_t> progress;
    for (UpgradeId room : {UpgradeId::mbRoomBlue, UpgradeId::mbRoomBeige, UpgradeId::mbRoomViolet}) {
        // The progress follows the lowest of the three rooms. With levels 2, 0, 0 and then 2, 2, 0
        // it stays 0; with 2, 2, 2 it jumps straight to 2.
        SetDotLevel(7, room, 2);
        Fire(Trigger::upgradesActivated, arrived);
        progress.push_back(Record(AchievementId::chicServiceMB).progress);
    }
    EXPECT_EQ(progress, (std::vector<int32_t>{0, 0, 2}));
}

TEST_F(Achievements, CollectingAStagePaysItsRewardAndOpensTheNext) {
    auto& welcome = Record(AchievementId::warmWelcome);  // goals 10, 50, 150: 5 gems, 10 gems, 2 confetti
    // Written directly, so nothing is journalled yet. 60 is past the goals 10 and 50 but short of
    // 150, so exactly two stages can be collected.
    welcome.progress = 60;
    welcome.notified = true;
    const int32_t gems = Count(PlayerItemId::gem);

    // Stages are numbered from 1 here, so collecting the first leaves 2. The progress is kept, not
    // reduced by the goal, which is how the same 60 can pay for the next stage.
    EXPECT_TRUE(module->TryCompleteStage(AchievementId::warmWelcome, true));
    EXPECT_EQ(welcome.stage, 2);
    EXPECT_FALSE(welcome.notified);
    EXPECT_EQ(welcome.progress, 60);
    // The flag decides whether the click is reported: this stage pays its 10 gems, yet no "tier 3"
    // line appears among the clicks checked below.
    EXPECT_TRUE(module->TryCompleteStage(AchievementId::warmWelcome, false));  // 60 reaches 50 too
    EXPECT_EQ(Count(PlayerItemId::gem), gems + 15);
    // 60 is short of 150: the call refuses, leaves the stage at 3 and logs a warning.
    EXPECT_FALSE(module->TryCompleteStage(AchievementId::warmWelcome, true));
    EXPECT_EQ(welcome.stage, 3);
    EXPECT_EQ(Warnings().back(), "AchievementsModule: Try collect reward from achievement(warmWelcome) with uncompleted stage 3");

    welcome.progress = 150;
    const int32_t confetti = Count(PlayerItemId::confetti);
    const size_t journalled = Journal().size();
    EXPECT_TRUE(module->TryCompleteStage(AchievementId::warmWelcome, true));
    // The stage, its notification and its reward: one command, saved together.
    ASSERT_EQ(Journal().size(), journalled + 1);
    EXPECT_NE(Journal().back().find("AchievementCollectStageCommand"), std::string::npos) << Journal().back();
    EXPECT_EQ(welcome.stage, 4);
    // With the last stage collected `stage` is 4, one past the end, while `safeStage` stays at 3,
    // the last one that exists.
    EXPECT_EQ(welcome.safeStage(), 3);
    EXPECT_EQ(Count(PlayerItemId::confetti), confetti + 2);
    // The tier in the line is the stage after collecting: the first reward says tier 2, the last
    // tier 4.
    EXPECT_EQ(stats->clicks, (std::vector<std::string>{"warmWelcome Reward gem:5 tier 2",
                                                       "warmWelcome Reward confetti:2 tier 4"}));
    EXPECT_FALSE(module->TryCompleteStage(AchievementId::warmWelcome, true));  // nothing left
}

TEST_F(Achievements, TheBookButtonShowsFromLevel11WithSomethingToCollectOrCollected) {
    // The level that matters is taken from the first hotel, which here is also the one the player
    // is in.
    auto& hotel = player->progress.hotels.GetFirstHotel();
    // Meets the first goal of 10 exactly, so there is something to collect and the level alone
    // decides the next two checks.
    Record(AchievementId::warmWelcome).progress = 10;
    hotel.level = 10;
    EXPECT_FALSE(module->isAchievementBookBtnAvailable());
    hotel.level = 11;
    EXPECT_TRUE(module->isAchievementBookBtnAvailable());
    // This mode hides the button although the level and the reward would both allow it.
    module->mode = Mode::SilentWithRewards;
    EXPECT_FALSE(module->isAchievementBookBtnAvailable());
    module->mode = Mode::Normal;

    // One short of the goal: level 11 without anything to collect is not enough.
    Record(AchievementId::warmWelcome).progress = 9;
    EXPECT_FALSE(module->isAchievementBookBtnAvailable());
    // A collected stage of an achievement the book does not show yet counts too.
    Record(AchievementId::openAllDoorsRP).stage = 2;
    EXPECT_TRUE(module->isAnyAchievementCollected());
    EXPECT_TRUE(module->isAchievementBookBtnAvailable());
}

TEST_F(Achievements, TheBookListsReachedStagesSortedAndCountsTheirStages) {
    const auto visible = module->GetVisualAchievements();
    const auto shown = [&](AchievementId id) {
        return std::any_of(visible.begin(), visible.end(), [id](const PlayerAchievement* a) { return a->id == id; });
    };
    EXPECT_TRUE(shown(AchievementId::warmWelcome));
    EXPECT_TRUE(shown(AchievementId::inComfortEs));       // hotel 1, reached
    EXPECT_FALSE(shown(AchievementId::openAllDoorsRP));   // hotel 4, not yet
    // Opens hotels 1 to 4; the next line only moves the player back.
    EnterHotel(4);
    EnterHotel(2);  // in hotel 2 with hotel 4 opened: the book shows hotel 4's
    // Asked for again, since the first list was made before hotel 4 was opened.
    const auto further = module->GetVisualAchievements();
    EXPECT_TRUE(std::any_of(further.begin(), further.end(),
                            [](const PlayerAchievement* a) { return a->id == AchievementId::openAllDoorsRP; }));

    // Ten achievements of three stages and five of one.
    std::vector<PlayerAchievement*> listed;
    for (AchievementId id : {AchievementId::warmWelcome, AchievementId::cleanWork, AchievementId::thrifty,
                             AchievementId::bestService, AchievementId::gifts, AchievementId::happyGuests,
                             AchievementId::allAtOnce, AchievementId::likeTheWind, AchievementId::bang,
                             AchievementId::magicTrick, AchievementId::errorsOfSuccess, AchievementId::upTheAvenueEs,
                             AchievementId::bestInSpainLL, AchievementId::peakConquerorBC,
                             AchievementId::treasureIslandRI}) {
        // Pointers to the live records, so the stages set below are seen by the count without
        // listing again.
        listed.push_back(&Record(id));
    }
    Record(AchievementId::warmWelcome).stage = 3;     // two stages collected
    Record(AchievementId::errorsOfSuccess).stage = 1;  // done
    Record(AchievementId::cleanWork).stage = 4;        // done
    const auto stages = module->GetStagesProgress(listed);
    // Ten achievements of three stages and five of one: 10 * 3 + 5 = 35.
    EXPECT_EQ(stages.total, 35);
    // 2 from warmWelcome, 1 from errorsOfSuccess and 3 from cleanWork. A three-stage record stands
    // at 4 when done, while a single-stage one stands at 1.
    EXPECT_EQ(stages.completed, 6);

    // Ready first, done last, else by the share of the goal; ties keep the order.
    Record(AchievementId::thrifty).progress = 5;       // 50 % of 10
    Record(AchievementId::bestService).progress = 1;   // 10 % of 10
    Record(AchievementId::gifts).progress = 5;         // ready
    Record(AchievementId::happyGuests).progress = 25;  // 50 % of 50
    std::vector<PlayerAchievement*> some = {&Record(AchievementId::cleanWork), &Record(AchievementId::thrifty),
                                            &Record(AchievementId::bestService), &Record(AchievementId::gifts),
                                            &Record(AchievementId::happyGuests)};
    std::vector<AchievementId> order;
    // gifts is ready and leads. thrifty and happyGuests are both at 50 % and keep their order in
    // `some`; bestService follows with 10 %. cleanWork is listed first but goes last, as its
    // stages are done.
    for (const auto* a : module->SortForBook(some, now)) order.push_back(a->id);
    EXPECT_EQ(order, (std::vector<AchievementId>{AchievementId::gifts, AchievementId::thrifty, AchievementId::happyGuests,
                                                 AchievementId::bestService, AchievementId::cleanWork}));
}

TEST_F(Achievements, AWinStreakMarkedForResetStartsAgainAfterARestart) {
    Fire(Trigger::levelWin, LevelEnd());
    Fire(Trigger::levelWin, LevelEnd());
    // The mark leaves the running game alone and takes effect when the player is next built from
    // saved data.
    module->SetResetAfterRestart(AchievementType::winLevelsInARow, true);
    EXPECT_EQ(Record(AchievementId::winningStreak).progress, 2);  // for this run

    // Saving to a DTO and building a new player from it stands for a restart.
    const Model::Players::Player restarted(player->ToDto());
    EXPECT_EQ(restarted.achievements.GetPlayerAchievement(AchievementId::winningStreak)->progress, 0);
    EXPECT_EQ(restarted.achievements.GetPlayerAchievement(AchievementId::endlessServiceMB)->progress, 0);
    // An achievement of another type keeps its two wins: the mark belongs to the type.
    EXPECT_EQ(restarted.achievements.GetPlayerAchievement(AchievementId::warmWelcome)->progress, 2);

    module->SetResetAfterRestart(AchievementType::winLevelsInARow, false);  // a loss: the stored progress counts again
    const Model::Players::Player again(player->ToDto());
    // The 2 comes back because the mark had hidden the stored progress on loading, not erased it.
    EXPECT_EQ(again.achievements.GetPlayerAchievement(AchievementId::winningStreak)->progress, 2);
}

}  // namespace
}  // namespace AchievementsTest
