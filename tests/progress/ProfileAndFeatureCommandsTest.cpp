/*
 * Runs the profile commands (avatar, nick, social login, advertising id) and the daily bonus,
 * advert reel and achievement commands against one player, and checks the stored state after each
 * step. Many steps build on the one before, so their order matters: a repeated avatar choice or
 * login reward is refused only because the first one went through. A refused command returns false
 * and leaves the checked state as it was. Time moves only when a test advances the shared clock
 * value, which is in seconds.
 */
#include "CommandsFixture.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/main/AchievementCommands.h"
#include "progress/commands/main/AdvReelCommands.h"
#include "progress/commands/main/DailyBonusCommands.h"
#include "progress/commands/main/SetAvatarCommand.h"
#include "progress/commands/main/SocialCommands.h"

using namespace ProgressTest;
using namespace Core::Commands::Main;

TEST_F(CommandsTest, AvatarChoicesRunOnlyWhenTheyChangeSomething) {
    int changes = 0;
    // The handler writes to a local counter, so it must be removed before this test returns.
    const auto watch = Model::GameEvents::GameEvents<Model::GameEvents::Events::PlayerAvatarChangedEvent>::Add(
        [&](const auto&) { ++changes; });
    struct Case {
        const char* name;
        std::function<bool()> choose;
        bool runs;
        std::optional<int32_t> embedded;
        std::optional<std::string> avatarId;
        bool social;
    };
    // The rows form one sequence on the same player. Pictures 0 and 17 are refused and picture 3
    // stays. An avatar from the table clears the embedded picture, while the social avatar only
    // sets its flag and keeps the id cat underneath.
    const std::vector<Case> cases = {
        {"embedded", [this] { return SetAvatarCommand::SelectEmbeddedAvatarByUser(app, 3); }, true, 3, std::nullopt, false},
        {"sameAgain", [this] { return SetAvatarCommand::SelectEmbeddedAvatarByUser(app, 3); }, false, 3, std::nullopt, false},
        {"noSuchPicture", [this] { return SetAvatarCommand::SelectEmbeddedAvatarByUser(app, 17); }, false, 3, std::nullopt, false},
        {"pictureZero", [this] { return SetAvatarCommand::SelectEmbeddedAvatarByUser(app, 0); }, false, 3, std::nullopt, false},
        {"fromTable", [this] { return SetAvatarCommand::SelectAvatarIdByUser(app, "cat"); }, true, std::nullopt, "cat", false},
        {"social", [this] { return SetAvatarCommand::SelectSocialAvatarByUser(app); }, true, std::nullopt, "cat", true},
        {"socialAgain", [this] { return SetAvatarCommand::SelectSocialAvatarByUser(app); }, false, std::nullopt, "cat", true},
    };
    int expectedChanges = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.choose(), c.runs) << c.name;
        expectedChanges += c.runs ? 1 : 0;
        EXPECT_EQ(player->social.avatarEmbedded, c.embedded) << c.name;
        EXPECT_EQ(player->social.avatarId, c.avatarId) << c.name;
        EXPECT_EQ(player->social.useSocialAvatar, c.social) << c.name;
        EXPECT_TRUE(player->social.updatedByUser) << c.name;
    }
    // Refused choices must raise no event: three of the seven rows run, so three changes are
    // expected.
    EXPECT_EQ(changes, expectedChanges);

    // The fix by code gives a player without any avatar picture 1 and keeps the choice flag.
    UsePlayer(std::make_shared<Model::Players::Player>("u2"));
    SetAvatarCommand::FixEmbeddedAvatarByCode(app);
    EXPECT_EQ(player->social.avatarEmbedded, 1);
    EXPECT_FALSE(player->social.updatedByUser);
    player->social.avatarEmbedded.reset();
    // A player who has an avatar id counts as having an avatar, so the next call must not give
    // picture 1.
    player->social.avatarId = "dog";
    SetAvatarCommand::FixEmbeddedAvatarByCode(app);
    EXPECT_EQ(player->social.avatarEmbedded, std::nullopt);
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PlayerAvatarChangedEvent>::Remove(watch);
}

TEST_F(CommandsTest, SocialLoginRewardOnceAndNickKeepsTheChoiceFlag) {
    EXPECT_TRUE(Run(FacebookLoginRewardCommand()));
    EXPECT_FALSE(Run(FacebookLoginRewardCommand()));
    // The player starts with 1 gem and the reward adds 2, once.
    EXPECT_EQ(Count(PlayerItemId::gem), 1 + 2);

    Run(SetSocialNickCommand("Ann", true));
    // Passing false does not clear the flag set by the call before. The journal prints the
    // argument, so it shows 0 while the stored flag is still true.
    Run(SetSocialNickCommand("Bo", false));
    EXPECT_EQ(player->social.nick, "Bo");
    EXPECT_TRUE(player->social.updatedByUser);
    EXPECT_EQ(Journal().back(), "| Command: Core.Commands.Main.SetSocialNickCommand(nick: Bo, updatedByUser: 0)");

    Run(FacebookUpdateUserCommand({{"id", "42"}, {"first_name", "Cy"}}));
    EXPECT_EQ(player->facebook.user.id, "42");
    EXPECT_EQ(player->social.nick, "Cy");
    // The missing id overwrites the stored one, but no first name is given here, so the nick
    // stays.
    Run(FacebookUpdateUserCommand({{"id", std::nullopt}}));  // an id that is no text
    EXPECT_EQ(player->facebook.user.id, std::nullopt);
    EXPECT_EQ(player->social.nick, "Cy");  // the stored first name
}

