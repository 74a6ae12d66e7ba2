/*
 * Builds the set of callbacks through which the marathon controller reaches the screen. The
 * callbacks that need the app or the controller look them up when called and end at once if either
 * is gone, so they may be called late. Popups are created, filled and then queued, and the
 * returned task ends with the popup's chain. The open main popup is remembered in state shared by
 * the callbacks, which is how a later gift finds it.
 */
#include "ui/popups/marathon/GameMarathonViews.h"

#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "foundation/engine/Interacts.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/popups/marathon/MarathonIconBtn.h"
#include "ui/popups/marathon/MarathonLeagueChangePopup.h"
#include "ui/popups/marathon/MarathonMainPopup.h"
#include "ui/popups/marathon/MarathonQualificationPopup.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/gift/GiftScreenTask.h"
#include "ui/screens/hotelview/StartLevelPane.h"

namespace View::Popups::Marathon {
namespace {

namespace MarathonCore = Core::AppModule::Happenings::Marathon;
using Core::AppLifetime::AppProxy;

// Null at the first missing link, from the proxy down to the screen.
View::Screen::HotelViewScreen* HotelView(const std::shared_ptr<AppProxy>& proxy) {
    Core::App* app = proxy ? proxy->app() : nullptr;
    Core::Main* main = app ? app->main() : nullptr;
    return main ? main->hotelViewScreen() : nullptr;
}

// The popup's task queued; ends with its chain.
Platform::Task<void> Queue(Core::App& app, const Core::UI::UITaskPtr& task) {
    // With no main controller or no task the result is already complete, so a caller that awaits
    // it goes straight on.
    Core::Main* main = app.main();
    if (!main || !task) return Platform::CompletedTask();
    // Taken before Enqueue, so that a task which ends while being enqueued is not missed.
    Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    main->taskManager().Enqueue(task);
    return ended;
}

// One instance serves the callbacks of one MakeGameMarathonViews call. The controller is held
// weakly because these views are handed to it: a strong pointer would let it keep itself alive
// through them. OpenPopup sets mainPopup and ShowGift reads it.
struct Shared {
    std::shared_ptr<AppProxy> proxy;
    std::weak_ptr<MarathonCore::MarathonCtlImpl> ctl;
    Platform::Ref<MarathonMainPopup> mainPopup;
};

// The result is the pressed flag for the two qualification popups and false for the others, as it
// is when the app, the controller or its target is missing. The parameters are taken by value
// because the coroutine outlives the call.
Platform::Task<bool> OpenPopup(std::shared_ptr<Shared> shared, MarathonCore::PopupChoice choice) {
    Core::App* app = shared->proxy->app();
    // This strong pointer stays in the coroutine's frame, so the controller lives at least until
    // the popup's chain has ended.
    auto ctl = shared->ctl.lock();
    if (!app || !ctl || !ctl->maybeTarget()) co_return false;
    const auto target = *ctl->maybeTarget();
    switch (choice.popup) {
        case MarathonCore::MarathonPopup::qualification: {
            auto& popup = MarathonQualificationPopup::Create(target);
            // The flag is read after the popup's chain has ended, when the popup may be gone, so
            // it lives in a shared bool and not in the popup.
            auto pressed = std::make_shared<bool>(false);
            popup.pressedFlag = pressed;
            popup.Init(*app, *ctl, choice.isTutorial, choice.isAutoOpen);
            auto task = popup.task();
            co_await Queue(*app, task);
            co_return *pressed;
        }
        case MarathonCore::MarathonPopup::qualificationDone: {
            auto& popup = MarathonQualificationDonePopup::Create(target);
            auto pressed = std::make_shared<bool>(false);
            popup.pressedFlag = pressed;
            popup.Init(*app);
            auto task = popup.task();
            co_await Queue(*app, task);
            co_return *pressed;
        }
        case MarathonCore::MarathonPopup::main: {
            auto& popup = MarathonMainPopup::Create(target);
            popup.Init(*app, *ctl);
            // The controller's view and the shared Ref are both set before queueing, so a gift
            // that arrives while the popup is up can find it.
            ctl->SetMainPopup(popup.view());
            shared->mainPopup = Platform::Ref<MarathonMainPopup>(&popup);
            auto task = popup.task();
            co_await Queue(*app, task);
            co_return false;
        }
        case MarathonCore::MarathonPopup::settingsProfile: {
            auto& popup = View::Popups::Settings::SettingsPopup::Create();
            popup.Init(*app, true);
            auto task = popup.task();
            co_await Queue(*app, task);
            co_return false;
        }
    }
    // Reached only by a value that none of the cases names, as each case returns by itself.
    co_return false;
}

Platform::Task<void> ShowGift(std::shared_ptr<Shared> shared, MarathonCore::MarathonGift gift) {
    Core::App* app = shared->proxy->app();
    if (!app) co_return;
    View::Screen::Gift::GiftScreenOptions options;
    options.rewards = gift.rewards;
    // The two skin enums are matched by number, so their values must be kept in step.
    options.skin = static_cast<View::Screen::Gift::GiftSkin>(static_cast<int>(gift.skin));
    options.titleText = Core::Nls::NLS::GetText(gift.titleKey);
    options.mainText = Core::Nls::NLS::GetText(gift.textKey);
    options.onClaim = std::move(gift.onClaim);
    // The box flies from the button only if the controller, the button and its gift box are all
    // there; otherwise boxFlyFrom keeps its default.
    if (gift.fromIconGiftBox)
        if (auto ctl = shared->ctl.lock())
            if (auto* icon = MarathonIcon(*app, *ctl); icon && icon->progressGiftBox.Get())
                options.boxFlyFrom = &icon->progressGiftBox.Get()->transform();
    options.onShown = [] { Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::global); };
    Core::UI::UITaskPtr task = View::Screen::Gift::CreateGiftScreenTask(*app, std::move(options));
    // Over the open main popup, which waits hidden until the gift is claimed.
    if (auto* popup = shared->mainPopup.Get(); popup && !popup->IsFinishingOrFinished()) {
        // The gift goes in through the popup and not through the queue. Its end is taken before
        // GoIn, as Queue does before Enqueue. A main popup already finishing is passed over, and
        // the gift is queued below.
        Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
        popup->GoIn(task);
        co_await ended;
        co_return;
    }
    co_await Queue(*app, task);
}

}  // namespace

