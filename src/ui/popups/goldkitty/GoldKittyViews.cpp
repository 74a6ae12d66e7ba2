/*
 * Turns the controller's requests into objects on screen. The app, main and hotel view are looked
 * up afresh through the proxy on each call, as any of them may be absent. PlayIconAction goes
 * through IconBtn, which makes the button on demand, while ShowPopup creates a popup and queues
 * it. If something is missing, both return a completed task, so a caller that awaits it goes
 * straight on.
 */
#include "ui/popups/goldkitty/GoldKittyViews.h"

#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UITemplates.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/popups/goldkitty/GoldKittyBankPopup.h"
#include "ui/popups/goldkitty/GoldKittyIconBtn.h"
#include "ui/screens/HotelViewScreen.h"

namespace View::Popups::GoldKitty {

// Only a weak pointer to the controller is kept: the controller is handed these views, and owning
// each other would keep both alive.
GameGoldKittyViews::GameGoldKittyViews(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                       std::shared_ptr<Core::AppModule::Happenings::GoldKitty::GoldKittyCtl> ctl)
    : appProxy(std::move(appProxy)), ctl(std::move(ctl)) {}

bool GameGoldKittyViews::hotelViewExists() const {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    Core::Main* main = app ? app->main() : nullptr;
    return main && main->hotelViewScreen();
}

GoldKittyIconBtn* GameGoldKittyViews::IconBtn() const {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    Core::Main* main = app ? app->main() : nullptr;
    View::Screen::HotelViewScreen* view = main ? main->hotelViewScreen() : nullptr;
    Platform::GameObject* slot = view ? view->goldKittyIconBtn.Get() : nullptr;
    if (!slot) return nullptr;
    // The hotel view keeps the button's place; the button itself comes from its own
    // template, the first time it is wanted.
    GoldKittyIconBtn* icon = slot->GetComponentInChildren<GoldKittyIconBtn>(true);
    // The lookup also covers inactive children, so a hidden button is reused and not made twice.
    if (!icon) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(GoldKittyIconBtn::templatePath, &slot->transform());
        made.SetActive(true);
        icon = made.GetComponent<GoldKittyIconBtn>();
    }
    auto controller = ctl.lock();
    if (icon && controller) icon->Init(*app, *controller);
    // A button whose controller has gone is not handed out, even if it still exists in the slot.
    return icon && controller ? icon : nullptr;
}

Platform::Task<void> GameGoldKittyViews::PlayIconAction() {
    GoldKittyIconBtn* icon = IconBtn();
    if (!icon) return Platform::CompletedTask();
    return icon->MaybePlayAction();
}

Platform::Task<void> GameGoldKittyViews::ShowPopup(bool automatic) {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    Core::Main* main = app ? app->main() : nullptr;
    auto controller = ctl.lock();
    if (!main || !controller) return Platform::CompletedTask();
    using Core::Managers::Analytics::ButtonId;
    if (app->stats) app->stats->OnClick(automatic ? ButtonId::goldKittyAutoOpen : ButtonId::goldKittyUserOpen, std::nullopt, 1);
    auto& popup = GoldKittyBankPopup::Create();
    popup.Init(*app, *controller);
    Core::UI::UITaskPtr task = popup.task();
    // Taken before the popup is queued, so that its end cannot be missed.
    Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    main->taskManager().Enqueue(task);
    return ended;
}

}  // namespace View::Popups::GoldKitty
