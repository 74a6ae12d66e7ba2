// The ad reel popup over a real player and command module: the slots' looks from the
// player's reel, an advert's reward given once, the chest's gift, the pause after a
// chest and the end of the reel's window.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "HeldAdverts.h"
#include "LevelPopupsFixture.h"
#include "common/Constants.h"
#include "data/player/PlayerFile.h"
#include "data/player/bonuses/PlayerAdvReel.h"
#include "foundation/texts/TextId.h"
#include "platform/files/WriteQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/AdsService.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/popups/adreel/AdvReelPopup.h"
#include "ui/popups/adreel/AdvReelSlot.h"
#include "ui/screens/fly/CoinImage.h"

using namespace View::Popups::AdvReel;
using Core::AppModule::Routines::Modules::AdvReelBoosterInfo;
using Core::AppModule::Routines::Modules::AdvReelSlotData;
using Model::Players::PlayerItemId;

namespace {

// The reel as its controller builds it: the chests at 4, 9 and 14.
std::vector<AdvReelSlotData> Reel() {
    // Gems and coins carry a count and no booster; a chest carries a booster and no count. Code
    // that dereferences count must therefore keep off the chests.
    auto gems = [](int32_t n) { return AdvReelSlotData{AdvReelSlotType::gems, n, std::nullopt}; };
    auto coins = [](int32_t n) { return AdvReelSlotData{AdvReelSlotType::coins, n, std::nullopt}; };
    // The slot number is repeated inside the booster's data and has to match the chest's place in
    // the list, counted from 0.
    auto chest = [](int32_t slot, PlayerItemId booster, int32_t count) {
        return AdvReelSlotData{AdvReelSlotType::chest, std::nullopt, AdvReelBoosterInfo(slot, count, booster)};
    };
    // Twenty slots, 0 to 19. The tests below lean on these amounts: slot 3 pays 150 coins, slot 19
    // pays 5 gems, and slots 0 to 3 together pay 2 gems and 250 coins.
    return {gems(1),  coins(100), gems(1),  coins(150), chest(4, PlayerItemId::speedBooster, 2),
            gems(1),  coins(200), gems(1),  coins(250), chest(9, PlayerItemId::timeBooster, 1),
            gems(2),  coins(300), gems(2),  coins(350), chest(14, PlayerItemId::confetti, 3),
            gems(2),  coins(400), gems(2),  coins(500), gems(5)};
}

// Fixture for the reel popup. Tests set the player's reel first, open the popup over it, and
// decide themselves when an advert ends, because the advert provider holds its answer until told.
class AdvReelPopupTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        adverts = std::make_shared<HeldAdverts>();
        app.adsService = std::make_shared<Core::AppModule::AdsService>(
            adverts, std::make_shared<Core::AppLifetime::AppProxyImpl>(&app), std::make_shared<QuietHost>());
        // An hour into the twelve-hour window, so the popup doesn't close by itself unless a test
        // moves this time.
        reel().lastActivation = Ago(3600);
    }
    // Popups are closed and given frames to go before the advert service they use is dropped.
    void TearDown() override {
        for (auto* popup : Open<AdvReelPopup>()) popup->CloseRaw();
        pump.Frames(5);
        app.adsService.reset();
        LevelPopupsTest::TearDown();
    }

    Model::Players::SubStates::PlayerAdvReel& reel() { return player().advReel; }
    Core::Utils::DateTimeOffset Ago(int64_t seconds, int64_t millis = 0) const {
        // The fixture's clock counts seconds and the reel's times milliseconds. With now at 1000,
        // Ago(600, 1) is 400 * 1000 - 1 = 399999, one millisecond more than ten minutes back.
        return Core::Utils::DateTimeOffset{(now - seconds) * 1000 - millis};
    }
    // The reel must be set before this call. Without a host the popup has no gift screen and no
    // skipped slots to ask about.
    AdvReelPopup& OpenReel(AdvReelPopupHost host = {}) {
        AdvReelPopup& popup = AdvReelPopup::Create();
        popup.Init(app, std::move(host), Reel());
        popup.StartTask();
        pump.Frames(10);
        return popup;
    }
    // The advert answered, then the slider's tween and the slot's animation played out.
    void Watch(AdvReelPopup& popup, bool rewarded) {
        // The press has to come first: Answer ends the advert that the press started.
        popup.watchBtnText->Press();
        adverts->Answer(rewarded);
        pump.Frames(25);
    }
    static bool Shown(const Platform::Ref<Platform::GameObject>& object) { return object && object->activeSelf(); }
    static bool Closable(AdvReelPopup& popup) { return popup.closeBtn->enabled(); }

    std::shared_ptr<HeldAdverts> adverts;
};

