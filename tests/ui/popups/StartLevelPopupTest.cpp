// The start popup: which boosters can be chosen, what starting spends, the gate of
// the lives, the tips of its first showing; the booster shop and info it opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "support/IdleTutorialModule.h"
#include "common/TutorAppFlags.h"
#include "foundation/events/EventsTutorial.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskErrors.h"
#include "foundation/events/EventsPlayer.h"
#include "ui/popups/level/BoosterInfoPopup.h"
#include "ui/screens/hotelview/BoosterInfoPane.h"
#include "ui/popups/level/BuyBoosterPopup.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/screens/hotelview/StartLevelBoosterPane.h"

using namespace View::Popups;
using Model::Players::PlayerItemId;

namespace {

// Fixture of the start popup's tests. A test sets levels, lives and amounts through the base
// fixture, opens the popup with OpenPopup and drives it by method calls, button presses or events.
// It then reads what the popup reported in started and cancels, what is left of the items and
// which popups are open. Hooks and the tutorial module are put in place before OpenPopup, since
// the popup may use them while it opens.
class StartLevelPopupTest : public LevelPopupsTest {
protected:
    // Without a meta it falls back to Level(1, 30). The subscriptions come before StartTask so
    // that nothing sent during the opening is missed, and ten frames are run before the popup is
    // handed to the test.
    StartLevelPopup& OpenPopup(std::shared_ptr<const Model::Level::LevelMeta> meta = nullptr, bool afterLose = false) {
        if (!meta) meta = Level(1, 30);
        StartLevelPopup& popup = StartLevelPopup::Create(meta->hard());
        popup.Init(app, meta, 30, StartLevelPopup::Cause::playButton, afterLose);
        subs += popup.onStartLevel.Subscribe([this](Model::Game::ActiveBoosters b) { started.push_back(b); });
        subs += popup.onCancel.Subscribe([this] { ++cancels; });
        popup.StartTask();
        pump.Frames(10);
        return popup;
    }
    // One entry for each start, so its size also shows that a level was not started twice. It
    // grows over all popups opened in one test, so a loop that counts starts has to clear it.
    std::vector<Model::Game::ActiveBoosters> started;
    int cancels = 0;
};

// Each row sets the stock, taps boosters in order and starts the level. With 2 speed boosters and
// one tap, the start carries the speed flag, leaves 1 and fires speedBoosterUsed.
TEST_F(StartLevelPopupTest, StartingSpendsTheChosenBoostersTheLessonDidNotGrant) {
    struct Case {
        const char* what;
        int32_t speedOwned, timeOwned;
        bool tutorialTime;
        // Taps are played in this order. The same booster twice switches it on and off again, so
        // nothing is spent: 2 stay 2.
        std::vector<PlayerItemId> taps;
        Model::Game::ActiveBoosters active;
        int32_t speedLeft, timeLeft;
        std::vector<std::string> triggers;
    };
    // In the lesson's row the player owns 0 time boosters, yet the tap selects one. The count
    // stays 0 instead of going negative, and no trigger is expected because nothing was used up.
    const Case cases[] = {
        {"nothing chosen", 2, 2, false, {}, {}, 2, 2, {}},
        {"speed chosen", 2, 2, false, {PlayerItemId::speedBooster}, {true, false, false}, 1, 2, {"speedBoosterUsed"}},
        {"chosen then switched off", 2, 2, false, {PlayerItemId::speedBooster, PlayerItemId::speedBooster}, {}, 2, 2, {}},
        {"both chosen", 1, 1, false, {PlayerItemId::speedBooster, PlayerItemId::timeBooster}, {true, true, false}, 0, 0,
         {"speedBoosterUsed", "timeBoosterUsed"}},
        {"the lesson's time booster is taken free", 1, 0, true, {PlayerItemId::timeBooster}, {false, true, false}, 1, 0,
         {}},
        {"the money booster is locked before hotel 2", 1, 1, false, {PlayerItemId::moneyBooster}, {}, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists live in the fixture and outlast a round. Left uncleared, the second row would
        // find two starts where one is expected.
        started.clear();
        triggers.clear();
        SetLevel(30);
        SetAmount(PlayerItemId::speedBooster, c.speedOwned);
        SetAmount(PlayerItemId::timeBooster, c.timeOwned);
        // With 3 in stock, only the lock can stop the tap on the money booster. The count must
        // still be 3 after each row.
        SetAmount(PlayerItemId::moneyBooster, 3);
        // The lesson's grant, as the tutorial module keeps it.
        auto switches = std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>();
        if (c.tutorialTime) switches->tutorialBoosters.insert(PlayerItemId::timeBooster);
        // A fresh module for each row keeps one row's grant from reaching the next.
        app.tutorialModule = std::make_shared<TestSupport::IdleTutorialModule>(switches);
        StartLevelPopup& popup = OpenPopup();
        EXPECT_TRUE(popup.moneyBoosterPane->isLocked());
        for (PlayerItemId tap : c.taps) popup.ToggleBooster(tap);
        popup.TryStartLevel();
        // An assertion, not an expectation: started[0] below must not be read from an empty list.
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0], c.active);
        EXPECT_EQ(Amount(PlayerItemId::speedBooster), c.speedLeft);
        EXPECT_EQ(Amount(PlayerItemId::timeBooster), c.timeLeft);
        EXPECT_EQ(Amount(PlayerItemId::moneyBooster), 3);
        EXPECT_EQ(triggers, c.triggers);
        EXPECT_TRUE(popup.IsFinishingOrFinished());
        pump.Frames(10);
    }
}

