#pragma once
// The achievements module as the commands reach it.

#include <memory>

#include "common/AchievementType.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::AchievementModule {

class AchievementsModule {
public:
    explicit AchievementsModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy) : appProxy(std::move(appProxy)) {}
    virtual ~AchievementsModule() = default;

    // Whether the progress of every achievement of that type is dropped when the
    // game restarts (a level left unfinished breaks a streak).
    virtual void SetResetAfterRestart(Model::AchievementsModel::AchievementType type, bool value);

protected:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
};

}  // namespace Core::AppModule::AchievementModule
