#pragma once
// The rate-us request after a won level whose number is in the furthest hotel's list,
// once per run that allows it (RoutinesFlags), never again once the player rated.
// Routine 8 of the chain.

#include <memory>

#include "shell/routines/RoutineControllers.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines {

class RoutineScreens;
class RoutinesFlags;

class RateUsCtlImpl final : public Modules::RateUsCtl {
public:
    RateUsCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<RoutinesFlags> flags,
                  std::shared_ptr<RoutineScreens> screens)
        : appProxy(std::move(appProxy)), flags(std::move(flags)), screens(std::move(screens)) {}

    Platform::Task<void> TryShowRateUsPopup() override;

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<RoutinesFlags> flags;
    std::shared_ptr<RoutineScreens> screens;
};

// The routine never asks for the permission: no platform of the game needs one.
class NotificationsCtlImpl final : public Modules::NotificationsCtl {
public:
    Platform::Task<void> TryRequestAuthorization() override { return Platform::CompletedTask(); }
};

}  // namespace Core::AppModule::Routines