// The season pass's double-win tag sits in its place on the popup; its tap opens the
// double-win popup inside the start-level popup.
TEST_F(StartLevelPopupTest, TheDoubleWinTagOpensTheDoubleWinPopupInside) {
    auto& hooks = LevelPopupHooks::Get();
    std::function<void()> tapTag;
    Platform::Transform* tagParent = nullptr;
    // The hook stands in for the real tag. It keeps the open action so that the test can play the
    // tap itself, and notes the parent to check where the tag was put.
    hooks.createDoubleWinTag = [&](Platform::Transform& parent, Core::App&, std::function<void()> open) {
        tagParent = &parent;
        tapTag = std::move(open);
        return true;
    };
    std::vector<std::string> contexts;
    // Another popup serves as the double-win popup here. It is initialised but not started:
    // running the returned task is left to the start popup.
    hooks.createDoubleWinPopup = [&](const std::string& context) -> Core::UI::UITaskPtr {
        contexts.push_back(context);
        auto& inner = BoosterInfoPopup::Create();
        inner.Init(app);
        return inner.task();
    };
    StartLevelPopup& popup = OpenPopup();
    ASSERT_NE(popup.doubleWinTag.Get(), nullptr);
    EXPECT_EQ(tagParent, &popup.doubleWinTag->transform());
    // Calling an empty std::function would throw, so the test stops here if the hook never
    // received the action.
    ASSERT_TRUE(tapTag);
    tapTag();
    pump.Frames(10);
    // A single entry shows that one tap creates one popup, and that the start popup passes its own
    // name as context.
    EXPECT_EQ(contexts, std::vector<std::string>{"StartLevelPopup"});
    EXPECT_EQ(popup.state(), Core::UI::UITaskState::shaded) << "under the double-win popup";
}

TEST_F(StartLevelPopupTest, WithoutLivesTheNoLivesPopupOpensInsideAndNothingIsSpent) {
    SetLevel(30);
    SetAmount(PlayerItemId::speedBooster, 1);
    NoLives();
    StartLevelPopup& popup = OpenPopup();
    // The booster is chosen while one is in stock, so a start would bring the count from 1 to 0.
    // That it stays 1 shows that the gate of the lives comes before the spending.
    popup.ToggleBooster(PlayerItemId::speedBooster);
    popup.TryStartLevel();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(Amount(PlayerItemId::speedBooster), 1);
    EXPECT_EQ(Open<NoLivesPopup>().size(), 1u);
    // The start popup is kept, shaded beneath the other one, and does not end.
    EXPECT_FALSE(popup.IsFinishingOrFinished());
    EXPECT_EQ(popup.state(), Core::UI::UITaskState::shaded);
}

TEST_F(StartLevelPopupTest, ABoosterThePlayerHasNoneOfOffersToBuyIt) {
    SetLevel(30);
    SetAmount(PlayerItemId::timeBooster, 0);
    StartLevelPopup& popup = OpenPopup();
    // With none in stock the tap does not select the booster, but opens the shop for it inside the
    // popup.
    popup.ToggleBooster(PlayerItemId::timeBooster);
    EXPECT_FALSE(popup.GetActiveBoosters().timerBooster);
    const auto buy = Open<BuyBoosterPopup>();
    ASSERT_EQ(buy.size(), 1u);
    ASSERT_TRUE(buy[0]->boosterData());
    EXPECT_EQ(buy[0]->boosterData()->cost, 20);
}

