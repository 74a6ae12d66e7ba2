// The ad reel's cycle, its slots and boosters, the automatic popup and the chest gift,
// over a player with the shipped tables.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/TutorAppFlags.h"
#include "foundation/core/Random.h"
#include "foundation/core/platform/Platform.h"
#include "progress/CommandsFixture.h"
#include "progress/commands/main/AdvReelCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "shell/AppFlags.h"
#include "shell/adreel/AdvReelCtl.h"

namespace {

using namespace Core::AppModule::Routines::Modules;
using Model::Players::PlayerItemId;
using Model::Rewards::Reward;
using View::Popups::AdvReel::AdvReelSlotType;

// Cycle lengths are counted in seconds because the fixture's now is in seconds, while the player
// record keeps milliseconds; hence the factor of 1000 where the two are compared.
constexpr int64_t hour = 3600;

// The views here answer at once, so a routine step ends within the call.
void Await(const Platform::Task<void>& step) {
    // A fatal assertion leaves only this helper, so GetResult is not reached on an unfinished
    // step, but the calling test carries on.
    ASSERT_TRUE(step.IsCompleted());
    step.GetResult();
}

class AdvReelTest : public ProgressTest::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app.playerProxy);
        // Level 15 of hotel 1 is the lowest position there that opens the reel, so each test
        // starts with the reel allowed unless it moves the player.
        SetLevel(1, 15);
    }

    void SetLevel(int hotel, int level) {
        auto& hotels = player->progress.hotels;
        if (hotel != 1) hotels.AdmUnlockHotel(hotel);
        // The current hotel is switched before the level is written, because the next line writes
        // to whichever hotel is current.
        hotels.currentHotelId = hotel;
        hotels.GetCurrentPlayerHotel().level = level;
    }

    // Builds a controller whose views only record what they are asked to show. A second call gives
    // a controller with no memory of the first over the same player, so whatever carries over must
    // come from the player record.
    std::unique_ptr<AdvReelCtlImpl> Make() {
        AdvReelViews views;
        views.showGift = [this](std::vector<Reward> rewards,
                                std::function<void(const std::vector<Reward>&)> onClaimed) -> Platform::Task<void> {
            // The offer is recorded before the claim is decided, so gifts also counts the offers
            // that were left unclaimed.
            gifts.push_back(rewards);
            if (claimGifts) onClaimed(rewards);
            co_return;
        };
        views.showPopup = [this](std::vector<AdvReelSlotData> slots) -> Platform::Task<void> {
            popups.push_back(slots);
            co_return;
        };
        // The field is read at each call, so a test can cut the network after the reel is made.
        views.isNetworkReachable = [this] { return online; };
        views.hasHotelViewScreen = [] { return true; };
        views.isLessonRunning = [] { return false; };
        return std::make_unique<AdvReelCtlImpl>(appProxy, flags, views);
    }

    std::shared_ptr<Core::AppModule::AppFlags> flags =
        std::make_shared<Core::AppModule::AppFlags>(std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>());
    std::vector<std::vector<Reward>> gifts;
    std::vector<std::vector<AdvReelSlotData>> popups;
    bool claimGifts = true;
    bool online = true;
};

TEST_F(AdvReelTest, TheReelOpensFromHotelOneWithFourteenLevelsWonOrAnyLaterHotel) {
    // The level is the one being played, so fourteen wins in hotel 1 stand as level 15: 1/14 is
    // refused and 1/15 accepted. From hotel 2 on even level 1 will do.
    const struct {
        int hotel, level;
        bool right;
    } cases[] = {{1, 14, false}, {1, 15, true}, {1, 40, true}, {2, 1, true}, {5, 3, true}};
    auto reel = Make();
    for (const auto& c : cases) {
        SetLevel(c.hotel, c.level);
        EXPECT_EQ(reel->IsRightLvl(), c.right) << c.hotel << "/" << c.level;
    }
    // Hotels 2 and 5 stay unlocked from the loop, so the inactive state here shows that the
    // current hotel decides, not the furthest one.
    SetLevel(1, 14);
    reel->UpdateState();
    EXPECT_EQ(reel->state(), AdvReelState::inactive);
    // A refused update must not stamp an activation, or the twelve hours would start running
    // before the player may use the reel.
    EXPECT_FALSE(player->advReel.lastActivation);
}