TEST_F(AdvReelPopupTest, SlotsShowTheirRewardAndWhetherTheyAreTakenCurrentOrAhead) {
    struct Case {
        int32_t current;
        size_t slot;
        const char* text;
        bool gem, coin, chest;
        AdvReelSlotState state;
    };
    // Slots below the current one are taken and those above lie ahead; a current slot of 20 means
    // all are taken. A chest's label counts the chest and not what is in it: slot 14 holds three
    // boosters and still reads x1.
    const Case cases[] = {
        {0, 0, "x1", true, false, false, AdvReelSlotState::current},
        {0, 1, "x100", false, true, false, AdvReelSlotState::notReceived},
        {7, 4, "x1", false, false, true, AdvReelSlotState::received},
        {7, 6, "x200", false, true, false, AdvReelSlotState::received},
        {7, 7, "x1", true, false, false, AdvReelSlotState::current},
        {7, 14, "x1", false, false, true, AdvReelSlotState::notReceived},
        {20, 19, "x5", true, false, false, AdvReelSlotState::received},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " / slot " + std::to_string(c.slot));
        reel().currentSlotId = c.current;
        AdvReelPopup& popup = OpenReel();
        // Both sizes are checked before the row's slot is used as an index.
        ASSERT_EQ(popup.slots.size(), 20u);
        ASSERT_EQ(popup.indicators.size(), 20u);
        AdvReelSlot& slot = *popup.slots[c.slot];
        EXPECT_EQ(slot.text->text, c.text);
        EXPECT_EQ(Shown(slot.gemImage), c.gem);
        EXPECT_EQ(slot.coinImage->gameObject().activeSelf(), c.coin);
        EXPECT_EQ(Shown(slot.chestImage), c.chest);
        EXPECT_EQ(slot.state, c.state);
        EXPECT_EQ(Shown(slot.particle), c.state == AdvReelSlotState::current);
        EXPECT_EQ(Shown(slot.checkMark), c.state == AdvReelSlotState::received);
        EXPECT_EQ(Shown(slot.receivedStateObject), c.state == AdvReelSlotState::received);
        // Slots count from 0 but the player sees them from 1, so slot 0 reads 1.
        EXPECT_EQ(popup.indicators[c.slot]->indicatorText->text, std::to_string(c.slot + 1));
        EXPECT_EQ(popup.indicators[c.slot]->filled(), c.state == AdvReelSlotState::received);
        popup.CloseRaw();
        pump.Frames(5);
    }
}

