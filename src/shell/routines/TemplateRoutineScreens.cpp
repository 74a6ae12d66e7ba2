/*
 * Makes the screens and popups that the routine chain waits for. A screen with a factory goes to
 * that factory while an app is available and otherwise to the headless fallback, which gets the
 * same arguments; the next-hotel screen and the rate-us popup are built here from their own
 * templates. The chapter and level animations run on panes of the hotel view and finish at once
 * when the view or pane is absent. The app is looked up through the proxy at each call, since it
 * may be there at one call and not at the next.
 */
#include "shell/routines/TemplateRoutineScreens.h"

#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "platform/device/StoreReview.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SettingsCommands.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/BlackScreens.h"
#include "services/analytics/StatsModule.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "ui/screens/hotelview/ChapterProgressPane.h"
#include "ui/screens/hotelview/StartLevelPane.h"

namespace Core::AppModule::Routines {

namespace {

// Null when there is no app, no main controller or no hotel view; the three animation methods test
// for it.
View::Screen::HotelViewScreen* HotelView(Core::App* app) {
    Core::Main* main = app ? app->main() : nullptr;
    return main ? main->hotelViewScreen() : nullptr;
}

// The store's review flow, asked for once the rate-us popup has closed.
void RequestStoreReview() {
    auto review = Platform::Device::CreateStoreReview();
    // The callback holds its own reference to review, so the object outlives this function until
    // the answer arrives; the flow is launched only when the request gave no error.
    review->RequestReviewFlow([review](Platform::Device::ReviewError error, const Platform::Device::ReviewInfo& info) {
        if (error == Platform::Device::ReviewError::noError) review->LaunchReviewFlow(info, [](Platform::Device::ReviewError) {});
    });
}

}  // namespace

// The parameter hides the member of the same name in the initialisers. Members are set up in
// declaration order, so appProxy is copied first and moved from only in the last one, the
// fallback.
TemplateRoutineScreens::TemplateRoutineScreens(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                               RoutineScreenFactories factories)
    : appProxy(appProxy), factories(std::move(factories)), fallback(std::move(appProxy)) {}

Core::App* TemplateRoutineScreens::app() const { return appProxy ? appProxy->app() : nullptr; }

Core::UI::UITaskPtr TemplateRoutineScreens::CreateGiftScreen(GiftScreenRequest request) {
    // The request is moved in one branch only, so the fallback below still receives it whole when
    // the factory or the app is missing.
    if (factories.giftScreen && app()) return factories.giftScreen(*app(), std::move(request));
    return fallback.CreateGiftScreen(std::move(request));
}

Core::UI::UITaskPtr TemplateRoutineScreens::CreateNextHotelScreen(NextHotelScreenRequest request) {
    Core::App* current = app();
    if (!current) return fallback.CreateNextHotelScreen(std::move(request));
    using View::Screen::NextHotel::NextHotelScreen;
    auto& screen = Core::UI::Templates::Create<NextHotelScreen>();
    screen.Init(*current, request.hotelCompletedReward, request.curHotelId, request.isAvailableNextRegion);
    // The claim handler hangs on the screen and the finish handler on its task, each for a single
    // call; an empty function is not subscribed at all.
    if (request.onClaim) Core::UI::SubscribeOnce(screen.onClaim, request.onClaim);
    Core::UI::UITaskPtr task = screen.task();
    if (request.onFinish) Core::UI::SubscribeOnce(task->onFinish(), request.onFinish);
    return task;
}

Core::UI::UITaskPtr TemplateRoutineScreens::CreateUpgradesPopup() {
    if (factories.upgradesPopup && app()) return factories.upgradesPopup(*app());
    return fallback.CreateUpgradesPopup();
}

Core::UI::UITaskPtr TemplateRoutineScreens::CreateUpgradeReadyPopup(std::vector<Model::GameData::Upgrade> delivered) {
    if (factories.upgradeReadyPopup && app()) return factories.upgradeReadyPopup(*app(), std::move(delivered));
    return fallback.CreateUpgradeReadyPopup(std::move(delivered));
}

Core::UI::UITaskPtr TemplateRoutineScreens::CreateDailyBonusPopup(
    std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collect, int32_t dayNum, bool lastFailed) {
    if (factories.dailyBonusPopup && app()) return factories.dailyBonusPopup(*app(), std::move(collect), dayNum, lastFailed);
    return fallback.CreateDailyBonusPopup(std::move(collect), dayNum, lastFailed);
}

Core::UI::UITaskPtr TemplateRoutineScreens::CreateRateUsPopup() {
    auto& popup = View::Popups::RateUsPopup::Create();
    popup.Init(
        [proxy = appProxy] {
            // The app is looked up again when the callback runs, as it may have gone while the
            // popup stood open. The statistic comes before the check for commands, so it is
            // recorded even without them.
            Core::App* current = proxy ? proxy->app() : nullptr;
            if (!current) return;
            if (current->stats) current->stats->OnRateUsRate();
            if (!current->commands) return;
            Core::Commands::Main::RateUsCommand rate;
            current->commands->CheckAndExecute(rate);
        },
        RequestStoreReview,
        [proxy = appProxy] {
            Core::App* current = proxy ? proxy->app() : nullptr;
            if (current && current->stats) current->stats->OnRateUsShow();
        });
    return popup.task();
}

Core::UI::UITaskPtr TemplateRoutineScreens::CreateAchievementNotification(Model::AchievementsModel::AchievementId id,
                                                                          int32_t stage, float displaySeconds) {
    if (factories.achievementNotification && app())
        return factories.achievementNotification(*app(), id, stage, displaySeconds);
    return fallback.CreateAchievementNotification(id, stage, displaySeconds);
}

Platform::Task<void> TemplateRoutineScreens::PlayChapterStep() {
    auto* view = HotelView(app());
    // Ending here lets a waiting routine go on instead of stopping on a view that does not exist.
    if (!view || !view->chapterProgressPane) co_return;
    co_await view->chapterProgressPane->PlayNextLevelAnimation();
}

Platform::Task<void> TemplateRoutineScreens::PlayChapterPostStep() {
    auto* view = HotelView(app());
    if (!view || !view->chapterProgressPane) co_return;
    co_await view->chapterProgressPane->PlayNextLevelPostAnimation();
}

Platform::Task<void> TemplateRoutineScreens::PlayStartLevelNumber() {
    auto* view = HotelView(app());
    if (!view || !view->startLevelPane) co_return;
    co_await view->startLevelPane->PlayNextLevelAnim();
}

void TemplateRoutineScreens::ShowFadingCover() { View::Popups::FadingBlackScreen::Show(); }
void TemplateRoutineScreens::HideFadingCover() { View::Popups::FadingBlackScreen::Hide(); }

}  // namespace Core::AppModule::Routines