TEST_F(AdvReelTest, ItIsOpenTwelveHoursClosedTheNextTwelveAndThenStartsAFreshReel) {
    auto reel = Make();
    reel->UpdateState();
    ASSERT_EQ(reel->state(), AdvReelState::active);
    ASSERT_TRUE(player->advReel.lastActivation);
    EXPECT_EQ(player->advReel.lastActivation->unixMillis, now * 1000);
    EXPECT_EQ(player->advReel.GetBoosterInfos().size(), 3u);
    // Slot 7 serves as a marker: it survives as long as the same reel runs and drops to 0 when a
    // fresh one starts.
    player->advReel.currentSlotId = 7;
    const int64_t start = now;

    // Offsets are from the first activation. At exactly 12 h the reel is already closed, one
    // second before 24 h it is still closed, and at exactly 24 h a new cycle opens with its own
    // activation time.
    const struct {
        int64_t after;
        AdvReelState state;
        bool fresh;
    } timeline[] = {{11 * hour + 59 * 60, AdvReelState::active, false},
                    {12 * hour, AdvReelState::inactive, false},
                    {24 * hour - 1, AdvReelState::inactive, false},
                    {24 * hour, AdvReelState::active, true}};
    for (const auto& step : timeline) {
        now = start + step.after;
        reel->UpdateState();
        EXPECT_EQ(reel->state(), step.state) << step.after;
        EXPECT_EQ(reel->isIconBtnVisible(), step.state == AdvReelState::active) << step.after;
        EXPECT_EQ(player->advReel.currentSlotId, step.fresh ? 0 : 7) << step.after;
        EXPECT_EQ(player->advReel.lastActivation->unixMillis, (step.fresh ? now : start) * 1000) << step.after;
    }

    // The clock still stands at the start of the second cycle, so the state stays active and only
    // the icon reacts to the lost network.
    online = false;
    reel->UpdateState();
    EXPECT_EQ(reel->state(), AdvReelState::active);
    EXPECT_FALSE(reel->isIconBtnVisible()) << "without network the icon hides";

    // The platform flag is global, so it is put back right after the update and before the
    // expectations. The player's cycle is running at this moment, and the platform still outweighs
    // it.
    Core::Managers::Platform::isWsa = true;
    auto onTheWindowsStore = Make();
    onTheWindowsStore->UpdateState();
    Core::Managers::Platform::isWsa = false;
    EXPECT_EQ(onTheWindowsStore->state(), AdvReelState::inactive);
    EXPECT_FALSE(onTheWindowsStore->isIconBtnVisible());
}

