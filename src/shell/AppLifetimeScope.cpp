/*
 * Registers the application's classes with the container and builds the application record,
 * Core::App, out of them. Install only stores factories; the work starts when something is
 * resolved. Resolving the record creates its modules, connects some of them to the signals and
 * finally attaches the routines and the event controllers. Modules that need the record get an
 * AppProxy instead and look the record up later, because it is still being built when they are
 * made.
 */
#include "shell/AppLifetimeScope.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "common/MainProxy.h"
#include "common/PlayerProxy.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "platform/container/ContainerBuilder.h"
#include "events/HappeningModuleImpl.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/CommandsHappeningRunner.h"
#include "progress/commands/main/CommandsAchievementChanges.h"
#include "progress/commands/server/ServerCommands.h"
#include "progress/purchasing/PayControllerImpl.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/skins/ActiveSkins.h"
#include "services/abtest/AbTestModule.h"
#include "services/achievements/AchievementInspector.h"
#include "services/achievements/AchievementsAnalytics.h"
#include "services/achievements/AchievementsModule.h"
#include "services/ads/AdsService.h"
#include "services/analytics/StatsModule.h"
#include "services/notifications/NotificationModule.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/social/SocialLoginStandIn.h"
#include "services/support/HelpshiftModule.h"
#include "shell/AdmModule.h"
#include "shell/AppFlags.h"
#include "shell/AppServerCommands.h"
#include "shell/PlayerLoader.h"
#include "shell/PlayerReady.h"
#include "shell/PopupOpenerImpl.h"
#include "shell/TaskSupport.h"
#include "shell/main/MainImpl.h"
#include "shell/purchasing/GamePayController.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "shell/routines/GameEventControllers.h"
#include "shell/routines/InstallAppRoutines.h"
#include "shell/services/GameStatsSetup.h"
#include "shell/services/FacebookModule.h"
#include "shell/services/SegmentationModule.h"
#include "shell/routines/ModuleRoutineLessons.h"
#include "shell/services/SocialUserModule.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialFix890Impl.h"
#include "tutorial/TutorialModuleImpl.h"
#include "tutorial/TutorialOverlayDoor.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/AppRestartPopup.h"
#include "ui/popups/achievements/AchievementBookNavigation.h"
#include "ui/popups/ads/AdsServiceSetup.h"
#include "ui/popups/settings/SupportModuleSetup.h"
#include "ui/screens/fly/FlyHub.h"

namespace Core::AppLifetime {

using Platform::Lifetime;
using Platform::LifetimeScope;

namespace {

// A module the record makes itself, since it needs the record: its registration hands out
// the record's own instance, so that App::Resolve reaches it as every other module.
template <class T>
void RegisterRecordModule(Platform::ContainerBuilder& builder, std::shared_ptr<T> Core::App::*field) {
    // Resolving T resolves the record first, and with it runs the record's factory if need be.
    // That factory therefore has to fill the field directly and must not resolve T itself. The
    // field pointer is captured by value, as the factory runs long after this call has returned.
    builder.Register<T>(Lifetime::scoped, [field](LifetimeScope& s) {
        std::shared_ptr<T> module = (*s.Resolve<Core::App>()).*field;
        // Fails with the type's name at the first resolve, where a null module would only show up
        // later at some use.
        if (!module) throw Platform::ContainerError("the application record holds no " + Platform::Detail::TypeName(typeid(T)));
        return module;
    });
}

}  // namespace

// Since the factories run later, one may resolve a class that is registered further down, as
// AppFlags does with TutorAppFlags.
void AppLifetimeScope::Install(Platform::ContainerBuilder& builder) {
    RegisterPlayerClasses(builder);
    RegisterAppRoutines(builder);
    RegisterMainModules(builder);
    RegisterMain(builder);
    RegisterApp(builder);
}

void AppLifetimeScope::RegisterPlayerClasses(Platform::ContainerBuilder& builder) {
    // Transient, so each resolve makes a new loader, while the PlayerProxy it fetches is scoped
    // and shared. It can take the record itself because the record's factory does not resolve it.
    builder.Register<PlayerLoader>(Lifetime::transient, [](LifetimeScope& s) {
        return std::make_shared<PlayerLoader>(s.Resolve<PlayerProxy>(), s.Resolve<Core::App>());
    });
    builder.Register<PlayerReady>(Lifetime::transient, [](LifetimeScope& s) {
        return std::make_shared<PlayerReady>(s.Resolve<Core::App>(), s.Resolve<AppModule::AppSignals>());
    });
    builder.Register<PlayerProxy>(Lifetime::scoped);
    builder.Register<AppModule::PlayerShortcuts>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<AppModule::PlayerShortcuts>(s.Resolve<AppProxy>(), s.Resolve<PlayerProxy>());
    });
}

