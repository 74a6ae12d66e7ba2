/*
 * Carries the achievement book's navigation requests to the main controller and the popup opener.
 * It keeps only the shared proxy and looks the controller up through main() on each request, so it
 * holds no controller pointer that could go stale between calls.
 */
#include "ui/popups/achievements/AchievementBookNavigation.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "common/PopupOpener.h"
#include "foundation/core/log/Errors.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/upgrades/UpgradePopup.h"

namespace View::Popups::AchievementBook {

AchievementBookNavigation::AchievementBookNavigation(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy)
    : appProxy(std::move(appProxy)) {}

Core::Main& AchievementBookNavigation::main() const {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    Core::Main* controller = app ? app->main() : nullptr;
    // Raised when the proxy, the application or the controller is null. HasActiveUiTask()
    // therefore throws in that case and does not answer false.
    if (!controller) throw Core::Utils::InvalidOperationError("The achievement inspector needs the main controller");
    return *controller;
}

bool AchievementBookNavigation::HasActiveUiTask() const { return main().taskManager().GetActive() != nullptr; }

Platform::Task<void> AchievementBookNavigation::SwitchHotelForInspect(int32_t hotelId) {
    // This is not a coroutine, so a missing controller throws at the call itself, not through the
    // returned task.
    return main().SwitchHotel(hotelId, Core::SwitchHotelContext::achievementInspect);
}

void AchievementBookNavigation::OpenUpgradesPopup(std::optional<Model::Director::Upgrades::UpgradeId> selected) {
    Core::App& app = main().app();
    if (!app.popupOpener) throw Core::Utils::InvalidOperationError("The achievement inspector needs the popup opener");
    const auto task = app.popupOpener->OpenUpgradePopup();
    // The popup is opened either way; the id only matters for the selection afterwards.
    if (!selected) return;
    // A popup that does not list the upgrade keeps its own choice.
    if (auto* popup = Core::UI::TaskAs<UpgradePopup>(task)) popup->TrySelectUpgrade(*selected);
}

void AchievementBookNavigation::ShowStartLevelPopupForAchievements() {
    main().ShowStartLevelPopup(StartLevelCause::achievements, {}, false);
}

}  // namespace View::Popups::AchievementBook
