// The cascade controller over the game's commands: a won level's count filling slots
// (the colour cascade's surplus flowing on, the multi cascade's dropped), the rewards of
// filled slots queued and handed out merged on one gift screen, the popups opened once,
// nothing outside the highest unlocked hotel; and the six commands' journal lines.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/cascade/CascadeCtlImpl.h"
#include "events/cascade/CascadeProgressBarView.h"
#include "platform/async/Task.h"
#include "platform/time/HeadlessPump.h"
#include "progress/commands/happenings/CascadeCommands.h"
#include "progress/commands/happenings/CascadeGameCommands.h"

namespace ProgressTest {
namespace {

using namespace Core::AppModule::Happenings::Cascade;
using Model::Happenings::HappeningType;
using Model::Rewards::GiftSkin;
using Model::Rewards::Reward;

// The hotel view's bar: each collection it is asked to play.
class RecordingBar final : public CascadeProgressBarView {
public:
    // No animation is ever under way here, in keeping with PlaySliderAnimation below, which has
    // finished by the time it returns.
    bool isSliderAnimation() const override { return false; }
    int32_t visualScore() const override { return score; }
    void SetVisualScore(int32_t value) override { score = value; }
    void UpdateProgressBar(const CascadeInfo*, int32_t slot) override { shownSlot = slot; }
    // Writes a play as slot, end of the slider, count and an optional "filled". The slider value
    // is cut to four characters, not rounded: 23 of 35 is 0.657 and reads "3 0.65 +23".
    Platform::Task<void> PlaySliderAnimation(int32_t slot, float end, int32_t count, bool filled) override {
        plays.push_back(std::to_string(slot) + " " + std::to_string(end).substr(0, 4) + " +" + std::to_string(count) +
                        (filled ? " filled" : ""));
        return Platform::CompletedTask();
    }
    std::vector<std::string> plays;
    int32_t score = 0;
    // -1 means that the bar has not been updated yet, since slots count from 0.
    int32_t shownSlot = -1;
};

// StartCascade puts an event into a chosen state, Step lets the controller run one routine update
// over it, and the test then reads the player's record, the bar's plays and the list of screens
// shown. The controller acts through the real commands, so what State() returns is what they
// wrote.
class CascadeTest : public CommandsTest {
protected:
    // The base part goes first because it creates the player that PlaceAt changes. The views are
    // filled in before the first Ctl() call, which hands them to the controller.
    void SetUp() override {
        CommandsTest::SetUp();
        // Level 23 of hotel 2 is enough for the cascade to show; one level less is not, as a test
        // below checks.
        PlaceAt(2, 23);
        views.hasHotelViewScreen = [] { return true; };
        views.progressBar = [this]() -> CascadeProgressBarView* { return &bar; };
        views.createStartPopup = [this](bool automatic) -> CascadeViews::TaskPtr {
            shown.push_back(automatic ? "start popup (auto)" : "start popup");
            // No task means there is no open popup to wait for: the request is recorded and the
            // step goes on.
            return nullptr;
        };
        views.createMainPopup = [this]() -> CascadeViews::TaskPtr {
            shown.push_back("main popup");
            return nullptr;
        };
        views.createGiftScreen = [this](std::vector<Reward> rewards, GiftSkin skin, std::function<void()> onClaim,
                                        std::function<void()> onEnd) -> CascadeViews::TaskPtr {
            std::string text = "gift " + std::to_string(static_cast<int>(skin)) + ":";
            for (const auto& r : rewards) text += " " + r.ToString();
            shown.push_back(text);
            // Claiming is optional but the end is always reported, so a test can close the screen
            // with its rewards still unclaimed.
            if (claims) onClaim();
            onEnd();
            return nullptr;
        };
        views.showHotelTooltip = [this](Platform::Transform*, int32_t hotel) {
            shown.push_back("tooltip hotel " + std::to_string(hotel));
        };
    }

    // Unlocks the hotel if it isn't the first, sets its level and makes it the current one. Hotels
    // placed earlier keep their records and levels.
    void PlaceAt(int32_t hotel, int32_t level) {
        auto& hotels = player->progress.hotels;
        if (hotel > 1) hotels.AdmUnlockHotel(hotel);
        hotels.Get(hotel).level = level;
        hotels.currentHotelId = hotel;
    }

