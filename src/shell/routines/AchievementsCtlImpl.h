#pragma once
// Completed achievement stages brought to the player's attention on the hotel view:
// one banner per stage, once (the stage is marked before its banner shows), the last
// one longest; and, where achievements run silently with rewards, the rewards taken
// by themselves. Routines 13 and 14 of the chain; the banners also in the periodic
// pass once the achievements module reported a change.

#include <memory>

#include "shell/routines/RoutineControllers.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines {

class RoutineLessons;
class RoutineScreens;

class AchievementsCtlImpl final : public Modules::AchievementsCtl {
public:
    static constexpr float bannerSeconds = 0.75f;
    static constexpr float lastBannerSeconds = 2.5f;

    AchievementsCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<RoutineScreens> screens,
                        std::shared_ptr<RoutineLessons> lessons)
        : appProxy(std::move(appProxy)), screens(std::move(screens)), lessons(std::move(lessons)) {}

    Platform::Task<void> TryCollectAchievementsSilently() override;
    Platform::Task<void> TryShowNotifications(bool checkAll) override;

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<RoutineScreens> screens;
    std::shared_ptr<RoutineLessons> lessons;
};

}  // namespace Core::AppModule::Routines
