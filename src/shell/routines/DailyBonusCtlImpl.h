#pragma once
// The daily bonus on the hotel view: once the furthest hotel has reached its level,
// the daily-bonus popup opens whenever a bonus can be collected (18 hours after the
// last), told the day of the streak and whether the streak was lost; the popup
// collects. Routine 3 of the chain; the periodic pass does not run it.

#include <memory>

#include "shell/routines/RoutineControllers.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines {

class RoutineScreens;

class DailyBonusCtlImpl final : public Modules::DailyBonusCtl {
public:
    static constexpr int32_t dailyBonusPeriod = 5;

    DailyBonusCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<RoutineScreens> screens)
        : appProxy(std::move(appProxy)), screens(std::move(screens)) {}

    Platform::Task<void> TryGetDailyBonus() override;
    bool isDailyBonusAvailableLevel() const override;

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<RoutineScreens> screens;
};

}  // namespace Core::AppModule::Routines