TEST_F(AdvReelPopupTest, TheStripAndSliderStandAtTheReelsProgressWithinTheirEnds) {
    struct Case {
        int32_t current;
        float stripX;
        float slider;
        AdvReelPopupState state;
    };
    // Slots are 200 apart: the strip holds still for the first slots, then keeps the
    // current one in place; a reel opened full shows the whole slider.
    const Case cases[] = {
        {0, -760.0f, 0.0f, AdvReelPopupState::loaded},
        {3, -760.0f, 0.038f + 2 * 0.0488f, AdvReelPopupState::loaded},
        {10, 60.0f - 200.0f * 11, 0.038f + 9 * 0.0488f, AdvReelPopupState::loaded},
        {20, 60.0f - 200.0f * 21, 1.0f, AdvReelPopupState::finished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        reel().currentSlotId = c.current;
        AdvReelPopup& popup = OpenReel();
        // The strip follows 60 - 200 * (current + 1) but never stands right of -760. At slot 3 the
        // formula gives -740, so the strip is held at -760; at slot 10 it gives -2140 and is used
        // as it is.
        EXPECT_NEAR(popup.scrollContent->localPosition().x, c.stripX, 0.01f);
        // An empty reel shows 0; after that the first slot adds 0.038 and later ones 0.0488 each,
        // so ten taken slots give 0.4772. Twenty would give 0.9652, which is why the full reel is
        // set to 1 separately.
        EXPECT_NEAR(popup.slider->value(), c.slider, 1e-4f);
        EXPECT_EQ(popup.state(), c.state);
        popup.CloseRaw();
        pump.Frames(5);
    }
    // At the far end the target stops at the constant, so the strip can't run past its last slot.
    EXPECT_EQ(AdvReelPopup::ContentTargetX(400.0f, 20), AdvReelPopup::advReelScrollContentEndX);
}

TEST_F(AdvReelPopupTest, AWatchedAdvertGivesTheCurrentSlotsRewardOnceAndMovesOn) {
    struct Case {
        int32_t slot;
        PlayerItemId item;
        int32_t gained;
    };
    // The first slot, a coin slot just before a chest, and the last slot, whose reward also
    // finishes the reel.
    for (const Case c : {Case{0, PlayerItemId::gem, 1}, Case{3, PlayerItemId::coin1, 150}, Case{19, PlayerItemId::gem, 5}}) {
        SCOPED_TRACE(c.slot);
        reel().currentSlotId = c.slot;
        const int32_t before = Amount(c.item);
        AdvReelPopup& popup = OpenReel();
        popup.watchBtnText->Press();
        // While the advert runs the popup can neither be closed nor start another one.
        EXPECT_FALSE(Closable(popup));
        EXPECT_FALSE(popup.watchBtnText->interactable());
        popup.watchBtnText->Press();  // a second tap while the advert runs starts none
        EXPECT_EQ(adverts->shownFor.size(), 1u);
        EXPECT_EQ(adverts->shownFor.front(), Core::AppModule::AdRewardType::watchPopupReward);
        adverts->Answer(true);
        // Checked before any frame is pumped: the slot counts as taken when the answer arrives,
        // not when the animation ends.
        EXPECT_EQ(reel().currentSlotId, c.slot + 1);
        pump.Frames(25);
        EXPECT_EQ(Amount(c.item), before + c.gained);
        EXPECT_TRUE(Closable(popup));
        EXPECT_FALSE(popup.isAfterWatchAnimNow());
        EXPECT_EQ(popup.slots[static_cast<size_t>(c.slot)]->state, AdvReelSlotState::received);
        EXPECT_TRUE(popup.indicators[static_cast<size_t>(c.slot)]->filled());
        const bool last = c.slot == 19;
        EXPECT_EQ(popup.state(), last ? AdvReelPopupState::finished : AdvReelPopupState::loaded);
        // After the last slot there is nothing left to watch, so a text takes the button's place
        // and the slider is full.
        if (last) {
            EXPECT_FALSE(popup.watchBtnText->gameObject().activeSelf());
            EXPECT_EQ(popup.noBtnDescription->text, Core::Nls::TextId::AdvReelPopup_getAllRewards.GetText());
            EXPECT_NEAR(popup.slider->value(), 1.0f, 1e-4f);
        }
        // More frames after everything has settled, to catch a reward paid a second time late.
        pump.Frames(30);
        EXPECT_EQ(Amount(c.item), before + c.gained);
        // The provider is shared by the rows, and the next one expects a single advert again.
        adverts->shownFor.clear();
        popup.CloseRaw();
        pump.Frames(5);
    }
}

TEST_F(AdvReelPopupTest, AFailedAdvertChangesNothingAndLeavesThePopupClosable) {
    // Slot 2 pays a gem, so a reward given by mistake would show in the gem amount.
    reel().currentSlotId = 2;
    const int32_t gems = Amount(PlayerItemId::gem);
    AdvReelPopup& popup = OpenReel();
    Watch(popup, false);
    EXPECT_EQ(reel().currentSlotId, 2);
    EXPECT_EQ(Amount(PlayerItemId::gem), gems);
    EXPECT_TRUE(Closable(popup));
    EXPECT_EQ(popup.state(), AdvReelPopupState::loaded);
    EXPECT_EQ(popup.slots[2]->state, AdvReelSlotState::current);
}

TEST_F(AdvReelPopupTest, AChestOpensItsGiftStartsThePauseAndIsHandedOutOnceOnTheClaim) {
    reel().currentSlotId = 4;
    std::function<void()> claim;
    std::vector<Model::Rewards::Reward> offered;
    AdvReelPopupHost host;
    // Stands in for the gift screen: it keeps the rewards and the claim, and its task ends at
    // once. The claim thus stays in the test's hands, and the end of the screen alone hands
    // nothing out.
    host.createGiftScreen = [&](std::vector<Model::Rewards::Reward> rewards, std::function<void()> onClaim) {
        offered = rewards;
        claim = onClaim;
        return Core::UI::SimpleUITask::FromWork([](Core::UI::SimpleUITask::Done done) { done(); });
    };
    const int32_t boosters = Amount(PlayerItemId::speedBooster);
    AdvReelPopup& popup = OpenReel(host);
    Watch(popup, true);
    EXPECT_EQ(reel().currentSlotId, 5);
    // Chests are counted twice, when won and when handed out; the difference is what the player is
    // still owed. Here it is 1 received against 0 applied until the claim.
    EXPECT_EQ(reel().rewardsReceived, 1);
    ASSERT_TRUE(reel().lastCooldown);
    EXPECT_EQ(reel().lastCooldown->unixMillis, now * 1000);
    EXPECT_EQ(popup.state(), AdvReelPopupState::cooldown);
    EXPECT_FALSE(popup.watchBtnText->gameObject().activeSelf());
    // The clock hasn't moved since the chest, so the full ten minutes are left.
    EXPECT_EQ(popup.noBtnDescription->text, Core::Nls::TextId::AdvReelPopup_cooldown.GetText("10:00"));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front(), Model::Rewards::Reward(PlayerItemId::speedBooster, 2));
    // Until the claim the chest is owed, and the popup stays shut.
    EXPECT_EQ(reel().rewardsApplied, 0);
    EXPECT_FALSE(Closable(popup));
    // Calling an empty std::function throws, so the test makes sure the popup passed one on.
    ASSERT_TRUE(claim);
    // Claimed twice on purpose: the second call must add no boosters and leave the applied count
    // at 1.
    claim();
    claim();
    EXPECT_EQ(Amount(PlayerItemId::speedBooster), boosters + 2);
    EXPECT_EQ(reel().rewardsApplied, 1);
    EXPECT_TRUE(Closable(popup));
}