void AppLifetimeScope::RegisterAppRoutines(Platform::ContainerBuilder& builder) {
    AppModule::Routines::InstallAppRoutines(builder);
    builder.Register<AppModule::AppFlags>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<AppModule::AppFlags>(s.Resolve<AppModule::Tutorial::TutorAppFlags>());
    });
    // Scoped, so AppFlags and the tutorial module get the same object. With one each, a lesson's
    // flags would never reach the HUD.
    builder.Register<AppModule::Tutorial::TutorAppFlags>(Lifetime::scoped);
    builder.Register<AppModule::Tutorial::LessonsMeta>(Lifetime::scoped);
    builder.Register<AppModule::Tutorial::TutorialOverlayDoor>(Lifetime::scoped).As<AppModule::Tutorial::LessonOverlay>();
    builder.Register<AppModule::Tutorial::TutorialModuleImpl>(Lifetime::scoped, [](LifetimeScope& s) {
               auto module = std::make_shared<AppModule::Tutorial::TutorialModuleImpl>(
                   s.Resolve<AppProxy>(), s.Resolve<AppModule::AppSignals>(),
                   s.Resolve<AppModule::Tutorial::TutorAppFlags>(), s.Resolve<AppModule::Tutorial::LessonsMeta>(),
                   s.Resolve<AppModule::Tutorial::LessonOverlay>());
               // The module keeps the function below, and a weak reference stops it from
               // prolonging the life of the flags. Once they are gone the answer is false.
               std::weak_ptr<AppModule::AppFlags> flags = s.Resolve<AppModule::AppFlags>();
               module->cinematicCameraForNextLevel = [flags] {
                   auto f = flags.lock();
                   return f && f->useCinematicCameraForNextLevel;
               };
               // Registered under its interface for the record and under its own type as well,
               // since ModuleRoutineLessons resolves the implementation.
               return module;
           }).As<AppModule::Tutorial::TutorialModule>().AsSelf();
    builder.Register<AppModule::Tutorial::TutorialFix890Impl>(Lifetime::scoped, [](LifetimeScope& s) {
               return std::make_shared<AppModule::Tutorial::TutorialFix890Impl>(
                   s.Resolve<AppProxy>(), s.Resolve<AppModule::Tutorial::LessonsMeta>());
           }).As<AppModule::Tutorial::TutorialFix890>();
    builder.Register<AppModule::Routines::ModuleRoutineLessons>(Lifetime::scoped, [](LifetimeScope& s) {
               return std::make_shared<AppModule::Routines::ModuleRoutineLessons>(
                   s.Resolve<AppModule::Tutorial::TutorialModuleImpl>(), s.Resolve<AppModule::Tutorial::TutorialFix890>());
           }).As<AppModule::Routines::RoutineLessons>();
}

