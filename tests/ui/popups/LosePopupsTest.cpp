// Between a lost level and the next try: the level-lose popup's buttons, a life for
// gems, the missing coins paid in gems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeldAdverts.h"
#include "LevelPopupsFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/AdsService.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/level/LevelLosePopup.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/popups/level/NotEnoughCoinsPopup.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/level/PopupGoalPane.h"

using namespace View::Popups;
using Model::Players::PlayerItemId;

namespace {

// PriceFor takes the coins still missing, at least 0, divides them by 70 rounding up, and adds the
// upgrade's own gem price. With 1000 coins and 5 gems to pay and 931 owned, 69 are missing: one
// gem for them plus 5 gives 6. The first number of Price is the missing coins, the second the
// gems.
TEST(NotEnoughCoinsPriceTest, MissingCoinsCostAGemPerSeventyRoundedUp) {
    struct Case {
        int32_t coinPrice, gemPrice, owned;
        NotEnoughCoinsPopup::Price price;
    };
    // The rows 140 and 139 both cost 2 gems, which tells rounding up from plain division; 1000
    // missing is a little over 14 times 70 and costs 15.
    const Case cases[] = {
        {1000, 0, 860, {140, 2}},
        {1000, 0, 861, {139, 2}},
        {1000, 0, 930, {70, 1}},
        {1000, 0, 0, {1000, 15}},
        {1000, 5, 931, {69, 6}},
        // More coins than the price lower nothing: the upgrade's own gems stay.
        {1000, 5, 1200, {0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned));
        EXPECT_EQ(NotEnoughCoinsPopup::PriceFor(c.coinPrice, c.gemPrice, c.owned), c.price);
    }
}

class LosePopupsTest : public LevelPopupsTest {};

// The popup states a price and reports it through onPurchase; taking the gems is left to the
// subscriber. The subscriber here just records the number, so the player's gems must not move.
TEST_F(LosePopupsTest, NotEnoughCoinsShowsTheShortfallAndPaysOnlyThroughItsButton) {
    struct Case {
        int32_t owned;
        const char* payment;
    };
    // With 860 of 1000 coins owned the payment is those coins plus 2 gems for the missing 140.
    // With none owned the coin part is left out instead of showing a 0.
    for (const Case c : {Case{860, "<sprite=\"coin1\" index=0> 860 + <sprite=\"gem\" index=0> 2"},
                         Case{0, "<sprite=\"gem\" index=0> 15"}}) {
        SCOPED_TRACE(c.owned);
        SetAmount(PlayerItemId::coin1, c.owned);
        std::vector<int32_t> paid;
        NotEnoughCoinsPopup& popup = NotEnoughCoinsPopup::Create();
        popup.Init(app, 1000, 0);
        subs += popup.onPurchase.Subscribe([&paid](int32_t gems) { paid.push_back(gems); });
        popup.StartTask();
        pump.Frames(10);
        EXPECT_EQ(popup.purchaseCoinTxt->text, c.payment);
        EXPECT_EQ(popup.lackCoinTxt->text, "<sprite=\"coin1\" index=0> " + std::to_string(1000 - c.owned));
        popup.Purchase();
        // Comparing the whole list also proves that one purchase is reported once, with the same
        // cost the popup displays.
        EXPECT_EQ(paid, std::vector<int32_t>{popup.costGems()});
        // A newly built player gives the starting gem amount, so equality means that Purchase()
        // has spent nothing by itself.
        EXPECT_EQ(Amount(PlayerItemId::gem), Model::Players::Player("q").items.GetAmount(PlayerItemId::gem));
        pump.Frames(10);
    }
}

// Ten gems buy the life and close the popup. With 9 gems the button shows only if payments exist,
// and even then BuyLife() takes no gems, adds no life and leaves the popup open.
TEST_F(LosePopupsTest, ALifeCostsTenGemsAndTheButtonShowsOnlyWhenItCanBePaid) {
    struct Case {
        int32_t gems;
        bool payments;
        bool button;
        int32_t gemsLeft;
        bool lifeAdded;
    };
    for (const Case c : {Case{9, false, false, 9, false}, Case{10, false, true, 0, true},
                         Case{9, true, true, 9, false}}) {
        SCOPED_TRACE(std::to_string(c.gems) + (c.payments ? " with payments" : ""));
        // This flag is static and outlives the popup, so each case sets it before its own popup is
        // created.
        Core::Managers::Platform::hasPayments = c.payments;
        SetAmount(PlayerItemId::gem, c.gems);
        NoLives();
        NoLivesPopup& popup = NoLivesPopup::Create();
        popup.Init(app);
        popup.StartTask();
        pump.Frames(10);
        EXPECT_EQ(popup.purchaseBtn->gameObject().activeSelf(), c.button);
        EXPECT_FALSE(popup.advBtn->gameObject().activeSelf());  // no advert service here
        // Called directly, not through the button, so the case with a hidden button also proves
        // that the method itself checks the gems.
        popup.BuyLife();
        EXPECT_EQ(Amount(PlayerItemId::gem), c.gemsLeft);
        EXPECT_EQ(Core::Commands::ShortcutsOf(app).LivesContextNow().GetCurrentLives(), c.lifeAdded ? 1 : 0);
        EXPECT_EQ(popup.IsFinishingOrFinished(), c.lifeAdded);
        // A bought life has already closed the popup; in the other cases the test must close it,
        // or it would still be open when the next case creates its own.
        if (!c.lifeAdded) popup.HideAndClose();
        pump.Frames(10);
    }
}

class LevelLosePopupTest : public LevelPopupsTest {
protected:
    // Opens a started popup for a lost try at Level(1, 5) and gives it ten frames. The three
    // events are subscribed before StartTask(), and each adds its name to heard, so a test can
    // check which button spoke and in what order. The goal progress of 6 comes back in the
    // lesson's failed goal text.
    LevelLosePopup& OpenPopup(int32_t keptCoins = 0, bool firstLevelLesson = false) {
        LevelLosePopup& popup = LevelLosePopup::Create(false);
        Model::Game::GameGoalsStatus status;
        status.gameOver = true;
        status.goalProgress = 6;
        popup.Init(app, {Level(1, 5), status, keptCoins, firstLevelLesson});
        subs += popup.onRetry.Subscribe([this] { heard.push_back("retry"); });
        subs += popup.onClose.Subscribe([this] { heard.push_back("close"); });
        subs += popup.onUpgrades.Subscribe([this] { heard.push_back("upgrades"); });
        popup.StartTask();
        pump.Frames(10);
        return popup;
    }
    // Grows over all popups opened in one test, so a test with several cases clears it at the
    // start of each.
    std::vector<std::string> heard;
};

// At level 5 a retry without lives opens the no-lives popup and announces nothing. At level 8 the
// same press announces the retry although there are no lives, so lives are not tested here from
// that level on.
TEST_F(LevelLosePopupTest, RetryTestsTheLivesOnlyBeforeTheStartPopupsLevel) {
    struct Case {
        int32_t level;
        bool lives;
        const char* heard;
        bool noLivesPopup;
    };
    for (const Case c : {Case{5, false, "", true}, Case{5, true, "retry", false}, Case{8, false, "retry", false}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.lives ? " with lives" : " without lives"));
        heard.clear();
        SetLevel(c.level);
        // Undoes the NoLives() of the case before: with the refill end at 0 the player has lives
        // again, as the second case needs.
        player().lives.livesRefillTimeEnd = 0;
        if (!c.lives) NoLives();
        LevelLosePopup& popup = OpenPopup();
        popup.retryBtn->Press();
        // An empty name stands for no event at all, so it must become an empty list, not a list
        // holding one empty string.
        EXPECT_EQ(heard, std::string(c.heard).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard});
        EXPECT_EQ(Open<NoLivesPopup>().size(), c.noLivesPopup ? 1u : 0u);
        EXPECT_EQ(popup.IsFinishingOrFinished(), !c.noLivesPopup);
        // Closing the no-lives popup hands control back to the lose popup, which must then be
        // running again. That one has not finished, so the test closes it itself afterwards.
        if (c.noLivesPopup) Open<NoLivesPopup>()[0]->HideAndClose();
        pump.Frames(10);
        if (c.noLivesPopup) {
            EXPECT_EQ(popup.state(), Core::UI::UITaskState::running);  // shown again
            popup.HideAndClose();
            pump.Frames(10);
        }
    }
}

