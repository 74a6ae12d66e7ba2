#pragma once
// The upgrades shop opened by itself after the level results the run's flags allow
// (RoutinesFlags), unless a popup asked to skip it this once or a lesson runs.
// Routine 10 of the chain.

#include <memory>

#include "shell/routines/RoutineControllers.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines {

class RoutineLessons;
class RoutineScreens;
class RoutinesFlags;

class UpgradesPopupCtlImpl final : public Modules::UpgradesPopupCtl {
public:
    UpgradesPopupCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<RoutinesFlags> flags,
                         std::shared_ptr<RoutineScreens> screens, std::shared_ptr<RoutineLessons> lessons)
        : appProxy(std::move(appProxy)), flags(std::move(flags)), screens(std::move(screens)), lessons(std::move(lessons)) {}

    Platform::Task<void> TryOpenUpgrades() override;

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<RoutinesFlags> flags;
    std::shared_ptr<RoutineScreens> screens;
    std::shared_ptr<RoutineLessons> lessons;
};

}  // namespace Core::AppModule::Routines