void AppLifetimeScope::RegisterMainModules(Platform::ContainerBuilder& builder) {
    // The constructor's default argument loads the allow-lists here, so they are read once for the
    // scope and a later change of the resource goes unnoticed.
    builder.Register<AppModule::AdmModule>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<AppModule::AdmModule>(s.Resolve<PlayerProxy>());
    });
    builder.Register<AppModule::AbTest::AbTestModule>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<AppModule::AbTest::AbTestModule>(s.Resolve<PlayerProxy>());
    });
    builder.Register<AppModule::AppSignals>(Lifetime::scoped);
    builder.Register<Commands::CommandsModule>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<Commands::CommandsModule>(s.Resolve<AppProxy>());
    });
    builder.Register<Commands::ServerCommands>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<Commands::ServerCommands>(s.Resolve<AppProxy>());
    });
    // Wraps the same scoped ServerCommands that the pay controller gets, not a second one.
    builder.Register<AppServerCommands>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<AppServerCommands>(s.Resolve<Commands::ServerCommands>());
    });
    // The changes and the analytics are made on the spot and not registered, so they belong to
    // this module alone.
    builder.Register<AppModule::AchievementModule::AchievementsModule>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<AppModule::AchievementModule::AchievementsModule>(
            s.Resolve<AppProxy>(), std::make_shared<Commands::Main::CommandsAchievementChanges>(s.Resolve<Commands::CommandsModule>()),
            std::make_shared<AppModule::AchievementModule::AchievementsAnalytics>(s.Resolve<AppProxy>()));
    });
    builder.Register<AppModule::FlyHub>(Lifetime::scoped);
    builder.Register<SegmentationModuleImpl>(Lifetime::scoped, [](LifetimeScope& s) {
               return std::make_shared<SegmentationModuleImpl>(s.Resolve<AppProxy>(), s.Resolve<AppModule::AppSignals>());
           }).As<SegmentationModule>();
    builder.Register<AppModule::AdsService>(Lifetime::scoped, [](LifetimeScope& s) {
        auto flags = s.Resolve<AppModule::AppFlags>();
        // Passes a question instead of a value, so a lesson that hides the buttons after the
        // service was made still counts. Holding the flags strongly makes no cycle, as AppFlags
        // keeps no reference to the service.
        return View::Popups::MakeAdsService(s.Resolve<AppProxy>(), [flags] { return flags->hideAdsButtons(); });
    });
    builder.Register<AppModule::FacebookModuleImpl>(Lifetime::scoped, [](LifetimeScope& s) {
               // The reference server stands in for the social network's login.
               auto library =
                   std::make_shared<Managers::SN::SocialLoginStandIn>(Core::Constants::gameServerBaseUrl());
               AppModule::FacebookModuleImpl::Hooks hooks;
               auto proxy = s.Resolve<AppProxy>();
               // Runs in two steps: the hook opens the popup, and the popup's own callback
               // restarts the game. Both capture the proxy, and the record is looked up only in
               // the second step, when it may be gone or have no main; then nothing happens.
               hooks.showRestartPopup = [proxy] {
                   View::Popups::AppRestartPopup::Open([proxy] {
                       Core::App* app = proxy->app();
                       if (app && app->main()) app->main()->RestartApp();
                   });
               };
               return std::make_shared<AppModule::FacebookModuleImpl>(proxy, s.Resolve<AppModule::AppSignals>(),
                                                                       std::move(library), std::move(hooks));
           }).As<AppModule::FacebookModule>();
    builder.Register<AppModule::SocialUserModule>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<AppModule::SocialUserModule>(s.Resolve<AppProxy>());
    });
    builder.Register<AppModule::PlayerInfos::AvatarCaches>(Lifetime::scoped);
    builder.Register<World::Hotel::Skins::ActiveSkins>(Lifetime::scoped);
    builder.Register<AppModule::PopupOpenerImpl>(Lifetime::scoped, [](LifetimeScope& s) {
               auto proxy = s.Resolve<AppProxy>();
               // Starts from the default makers and replaces a single one, so the others keep
               // their usual behaviour.
               auto makers = AppModule::PopupOpenerImpl::DefaultMakers();
               // The tiers bought in the upgrades popup, played by the upgrade-ready routine.
               makers.applyUpgradesVisualTier = [proxy]() -> Platform::Task<void> {
                   Core::App* app = proxy->app();
                   // The record holds the routines under a type without controllers(), hence the
                   // cast. It gives null for another implementation, which the next test handles
                   // together with a record that is not there.
                   auto* routines = app ? dynamic_cast<AppModule::Routines::AppRoutinesImpl*>(app->appRoutines.get()) : nullptr;
                   // Returns a finished task rather than an empty one, so a caller that awaits it
                   // simply goes on.
                   if (!routines || !routines->controllers().upgradeReadyCtl) return Platform::CompletedTask();
                   return routines->controllers().upgradeReadyCtl->TryApplyUpgradesVisualTier(false);
               };
               // The maker above has captured its own copy of the proxy, so the local one can be
               // moved away here, but not earlier.
               return std::make_shared<AppModule::PopupOpenerImpl>(s.Resolve<UI::UITaskManager>(), std::move(proxy),
                                                                   std::move(makers));
           }).As<AppModule::PopupOpener>();
    builder.Register<AppModule::TaskSupportImpl>(Lifetime::scoped).As<AppModule::TaskSupport>();
    // One instance under three types: the two interfaces and its own, which the record's factory
    // resolves.
    builder.Register<AppModule::Purchasing::PayControllerImpl>(Lifetime::scoped, [](LifetimeScope& s) {
        return MakeGamePayController(s.Resolve<AppProxy>(), s.Resolve<Commands::ServerCommands>());
    }).As<AppModule::Purchasing::PayController, AppModule::Purchasing::PayControllerForService>().AsSelf();
    // These five are created in the record's factory. A module added here must be assigned there
    // too, or resolving it throws.
    RegisterRecordModule(builder, &Core::App::stats);
    RegisterRecordModule(builder, &Core::App::notifications);
    RegisterRecordModule(builder, &Core::App::helpshiftModule);
    RegisterRecordModule(builder, &Core::App::playerInfoManager);
    RegisterRecordModule(builder, &Core::App::happeningModule);
}

