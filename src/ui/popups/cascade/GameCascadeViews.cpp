/*
 * Builds the set of callbacks through which the cascade controller reaches the screen. The
 * callbacks that need the app look it up through the proxy at the moment they run, and the two
 * popup factories lock a weak controller pointer, so a callback that outlives either one does
 * nothing or returns null. The create callbacks hand back a task without showing it; showing is a
 * second step, through enqueue to queue it and go on, or through open to queue it and wait for its
 * end. The progress bar is made on first request and found again under its slot afterwards.
 */
#include "ui/popups/cascade/GameCascadeViews.h"

#include <string>
#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppRoutines.h"
#include "common/Main.h"
#include "events/cascade/CascadeCtl.h"
#include "foundation/engine/Interacts.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/popups/cascade/CascadeMainPopup.h"
#include "ui/popups/cascade/CascadeProgressBar.h"
#include "ui/popups/cascade/CascadeStartPopup.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/gift/GiftScreenTask.h"

namespace View::Popups::Cascade {
namespace {

using Core::AppModule::Happenings::Cascade::CascadeCtl;
using Core::AppModule::Happenings::Cascade::CascadeViews;
using TaskPtr = Core::UI::UITaskPtr;

constexpr float hotelTooltipSeconds = 2;
constexpr std::string_view hotelTooltipTemplate = "Components/Tooltips/FlexibleTopTippedTooltip";

// Null for an empty proxy as well as for one without an app, so callers need a single check.
Core::App* AppOf(const std::shared_ptr<Core::AppLifetime::AppProxy>& proxy) { return proxy ? proxy->app() : nullptr; }

}  // namespace

// The app, main controller, hotel view and slot are tried in turn, and a gap at any step gives
// null instead of creating a bar with nowhere to sit.
CascadeProgressBar* HotelViewCascadeBar(Core::App& app) {
    Core::Main* main = app.main();
    View::Screen::HotelViewScreen* view = main ? main->hotelViewScreen() : nullptr;
    Platform::GameObject* slot = view ? view->cascadeProgressBar.Get() : nullptr;
    if (!slot) return nullptr;
    // The hotel view keeps the bar's place; the bar comes from its own template.
    if (auto* bar = slot->GetComponentInChildren<CascadeProgressBar>(true)) return bar;
    Platform::GameObject& made = Platform::UITemplates::Instantiate(CascadeProgressBar::useTemplate.path, &slot->transform());
    made.SetActive(true);
    auto* bar = made.GetComponent<CascadeProgressBar>();
    // Init runs just for a newly made bar; later calls find that bar under the slot and return
    // before this point, so it is not set up twice.
    if (bar) bar->Init(app);
    return bar;
}

// The controller comes in as a weak pointer so that the views do not keep it alive.
CascadeViews MakeCascadeViews(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::weak_ptr<CascadeCtl> weak,
                              CascadePopupHost host) {
    CascadeViews views;
    views.hasHotelViewScreen = [appProxy] {
        Core::App* app = AppOf(appProxy);
        return app && app->main() && app->main()->hasHotelViewScreen();
    };
    views.progressBar = [appProxy]() -> Core::AppModule::Happenings::Cascade::CascadeProgressBarView* {
        Core::App* app = AppOf(appProxy);
        return app ? HotelViewCascadeBar(*app) : nullptr;
    };
    views.createStartPopup = [appProxy, weak, host](bool isAutoOpen) -> TaskPtr {
        Core::App* app = AppOf(appProxy);
        auto ctl = weak.lock();
        // The popup is built around the running cascade, so none is made without one. The null
        // result can go straight to enqueue or open, as both ignore an empty task.
        if (!app || !ctl || !ctl->currentCascade()) return nullptr;
        return CascadeStartPopup::Create(*ctl).Init(*app, *ctl, isAutoOpen, host).task();
    };
    views.createMainPopup = [appProxy, weak]() -> TaskPtr {
        Core::App* app = AppOf(appProxy);
        auto ctl = weak.lock();
        if (!app || !ctl || !ctl->currentCascade()) return nullptr;
        return CascadeMainPopup::Create().Init(*app, *ctl).task();
    };
    views.createGiftScreen = [appProxy](std::vector<Model::Rewards::Reward> rewards, Model::Rewards::GiftSkin skin,
                                        std::function<void()> onClaim, std::function<void()> onEnd) -> TaskPtr {
        Core::App* app = AppOf(appProxy);
        if (!app) return nullptr;
        View::Screen::Gift::GiftScreenOptions options;
        options.rewards = std::move(rewards);
        options.skin = skin;
        options.showClaimBtn = true;
        options.isCascadeRewards = true;
        options.onClaim = std::move(onClaim);
        TaskPtr task = View::Screen::Gift::CreateGiftScreenTask(*app, std::move(options));
        // onEnd is tied to the finish of the task and subscribed for one call, apart from onClaim,
        // which travels in the options. When no task is made, neither callback is run here.
        if (task && onEnd) Core::UI::SubscribeOnce(task->onFinish(), std::move(onEnd));
        return task;
    };
    views.enqueue = [appProxy](TaskPtr task) {
        Core::App* app = AppOf(appProxy);
        if (app && app->main() && task) app->main()->taskManager().Enqueue(std::move(task));
    };
    views.open = [appProxy](TaskPtr task) -> Platform::Task<void> {
        Core::App* app = AppOf(appProxy);
        // With no app, main controller or task the coroutine completes at once, so a caller
        // awaiting it is not held up.
        if (!app || !app->main() || !task) co_return;
        Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::appRoutines);
        // The wait is created before the task is queued, so it is already in place however soon
        // the queue starts or ends the task. The task is passed on by copy because both calls need
        // it.
        auto ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
        app->main()->taskManager().Enqueue(task);
        co_await ended;
    };
    // Needs no app: the hotel's name is looked up on each call and put into the message. A null
    // anchor shows nothing.
    views.showHotelTooltip = [](Platform::Transform* anchor, int32_t hotelId) {
        if (!anchor) return;
        const std::string hotel = ::TextIdFn::HotelName(hotelId).GetText();
        View::Components::Tooltips::SimpleTextTooltip::ShowIfNotShownAndHideAt(
            *anchor, Core::Nls::TextId::Tooltops_eventActiveInHotel.GetText(hotel), hotelTooltipSeconds,
            hotelTooltipTemplate);
    };
    return views;
}

}  // namespace View::Popups::Cascade