    // A running cascade event of that type; its state at that slot with those counts.
    Model::Happenings::ActiveHappening StartCascade(CascadeType type, int32_t slot, int32_t saved,
                                                    std::optional<int32_t> collected) {
        auto ah = StartEvent(HappeningType::cascade, eventId);
        // The event holds its definition as const; MetaOf opens it for writing, so that the end
        // date and the cascade can be added to what StartEvent made.
        auto& meta = MetaOf(ah);
        // Thirty days after the fixed clock, so the event is still running in every step.
        meta.end = Core::Utils::DateTimeOffset{(T0 + 30 * 86'400) * 1000, 0};
        meta.durationTillEnd = true;
        meta.cascade = Model::Happenings::HappeningMetaCascade{type, Cascades::GetCascadeByType(type)};
        auto& cascade = ah.state->cascade;
        cascade.currentSlotId = slot;
        cascade.lastSavedTargetCount = saved;
        // An empty value stands for no collected count waiting; a number is what a won level left
        // to be applied.
        cascade.lastCollectedTargetCount = collected;
        // The start and main popups were seen before.
        cascade.lastStartPopupShownDate = Core::Utils::DateTimeOffset{T0 * 1000, 0};
        // With both dates set, a step opens no popup by itself, and the tests see just the gift
        // screens they cause. The popup test clears both again.
        ah.state->lastPopupShownDate = T0;
        return ah;
    }

    // Built on first use, so a test can still change the player or the event before it. Later
    // steps reuse the same controller, and whatever it remembers between steps carries over.
    CascadeCtlImpl& Ctl() {
        if (!ctl) {
            CascadeGame game = Core::Commands::Happenings::MakeCascadeGame(appProxy);
            // Replaces the game's own lesson check, so no tutorial state can hold the cascade
            // back.
            game.isLessonRunning = [] { return false; };
            ctl = std::make_unique<CascadeCtlImpl>(appProxy, std::move(game), views);
        }
        return *ctl;
    }

    // Runs a single routine update, as after a won level, and drives frames until it is done. The
    // waiting is bounded, so an update that never ends fails the assertion instead of hanging the
    // test.
    void Step() {
        auto task = Ctl().RunRoutineUpdate(Core::AppModule::Routines::AppRoutinesContext::levelWin);
        // Only the 200 ms pause after a filled slot waits on frames.
        Platform::HeadlessPump pump(0.05f);
        pump.RunUntil([&] { return task.IsCompleted(); }, 100);
        ASSERT_TRUE(task.IsCompleted());
        // A failed task counts as completed too. Without this its exception would be lost and the
        // test would go on with half-applied state.
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
    }

    // Looked up by eventId on each call, because the table test below changes the id from case to
    // case.
    const Model::Players::SubStates::PlayerHappeningCascadeState& State() {
        return player->happenings.Get(eventId).cascade;
    }
    std::vector<int32_t> WaitingIds() {
        std::vector<int32_t> ids;
        for (const auto& reward : State().notAppliedCascadeRewards) ids.push_back(reward.id);
        return ids;
    }

    // Raised for each case of the table test, so that each one gets a player record of its own.
    int32_t eventId = 40;
    CascadeViews views;
    RecordingBar bar;
    std::vector<std::string> shown;
    bool claims = true;
    // Declared after the views and the bar, and so destroyed before them: members go in reverse
    // order, and the controller's callbacks lead back to those.
    std::unique_ptr<CascadeCtlImpl> ctl;
};

TEST_F(CascadeTest, ACollectedCountFillsSlotsByTheCascadesRule) {
    // Slot, saved and collected are the state before the step; the rest is what it must leave. The
    // reward queued for a filled slot has the slot's index plus one as its id.
    struct Case {
        const char* name;
        CascadeType type;
        int32_t slot, saved, collected;
        int32_t slotAfter, savedAfter;
        std::vector<std::string> plays;
        std::vector<int32_t> queued;
    };
    // In the single-colour cascade a filling play carries the surplus as its count: 10 + 30 - 17
    // gives +23. Without a surplus it carries the collected count, as in "+6 filled". The multi
    // cascade plays the full +30 even though only 5 were needed.
    const std::vector<Case> cases = {
        // Slot 2 needs 17: 10 + 30 fills it with 23 to spare; slot 3 (35) keeps them.
        {"mono surplus", CascadeType::monoRoomColor, 2, 10, 30, 3, 23, {"2 1.00 +23 filled", "3 0.65 +23"}, {3}},
        // Slot 0 needs 15 likes: filled, the other 25 are lost.
        {"multi drop", CascadeType::multi, 0, 10, 30, 1, 0, {"0 1.00 +30 filled"}, {1}},
        {"mono exact", CascadeType::monoRoomColor, 0, 4, 6, 1, 0, {"0 1.00 +6 filled"}, {1}},
        {"mono short", CascadeType::monoRoomColor, 1, 2, 5, 1, 7, {"1 0.58 +5"}, {}},
        // The last slot (150): what is left after it is dropped.
        {"mono last slot", CascadeType::monoRoomColor, 19, 100, 200, 20, 0, {"19 1.00 +150 filled"}, {20}},
        {"multi short", CascadeType::multi, 3, 40, 20, 3, 60, {"3 0.63 +20"}, {}},
        // Past the last slot nothing is left to fill: the count is dropped.
        {"multi past the last slot", CascadeType::multi, 20, 0, 5, 20, 0, {}, {}},
        {"mono past the last slot", CascadeType::monoRoomColor, 20, 0, 5, 20, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++eventId;
        happenings->running.clear();
        bar.plays.clear();
        ctl.reset();
        // With no claim the reward of a filled slot stays queued, where WaitingIds can see it.
        claims = false;
        StartCascade(c.type, c.slot, c.saved, c.collected);
        Step();
        EXPECT_EQ(State().currentSlotId, c.slotAfter);
        EXPECT_EQ(State().lastSavedTargetCount, c.savedAfter);
        // A count that has been dealt with becomes 0 and not empty, even where it was dropped.
        EXPECT_EQ(State().lastCollectedTargetCount, 0);
        EXPECT_EQ(bar.plays, c.plays);
        EXPECT_EQ(WaitingIds(), c.queued);
    }
}

TEST_F(CascadeTest, OneSurplusFillingThreeSlotsPaysThemOnOneMergedGiftScreen) {
    // Slots 5, 6 and 7 need 41, 25 and 45 and pay gems 5, unlimited lives 20, gems 10.
    StartCascade(CascadeType::monoRoomColor, 5, 0, 111);
    // The player may own gems already, so only the difference is checked.
    const int32_t gems = Count(PlayerItemId::gem);
    calls.calls.clear();
    Step();
    EXPECT_EQ(bar.plays.size(), 3u);
    // 41 + 25 + 45 is exactly 111: the third slot is just filled and slot 8 is reached with
    // nothing over.
    EXPECT_EQ(State().currentSlotId, 8);
    // Merging is done for the screen alone: gems 5 and 10 show as 15, while the grants listed
    // below stay one per slot.
    EXPECT_EQ(shown, (std::vector<std::string>{"gift 0: Reward gem:15 Reward unlimitedLives:20"}));
    EXPECT_TRUE(State().notAppliedCascadeRewards.empty());
    EXPECT_EQ(Count(PlayerItemId::gem), gems + 15);
    // Each slot granted with its id, once.
    std::vector<std::string> rewards;
    for (const auto& call : calls.calls)
        if (call.rfind("reward cascadeReward", 0) == 0) rewards.push_back(call);
    EXPECT_EQ(rewards, (std::vector<std::string>{"reward cascadeReward Reward gem:5",
                                                 "reward cascadeReward Reward unlimitedLives:20",
                                                 "reward cascadeReward Reward gem:10"}));
    // The finished screen has released the controller, so another one may open.
    EXPECT_TRUE(Ctl().canShowRewardScreen());
}

TEST_F(CascadeTest, AChestSlotOpensTheGiftScreenInItsLook) {
    StartCascade(CascadeType::monoRoomColor, 10, 30, 3);
    Step();
    ASSERT_EQ(shown.size(), 1u);
    // Tests for the prefix only, so the look is pinned here and the reward itself is not.
    EXPECT_EQ(shown[0].rfind("gift 3:", 0), 0u) << shown[0];
}

TEST_F(CascadeTest, AGiftScreenEndedUnclaimedLeavesTheRewardsForTheNextOne) {
    // Slot 0 of this cascade needs 10, so the count fills it exactly.
    StartCascade(CascadeType::monoRoomColor, 0, 0, 10);
    claims = false;
    Step();
    EXPECT_EQ(WaitingIds(), std::vector<int32_t>{1});
    // The screen ended without its claim: the next step shows the same rewards again.
    EXPECT_TRUE(Ctl().canShowRewardScreen());
    claims = true;
    // No new count has come in; the reward still in the queue is enough to open the screen.
    Step();
    EXPECT_EQ(shown, (std::vector<std::string>{"gift 0: Reward confetti:1", "gift 0: Reward confetti:1"}));
    EXPECT_TRUE(State().notAppliedCascadeRewards.empty());
}

TEST_F(CascadeTest, ThePopupsOpenByThemselvesOnceEach) {
    auto ah = StartCascade(CascadeType::multi, 0, 0, std::nullopt);
    // Undoes what StartCascade set, so that both popups are still due. The state is shared with
    // the player's record, so the controller sees the change.
    ah.state->cascade.lastStartPopupShownDate.reset();
    ah.state->lastPopupShownDate.reset();
    Step();
    // The first step stored the date of the start popup, which keeps this one from opening it
    // again.
    Step();
    EXPECT_EQ(shown, std::vector<std::string>{"start popup (auto)"});
    EXPECT_TRUE(State().lastStartPopupShownDate.has_value());
    // A filled slot with its reward waiting: the gift screen first, the main popup after.
    shown.clear();
    // Slot 0 of the multi cascade needs 15, so this fills it and queues its reward.
    ah.state->cascade.lastCollectedTargetCount = 15;
    Step();
    EXPECT_EQ(shown, std::vector<std::string>{"gift 0: Reward confetti:1"});
    shown.clear();
    // The main popup waited for a step without a gift screen; the step after this one opens
    // nothing.
    Step();
    Step();
    EXPECT_EQ(shown, std::vector<std::string>{"main popup"});
    EXPECT_TRUE(player->happenings.Get(eventId).lastPopupShownDate.has_value());
}

TEST_F(CascadeTest, InAnOlderHotelTheBarShowsButNothingIsAppliedOrOpened) {
    PlaceAt(3, 1);
    // Hotel 2 still has level 23 from SetUp, so being below the highest unlocked hotel is all that
    // holds the cascade back.
    player->progress.hotels.currentHotelId = 2;
    StartCascade(CascadeType::monoRoomColor, 1, 3, 20);
    Step();
    EXPECT_EQ(Ctl().state(), CascadeState::inactive);
    EXPECT_TRUE(Ctl().isProgressBarVisible());
    EXPECT_EQ(bar.shownSlot, 1);
    EXPECT_EQ(bar.score, 3);
    EXPECT_TRUE(bar.plays.empty());
    // The count is not used up or lost here; it stays in the record as the won level left it.
    EXPECT_EQ(State().lastCollectedTargetCount, 20);
    Ctl().OnProgressBarClick(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"tooltip hotel 3"});
}

TEST_F(CascadeTest, BeforeHotelTwoLevelTwentyThreeThereIsNoBar) {
    PlaceAt(2, 22);
    StartCascade(CascadeType::monoRoomColor, 0, 0, 5);
    Step();
    EXPECT_FALSE(Ctl().isProgressBarVisible());
    EXPECT_EQ(Ctl().state(), CascadeState::inactive);
    EXPECT_FALSE(Ctl().ah().has_value());
    // An event that is not shown keeps its collected count too.
    EXPECT_EQ(State().lastCollectedTargetCount, 5);
}

TEST_F(CascadeTest, TheCommandsJournalTheirArgumentsAsWritten) {
    auto ah = StartCascade(CascadeType::monoRoomColor, 0, 0, std::nullopt);
    using namespace Core::Commands::Happenings;
    log.Clear();
    ASSERT_TRUE(Run(SetCascadeCurrentSlotId(ah, 4)));
    ASSERT_TRUE(Run(SetCascadeLastSavedTargetCountCommand(ah, 7)));
    // An empty count is journaled as nothing after the colon, and the record ends up empty rather
    // than 0.
    ASSERT_TRUE(Run(SetCascadeLastCollectedTargetCountCommand(ah, std::nullopt)));
    ASSERT_TRUE(Run(SetCascadeStartPopupLastShownDateCommand(ah, Core::Utils::DateTimeOffset{1'798'761'600'000, 0})));
    // The journal line doesn't name the reward that was added. The next command clears it again,
    // which is why the queue is empty at the end.
    ASSERT_TRUE(Run(AddCascadeRewardCommand(ah, CascadeRewards::rewards()[4])));
    ASSERT_TRUE(Run(ClearCascadeRewardsCommand(ah)));
    // The spacing is part of the expected text: the first three lines have a space before the
    // colon, the fourth does not.
    const std::vector<std::string> expected = {
        "| Command: Core.Commands.Happenings.SetCascadeCurrentSlotId(currentSlotId : 4)",
        "| Command: Core.Commands.Happenings.SetCascadeLastSavedTargetCountCommand(savedTargetCount : 7)",
        "| Command: Core.Commands.Happenings.SetCascadeLastCollectedTargetCountCommand(collectedTargetCount : )",
        "| Command: Core.Commands.Happenings.SetCascadeStartPopupLastShownDateCommand(ah: "
        "Model.Happenings.ActiveHappening, timeShown: 01/01/2027 00:00:00 +00:00)",
        "| Command: Core.Commands.Happenings.AddCascadeRewardCommand()",
        "| Command: Core.Commands.Happenings.ClearCascadeRewardsCommand()",
    };
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(State().currentSlotId, 4);
    EXPECT_EQ(State().lastSavedTargetCount, 7);
    EXPECT_FALSE(State().lastCollectedTargetCount.has_value());
    EXPECT_TRUE(State().notAppliedCascadeRewards.empty());
}

}  // namespace
}  // namespace ProgressTest
