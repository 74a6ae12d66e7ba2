// The routines' screens of the game: the next-hotel screen from its template hands its
// claim and its end to the routine once each, rate-us rates through the command, a
// screen given by its folder's factory is the one shown, and a screen the game does not
// draw yet is answered at once so the chain never waits on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/Singletons.h"
#include "foundation/texts/NLS.h"
#include "platform/UiFixture.h"
#include "platform/camera/Screen.h"
#include "platform/device/StoreReview.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UITemplates.h"
#include "progress/commands/CommandsModule.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "shell/routines/TemplateRoutineScreens.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "services/analytics/StatsModule.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "ui/framework/buttons/BtnText.h"

namespace {

using Core::AppModule::Routines::GiftScreenRequest;
using Core::AppModule::Routines::NextHotelScreenRequest;
using Core::AppModule::Routines::RoutineScreenFactories;
using Core::AppModule::Routines::TemplateRoutineScreens;
using Model::Players::PlayerItemId;

// Puts an app together by hand, with only the parts these screens use, and runs the screens' tasks
// through a real UI queue. Tests then find the shown screen in the scene and press its buttons.
class TemplateRoutineScreensTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        using Model::GameData::TableSource;
        // The reader has to point at the content directory before the tables are initialised on
        // the next line.
        TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
        Model::GameData::DesignTables::Init();
        Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
        View::Screen::RegisterScreenComponents();
        View::Popups::RegisterSystemPopups();
        Platform::Screen::SetSize(1280, 720);
        app = std::make_shared<Core::App>();
        // The proxy is given a raw pointer; the fixture's `app` is what holds the App until
        // TearDown resets it.
        appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get());
        player = std::make_shared<Model::Players::Player>("p");
        app->playerProxy->SetPlayer(player);
        // The shortcuts are given the same player proxy that has just received the player, so a
        // change made through either one concerns this player.
        app->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app->playerProxy);
        app->flyHub = std::make_shared<Core::AppModule::FlyHub>();
        app->commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
        // The review launches are counted in one shared object, so the count is reset here for a
        // test to expect exactly one launch.
        Platform::Device::StoreReviewStandIn::Shared().Reset();
    }
    // State shared between tests is cleared first, then the app is dropped, and the base fixture
    // closes last, in the reverse of SetUp where the base came first.
    void TearDown() override {
        Core::Utils::Singletons::Reset();
        Platform::FrameLoop::Reset();
        Platform::UITemplates::Unload();
        app.reset();
        UiTest::TearDown();
    }

    // Three frames let the task start and its screen appear; Run does not wait for the task to
    // end. A test that expects the end advances the time itself and then checks that the queue has
    // no active task.
    void Run(Core::UI::UITaskPtr task) {
        queue.Enqueue(std::move(task));
        pump.Frames(3);
    }

    Core::UI::UITaskManagerImpl queue;
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> appProxy;
    std::shared_ptr<Model::Players::Player> player;
};

TEST_F(TemplateRoutineScreensTest, TheNextHotelScreenClaimsOnceAndFinishesWhenItHasClosed) {
    TemplateRoutineScreens screens(appProxy, {});
    int claims = 0, finishes = 0;
    NextHotelScreenRequest request;
    request.hotelCompletedReward = {{PlayerItemId::gem, 25}, {PlayerItemId::coin2, 500}};
    request.curHotelId = 1;
    request.onClaim = [&] { ++claims; };
    request.onFinish = [&] { ++finishes; };
    // The callbacks hold references to the test's counters, so the task must end inside the test;
    // the check for an empty queue below confirms that it did.
    Run(screens.CreateNextHotelScreen(std::move(request)));

    auto* screen = Platform::SceneManager::FindObjectOfType<View::Screen::NextHotel::NextHotelScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rewards().size(), 2u);
    // Time alone must not close the screen: without a press, the finish count stays at 0.
    pump.Advance(1);
    EXPECT_EQ(finishes, 0) << "the move waits for the player";
    screen->goBtn->Press();
    // The second press comes before any time has passed, while the screen is still closing. It
    // must add neither a claim nor a finish, so both counts end at 1.
    screen->goBtn->Press();
    pump.Advance(2);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(queue.GetActive(), nullptr);
    // A screen made from its template leaves no entry here; the journal lists only the requests
    // answered without a screen.
    EXPECT_TRUE(screens.unshownJournal().empty());
}

// The rate-us events as the analytics hears them.
struct RateUsStats final : Core::Managers::Analytics::StatsModule {
    std::vector<std::string> events;
    // Rewards are ignored so that the event list holds nothing but the rate-us calls, in the order
    // they came.
    void OnReward(const std::vector<Model::Rewards::Reward>&, Core::Commands::Main::RewardType, std::optional<int32_t>,
                  const std::optional<std::string>&) override {}
    void OnRateUsShow() override { events.push_back("rateUsShow"); }
    void OnRateUsRate() override { events.push_back("rateUsRate"); }
};

TEST_F(TemplateRoutineScreensTest, RateUsRatesThroughTheCommandAndAsksTheStoreOnceClosed) {
    auto stats = std::make_shared<RateUsStats>();
    // The stats are set before the popup is created, so that its show event is caught.
    app->stats = stats;
    TemplateRoutineScreens screens(appProxy, {});
    Run(screens.CreateRateUsPopup());
    EXPECT_EQ(stats->events, std::vector<std::string>{"rateUsShow"});
    auto* popup = Platform::SceneManager::FindObjectOfType<View::Popups::RateUsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->rateBtn->Press();
    pump.Advance(2);
    // The press has to reach the player's record as well as the analytics and the store.
    EXPECT_TRUE(player->rateUs.rated);
    EXPECT_EQ(stats->events, (std::vector<std::string>{"rateUsShow", "rateUsRate"}));
    EXPECT_EQ(Platform::Device::StoreReviewStandIn::Shared().launches, 1);
    EXPECT_EQ(queue.GetActive(), nullptr);
}

TEST_F(TemplateRoutineScreensTest, AFolderFactoryIsShownAndAScreenNotDrawnYetIsAnsweredAtOnce) {
    int shownByFactory = 0, claims = 0;
    RoutineScreenFactories factories;
    // A factory receives the app and returns the task to queue. A plain action is enough here, as
    // the test only counts that the task ran.
    factories.upgradesPopup = [&](Core::App&) {
        return Core::UI::SimpleUITask::FromAction([&] { ++shownByFactory; });
    };
    TemplateRoutineScreens screens(appProxy, std::move(factories));
    Run(screens.CreateUpgradesPopup());
    EXPECT_EQ(shownByFactory, 1);

    // No factory is given for the gift, so its claim is answered without any press. The routine
    // still gets its callback once, and the journal keeps the request as "gift blue".
    GiftScreenRequest gift;
    gift.rewards = {{PlayerItemId::gem, 5}};
    gift.onClaimed = [&] { ++claims; };
    Run(screens.CreateGiftScreen(std::move(gift)));
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(screens.unshownJournal(), std::vector<std::string>{"gift blue"});
    EXPECT_EQ(queue.GetActive(), nullptr);
}

}  // namespace
