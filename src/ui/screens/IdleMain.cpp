/*
 * Gives inert bodies to the main controller's operations. Those that return a task hand back one
 * that is already complete, so a caller awaiting them goes on at once, and their arguments are
 * dropped unused, the StartApp callback included. The two that must return a reference throw
 * std::logic_error instead.
 */
#include "ui/screens/IdleMain.h"

#include <stdexcept>

#include "level/runtime/start/CustomLevelStart.h"

namespace View::Screen {

// A reference can't be null, so the lack of an object shows as an exception.
// appModuleListenersHolder() goes through this virtual call, so it throws too until a derived
// class overrides sceneObject().
Platform::GameObject& IdleMain::sceneObject() const { throw std::logic_error("this main controller has no scene object"); }

Platform::Task<void> IdleMain::StartApp(std::function<void()>) { return Platform::CompletedTask(); }
Platform::Task<void> IdleMain::HotelIntroAnim() { return Platform::CompletedTask(); }

View::Popups::StartLevelPopup& IdleMain::CreateStartLevelPopup(View::Popups::StartLevelCause, std::function<void()>,
                                                               bool) {
    throw std::logic_error("this main controller makes no start-level popup");
}

Platform::Task<void> IdleMain::StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters>) {
    return Platform::CompletedTask();
}
Platform::Task<void> IdleMain::StartPlayerLevel(Core::PlayerLevelStart) { return Platform::CompletedTask(); }
Platform::Task<void> IdleMain::StartPlayerLevel2(Core::PlayerLevelStart, std::optional<Model::Level::CustomLevelStart>) {
    return Platform::CompletedTask();
}
Platform::Task<void> IdleMain::StartCustomLevel(Model::Level::CustomLevelStart) { return Platform::CompletedTask(); }
Platform::Task<void> IdleMain::AdmFinishLevelAndExitToViewScreen() { return Platform::CompletedTask(); }
Platform::Task<void> IdleMain::ApplyVisualHotelUpgrades(const Model::Director::Upgrades::ActiveUpgrades&) {
    return Platform::CompletedTask();
}
Platform::Task<void> IdleMain::SwitchHotel(int32_t, Core::SwitchHotelContext) { return Platform::CompletedTask(); }
// The duration is ignored: a wait of 5 s ends as soon as one of 0 s.
Platform::Task<void> IdleMain::WaitForSecondsTask(float) { return Platform::CompletedTask(); }

}  // namespace View::Screen
