// The hotel view screen: what a player's progress shows of it, the play button, the
// periodic pass (every 0.5 s, the first after 0.1 s, the routine chain's part left out
// while the admin popup is open), the HUD flags it follows, and its build label.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HotelViewFixture.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/screens/wardrobe/WardrobePromoIconBtn.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/render/RenderPhase.h"
#include "platform/time/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "data/player/Player.h"
#include "ui/framework/buttons/BtnText.h"
#include <chrono>
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/RoundBtn.h"
#include "ui/framework/tabs/MoveOffScreen.h"
#include "services/support/HelpshiftModule.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/hotelview/AdvReelIconBtn.h"
#include "ui/screens/hotelview/StartLevelPane.h"

using View::Screen::HotelViewScreen;
using View::Screen::HudHooks;
using SideButton = Core::AppModule::Routines::HotelViewSideButton;

namespace {

class HotelViewScreenTest : public HotelViewTest {
protected:
    // Whatever a test wants Init to see (progress, hooks, modules) has to be set before this call.
    // The screen belongs to the scene under the fixture's canvas; the caller gets only a
    // reference.
    HotelViewScreen& Open() {
        auto& screen = Make<HotelViewScreen>("Screen/HotelViewScreen");
        screen.Init(*main);
        return screen;
    }
};

TEST_F(HotelViewScreenTest, TheAvatarAndTheHotelsButtonShowFromTheirLevelsOfTheFurthestHotel) {
    struct Case {
        const char* what;
        int32_t furthestHotel;
        int32_t level;
        bool avatar;
        bool hotels;
    };
    // The level is that of the furthest hotel, so level 1 of hotel 2 shows both although level 1
    // of hotel 1 shows neither. Levels 9 and 10 pin the exact step for the hotels button; the
    // avatar's step is pinned only to somewhere above 1 and up to 3. The rows share one player, so
    // they run in order of rising progress.
    const std::vector<Case> cases = {
        {"a new player", 1, 1, false, false},
        {"level 3", 1, 3, true, false},
        {"level 9", 1, 9, true, false},
        {"level 10", 1, 10, true, true},
        {"a second hotel", 2, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->progress.hotels.AdmUnlockHotel(c.furthestHotel);
        // Written after the unlock, because the unlock decides which hotel is the furthest.
        player->progress.hotels.GetMaxAvailableHotel().level = c.level;
        HotelViewScreen& screen = Open();
        EXPECT_EQ(screen.avatarPane->activeSelf(), c.avatar);
        EXPECT_EQ(screen.hotelsBtn->gameObject().activeSelf(), c.hotels);
        if (!c.hotels) {
            EXPECT_FALSE(screen.hotelsBtnAttention->activeSelf());
        }
        EXPECT_TRUE(screen.initialized());
        // The old screen is destroyed and a frame run before the next row opens its own, so two
        // screens do not listen to the same state.
        Platform::GameObject::Destroy(&screen.gameObject());
        pump.Frames(1);
    }
}

TEST_F(HotelViewScreenTest, TheSettingsButtonIsMarkedWhileSupportHasUnreadReplies) {
    // The module is in the record before the screen opens, so Init can find it.
    app->helpshiftModule = std::make_shared<Core::AppModule::Helpshift::HelpshiftModule>(
        appProxy, Core::AppModule::Helpshift::HelpshiftModule::Screens{});
    HotelViewScreen& screen = Open();
    Platform::GameObject& mark = *screen.settingsBtn->attentionIcon;
    EXPECT_FALSE(mark.activeSelf());
    // No frame is pumped before the check: the mark has to change within the property's
    // notification.
    app->helpshiftModule->hasUpdates.SetValueAndForceNotify(true);
    EXPECT_TRUE(mark.activeSelf());
    app->helpshiftModule->ShowConversation();
    EXPECT_FALSE(mark.activeSelf()) << "the conversation read the replies";
    Platform::GameObject::Destroy(&screen.gameObject());
    pump.Frames(1);
    // The module is dropped only after the screen that follows its property has been destroyed.
    app->helpshiftModule.reset();
}

TEST_F(HotelViewScreenTest, ANewPlayerSeesLevelOneOnThePlayButtonWhichStartsTheLevel) {
    HotelViewScreen& screen = Open();
    EXPECT_EQ(screen.startLevelPane->shownLevel(), 1);
    EXPECT_EQ(screen.startLevelPane->normalLevelTxt->text, "1");
    // With no side button set visible and no hooks installed, the season pass and admin buttons
    // have to stay hidden.
    EXPECT_FALSE(screen.seasonPassIconBtn->activeSelf());
    EXPECT_FALSE(screen.admBtn->gameObject().activeSelf());
    screen.startLevelPane->mainBtn->Press();
    EXPECT_EQ(main->startButtonClicks, 1);
}

TEST_F(HotelViewScreenTest, ThePeriodicPassRunsEveryHalfSecondAndSkipsTheChainWhileTheAdminPopupIsOpen) {
    std::function<void()> closeAdm;
    HudHooks hooks;
    hooks.isAdm = [] { return true; };
    // No popup is built here. The hook keeps the closing callback, and calling it later plays the
    // part of the popup being closed.
    hooks.openAdmPopup = [&](bool, std::function<void()> onClosed) { closeAdm = std::move(onClosed); };
    HudHooks::Install(hooks);
    HotelViewScreen& screen = Open();
    // Opening the screen may already ask about side buttons, so the count is taken here and
    // compared at the end, to show that the passes ask as well.
    const int atStart = routines->sideButtonQuestions;

    pump.Advance(0.05f);
    EXPECT_EQ(routines->periodicPasses, 0);
    // The time is now about 0.15 s: past the first pass at 0.1 s and short of the second at 0.6 s.
    pump.Advance(0.1f);
    EXPECT_EQ(routines->periodicPasses, 1);
    // At about 1.15 s the passes of 0.6 s and 1.1 s have been added, which makes three.
    pump.Advance(1.0f);
    EXPECT_EQ(routines->periodicPasses, 3);

    ASSERT_TRUE(screen.admBtn->gameObject().activeSelf());
    screen.admBtn->Press();
    ASSERT_TRUE(screen.isAdmPopupOpen());
    const int questionsBefore = routines->sideButtonQuestions;
    // Passes fall due at about 1.6 s and 2.1 s. The chain's count stays at three, yet the side
    // buttons are still asked about, so the pass itself goes on and only the chain's part is left
    // out.
    pump.Advance(1.0f);
    EXPECT_EQ(routines->periodicPasses, 3);
    EXPECT_GT(routines->sideButtonQuestions, questionsBefore);

    closeAdm();
    // From about 2.15 s to 2.65 s exactly one pass falls due, at 2.6 s, and it reaches the chain
    // again.
    pump.Advance(0.5f);
    EXPECT_EQ(routines->periodicPasses, 4);
    EXPECT_GT(questionsBefore, atStart);
}

TEST_F(HotelViewScreenTest, SideButtonsFollowTheirControllers) {
    HotelViewScreen& screen = Open();
    EXPECT_FALSE(screen.advReelIconBtn->gameObject().activeSelf());
    EXPECT_FALSE(screen.cascadeProgressBar->activeSelf());
    EXPECT_FALSE(screen.seasonPassOfferIconBtn->activeSelf());
    // Set after the screen is open, so the buttons can change only when a pass asks again.
    routines->visible[SideButton::advReel] = true;
    routines->visible[SideButton::cascadeBar] = true;
    routines->visible[SideButton::seasonPassOffer] = true;
    // Long enough to cross the first pass at 0.1 s.
    pump.Advance(0.2f);
    EXPECT_TRUE(screen.advReelIconBtn->gameObject().activeSelf());
    EXPECT_TRUE(screen.cascadeProgressBar->activeSelf());
    EXPECT_TRUE(screen.seasonPassOfferIconBtn->activeSelf());
    EXPECT_FALSE(screen.goldKittyIconBtn->activeSelf());

    // The wardrobe offer's button shows with its offer and its tap reaches the offer's controller.
    int promoTaps = 0;
    View::Screen::HudHooks hooks;
    hooks.onWardrobePromoIconClick = [&] { ++promoTaps; };
    // These hooks go in after the screen is open, so the tap has to reach the set installed when
    // it happens.
    View::Screen::HudHooks::Install(std::move(hooks));
    routines->visible[SideButton::wardrobeOffer] = true;
    pump.Advance(0.6f);  // the side buttons follow every half second
    ASSERT_TRUE(screen.wardrobePromoIconBtn->activeSelf());
    auto* promo = screen.wardrobePromoIconBtn->GetComponent<View::Screen::Wardrobe::WardrobePromoIconBtn>();
    ASSERT_NE(promo, nullptr);
    promo->mainBtn->Press();
    EXPECT_EQ(promoTaps, 1);
}

TEST_F(HotelViewScreenTest, TheBlockerThePanesAndTheSlideFollowTheHudFlags) {
    HotelViewScreen& screen = Open();
    EXPECT_FALSE(screen.gameBlockerObj->activeSelf());
    // The blocker and the panes are checked with no frame in between, so they have to follow
    // inside the flag's notification.
    flags->blocked.SetValue(true);
    EXPECT_TRUE(screen.gameBlockerObj->activeSelf());
    flags->blocked.SetValue(false);
    EXPECT_FALSE(screen.gameBlockerObj->activeSelf());

    // Gems go first and alone, which shows that each pane follows its own flag and not a common
    // one.
    flags->gems.SetValue(false);
    EXPECT_FALSE(screen.gemsPane->gameObject().activeSelf());
    EXPECT_TRUE(screen.coinsPane->gameObject().activeSelf());
    flags->coins.SetValue(false);
    EXPECT_FALSE(screen.coinsPane->gameObject().activeSelf());

    // The front element of the group stands for the whole slide. It must be a pivot mover, so a
    // template with another kind of element at the front stops the test at the assert below.
    auto* top = dynamic_cast<View::Components::OffScreen::MoveOffScreenByPivot*>(
        screen.offScreenGroup->elements.front().Get());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->shown());
    flags->visible.SetValue(false);
    // The slide gets half a second before it is checked, unlike the blocker and the panes above.
    pump.Advance(0.5f);
    EXPECT_FALSE(top->shown());
    flags->visible.SetValue(true);
    pump.Advance(0.5f);
    EXPECT_TRUE(top->shown());
}

TEST_F(HotelViewScreenTest, TheBankOpensFromTheGemsPaneOnlyWhereTheBuildTakesPayments) {
    int banks = 0;
    HudHooks hooks;
    hooks.openBankPopup = [&] {
        ++banks;
        return true;
    };
    HudHooks::Install(hooks);
    HotelViewScreen& screen = Open();
    screen.gemsPane->onClick.Invoke();
    EXPECT_EQ(banks, 1);
    // This flag is static and outlives the test, so it is put back right after the tap, before any
    // check. The screen is already open when it changes, so it has to be read at the tap.
    Core::Managers::Platform::hasPayments = false;
    screen.gemsPane->onClick.Invoke();
    Core::Managers::Platform::hasPayments = true;
    EXPECT_EQ(banks, 1);
}

TEST_F(HotelViewScreenTest, TheAdReelButtonCountsDownTheReelsTwelveHoursEvenAfterBeingHiddenAWhile) {
    int64_t nowMs = 1'700'000'000'000;
    // The clock reads nowMs by reference: adding to nowMs moves the wall time, while pump.Advance
    // runs the frames that let the button notice it.
    Platform::Clock::SetUtcNow([&] { return nowMs; });
    Core::Utils::ServerTime::SetTime(nowMs);
    routines->visible[SideButton::advReel] = true;
    HotelViewScreen& screen = Open();
    auto& button = *screen.advReelIconBtn->mainBtn.Get();
    EXPECT_EQ(button.text(), "");  // never activated: the template's text stays

    // Activated 3,600,000 ms ago, which is one hour, so 11 of the 12 hours are left.
    player->advReel.lastActivation = Core::Utils::DateTimeOffset{nowMs - 3'600'000, 0};
    pump.Advance(1.05f);
    using Core::Utils::TimeFormatUtils;
    EXPECT_EQ(button.text(), TimeFormatUtils::GetTimerTextShort(std::chrono::hours(11)));
    // One more minute of wall time leaves 11 * 60 - 1 = 659 minutes.
    nowMs += 60'000;
    pump.Advance(1.05f);
    EXPECT_EQ(button.text(), TimeFormatUtils::GetTimerTextShort(std::chrono::minutes(11 * 60 - 1)));

    routines->visible[SideButton::advReel] = false;
    pump.Advance(2.0f);
    EXPECT_FALSE(screen.advReelIconBtn->gameObject().activeSelf());
    // One hour, one minute and these 11 hours make 12 h 1 min since the activation, a minute past
    // the end. The time passes while the button is hidden, so it must work out its text afresh
    // when shown and not keep the last countdown.
    nowMs += 11LL * 3'600'000;  // past the reel's end
    routines->visible[SideButton::advReel] = true;
    pump.Advance(1.05f);
    EXPECT_TRUE(screen.advReelIconBtn->gameObject().activeSelf());
    EXPECT_EQ(button.text(), "");  // the reel has closed
    // The clock's function refers to a local of this test, so it is removed before the test
    // returns.
    Platform::Clock::SetUtcNow(nullptr);
}

// BuildLabel is static and works on text alone, so this needs no fixture, scene or player.
TEST(HotelViewBuildLabelTest, TheLabelNamesTheBranchAndTheBuildOrIsHidden) {
    struct Case {
        const char* json;
        std::optional<std::string> label;
    };
    // The build number may be a JSON number or a string; 412 and "77" both come out as plain
    // digits. Both keys are required, and text that is not JSON, or is JSON but not an object,
    // gives no label instead of an error.
    const std::vector<Case> cases = {
        {R"({"branchName": "main", "buildNum": 412})", "Build: main #412"},
        {R"({"branchName": "release/2.1", "buildNum": "77"})", "Build: release/2.1 #77"},
        {R"({"branchName": "main"})", std::nullopt},
        {R"({"buildNum": 3})", std::nullopt},
        {"not json", std::nullopt},
        {"[1, 2]", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HotelViewScreen::BuildLabel(c.json), c.label) << c.json;
}

}  // namespace

// The lessons' black veil: faded in, it is drawn over the whole hud, last of the screen,
// black at the alpha it was given; faded out, it draws no more.
TEST_F(HotelViewScreenTest, TheBlackVeilDimsTheWholeHudAtItsAlphaUntilItFadesOut) {
    HotelViewScreen& screen = Open();
    pump.Advance(0.2f);
    // Returns an iterator into the list it is given, so that list has to outlive the result.
    const auto veilAt = [](const std::vector<Platform::DrawItem>& items) {
        return std::find_if(items.begin(), items.end(), [](const Platform::DrawItem& item) {
            return item.path.str().find("BlackVeil") != std::string::npos;
        });
    };
    const auto veilDrawn = [&] {
        const std::vector<Platform::DrawItem> now = Platform::RenderPhase::Collect();
        return veilAt(now) != now.end();
    };
    EXPECT_FALSE(veilDrawn());

    // The alpha comes first, then the fade's length in seconds; the 1.2 s pumped next outlast the
    // 1 s fade.
    screen.ShowBlackVeil(0.7f, 1.0f);
    pump.Advance(1.2f);
    Platform::Canvas::ForceUpdateCanvases();
    const std::vector<Platform::DrawItem> items = Platform::RenderPhase::Collect();
    const auto veil = veilAt(items);
    ASSERT_NE(veil, items.end()) << "the veil draws nothing";
    EXPECT_NEAR(veil->color.a, 0.7f, 1e-3f);
    EXPECT_EQ(veil->color.r + veil->color.g + veil->color.b, 0.0f);
    // It covers the view and nothing of the hud is drawn over it.
    const Platform::Rect view = Platform::RenderPhase::MainView().world;
    // The four drawn corners are reduced to an upright rectangle so that its edges can be compared
    // with the view's. One unit of slack on each side allows for rounding.
    const Platform::Rect covered = Platform::BoundsOfCorners(
        {Platform::Vector3{veil->corners[0].x, veil->corners[0].y, 0}, {veil->corners[1].x, veil->corners[1].y, 0},
         {veil->corners[2].x, veil->corners[2].y, 0}, {veil->corners[3].x, veil->corners[3].y, 0}});
    EXPECT_LE(covered.xMin(), view.xMin() + 1);
    EXPECT_GE(covered.xMax(), view.xMax() - 1);
    EXPECT_LE(covered.yMin(), view.yMin() + 1);
    EXPECT_GE(covered.yMax(), view.yMax() - 1);
    // The items are taken in drawing order, so whatever follows the veil is painted over it.
    // Nothing from the screen's SafeArea may be among them.
    for (auto after = veil + 1; after != items.end(); ++after) {
        EXPECT_EQ(after->path.str().find("HotelViewScreen/SafeArea"), std::string::npos) << after->path.str();
    }

    screen.HideBlackVeil(1.5f);
    // Again a little longer than the fade, 1.7 s against 1.5 s, after which the veil must be gone
    // from the draw list and not merely clear.
    pump.Advance(1.7f);
    EXPECT_FALSE(veilDrawn());
}