// The first press sends its event and starts the closing at once, so a second button pressed in
// the same frame stays silent. In the first lesson close and upgrades are hidden, which leaves
// retry as the way on.
TEST_F(LevelLosePopupTest, EachButtonClosesAndSaysWhichOnceTheFirstLessonKeepsOnlyRetry) {
    for (const char* button : {"close", "upgrades"}) {
        SCOPED_TRACE(button);
        heard.clear();
        LevelLosePopup& popup = OpenPopup();
        (std::string(button) == "close" ? popup.closeBtn : popup.upgradesBtn)->Press();
        popup.retryBtn->Press();  // closing already: nothing
        EXPECT_EQ(heard, std::vector<std::string>{button});
        pump.Frames(10);
    }
    LevelLosePopup& lesson = OpenPopup(0, true);
    EXPECT_FALSE(lesson.closeBtn->gameObject().activeSelf());
    EXPECT_FALSE(lesson.upgradesBtn->gameObject().activeSelf());
    EXPECT_TRUE(lesson.retryBtn->gameObject().activeSelf());
    EXPECT_EQ(lesson.popupGoalPane->goalFailedProgressTxt->text, "6");
    EXPECT_EQ(lesson.popupGoalPane->goalFailedTotalTxt->text, std::to_string(Level(1, 5)->goal().value));
    EXPECT_TRUE(lesson.popupGoalPane->goalPaneFailed->activeSelf());
}

