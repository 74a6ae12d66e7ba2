// The second chance: its offer by what failed and the continue's number, the give-up
// view's two taps and what the running events would lose, the countdown, buying it
// for gems or as the lesson's free continue.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "support/IdleTutorialModule.h"
#include "common/TutorAppFlags.h"
#include "foundation/events/EventsTutorial.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/popups/level/SecondChanceOffer.h"
#include "ui/popups/level/SecondChancePopup.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"

using namespace View::Popups;
using Model::Game::GameGoalsStatus;
using Picture = SecondChanceOffer::Picture;

namespace {

// Every status built here is a lost level with the same progress of 7, so two calls differ in
// nothing but the three restriction flags. With all three false the goal itself was missed, which
// is how the tables below get their "goal" rows.
GameGoalsStatus Failed(bool banish, bool trash, bool expire) {
    GameGoalsStatus status;
    status.gameOver = true;
    status.goalProgress = 7;
    status.noBanishRestrictionFailed = banish;
    status.noTrashRestrictionFailed = trash;
    status.noExpireRestrictionFailed = expire;
    return status;
}

// Each row feeds one failed status and one defeat number to SecondChanceOffer::For and compares
// title, price, plus signs and the three icons. The "banish wins over trash" row sets two flags at
// once and fixes which title is shown then.
TEST(SecondChanceOfferTest, TitleIconsAndPriceFollowWhatFailedAndTheContinuesNumber) {
    struct Case {
        const char* what;
        GameGoalsStatus status;
        int32_t defeat;
        const char* title;
        // The pictures and the buttons are read by the same index as offer.icons, up to index 2,
        // so a new row must list exactly three of each. A shorter vector would be read past its
        // end.
        std::vector<Picture> pictures;  // first, second, third
        std::vector<bool> buttons;
        // True in the rows with a defeat number above 1, the same rows that have a third picture.
        // The first plus is expected in every row and therefore has no column.
        bool secondPlus;
        // The price is 20 gems times the defeat number: 20 for the first, 40 for the second, 60
        // for the third.
        int32_t cost;
    };
    const Case cases[] = {
        {"goal, first", Failed(false, false, false), 1, "SecondChancePopup.guestsFailTitle",
         {Picture::time, Picture::guests, Picture::none}, {false, false, false}, false, 20},
        {"goal, second", Failed(false, false, false), 2, "SecondChancePopup.guestsFailTitle",
         {Picture::time, Picture::guests, Picture::genie}, {false, false, true}, true, 40},
        {"trash, first", Failed(false, true, false), 1, "SecondChancePopup.trashFailTitle",
         {Picture::newChance, Picture::rocket, Picture::none}, {true, true, false}, false, 20},
        {"trash, third", Failed(false, true, false), 3, "SecondChancePopup.trashFailTitle",
         {Picture::newChance, Picture::rocket, Picture::speed}, {true, true, true}, true, 60},
        {"banish wins over trash", Failed(true, true, false), 1, "SecondChancePopup.banishFailTitle",
         {Picture::newChance, Picture::rocket, Picture::none}, {true, true, false}, false, 20},
        {"expire", Failed(false, false, true), 2, "SecondChancePopup.expireFailTitle",
         {Picture::newChance, Picture::rocket, Picture::speed}, {true, true, true}, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SecondChanceOffer offer = SecondChanceOffer::For(c.status, c.defeat);
        EXPECT_EQ(offer.titleKey, c.title);
        EXPECT_EQ(offer.cost, c.cost);
        EXPECT_TRUE(offer.firstPlus);
        EXPECT_EQ(offer.secondPlus, c.secondPlus);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(offer.icons[i].picture, c.pictures[i]) << "icon " << i;
            EXPECT_EQ(offer.icons[i].button, c.buttons[i]) << "icon " << i;
            // A tip only where the button is on.
            EXPECT_EQ(offer.icons[i].tooltipKey.empty(), !c.buttons[i]) << "icon " << i;
        }
    }
    // The texts that depend on the kind of failure are checked apart from the table. At the same
    // second defeat the third icon names the super bloom after a missed goal, but the speed
    // booster after a broken trash restriction.
    const SecondChanceOffer goal = SecondChanceOffer::For(Failed(false, false, false), 2);
    EXPECT_EQ(goal.icons[0].countKey, "SecondChancePopup.timeReward$1");
    EXPECT_EQ(goal.icons[1].countKey, "SecondChancePopup.guestsReward3");
    EXPECT_EQ(goal.icons[2].tooltipKey, "Booster.superBloom.name");
    EXPECT_EQ(SecondChanceOffer::For(Failed(false, true, false), 2).icons[2].tooltipKey, "Booster.speedBooster.name");
}

TEST(SecondChanceGiveUpViewTest, ShowsWhatTheRunningEventsWouldLose) {
    struct Case {
        const char* what;
        int32_t marathon, cascade;
        // When this is false, event points are left out of the view even if the status carries
        // some: 12 marathon points then still give the plain "ExitSecondChancePopup" text with no
        // icon.
        bool furthest;
        // Targets name what an event counts and double as the image of its icon. An empty optional
        // goes with a score of 0 in these rows.
        std::optional<std::string> marathonTarget, cascadeTarget;
        SecondChanceGiveUpView view;
    };
    const std::optional<std::string> none;
    // The defaults describe an event that is not shown (false, no image, 0), so a row spells out
    // just the parts it expects. The arguments follow the order in which the braces fill the view:
    // text, the three marathon values, the three cascade values.
    const auto view = [](const char* text, bool marathon = false, const char* marathonImage = "", int32_t marathonValue = 0,
                         bool cascade = false, const char* cascadeImage = "", int32_t cascadeValue = 0) {
        return SecondChanceGiveUpView{text, marathon, marathonImage, marathonValue, cascade, cascadeImage, cascadeValue};
    };
    // Once cascade points count, the cascade text is used, with or without marathon points. If
    // both events count the same target, one icon is enough: with 12 and 9 "likes" the view keeps
    // the marathon icon with 12 and leaves the cascade part blank. With different targets both
    // icons appear, 12 and 9.
    const Case cases[] = {
        {"no event points", 0, 0, true, none, none, view("ExitSecondChancePopup")},
        {"marathon smiles", 12, 0, true, "smiles", none, view("ExitSecondChancePopupHappenings", true, "smiles", 12)},
        {"marathon points in an older hotel", 12, 0, false, "likes", none, view("ExitSecondChancePopup")},
        {"cascade points in an older hotel", 0, 9, false, none, "foodServed", view("ExitSecondChancePopup")},
        {"cascade alone", 0, 9, true, none, "roomsCleaned",
         view("SecondChancePopup.cascadeGoal", false, "", 0, true, "roomsCleaned", 9)},
        {"both count likes: marathon icon, cascade text", 12, 9, true, "likes", "likes",
         view("SecondChancePopup.cascadeGoal", true, "likes", 12)},
        {"different targets: both icons", 12, 9, true, "likes", "smiles",
         view("SecondChancePopup.cascadeGoal", true, "likes", 12, true, "smiles", 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameGoalsStatus status = Failed(false, false, false);
        status.marathonScore = c.marathon;
        status.cascadeScore = c.cascade;
        // The view is compared as a whole, so a row also fails when an icon or a value turns up
        // that it expects to be blank.
        EXPECT_EQ(SecondChanceGiveUpView::For(status, c.furthest, c.marathonTarget, c.cascadeTarget), c.view);
    }
}

class SecondChancePopupTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        // The module and the fixture share one switches object, so a test can change a flag
        // through its own pointer and the module sees it without being rebuilt.
        app.tutorialModule = std::make_shared<TestSupport::IdleTutorialModule>(switches);
    }
    // Init and the end callback come before StartTask, so no answer can be missed. No frame is
    // pumped here: the popup is still showing when it is returned, and tests that need it fully up
    // pump 10 frames first.
    SecondChancePopup& OpenPopup(int32_t defeat, GameGoalsStatus status = Failed(false, false, false)) {
        SecondChancePopup& popup = SecondChancePopup::Create();
        popup.Init(app, status, Level(1, 5), defeat);
        popup.onPurchaseEnd = [this](bool bought) { ends.push_back(bought); };
        popup.StartTask();
        return popup;
    }
    // Gets one entry for each answer, true for a purchase and false for giving up. An empty list
    // means that the player has not decided yet, and a second entry would mean that the popup
    // reported twice.
    std::vector<bool> ends;
    // The running lesson's switches, as the tutorial module keeps them.
    std::shared_ptr<Core::AppModule::Tutorial::TutorAppFlags> switches =
        std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>();
};

TEST_F(SecondChancePopupTest, CloseDuringTheShowIsIgnoredThenOpensTheGiveUpViewThenGivesUp) {
    SecondChancePopup& popup = OpenPopup(1);
    // No frame has run since the start, so this tap falls into the show. It must not count as the
    // first of the two closing taps, or the next one would already give up.
    popup.OnCloseBtn();  // still showing
    EXPECT_FALSE(popup.exitPopupOpened());
    pump.Frames(10);
    ASSERT_TRUE(popup.shown());

    popup.OnCloseBtn();
    EXPECT_TRUE(popup.exitPopupOpened());
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(popup.giveUpGroup->activeSelf());
    EXPECT_EQ(popup.exitPopupTooltipTxt->key, "ExitSecondChancePopup");

    // With the give-up view open, the same button ends the offer. The result is reported within
    // the call, before any frame, while the popup itself needs the frames below to leave the
    // scene.
    popup.OnCloseBtn();
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_TRUE(popup.IsFinishingOrFinished());
    pump.Frames(10);
    EXPECT_TRUE(Open<SecondChancePopup>().empty());
    EXPECT_TRUE(triggers.empty());
}

TEST_F(SecondChancePopupTest, BuyingFromTheGiveUpViewContinuesForTwentyGemsTimesTheContinue) {
    SetAmount(Model::Players::PlayerItemId::gem, 100);
    SecondChancePopup& popup = OpenPopup(2);
    // The second continue costs 2 x 20 = 40, so the 100 gems set above must come down to 60 after
    // the purchase.
    EXPECT_EQ(popup.purchaseBtn->text(), "Continue for <sprite=\"gem\" index=0>40");
    pump.Frames(10);
    popup.OnCloseBtn();
    ASSERT_TRUE(popup.exitPopupOpened());

    // Buying does not need a way back to the offer first: the call closes the give-up view, takes
    // the gems and reports the purchase, all before the next frame.
    popup.Buy();
    EXPECT_FALSE(popup.exitPopupOpened());
    EXPECT_FALSE(popup.giveUpGroup->activeSelf());
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(Amount(Model::Players::PlayerItemId::gem), 60);
    EXPECT_EQ(triggers, std::vector<std::string>{"secondChanceUsed"});
    popup.Buy();  // closing: nothing more
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(SecondChancePopupTest, WithoutTheGemsNothingIsSpentAndTheOfferStays) {
    struct Case {
        const char* what;
        bool shop;
    };
    for (const Case c : {Case{"no store payments", false}, Case{"the shop opens inside", true}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> shopContexts;
        // The hook captures this pass's local list by reference. It must therefore be cleared
        // before the pass ends, which the last line of the loop does; that also keeps it out of
        // the tests that follow.
        if (c.shop)
            LevelPopupHooks::Get().createBankPopup = [&shopContexts](const std::string& context) {
                shopContexts.push_back(context);
                return Core::UI::SimpleUITask::Empty();
            };
        // One gem short of the 20 that the first continue costs, the closest amount that must
        // still be refused.
        SetAmount(Model::Players::PlayerItemId::gem, 19);
        SecondChancePopup& popup = OpenPopup(1);
        pump.Frames(10);
        popup.Buy();
        EXPECT_TRUE(ends.empty());
        EXPECT_EQ(Amount(Model::Players::PlayerItemId::gem), 19);
        EXPECT_FALSE(popup.IsFinishingOrFinished());
        EXPECT_EQ(shopContexts, c.shop ? std::vector<std::string>{"SecondChancePopup[1]"} : std::vector<std::string>{});
        // The refused purchase leaves the popup open, so it is closed by hand and given frames to
        // go before the next pass opens another.
        popup.HideAndClose();
        pump.Frames(10);
        LevelPopupHooks::Get() = {};
    }
}

// The lesson's continue is bought like a paid one with the 20 gems the lesson added,
// but it is no used second chance; either offer may be declined, spending nothing.
TEST_F(SecondChancePopupTest, TheLessonsFreeContinueAndThePaidOneTakenOrDeclined) {
    struct Case {
        const char* what;
        bool lessonPays;
        int32_t defeat;
        bool take;
        int32_t gemsLeft;
        bool countedAsUsed;
    };
    // Gems left are 100 minus 20 times the defeat number when the offer is taken, so the third
    // continue leaves 100 - 60 = 40. Declining leaves all 100. The lesson's rows cost the same as
    // a paid first continue and differ in not being counted as used.
    const Case cases[] = {
        {"paid, first continue, taken", false, 1, true, 80, true},
        {"paid, third continue, taken", false, 3, true, 40, true},
        {"paid, declined", false, 2, false, 100, false},
        {"the lesson's, taken", true, 1, true, 80, false},
        {"the lesson's, declined", true, 1, false, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows run within one fixture, so the records of the previous row have to go, or its
        // answer would be compared again.
        ends.clear();
        triggers.clear();
        // Set before the popup is opened, so that the whole offer runs under this row's kind of
        // continue.
        switches->freeSecondChanceAvailable = c.lessonPays;
        SetAmount(Model::Players::PlayerItemId::gem, 100);
        SecondChancePopup& popup = OpenPopup(c.defeat);
        // The label shows the price in the lesson's rows too; the free continue is not announced
        // by a different text.
        EXPECT_EQ(popup.purchaseBtn->text(), "Continue for <sprite=\"gem\" index=0>" + std::to_string(20 * c.defeat));
        pump.Frames(10);
        if (c.take) {
            popup.Buy();
        } else {
            popup.OnCloseBtn();  // the give-up view
            popup.OnCloseBtn();
        }
        EXPECT_EQ(ends, std::vector<bool>{c.take});
        EXPECT_EQ(Amount(Model::Players::PlayerItemId::gem), c.gemsLeft);
        EXPECT_EQ(triggers, c.countedAsUsed ? std::vector<std::string>{"secondChanceUsed"} : std::vector<std::string>{});
        pump.Frames(10);
        EXPECT_TRUE(Open<SecondChancePopup>().empty());
    }
}

TEST_F(SecondChancePopupTest, TheLessonsFreeContinueIsBoughtByItsActionAndCountsNoAchievement) {
    switches->freeSecondChanceAvailable = true;
    // Exactly the price of the first continue, so the purchase can go through without any shop.
    SetAmount(Model::Players::PlayerItemId::gem, 20);  // the lesson's gems
    OpenPopup(1);
    pump.Frames(10);
    // Nothing calls Buy here: the open popup itself has to listen for the action and complete the
    // purchase while the event is being fired.
    Model::GameEvents::Events::TutorialActionEvent::Fire(
        static_cast<Model::GameEvents::Events::TutorialActionEvent::ActionId>(107));  // buySecondChance
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_TRUE(triggers.empty());
}

TEST_F(SecondChancePopupTest, TheLessonsGemFlightLandsInThePopupsOwnGemsPaneAndAddsNoGems) {
    // The hub has to be in the app before the popup opens, because the popup's gems pane connects
    // to it while it shows.
    app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
    SetAmount(Model::Players::PlayerItemId::gem, 20);
    SecondChancePopup& popup = OpenPopup(1);
    pump.Frames(10);
    View::Components::GemsPane& pane = *popup.gemsPane;
    EXPECT_EQ(pane.slotTag, SecondChancePopup::flySlotTag);
    EXPECT_EQ(pane.numberTxt->text, "20");
    ASSERT_EQ(app.flyHub->gems.ConnectedCount(), 1u) << "the popup's pane takes the gem flights while it shows";

    Model::GameEvents::Events::TutorialActionEvent::Fire(
        static_cast<Model::GameEvents::Events::TutorialActionEvent::ActionId>(108));  // playSecondChanceGemFlyAnim
    EXPECT_EQ(pane.flyGroupPaneAnimator->flyingNum, SecondChancePopup::tutorialFlyGems);
    EXPECT_EQ(Amount(Model::Players::PlayerItemId::gem), 20) << "the flight is only a picture";
    // The real amount jumps from 20 to 40 while the flight is still in the air. The pane holds
    // back its number until the gems arrive, otherwise the total would be shown before they land.
    SetAmount(Model::Players::PlayerItemId::gem, 40);  // the lesson's gems, credited by the lesson
    EXPECT_EQ(pane.numberTxt->text, "20") << "the pane counts them as they land";
    // At 0.1 s a frame this is 8 s, long enough for the flight to land and the number to reach 40.
    pump.Frames(80);
    EXPECT_EQ(pane.numberTxt->text, "40");
    EXPECT_TRUE(ends.empty());
    popup.HideAndClose();
    pump.Frames(10);
    // The pane must let go of the hub when the popup closes, or later flights would still be sent
    // to a pane that is gone.
    EXPECT_EQ(app.flyHub->gems.ConnectedCount(), 0u);
}

TEST_F(SecondChancePopupTest, CountsDownFromFiveToZeroASecondEachThenHidesTheTimer) {
    SecondChancePopup& popup = OpenPopup(1);
    std::vector<int32_t> seen;
    for (int frame = 0; frame < 80; ++frame) {  // 8 s of 0.1 s frames
        // Records a value only when it differs from the last one seen, so the ten or so frames of
        // each second give one entry. Reading before pumping also catches the value the popup has
        // right after opening.
        if (auto value = popup.countdownValue(); value && (seen.empty() || seen.back() != *value)) seen.push_back(*value);
        pump.Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
    // After zero the value is absent, not 0, which is why the loop stops adding entries once the
    // time is up.
    EXPECT_FALSE(popup.countdownValue());
    EXPECT_FALSE(popup.timerAnimator->gameObject().activeSelf());
    EXPECT_FALSE(popup.IsFinishingOrFinished());  // the offer stays
    EXPECT_TRUE(ends.empty());
}

TEST_F(SecondChancePopupTest, BuyingStopsTheCountdown) {
    SetAmount(Model::Players::PlayerItemId::gem, 20);
    SecondChancePopup& popup = OpenPopup(1);
    pump.Frames(15);
    // Makes sure that the countdown is running 1.5 s in; without this the checks after the
    // purchase would also pass for a timer that never started.
    ASSERT_TRUE(popup.countdownValue());
    popup.Buy();
    EXPECT_FALSE(popup.countdownValue());
    EXPECT_FALSE(popup.timerAnimator->gameObject().activeSelf());
}

}  // namespace
