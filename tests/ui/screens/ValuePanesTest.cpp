// The value panes: what the lives pane shows for the state of the lives, the coin
// picture of a region, the coins pane of another region, the fly hub's coins going to
// the pane placed last, the gems pane's buy button, and the lives pane's tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/platform/Platform.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/fly/LivesPane.h"

using namespace View::Components;
using Core::Components::Fx::FlyIcons::FlyGroup;
using Model::Players::PlayerItemId;
using Model::Players::SubStates::PlayerLives;

namespace {

// The tests set the player's record and a hand-moved clock, then read the texts and icons the
// panes show. Time is kept in seconds in the fixture's now, while the pump drives frames and
// animations, so a ticking timer needs both to move. Fly animations follow one pattern: the player
// is credited first, the animation is started with the old count, and the pane must reach the new
// count when the icons have landed. Panes find their animations through the app's fly hub, which
// they join when set up and leave when destroyed.
constexpr int64_t start = 1'700'000'000;
// Seconds for one life to refill: the cases below give a refill end of several of these, one for
// each missing life.
constexpr int64_t life = 1800;

// Gives each test a clock that stands still until the test changes now, and resets the static
// settings the tests touch.
class ValuePanesTest : public HudTest {
protected:
    // The clock and the server time take milliseconds, hence the factor of 1000. The lambda reads
    // now at each call, so changing the member is enough to move the clock.
    void SetUp() override {
        HudTest::SetUp();
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        Core::Utils::ServerTime::SetTime(now * 1000);
    }
    // These settings are static and would carry over into later tests. The clock's lambda holds
    // this fixture and the popup hook holds a test's local counter, so neither may stay installed
    // after the test.
    void TearDown() override {
        Platform::Clock::SetUtcNow(nullptr);
        Core::Managers::Platform::hasPayments = true;
        LivesPane::openNoLivesPopup = nullptr;
        HudTest::TearDown();
    }
    static std::string TextOf(const Platform::Ref<Platform::Text>& text) { return text->text; }
    // The text of the lives tooltip shown, empty without one.
    static std::string TooltipShown() {
        auto shown = Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip>();
        return shown.empty() ? std::string() : shown.front()->mainTxt->text;
    }