TEST_F(CommandsTest, AdvertisingIdIsStoredButNeverLogged) {
    const std::string secretId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    // Stands in for the platform's request and answers twice at once: first with an id, then with
    // an error text. The second answer says tracking is off, yet the stored value must stay on,
    // because a failed answer changes nothing.
    SetAdvertiserIdCommand::SetRequester([&](const SetAdvertiserIdCommand::Answer& answer) {
        answer(secretId, true, "");
        answer(secretId, false, "no permission");
        return true;
    });
    EXPECT_TRUE(SetAdvertiserIdCommand::RequestAdvertiserId(app));
    // The requester refers to local variables of this test, so it must not stay registered after
    // the test ends.
    SetAdvertiserIdCommand::SetRequester(nullptr);
    EXPECT_EQ(player->tracking.advertisingId, secretId);
    EXPECT_TRUE(player->tracking.trackingEnabled);
    EXPECT_FALSE(log.Contains(secretId));
    EXPECT_TRUE(log.Contains("AdvertisingId set, trackingEnabled: True"));
    EXPECT_TRUE(log.Contains("no permission"));
}

TEST_F(CommandsTest, DailyBonusFollowsTheStreakUpToDayFive) {
    struct Day {
        int64_t hoursLater;
        bool collects;
        int32_t dayNum;
        int32_t coins, gems;  // totals afterwards
    };
    // Hours count from the row above, and refused rows move the clock too. The second row comes 10
    // hours after the first bonus and is refused; the third comes 28 hours after it and gives day
    // 2. Past day 5 the streak stays on day 5 and pays the same again, 600 coins and 2 gems.
    const std::vector<Day> days = {
        {0, true, 1, 300, 1},    {10, false, 1, 300, 1}, {18, true, 2, 300, 2},  {20, true, 3, 600, 3},
        {19, true, 4, 600, 5},   {18, true, 5, 1200, 7}, {18, true, 5, 1800, 9},
    };
    for (const Day& d : days) {
        now += d.hoursLater * 3600;
        EXPECT_EQ(Run(DailyBonusCollectCommand(now)), d.collects) << d.hoursLater;
        EXPECT_EQ(player->dailyBonus.lastDayNum, d.dayNum);
        EXPECT_EQ(Count(PlayerItemId::coin1), d.coins);
        EXPECT_EQ(Count(PlayerItemId::gem), d.gems);
    }
    Run(DailyBonusStartOverCommand());
    // The clock has not moved since the last bonus, so it is the start over that allows this one.
    ASSERT_TRUE(Run(DailyBonusCollectCommand(now)));
    EXPECT_EQ(player->dailyBonus.lastDayNum, 1);
}

TEST_F(CommandsTest, AdReelSlotStopsAtTheLastAndANewReelStartsOver) {
    Run(ActivateAdvReelCommand({now * 1000, 0}));
    Run(UpdateAdvReelCurrentSlotIdCommand(19));
    Run(UpdateAdvReelReceivedRewardsCommand(3));
    Run(UpdateAdvReelCurrentSlotIdCommand(20));
    Run(UpdateAdvReelCurrentSlotIdCommand(21));
    // Slot 20 is the last, so the update to 21 has no effect.
    EXPECT_EQ(player->advReel.currentSlotId, 20);
    Run(ActivateAdvReelCooldownCommand({now * 1000, 0}));
    // The commands take milliseconds, hence the factor 1000. This reel starts a minute later and
    // clears the slot, the reward count and the cooldown of the old one.
    Run(ActivateAdvReelCommand({(now + 60) * 1000, 0}));
    EXPECT_EQ(player->advReel.currentSlotId, 0);
    EXPECT_EQ(player->advReel.rewardsReceived, 0);
    EXPECT_EQ(player->advReel.lastCooldown, std::nullopt);
}

TEST_F(CommandsTest, AchievementStageNeedsItsGoal) {
    using Model::AchievementsModel::AchievementId;
    const auto id = AchievementId::winningStreak;
    EXPECT_FALSE(Run(AchievementCompleteStageCommand(id)));
    const int32_t goal = player->achievements.GetPlayerAchievement(id)->nextGoal();
    ASSERT_TRUE(Run(AchievementProgressUpdateCommand(id, goal, AchievementUpdateType::set)));
    // Read after the progress update, so the step to the next stage is credited to the complete
    // command alone.
    const int32_t stage = player->achievements.GetPlayerAchievement(id)->stage;
    ASSERT_TRUE(Run(AchievementCompleteStageCommand(id)));
    EXPECT_EQ(player->achievements.GetPlayerAchievement(id)->stage, stage + 1);
    EXPECT_EQ(Journal().back(),
              "| Command: Core.Commands.Main.AchievementCompleteStageCommand(achievementId: winningStreak)");
}