// The rounds close the popup by its button (0), by the veil around it (1) and by the tutorial's
// event (2). All three end it without a start, but only the first two count as a cancel.
TEST_F(StartLevelPopupTest, CloseAndVeilCancelTheLessonsClosingDoesNot) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        // Reset for each round because the counter belongs to the fixture. The list of starts
        // needs no reset, as it has to stay empty throughout.
        cancels = 0;
        StartLevelPopup& popup = OpenPopup();
        if (way == 0) popup.closeBtn->Press();
        else if (way == 1) popup.wrapper->blackVeil->Press();
        else Model::GameEvents::Events::TutorialActionEvent::Fire(
            static_cast<Model::GameEvents::Events::TutorialActionEvent::ActionId>(91));  // closeStartLevelPopup
        EXPECT_EQ(cancels, way == 2 ? 0 : 1);
        EXPECT_TRUE(popup.IsFinishingOrFinished());
        EXPECT_TRUE(started.empty());
        pump.Frames(10);
    }
}

TEST_F(StartLevelPopupTest, AButtonWhoseWorkFailsEndsThePopupWithTheErrorNotAFrozenPopup) {
    std::vector<std::string> errors;
    // The handler takes the place of whatever would otherwise deal with a failed task, and keeps
    // just the task's name.
    Core::UI::UITaskErrors::SetHandler([&errors](const std::string& task, std::exception_ptr) { errors.push_back(task); });
    // The return type has to be written out: a lambda that only throws would be deduced as
    // returning void and would not fit the hook.
    LevelPopupHooks::Get().createUpgradePopup = []() -> Core::UI::UITaskPtr {
        throw std::runtime_error("no template Popups/UpgradesPopup");
    };
    StartLevelPopup& popup = OpenPopup();
    bool ended = false;
    subs += popup.onFinish().Subscribe([&ended] { ended = true; });
    popup.upgradesBtn->Press();
    pump.Frames(10);
    // The failure must end the popup and be reported once. It counts neither as a start nor as a
    // cancel.
    EXPECT_TRUE(ended);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(cancels, 0);
    // The handler refers to the local list of errors, so it is removed before that list goes out
    // of scope.
    Core::UI::UITaskErrors::SetHandler(nullptr);
}

TEST_F(StartLevelPopupTest, AfterALossEveryOtherRetryTipsABoosterThatFitsTheGoal) {
    struct Case {
        int32_t attempt;
        Model::Level::GoalType goal;
        bool busyLesson;
        std::vector<std::string> tips;  // empty: none; "time|speed": either
    };
    using Model::Level::GoalType;
    // Attempts 1 and 3 give a tip and attempt 2 gives none. The last row uses attempt 3, which
    // would otherwise tip, so the empty result comes from the busy lesson.
    const Case cases[] = {
        {1, GoalType::coins, false, {"levelLoseMoneyBooster"}},
        {2, GoalType::coins, false, {}},
        {3, GoalType::coins, false, {"levelLoseMoneyBooster"}},
        {1, GoalType::guests, false, {"levelLoseTimeBooster|levelLoseSpeedBooster"}},
        {3, GoalType::guests, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attempt) + " " + std::string(Core::Utils::EnumName(c.goal)));
        player().progress.hotels.CreateNewHotelIfNotExist(2);  // the money booster comes at hotel 2 level 6
        player().progress.hotels.GetCurrentPlayerHotel().level = 30;
        player().progress.hotels.GetCurrentPlayerHotel().currentLevelAttempt = c.attempt;
        // Level 10 lies beyond level 6, so the money booster is available for the coins rows.
        player().progress.hotels.Get(2).level = 10;
        LevelPopupHooks::Get().isTutorialBusy = [&c] { return c.busyLesson; };
        auto meta = LevelWithGoal(c.goal);
        // A null meta would make OpenPopup fall back to its default level, and the row's goal
        // would go untested.
        ASSERT_TRUE(meta);
        StartLevelPopup& popup = OpenPopup(meta, true);
        if (c.tips.empty()) {
            EXPECT_TRUE(popup.tooltipsOpened().empty());
        } else {
            ASSERT_EQ(popup.tooltipsOpened().size(), 1u);
            // The search runs inside the expected text, so either side of the bar will do:
            // "levelLoseSpeedBooster" is found at position 21 of
            // "levelLoseTimeBooster|levelLoseSpeedBooster".
            EXPECT_NE(c.tips[0].find(popup.tooltipsOpened()[0]), std::string::npos) << popup.tooltipsOpened()[0];
        }
        popup.HideAndClose();
        pump.Frames(10);
    }
}