    int64_t now = start;
    // Runs frames until the task ends, with a bound so that a stuck animation can't hang the run.
    // The checks after the call then show whether the count arrived.
    void Finish(const Platform::Task<void>& task) {
        pump.RunUntil([&] { return task.IsCompleted(); }, 1000);
    }
};

TEST_F(ValuePanesTest, TheLivesPaneShowsTheCountAndTheTimeToTheNextLifeFullOrTheUnlimitedTimeLeft) {
    // ShownFor gets its time as an argument, so this table needs neither a pane nor the clock.
    const int64_t now = start;
    struct Case {
        const char* what;
        // Seconds until the last missing life is back, with 0 for no refill running.
        int64_t refillEndsIn;
        int32_t extra;
        int64_t unlimitedFor;
        int32_t maxLives;
        bool unlimited;
        // Not compared in the unlimited cases, where the 0 is a filler.
        int32_t lives;
        std::string timer, tooltip;
    };
    // The missing lives are the refill time divided by 1800, rounded up, and the timer is what
    // remains of the current life. 50 minutes is 3000 s, or 1800 + 1200: two lives are missing,
    // giving 3 of 5 or 6 of 8, with 20:00 to go. 3 * 1800 - 600 is 4800 s, so three are missing
    // and 5 of 8 remain. 5 * 1800 - 1 still counts as five missing, with 29:59 left. Extra lives
    // go on top of the maximum: 5 + 2 is 7.
    const std::vector<Case> cases{
        {"3 of 5, refilled in 50 min", 50 * 60, 0, 0, 5, false, 3, "20:00", "Next life in 20:00"},
        {"the same record with the golden ticket", 50 * 60, 0, 0, 8, false, 6, "20:00", "Next life in 20:00"},
        {"5 of 8", 3 * life - 600, 0, 0, 8, false, 5, "20:00", "Next life in 20:00"},
        {"no life left", 5 * life - 1, 0, 0, 5, false, 0, "29:59", "Next life in 29:59"},
        {"full", 0, 0, 0, 5, false, 5, "Full", "Your lives are full"},
        {"beyond the maximum", 0, 2, 0, 5, false, 7, "Full", "Your lives are full"},
        {"unlimited for 2 h 5 min", 0, 0, 2 * 3600 + 5 * 60, 5, true, 0, "02:05:00",
         "Unlimited lives: play as much as you like!"},
        {"unlimited for 59 s", 3 * life, 0, 59, 5, true, 0, "00:59", "Unlimited lives: play as much as you like!"},
    };
    for (const Case& c : cases) {
        PlayerLives lives;
        // An end time of 0 means no refill, so the 0 is passed on as it is and not turned into a
        // time equal to now.
        lives.livesRefillTimeEnd = c.refillEndsIn ? now + c.refillEndsIn : 0;
        lives.extraLives = c.extra;
        lives.unlimitedLivesTimeEnd = c.unlimitedFor ? now + c.unlimitedFor : 0;
        const LivesPane::Shown shown = LivesPane::ShownFor(lives, c.maxLives, now);
        EXPECT_EQ(shown.unlimited, c.unlimited) << c.what;
        if (!c.unlimited) {
            EXPECT_EQ(shown.lives, c.lives) << c.what;
        }
        EXPECT_EQ(shown.unlimitedSeconds, c.unlimited ? c.unlimitedFor : 0) << c.what;
        EXPECT_EQ(shown.timer, c.timer) << c.what;
        EXPECT_EQ(shown.tooltip, c.tooltip) << c.what;
    }
}

TEST_F(ValuePanesTest, TheLivesPaneRefreshesEverySecondAndATapWithNoLivesOpensTheNoLivesPopup) {
    // Two lives are missing, as in the table's first case, so the pane must start at 3 and 20:00.
    player->lives.livesRefillTimeEnd = now + 50 * 60;
    auto& pane = Make<LivesPane>(LivesPane::templatePath);
    int popups = 0;
    LivesPane::openNoLivesPopup = [&](Core::App&) { ++popups; };
    pane.Init(*app);
    EXPECT_EQ(TextOf(pane.countTxt), "3");
    EXPECT_EQ(TextOf(pane.timerTxt), "20:00");
    EXPECT_FALSE(pane.unlimitedIcon->activeInHierarchy());

    // With lives, a tap shows the tooltip, which ticks with the pane.
    pane.rootClickable->Press();
    // The frames let the tooltip appear. The clock doesn't move with them, so the time is still
    // 20:00.
    pump.Frames(30);
    EXPECT_EQ(TooltipShown(), "Next life in 20:00");
    // The clock gives the new time and the pump triggers the refresh that reads it. Either one
    // alone would leave 20:00 on the pane.
    now += 1;
    pump.Advance(1.0f);
    EXPECT_EQ(TextOf(pane.timerTxt), "19:59");
    EXPECT_EQ(TooltipShown(), "Next life in 19:59");
    EXPECT_EQ(popups, 0);

    // The refill is still running here, so this also shows that unlimited time takes precedence
    // over it. The clock stays put while the pump passes one second, so the full 3601 s appear,
    // now with an hours part.
    player->lives.unlimitedLivesTimeEnd = now + 3600 + 1;
    pump.Advance(1.05f);
    EXPECT_EQ(TextOf(pane.timerTxt), "01:00:01");
    EXPECT_TRUE(pane.unlimitedIcon->activeInHierarchy());
    EXPECT_FALSE(pane.countTxt->gameObject().activeInHierarchy());
    EXPECT_EQ(pane.lastUnlimitedSeconds, 3601);
    pane.rootClickable->Press();
    EXPECT_EQ(popups, 0) << "unlimited lives: the tooltip";

    player->lives.unlimitedLivesTimeEnd = 0;
    // Five full refills are due, so all five lives are missing. The unlimited time has to be
    // cleared as well, or the tap would still lead to the tooltip.
    player->lives.livesRefillTimeEnd = now + 5 * life;
    pump.Advance(1.05f);
    EXPECT_EQ(TextOf(pane.countTxt), "0");
    EXPECT_EQ(pane.lastUnlimitedSeconds, 0);
    pane.rootClickable->Press();
    EXPECT_EQ(popups, 1);
}

TEST_F(ValuePanesTest, AnUnlimitedLivesRewardRunsTheTimerUpAsTheHeartsLandAndPausesTheRefresh) {
    auto& pane = Make<LivesPane>(LivesPane::templatePath);
    pane.Init(*app);
    EXPECT_EQ(TextOf(pane.timerTxt), "Full");
    auto& source = Child(*canvas, "Gift", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    player->lives.unlimitedLivesTimeEnd = now + 30 * 60;  // credited before the animation
    // The amount that flies is the reward in seconds, not a number of lives.
    FlyGroup group(30 * 60, source);
    group.numberOverride = 0;
    Platform::Task<void> done = pane.RunItemsAnim(group);
    // Long enough for a regular refresh, which would already show the credited time. The old text
    // proves that the refresh is held back.
    pump.Advance(1.0f);
    EXPECT_EQ(TextOf(pane.timerTxt), "Full") << "the refresh waits for the hearts";
    Finish(done);
    // The clock hasn't moved, so the timer ends on the full half hour.
    EXPECT_EQ(TextOf(pane.timerTxt), "30:00");
    // The pause must end with the animation, or the timer would stand still from then on.
    EXPECT_TRUE(pane.updateEnabled);
}

TEST_F(ValuePanesTest, TheCoinImageShowsTheCoinOfItsRegion) {
    auto& image = Make<CoinImage>(CoinImage::templatePath);
    struct Case {
        int region;
        bool coin1, coin2;
    };
    // Going back to region 1 checks that the coin shown before is hidden again in both directions.
    for (const Case& c : std::vector<Case>{{1, true, false}, {2, false, true}, {1, true, false}}) {
        image.SetImage(c.region);
        EXPECT_EQ(image.coin1->gameObject().activeSelf(), c.coin1) << c.region;
        EXPECT_EQ(image.coin2->gameObject().activeSelf(), c.coin2) << c.region;
        EXPECT_EQ(image.activeCoin(), c.region == 1 ? image.coin1.Get() : image.coin2.Get()) << c.region;
    }
    // The overload for an item id. It leaves coin2 showing, so the check at the end can tell that
    // a failed call hid it.
    image.SetImage(PlayerItemId::coin2);
    EXPECT_TRUE(image.coin2->gameObject().activeSelf());

    struct Failure {
        std::function<void()> call;
        std::string message;
    };
    // A region without a coin and an item that isn't a coin both throw, and the message names the
    // parameter at fault.
    for (const Failure& f : std::vector<Failure>{
             {[&] { image.SetImage(3); }, "Unknown coin in CoinImage (parameter: regionId, value: 3)"},
             {[&] { image.SetImage(PlayerItemId::gem); }, "Invalid itemId: gem (parameter: itemId)"}}) {
        try {
            f.call();
            // Reached only if the call returned without throwing.
            ADD_FAILURE() << "no error: " << f.message;
        } catch (const Core::Utils::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(std::string(error.what()), f.message);
        }
    }
    // The unknown region hid both pictures.
    EXPECT_FALSE(image.coin1->gameObject().activeSelf());
    EXPECT_FALSE(image.coin2->gameObject().activeSelf());
}

TEST_F(ValuePanesTest, ACoinsPaneOfRegion2CountsCoin2AndItsCoinsLandOnTheRegion2Picture) {
    // Different amounts, so the number shown tells which coin the pane counts.
    player->items.SetAmount(PlayerItemId::coin1, 900);
    player->items.SetAmount(PlayerItemId::coin2, 640);
    // Done before the pane is made, since the current hotel decides which coin the pane takes.
    MoveToHotel(6);
    auto& pane = Make<CoinsPane>(CoinsPane::templatePath);
    pane.Init(*app);
    EXPECT_EQ(pane.playerItemId(), PlayerItemId::coin2);
    EXPECT_EQ(TextOf(pane.numberTxt), "640");
    EXPECT_EQ(pane.icon.Get(), pane.coinIcon->coin2.Get());
    // Flying coins must end on the picture that is visible, not on the hidden one of region 1.
    EXPECT_EQ(pane.flyGroupPaneAnimator->targetRect.Get(), pane.coinIcon->coin2.Get());

    player->items.AddAmount(PlayerItemId::coin2, 60);
    EXPECT_EQ(TextOf(pane.numberTxt), "700") << "the pane follows the player's count";
    player->items.AddAmount(PlayerItemId::coin1, 60);
    EXPECT_EQ(TextOf(pane.numberTxt), "700");

    int landed = 0;
    auto landings = pane.flyGroupPaneAnimator->onIconReachedDestination.Subscribe([&] { ++landed; });
    auto& source = Child(*canvas, "Reward", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    player->items.AddAmount(PlayerItemId::coin2, 55);
    // The last argument is the count before the reward. The player already has 755, but the pane
    // goes back to 700 and climbs as the coins land.
    Platform::Task<void> done = app->flyHub->coins.TriggerAnim(FlyGroup::Coins(55, source, nullptr, 700));
    EXPECT_EQ(TextOf(pane.numberTxt), "700");
    Finish(done);
    EXPECT_EQ(TextOf(pane.numberTxt), "755");
    // 55 / 10 gives 5 coins. The remainder adds no coin of its own, yet the pane still ends on the
    // full 755.
    EXPECT_EQ(landed, 5) << "one coin per 10";
}

TEST_F(ValuePanesTest, TheHubsCoinsGoToThePanePlacedLastAndBackOnceItIsGone) {
    player->items.SetAmount(PlayerItemId::coin1, 100);
    auto& hotelView = Make<CoinsPane>(CoinsPane::templatePath);
    hotelView.Init(*app);
    // Set up second, so this pane is the one the hub picks while it exists.
    auto& popup = Make<CoinsPane>(CoinsPane::templatePath);
    popup.Init(*app);
    auto& source = Child(*canvas, "Reward", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});

    player->items.AddAmount(PlayerItemId::coin1, 20);
    (void)app->flyHub->coins.TriggerAnim(FlyGroup::Coins(20, source, nullptr, 100));
    EXPECT_EQ(TextOf(popup.numberTxt), "100");
    EXPECT_EQ(popup.flyGroupPaneAnimator->flyingNum, 20);
    EXPECT_EQ(hotelView.flyGroupPaneAnimator->flyingNum, 0);
    EXPECT_EQ(TextOf(hotelView.numberTxt), "120") << "the other pane shows the count at once";

    // Destroy takes effect with the next frame, so one is run before the hub is used again. The
    // popup goes while its own coins may still be in flight.
    Platform::GameObject::Destroy(&popup.gameObject());
    pump.Frames(1);
    player->items.AddAmount(PlayerItemId::coin1, 30);
    // Starts from 120, the count before this credit, and ends on 150.
    Platform::Task<void> done = app->flyHub->coins.TriggerAnim(FlyGroup::Coins(30, source, nullptr, 120));
    EXPECT_EQ(hotelView.flyGroupPaneAnimator->flyingNum, 30);
    Finish(done);
    EXPECT_EQ(TextOf(hotelView.numberTxt), "150");
    // The destroyed popup has left the hub, so the remaining pane is the single one connected.
    EXPECT_EQ(app->flyHub->coins.ConnectedCount(), 1u);
}

TEST_F(ValuePanesTest, TheGemsPaneHasItsBuyButtonOnlyWhereThePlatformHasPayments) {
    player->items.SetAmount(PlayerItemId::gem, 85);
    for (bool payments : {true, false}) {
        // Set before the pane is made, so that the pane is built under this value.
        Core::Managers::Platform::hasPayments = payments;
        auto& pane = Make<GemsPane>(GemsPane::templatePath);
        pane.Init(*app);
        EXPECT_EQ(TextOf(pane.numberTxt), "85");
        EXPECT_EQ(pane.addBtn->activeSelf(), payments) << payments;
        int taps = 0;
        auto tapped = pane.onClick.Subscribe([&] { ++taps; });
        // The whole pane stays clickable without payments; just the add button depends on them.
        pane.rootClickable->Press();
        EXPECT_EQ(taps, 1) << "the hotel view opens the bank";
        Platform::GameObject::Destroy(&pane.gameObject());
        pump.Frames(1);
    }
    EXPECT_EQ(app->flyHub->gems.ConnectedCount(), 0u) << "each pane disconnects with its object";
}

}  // namespace
