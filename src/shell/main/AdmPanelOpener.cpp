#include "shell/main/AdmPanelOpener.h"

#include <memory>

#include "admin/AdmPopup.h"
#include "common/App.h"
#include "common/Main.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "platform/input/KeyPresses.h"
#include "shell/AdmModule.h"
#include "ui/framework/adm/AdmPopupMark.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/HotelViewScreen.h"

namespace Core::AppLifetime {
namespace {

using Model::GameEvents::Events::UpdateFromAdmPopupEvent;
using UpdateEvents = Model::GameEvents::GameEvents<UpdateFromAdmPopupEvent>;

bool IsAdm(const Core::App& app) { return app.adm && app.adm->isAdm(); }

std::shared_ptr<View::Adm::AdmPopup> MakePanel(Core::App& app, Core::Main& main, bool startLevelTab,
                                               std::function<void()> onClosed) {
    // The hotel view hides nothing: the work runs at once and its end changes nothing.
    auto panel = std::make_shared<View::Adm::AdmPopup>(
        app, main, [](std::function<void(std::function<void()>)> work) { work([] {}); });
    if (startLevelTab) panel->SwitchToStartLevelTab();
    Core::Main* held = &main;
    const auto handler = UpdateEvents::Add([held](const UpdateFromAdmPopupEvent& event) {
        if (auto* view = held->hotelViewScreen()) view->UpdateFromAdm(event.runRoutines);
    });
    Core::UI::SubscribeOnce(panel->onFinish(), [handler, onClosed = std::move(onClosed)] {
        UpdateEvents::Remove(handler);
        if (onClosed) onClosed();
    });
    return panel;
}

}  // namespace

void OpenAdmPanel(Core::App& app, bool startLevelTab, std::function<void()> onClosed) {
    auto* main = app.main();
    if (!main || !IsAdm(app) || View::Adm::AdmPopup::current()) {
        if (onClosed) onClosed();
        return;
    }
    main->taskManager().Enqueue(MakePanel(app, *main, startLevelTab, std::move(onClosed)));
}

Platform::Subscription ListenForAdmPanelKey(Core::App& app) {
    Core::App* held = &app;
    return Platform::KeyPresses::Listen([held](const std::string& key) {
        if (key != admPanelKey || !IsAdm(*held) || View::Adm::AdmPopup::current()) return;
        auto* main = held->main();
        if (!main) return;
        if (!main->game()) {
            if (auto* view = main->hotelViewScreen()) view->OpenAdmPopup(false);
            return;
        }
        // Over a running level the level's own tasks hold the queue: the panel starts
        // at once, and the developer panes hide while it runs.
        auto mark = std::make_shared<View::Adm::AdmPopupMark>();
        auto panel = MakePanel(*held, *main, false, [mark]() mutable { mark.reset(); });
        panel->StartTask();
    });
}

}  // namespace Core::AppLifetime