// The rejected call leaves no trace: the valid tip after it works and is the only one listed.
TEST_F(StartLevelPopupTest, ATipForAnythingButAPreLevelBoosterIsAnError) {
    StartLevelPopup& popup = OpenPopup();
    EXPECT_THROW(popup.ShowBoosterAfterLoseTooltip(PlayerItemId::confetti), std::invalid_argument);
    popup.ShowBoosterAfterLoseTooltip(PlayerItemId::speedBooster);
    EXPECT_EQ(popup.tooltipsOpened(), std::vector<std::string>{"levelLoseSpeedBooster"});
}

class BuyBoosterPopupTest : public LevelPopupsTest {};

// A time booster costs 20 gems, so 25 leave 5. Confetti costs 10 and comes as a pack of 3. With 14
// gems neither of the last two rows can pay, and the button then depends on whether payments are
// available.
TEST_F(BuyBoosterPopupTest, SellsOneBoosterForItsGemsAndShowsTheButtonOnlyWhenItCanBePaid) {
    struct Case {
        PlayerItemId booster;
        int32_t gems;
        bool payments;
        bool button;
        int32_t gemsLeft, added;
    };
    const Case cases[] = {
        {PlayerItemId::timeBooster, 25, false, true, 5, 1},
        {PlayerItemId::confetti, 10, false, true, 0, 3},
        {PlayerItemId::superBloom, 14, false, false, 14, 0},
        {PlayerItemId::moneyBooster, 14, true, true, 14, 0},  // the shop would open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Core::Utils::EnumName(c.booster)));
        // The flag is static and keeps its value between rounds, so every row sets it.
        Core::Managers::Platform::hasPayments = c.payments;
        SetAmount(PlayerItemId::gem, c.gems);
        // Starting from zero makes the amount afterwards equal to what the purchase added.
        SetAmount(c.booster, 0);
        int bought = 0;
        BuyBoosterPopup& popup = BuyBoosterPopup::Create();
        popup.Init(app, c.booster, "StartLevelPopup");
        subs += popup.onBoosterBought.Subscribe([&bought] { ++bought; });
        popup.StartTask();
        pump.Frames(10);
        EXPECT_EQ(popup.purchaseBtn->gameObject().activeSelf(), c.button);
        EXPECT_EQ(popup.boosterData()->boosterIcon->activeSelf(), true);
        // Called directly, even where the button is hidden, so the refusal is checked in Buy
        // itself and not just in the button's visibility.
        popup.Buy();
        EXPECT_EQ(Amount(PlayerItemId::gem), c.gemsLeft);
        EXPECT_EQ(Amount(c.booster), c.added);
        // The event comes once per purchase, not per item: confetti adds 3 but counts as 1.
        EXPECT_EQ(bought, c.added > 0 ? 1 : 0);
        popup.HideAndClose();
        pump.Frames(10);
    }
}

TEST_F(BuyBoosterPopupTest, AnItemThatIsNoBoosterClosesThePopup) {
    BuyBoosterPopup& popup = BuyBoosterPopup::Create();
    // The popup is never started. Init alone finds no booster data for a gem, and the popup is
    // gone within 40 frames.
    popup.Init(app, PlayerItemId::gem, "Game");
    EXPECT_FALSE(popup.boosterData());
    pump.Frames(40);
    EXPECT_TRUE(Open<BuyBoosterPopup>().empty());
}

TEST_F(BuyBoosterPopupTest, TheInfoPopupCountsEachBoostersTokensOutOfTen) {
    SetAmount(PlayerItemId::speedBoosterToken, 3);
    BoosterInfoPopup& popup = BoosterInfoPopup::Create();
    popup.Init(app);
    popup.StartTask();
    EXPECT_EQ(popup.speedBoosterPane->valueTxt->text, "3/10");
    EXPECT_EQ(popup.moneyBoosterPane->valueTxt->text, "0/10");
    EXPECT_EQ(popup.speedBoosterPane->descriptionTxt->text, "Staff move faster");
    // Only the event is fired and the amount is not set again, so the open pane has to take the 4
    // from the event. The time booster's pane must ignore it.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::ItemChangedEvent>::Fire({PlayerItemId::speedBoosterToken, 3, 4});
    EXPECT_EQ(popup.speedBoosterPane->valueTxt->text, "4/10");
    EXPECT_EQ(popup.timeBoosterPane->valueTxt->text, "0/10");
}

}  // namespace