MarathonIconBtn* MarathonIcon(Core::App& app, MarathonCore::MarathonCtl& ctl) {
    Core::Main* main = app.main();
    View::Screen::HotelViewScreen* view = main ? main->hotelViewScreen() : nullptr;
    Platform::GameObject* slot = view ? view->marathonIconBtnPack.Get() : nullptr;
    if (!slot) return nullptr;
    // The search includes inactive objects, so a hidden button is found again and no second one is
    // made.
    MarathonIconBtn* icon = slot->GetComponentInChildren<MarathonIconBtn>(true);
    if (!icon) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(MarathonIconBtn::templatePath, &slot->transform());
        made.SetActive(true);
        icon = made.GetComponent<MarathonIconBtn>();
    }
    // Runs on every call, for a button found as well as for one just made, so Init must bear being
    // repeated.
    if (icon) icon->Init(app, ctl);
    return icon;
}

void UpdateMarathonIconPack(Core::App& app, MarathonCore::MarathonCtl& ctl) {
    Core::Main* main = app.main();
    View::Screen::HotelViewScreen* view = main ? main->hotelViewScreen() : nullptr;
    if (!view) return;
    if (auto* slot = view->marathonIconBtnPack.Get()) slot->SetActive(ctl.isIconBtnVisible());
    // The button is brought up to date even when its place has just been hidden.
    if (auto* icon = MarathonIcon(app, ctl)) icon->UpdateState();
    if (auto* pane = view->startLevelPane.Get()) pane->UpdateMarathonBadge();
}

// The proxy must not be null, as most of the callbacks use it unchecked; the app behind it may be.
MarathonCore::MarathonViews MakeGameMarathonViews(std::shared_ptr<AppProxy> proxy, std::weak_ptr<MarathonCore::MarathonCtlImpl> ctl) {
    auto shared = std::make_shared<Shared>(Shared{proxy, ctl, {}});
    MarathonCore::MarathonViews views;
    views.hasHotelViewScreen = [proxy] { return HotelView(proxy) != nullptr; };
    views.updateIcons = [shared] {
        Core::App* app = shared->proxy->app();
        auto controller = shared->ctl.lock();
        if (app && controller) UpdateMarathonIconPack(*app, *controller);
    };
    views.playIconProgressAnim = [shared]() -> Platform::Task<void> {
        Core::App* app = shared->proxy->app();
        auto controller = shared->ctl.lock();
        if (!app || !controller) return Platform::CompletedTask();
        auto* icon = MarathonIcon(*app, *controller);
        // A missing button counts as an animation already finished, so the caller's sequence is
        // not held up.
        return icon ? icon->PlayProgressAnim() : Platform::CompletedTask();
    };
    views.hideIconGiftBox = [shared] {
        Core::App* app = shared->proxy->app();
        auto controller = shared->ctl.lock();
        if (!app || !controller) return;
        if (auto* icon = MarathonIcon(*app, *controller)) icon->HideGiftBox();
    };
    views.showHotelTooltip = [](Platform::Transform* anchor, int32_t hotelId) {
        if (!anchor) return;
        const std::string hotel = Core::Nls::NLS::GetText(::TextIdFn::HotelName(hotelId).key);
        std::string text = Core::Nls::NLS::GetText("Tooltops.eventActiveInHotel$1");
        // The hotel's own translated name takes the place of {1} in the translated sentence.
        Core::Nls::ReplaceAll(text, "{1}", hotel);
        View::Components::Tooltips::SimpleTextTooltip::ShowIfNotShownAndHideAt(*anchor, std::move(text), 2.0f,
                                                                               "Components/Tooltips/FixedRightUpTippedTooltip");
    };
    views.openPopup = [shared](MarathonCore::PopupChoice choice) { return OpenPopup(shared, choice); };
    // The gift is moved into the coroutine's own parameter, so its rewards and claim callback
    // outlast this call.
    views.showGift = [shared](MarathonCore::MarathonGift gift) { return ShowGift(shared, std::move(gift)); };
    // Needs the app but not the controller, so it still opens when the controller is gone.
    views.openLeagueChangePopup = [shared](int32_t leagueNum, MarathonCore::LeagueChangeType type) -> Platform::Task<void> {
        Core::App* app = shared->proxy->app();
        if (!app) return Platform::CompletedTask();
        auto& popup = MarathonLeagueChangePopup::Create();
        popup.Init(leagueNum, type);
        return Queue(*app, popup.task());
    };
    views.enableInput = [] { Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::appRoutines); };
    return views;
}

}  // namespace View::Popups::Marathon