TEST_F(AdvReelTest, TheDrawGivesThreeDistinctRowsAndTheChestsStandAtFourNineAndFourteen) {
    for (int seed = 1; seed <= 300; ++seed) {
        Core::Utils::Random random(seed);
        const auto boosters = AdvReelSlotDatas::GetRandomBoosters(random);
        ASSERT_EQ(boosters.size(), 3u);
        std::set<int> ids;
        // The set drops repeated ids, so a size of three means no row was drawn twice.
        for (const auto& b : boosters) ids.insert(b.id);
        ASSERT_EQ(ids.size(), 3u) << seed;
    }
    const std::vector<AdvReelBoosterInfo> boosters{{0, 1, PlayerItemId::confetti},
                                                   {4, 4, PlayerItemId::timeBoosterToken},
                                                   {7, 2, PlayerItemId::moneyBoosterToken}};
    const auto slots = AdvReelSlotDatas::GetDatas(boosters);
    ASSERT_EQ(slots.size(), 20u);
    int gems = 0, coins = 0;
    std::vector<int> chests;
    for (int i = 0; i < 20; ++i) {
        const auto& slot = slots[static_cast<size_t>(i)];
        // The count is optional and is read only for gem and coin slots.
        if (slot.type == AdvReelSlotType::gems) gems += *slot.count;
        if (slot.type == AdvReelSlotType::coins) coins += *slot.count;
        if (slot.type == AdvReelSlotType::chest) chests.push_back(i);
    }
    EXPECT_EQ(chests, (std::vector<int>{4, 9, 14}));
    // Boosters go to chests in order: the third one drawn sits in the third chest, at index 14.
    EXPECT_EQ(slots[14].boosterInfo, boosters[2]);
    // The totals are 17 gems and 2250 coins. Only the sums are checked, not which slot holds which
    // amount.
    EXPECT_EQ(gems, 1 * 4 + 2 * 4 + 5);
    EXPECT_EQ(coins, 100 + 150 + 200 + 250 + 300 + 350 + 400 + 500);
}

TEST_F(AdvReelTest, AChestGiftIsHandedOutOnceByOneCommandAndThePopupOpensByItselfOnce) {
    auto reel = Make();
    reel->UpdateState();
    // The two lists run in parallel: entry 0 is one confetti, which is the gift expected from the
    // first chest.
    player->advReel.itemId = {static_cast<int32_t>(PlayerItemId::confetti), 15, 16};
    player->advReel.itemCount = {1, 4, 3};
    player->advReel.currentSlotId = 5;
    // One reward received against none applied is what makes a gift pending. Without a claim the
    // applied count stays 0, so both steps below offer the same gift.
    player->advReel.rewardsReceived = 1;
    claimGifts = false;  // left unclaimed: shown again at the next step
    Await(reel->RunRoutineUpdate());
    Await(reel->RunRoutineUpdate());
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0], (std::vector<Reward>{Reward(PlayerItemId::confetti, 1)}));
    EXPECT_EQ(player->advReel.rewardsApplied, 0);

    claimGifts = true;
    const int confetti = Count(PlayerItemId::confetti);
    // The journal's length before the claim is the index of the first entry the claim adds.
    const size_t journal = Journal().size();
    Await(reel->RunRoutineUpdate());
    EXPECT_EQ(Count(PlayerItemId::confetti), confetti + 1);
    EXPECT_EQ(player->advReel.rewardsApplied, 1);
    ASSERT_GE(Journal().size(), journal + 1);
    EXPECT_NE(Journal()[journal].find("CollectAdvReelGiftCommand"), std::string::npos) << Journal()[journal];
    // Received and applied are both 1 by now, so the same command run directly is refused and the
    // confetti count stays put.
    EXPECT_FALSE(Run(Core::Commands::Main::CollectAdvReelGiftCommand({Reward(PlayerItemId::confetti, 1)}, 5)))
        << "a gift handed out is not handed out again";
    EXPECT_EQ(Count(PlayerItemId::confetti), confetti + 1);

    // A pending gift at a slot that is no chest shows an empty screen and still counts.
    player->advReel.currentSlotId = 7;
    // Received goes to 2 over 1 applied. If the empty gift did not raise the applied count, it
    // would stay pending and be shown at each step.
    player->advReel.rewardsReceived = 2;
    Await(reel->RunRoutineUpdate());
    EXPECT_TRUE(gifts.back().empty());
    EXPECT_EQ(player->advReel.rewardsApplied, 2);

    // The popup opened by itself on the first step only, and the player record says so.
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_TRUE(player->advReel.isPopupOnceShown);
    // A new controller remembers no popup, so only the mark in the player record can keep this one
    // shut.
    auto nextRun = Make();
    Await(nextRun->RunRoutineUpdate());
    EXPECT_EQ(popups.size(), 1u);
}

}  // namespace