TEST_F(AdvReelPopupTest, ThePauseAfterAChestHoldsUpToTenMinutesTheEndIncluded) {
    struct Case {
        int64_t secondsAgo, millisAgo;
        AdvReelPopupState state;
    };
    // The pause includes its last instant: exactly 600 seconds after the chest the button is still
    // hidden, and one millisecond later it is back.
    for (const Case c : {Case{0, 0, AdvReelPopupState::cooldown}, Case{599, 0, AdvReelPopupState::cooldown},
                         Case{600, 0, AdvReelPopupState::cooldown}, Case{600, 1, AdvReelPopupState::loaded}}) {
        SCOPED_TRACE(std::to_string(c.secondsAgo) + " s " + std::to_string(c.millisAgo) + " ms");
        // Slot 5 comes right after the first chest, where a real pause would find the player.
        reel().currentSlotId = 5;
        reel().lastCooldown = Ago(c.secondsAgo, c.millisAgo);
        AdvReelPopup& popup = OpenReel();
        EXPECT_EQ(popup.state(), c.state);
        EXPECT_EQ(popup.watchBtnText->gameObject().activeSelf(), c.state != AdvReelPopupState::cooldown);
        popup.CloseRaw();
        pump.Frames(5);
    }
}

TEST_F(AdvReelPopupTest, ThePopupClosesWithinASecondOfTheWindowsEnd) {
    // One second short of twelve hours, 43199 seconds, so the popup still opens; adding 1 to the
    // clock then lands exactly on the end.
    reel().lastActivation = Ago(12 * 3600 - 1);
    AdvReelPopup& popup = OpenReel();
    EXPECT_EQ(Open<AdvReelPopup>().size(), 1u);
    now += 1;
    pump.Frames(12);
    // The hide may still be playing after these frames, so a popup on its way out counts as
    // closed.
    EXPECT_TRUE(Open<AdvReelPopup>().empty() || popup.IsFinishingOrFinished());
}

TEST_F(AdvReelPopupTest, SlotsSkippedByTheDeveloperPanelAreHandedOutWhenThePopupOpens) {
    // Slots 0 to 5 lie behind the current one: three gem slots of 1, coins of 100 and 150, and the
    // chest at 4 with two boosters. The chests at 9 and 14 must pay nothing.
    reel().currentSlotId = 6;
    reel().SetBoosterInfos({AdvReelBoosterInfo(4, 2, PlayerItemId::speedBooster), AdvReelBoosterInfo(9, 1, PlayerItemId::timeBooster),
                            AdvReelBoosterInfo(14, 3, PlayerItemId::confetti)});
    bool skipped = true;
    AdvReelPopupHost host;
    host.isCurrentSlotSkipped = [&] { return skipped; };
    host.clearCurrentSlotSkipped = [&] { skipped = false; };
    const int32_t gems = Amount(PlayerItemId::gem), coins = Amount(PlayerItemId::coin1),
                  boosters = Amount(PlayerItemId::speedBooster);
    // Opening alone hands the rewards out: no advert is watched, and the chest is applied without
    // a gift screen or a claim.
    OpenReel(host);
    // The popup clears the mark through the host, so the same slots aren't reported as skipped
    // again.
    EXPECT_FALSE(skipped);
    EXPECT_EQ(Amount(PlayerItemId::gem), gems + 3);
    EXPECT_EQ(Amount(PlayerItemId::coin1), coins + 250);
    EXPECT_EQ(Amount(PlayerItemId::speedBooster), boosters + 2);
    EXPECT_EQ(reel().rewardsReceived, 1);
    EXPECT_EQ(reel().rewardsApplied, 1);
}