void AppLifetimeScope::RegisterMain(Platform::ContainerBuilder& builder) {
    builder.Register<UI::UITaskManagerImpl>(Lifetime::scoped).As<UI::UITaskManager>();
    builder.Register<MainProxyImpl>(Lifetime::scoped, [](LifetimeScope& s) {
               return std::make_shared<MainProxyImpl>(s.Resolve<AppModule::AppSignals>());
           }).As<MainProxy>();
    // The function itself serves as the factory, so it has to accept the scope as the lambdas do.
    builder.Register<Core::MainImpl>(Lifetime::scoped, &Core::MainImpl::CreateOnNewObject).As<Core::Main>();
}

void AppLifetimeScope::RegisterApp(Platform::ContainerBuilder& builder) {
    builder.Register<AppProxyImpl>(Lifetime::scoped).As<AppProxy>();
    // The order of the assignments matters: later steps read fields that earlier ones have set,
    // such as shortcuts, achievementModule and appFlags. Until this returns, code called from here
    // should use the record it is handed and not resolve Core::App, whose creation is still going
    // on.
    builder.Register<Core::App>(Lifetime::scoped, [](LifetimeScope& s) {
        auto app = std::make_shared<Core::App>();
        // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the scope, so a scope
        // must not live on the stack.
        app->resolver = s.shared_from_this();
        // The record is passed while nearly all its fields are still unset; the stats can use the
        // other modules only later.
        app->stats = MakeGameStats(*app);
        app->payController = s.Resolve<AppModule::Purchasing::PayControllerImpl>();
        // Live events: the definitions load once the player is there (the start-up starts the loader).
        app->happeningModule = std::make_shared<AppModule::Happenings::HappeningModuleImpl>(
            s.Resolve<AppProxy>(), std::make_shared<Commands::Happenings::CommandsHappeningRunner>(s.Resolve<AppProxy>()));
        app->playerProxy = s.Resolve<PlayerProxy>();
        app->mainProxy = s.Resolve<MainProxy>();
        app->adm = s.Resolve<AppModule::AdmModule>();
        app->abTest = s.Resolve<AppModule::AbTest::AbTestModule>();
        // The same object under its interface, so a grant stored through adm shows through
        // admRights at once.
        app->admRights = app->adm;
        app->commands = s.Resolve<Commands::CommandsModule>();
        app->achievementModule = s.Resolve<AppModule::AchievementModule::AchievementsModule>();
        app->shortcuts = s.Resolve<AppModule::PlayerShortcuts>();
        app->appFlags = s.Resolve<AppModule::AppFlags>();
        app->tutorialModule = s.Resolve<AppModule::Tutorial::TutorialModule>();
        app->tutorialFix890 = s.Resolve<AppModule::Tutorial::TutorialFix890>();
        // Again one object under two types: a flag written through appFlags is what the HUD reads
        // through hudFlags.
        app->hudFlags = app->appFlags;
        app->activeSkins = s.Resolve<World::Hotel::Skins::ActiveSkins>();
        app->flyHub = s.Resolve<AppModule::FlyHub>();
        app->avatarCaches = s.Resolve<AppModule::PlayerInfos::AvatarCaches>();
        app->popupOpener = s.Resolve<AppModule::PopupOpener>();
        app->segmentation = s.Resolve<SegmentationModule>();
        app->adsService = s.Resolve<AppModule::AdsService>();
        app->socialUser = s.Resolve<AppModule::SocialUserModule>();
        app->facebookModule = s.Resolve<AppModule::FacebookModule>();
        {
            auto proxy = s.Resolve<AppProxy>();
            auto signals = s.Resolve<AppModule::AppSignals>();
            auto shortcuts = app->shortcuts;
            // Asked at each use, so a ticket gained later counts. It captures the shortcuts and
            // not the record, so the modules that keep a copy do not hold the record alive.
            const auto hasGoldenTicket = [shortcuts] { return shortcuts && shortcuts->hasGoldenTicket(); };
            app->achievementModule->Connect(*signals);
            app->helpshiftModule = View::Popups::Settings::MakeSupportModule(proxy, *signals);
            app->notifications = std::make_shared<AppModule::Notifications::NotificationModule>(proxy, hasGoldenTicket);
            // Initialised before it is connected, so that no signal finds it half set up.
            app->notifications->Initialize();
            app->notifications->Connect(*signals);
            app->achievementModule->SetInspector(std::make_shared<AppModule::AchievementModule::AchievementInspector>(
                proxy, std::make_shared<View::Popups::AchievementBook::AchievementBookNavigation>(proxy)));
            // Not owning: the record holds the manager.
            Core::App* record = app.get();
            // The shared_ptr made from an empty one and a raw pointer counts no owner. An owning
            // one would close a circle, record to manager to record, and neither would ever be
            // destroyed. In return, the manager and the functions given to it must not use the
            // record after its end.
            app->playerInfoManager = std::make_shared<AppModule::PlayerInfos::PlayerInfoManager>(
                std::shared_ptr<Core::App>(std::shared_ptr<Core::App>(), record), hasGoldenTicket,
                [](const std::string& encodedUserId, int32_t width) {
                    // The id goes into the path as it is, so the caller must have encoded it:
                    // "a%20b" with width 64 ends in "/picture/a%20b?width=64".
                    return Core::Constants::gameServerBaseUrl() + "/api/v1/stand-in/social/picture/" + encodedUserId +
                           "?width=" + std::to_string(width);
                },
                [record]() -> std::shared_ptr<Model::GameData::Avatars::AvatarPic> {
                    // The social user's avatar wins; when it has none, the Facebook module's is
                    // taken, and without that module the result is null. Both are looked up at
                    // each call, so a login made later is noticed.
                    if (record->socialUser)
                        if (auto own = record->socialUser->GetSelfAvatar()) return own;
                    return record->facebookModule ? record->facebookModule->GetSelfAvatar() : nullptr;
                });
        }
        // Comes after the modules are assigned, since this call and the next receive the record by
        // reference and may reach for them.
        AppModule::Routines::AttachAppRoutines(*app, s);
        AppModule::Routines::InstallGameEventControllers(*app, s.Resolve<AppProxy>(), s.Resolve<AppModule::AppFlags>(),
                                                         *s.Resolve<AppModule::Routines::AppRoutinesImpl>(),
                                                         *s.Resolve<AppModule::AppSignals>());
        return app;
    });
}

}  // namespace Core::AppLifetime
