#pragma once
// The application record of the run: every application module, and through its
// holders the player record and the main scene controller. It holds no logic; the
// app scope fills its fields, and a module that is absent (in tools and tests) is
// an empty pointer.

#include <memory>

#include "common/MainProxy.h"
#include "common/PlayerProxy.h"
#include "platform/container/LifetimeScope.h"

namespace Model::Players {
class Player;
}
namespace Core::Managers::Analytics {
class StatsModule;
}
namespace Core::AppModule {
class AdmModule;
class AdmRights;
class SocialUserModule;
class FacebookModule;
class FlyHub;
class AdsService;
class PlayerShortcuts;
class AppFlags;
class PopupOpener;
class AppSignals;
class HudFlags;
}  // namespace Core::AppModule
namespace Core::AppModule::Notifications {
class NotificationModule;
}
namespace Core::AppModule::Helpshift {
class HelpshiftModule;
}
namespace Core::AppModule::Purchasing {
class PayController;
}
namespace Core::AppModule::PlayerInfos {
class PlayerInfoManager;
class AvatarCaches;
}  // namespace Core::AppModule::PlayerInfos
namespace Core::AppModule::Happenings {
class HappeningModule;
}
namespace Core::AppModule::Routines {
class AppRoutines;
class RoutinesFlags;
}  // namespace Core::AppModule::Routines
namespace Core::AppModule::Tutorial {
class TutorialModule;
class TutorialFix890;
}  // namespace Core::AppModule::Tutorial
namespace Core::AppModule::AchievementModule {
class AchievementsModule;
}
namespace Core::AppModule::AbTest {
class AbTestModule;
}
namespace World::Hotel::Skins {
class ActiveSkins;
}
namespace Core::Commands {
class CommandsModule;
}
namespace Core::Commands::GameLevel {
class LevelWinRoutines;
}
namespace Core {
class SegmentationModule;
class Main;
}  // namespace Core

namespace Core {

class App {
public:
    // Out of line: making and releasing the thirty holders is compiled once, not in
    // every file that makes an application record.
    App();
    ~App();

    std::shared_ptr<::Platform::LifetimeScope> resolver;
    std::shared_ptr<AppModule::AdmModule> adm;
    // The same module as the interface asks it.
    std::shared_ptr<AppModule::AdmRights> admRights;
    std::shared_ptr<Commands::CommandsModule> commands;
    std::shared_ptr<AppModule::SocialUserModule> socialUser;
    std::shared_ptr<AppModule::Notifications::NotificationModule> notifications;
    std::shared_ptr<AppModule::FacebookModule> facebookModule;
    std::shared_ptr<AppModule::Helpshift::HelpshiftModule> helpshiftModule;
    std::shared_ptr<Managers::Analytics::StatsModule> stats;
    std::shared_ptr<AppModule::FlyHub> flyHub;
    std::shared_ptr<AppModule::Purchasing::PayController> payController;
    std::shared_ptr<AppModule::PlayerInfos::PlayerInfoManager> playerInfoManager;
    std::shared_ptr<AppModule::Happenings::HappeningModule> happeningModule;
    std::shared_ptr<AppModule::PlayerInfos::AvatarCaches> avatarCaches;
    std::shared_ptr<AppModule::AdsService> adsService;
    std::shared_ptr<AppModule::Routines::AppRoutines> appRoutines;
    // The routine controllers a level win starts; the routine chain installs itself
    // here, since the commands sit below it.
    std::shared_ptr<Commands::GameLevel::LevelWinRoutines> levelWinRoutines;
    std::shared_ptr<AppModule::Routines::RoutinesFlags> routinesFlags;
    std::shared_ptr<AppModule::Tutorial::TutorialModule> tutorialModule;
    std::shared_ptr<AppModule::AchievementModule::AchievementsModule> achievementModule;
    std::shared_ptr<AppModule::PlayerShortcuts> shortcuts;
    std::shared_ptr<AppModule::AppFlags> appFlags;
    // The same flags as the screens read them.
    std::shared_ptr<AppModule::HudFlags> hudFlags;
    std::shared_ptr<World::Hotel::Skins::ActiveSkins> activeSkins;
    std::shared_ptr<AppModule::PopupOpener> popupOpener;
    std::shared_ptr<AppModule::AbTest::AbTestModule> abTest;
    std::shared_ptr<SegmentationModule> segmentation;
    std::shared_ptr<AppModule::Tutorial::TutorialFix890> tutorialFix890;
    std::shared_ptr<AppLifetime::MainProxy> mainProxy;
    std::shared_ptr<AppLifetime::PlayerProxy> playerProxy = std::make_shared<AppLifetime::PlayerProxy>();

    // Null before the player is loaded.
    Model::Players::Player* player() const { return playerProxy ? playerProxy->player.get() : nullptr; }
    // Null before the game start.
    Main* main() const { return mainProxy ? mainProxy->main() : nullptr; }

    // A registration of the app scope, for a class that was not handed it when made.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        return Scope().template Resolve<T>();
    }
    // Gives an object made outside the app scope its marked fields from it.
    template <::Platform::FieldInjected T>
    void Inject(T& object) const {
        Scope().Inject(object);
    }
    // The cache of the player's own avatar; null without the caches. (A template so that
    // only its callers need the caches' class.)
    template <class Caches = AppModule::PlayerInfos::AvatarCaches>
    auto* selfAvatarCache() const {
        const Caches* caches = avatarCaches.get();
        return caches ? caches->self.get() : nullptr;
    }

private:
    ::Platform::LifetimeScope& Scope() const {
        if (!resolver) throw ::Platform::ContainerError("the application has no scope to resolve from");
        return *resolver;
    }
};

}  // namespace Core