TEST_F(LevelLosePopupTest, TheKeptCoinsFlyIntoThePopupsOwnPaneAndNoCoinsShowNone) {
    // The coins fly through this hub, so it has to exist before the popup that listens to it is
    // opened.
    app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
    // The balance already includes the kept coins: 500 now, less the 120 kept, is the 380 the pane
    // must start from.
    SetAmount(PlayerItemId::coin1, 500);
    LevelLosePopup& none = OpenPopup(0);
    pump.Frames(30);
    EXPECT_FALSE(none.coinsPane->gameObject().activeSelf());
    none.HideAndClose();
    pump.Frames(10);

    LevelLosePopup& popup = OpenPopup(120);
    View::Components::CoinsPane& pane = *popup.coinsPane;
    EXPECT_EQ(pane.slotTag, LevelLosePopup::flySlotTag) << "the kept coins land here, not in the hotel view's pane";
    EXPECT_FALSE(pane.isTooltipEnabled);
    EXPECT_TRUE(pane.gameObject().activeSelf());
    EXPECT_EQ(pane.numberTxt->text, "380") << "the coins before the loss, until the kept ones land";
    // One listener means the popup's own pane is the sole receiver of the flying coins.
    EXPECT_EQ(app.flyHub->coins.ConnectedCount(), 1u);
    std::vector<std::string> shown{pane.numberTxt->text};
    // Samples the number after each single frame and stores it when it differs from the last one.
    // More than two values means at least one step between 380 and 500, not a single jump.
    for (int frame = 0; frame < 80; ++frame) {
        pump.Frames(1);
        if (pane.numberTxt->text != shown.back()) shown.push_back(pane.numberTxt->text);
    }
    EXPECT_GT(shown.size(), 2u) << "the coins land one group after another";
    EXPECT_EQ(shown.back(), "500");
    EXPECT_EQ(Amount(PlayerItemId::coin1), 500) << "the flight only shows what the lose command credited";
    popup.closeBtn->Press();
    EXPECT_FALSE(pane.gameObject().activeSelf());
    pump.Frames(10);

    // Closed during the flight: the pane goes at once and nothing is left running.
    LevelLosePopup& hasty = OpenPopup(120);
    // Stops partway through the flight. The 80 frames after the press give any leftover flight
    // time to show itself, and the balance must still be 500.
    pump.Frames(12);
    hasty.closeBtn->Press();
    EXPECT_FALSE(hasty.coinsPane->gameObject().activeSelf());
    pump.Frames(80);
    EXPECT_EQ(Amount(PlayerItemId::coin1), 500);
}

// The reward decides, not the popup: an unrewarded advert gives no life and leaves the popup open,
// a rewarded one gives a life and closes it. The life arrives even if the player closed the popup
// before the answer came.
TEST_F(LosePopupsTest, AWatchedAdvertGivesALifeOnlyForItsRewardEvenOnceThePopupHasGone) {
    struct Case {
        const char* what;
        bool rewarded;
        bool closedBefore;
        int32_t lives;
        bool open;
    };
    for (const Case c : {Case{"not rewarded", false, false, 0, true}, Case{"rewarded", true, false, 1, false},
                         Case{"rewarded after the popup closed", true, true, 1, false}}) {
        SCOPED_TRACE(c.what);
        SetLevel(20);  // adverts from hotel 1 level 15
        NoLives();
        // The count and its refill time are cleared because a rewarded case raises them, and the
        // check below expects exactly 1 from a fresh start.
        player().advWatch.noLives.watchCount = 0;
        player().advWatch.noLives.refillTimeEnd = 0;
        // Holds the advert's result until Answer() is called, which lets a case close the popup
        // between the press and the reward.
        auto adverts = std::make_shared<HeldAdverts>();
        app.adsService = std::make_shared<Core::AppModule::AdsService>(
            adverts, std::make_shared<Core::AppLifetime::AppProxyImpl>(&app), std::make_shared<QuietHost>());
        NoLivesPopup& popup = NoLivesPopup::Create();
        popup.Init(app);
        popup.StartTask();
        pump.Frames(10);
        ASSERT_TRUE(popup.advBtn->gameObject().activeSelf());
        popup.advBtn->Press();
        if (c.closedBefore) popup.popupCloseBtn->Press();
        adverts->Answer(c.rewarded);
        pump.Frames(10);
        EXPECT_EQ(Core::Commands::ShortcutsOf(app).LivesContextNow().GetCurrentLives(), c.lives);
        EXPECT_EQ(player().advWatch.noLives.watchCount, c.rewarded ? 1 : 0);
        EXPECT_EQ(Open<NoLivesPopup>().size(), c.open ? 1u : 0u);
        if (c.open) popup.HideAndClose();
        pump.Frames(10);
        // Drops this case's service, and its hold on the adverts object, before the next case
        // builds its own.
        app.adsService.reset();
    }
}

}  // namespace