// The game killed at any moment while the player watches slot after slot: whatever the
// saved reel counts as taken, the saved gems and coins hold those slots' rewards, no
// more and no less.
TEST_F(AdvReelPopupTest, AKillAtAnyMomentNeverSavesATakenSlotWithoutItsReward) {
    const std::vector<AdvReelSlotData> slots = Reel();
    constexpr int32_t watched = 4;  // the slots before the first chest
    // Runs in the child process. Pumping until the animation is over makes the next press land on
    // a button that is ready again.
    const auto watchAll = [&] {
        AdvReelPopup& popup = OpenReel();
        for (int32_t i = 0; i < watched; ++i) {
            popup.watchBtnText->Press();
            adverts->Answer(true);
            while (popup.isAfterWatchAnimNow()) pump.Frames(1);
        }
    };
    // A fixed seed repeats the random draws, but the moments of the kills still vary with the run
    // time measured on the machine.
    std::mt19937 random(52);
    std::chrono::microseconds run{0};
    int killedWhileWatching = 0;
    // At least 200 runs; a loaded machine, whose runs vary more than the first one measured,
    // lands fewer kills inside the watching and gets more runs to reach its share.
    constexpr int wantedKills = 50;
    // Attempt 0 only measures and 1 to 200 kill. Beyond that the loop goes on just while fewer
    // than 50 kills have landed, and attempt 1000 is the last.
    for (int attempt = 0; attempt <= 200 || (killedWhileWatching < wantedKills && attempt <= 1000); ++attempt) {
        SCOPED_TRACE(attempt);
        // The child changes its own copy of the player but writes the same file, so the parent
        // puts the start state back and saves it before each run.
        reel().currentSlotId = 0;
        SetAmount(PlayerItemId::gem, 0);
        SetAmount(PlayerItemId::coin1, 0);
        player().SavePlayerProgress(false, false, false);
        // The start of each run is on the disk before the run's process begins.
        ASSERT_TRUE(Model::Players::PlayerFile::WaitOnDisk(player().lastWrite()));
        // The child sends one byte through this pipe when it is about to watch, so the time it
        // takes to start isn't counted as watching.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child works on its copy of the fixture and leaves through _exit, so the rest of the
        // loop, the teardown and the test runner's ending happen in the parent alone.
        if (child == 0) {
            ::close(ready[0]);
            const char go = 1;
            (void)!::write(ready[1], &go, 1);
            watchAll();
            // A run that ends writes its saves first.
            Platform::Files::WriteQueue::Shared().WaitAll();
            ::_exit(0);
        }
        ::close(ready[1]);
        char go = 0;
        // Blocks until the child is ready. The parent has closed its own writing end, so a child
        // that dies early makes this return 0 and fail instead of waiting forever.
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        const auto started = std::chrono::steady_clock::now();
        int status = 0;
        if (attempt == 0) {
            // The first run goes to its end: how long watching takes.
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // Covers the watching and the final wait for the saves, so kills can fall in the last
            // writes too.
            run = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<int64_t>(0, run.count())(random)));
            ::kill(child, SIGKILL);
            // Waiting for the child's end makes sure that nobody is still writing when the file is
            // read below.
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // A child that finished before the signal reached it exited normally and isn't counted
            // as a kill.
            if (WIFSIGNALED(status)) ++killedWhileWatching;
        }
        // Read afresh from the disk, because the player in the parent's memory never saw what the
        // child did.
        const Model::Players::Player saved(Model::Players::PlayerFile::Read(Core::Constants::playerPath()));
        const int32_t taken = saved.advReel.currentSlotId;
        int32_t gems = 0, coins = 0;
        // Adds up what the taken slots should have paid: with three taken, 2 gems and 100 coins.
        // The counts can be dereferenced because the child stops before the first chest.
        for (int32_t i = 0; i < taken; ++i)
            (slots[static_cast<size_t>(i)].type == AdvReelSlotType::gems ? gems : coins) += *slots[static_cast<size_t>(i)].count;
        ASSERT_EQ(saved.items.GetAmount(PlayerItemId::gem), gems) << taken << " slots taken";
        ASSERT_EQ(saved.items.GetAmount(PlayerItemId::coin1), coins) << taken << " slots taken";
        // The run that wasn't killed must have taken all four slots; otherwise the other runs
        // could pass without a reward ever being saved.
        if (attempt == 0) {
            ASSERT_EQ(taken, watched);
        }
    }
    // Kills land inside the watching at random: a fair share of them, in any build.
    EXPECT_GE(killedWhileWatching, wantedKills);
}

}  // namespace
