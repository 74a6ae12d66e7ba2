/*
 * Builds the routine chain with its controllers and registers it, with the flags, screens and
 * lessons it shares, as scoped services. Resolving the chain runs MakeAppRoutines on the scope's
 * instances and then connects the result to the app signals. AttachAppRoutines comes last, once
 * the container is built, and puts the chain and the flags into the app record.
 */
#include "shell/routines/InstallAppRoutines.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "platform/container/ContainerBuilder.h"
#include "shell/routines/AchievementsCtlImpl.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "shell/routines/DailyBonusCtlImpl.h"
#include "shell/routines/GameRoutineScreens.h"
#include "shell/routines/TemplateRoutineScreens.h"
#include "shell/routines/PlayerProgressCtlImpl.h"
#include "shell/routines/RateUsCtlImpl.h"
#include "shell/routines/UpgradeReadyCtlImpl.h"
#include "shell/routines/UpgradesPopupCtlImpl.h"

namespace Core::AppModule::Routines {

using Core::AppLifetime::AppProxy;
using Platform::Lifetime;
using Platform::LifetimeScope;

// The controllers and the chain share the objects passed in. A flag cleared by one controller is
// thus seen by the others that hold the flags.
std::shared_ptr<AppRoutinesImpl> MakeAppRoutines(std::shared_ptr<AppProxy> appProxy, std::shared_ptr<RoutinesFlags> flags,
                                                 std::shared_ptr<RoutineScreens> screens,
                                                 std::shared_ptr<RoutineLessons> lessons) {
    RoutineControllers ctl;
    ctl.upgradeReadyCtl = std::make_shared<UpgradeReadyCtlImpl>(appProxy, screens);
    ctl.dailyBonusCtl = std::make_shared<DailyBonusCtlImpl>(appProxy, screens);
    ctl.rateUsCtl = std::make_shared<RateUsCtlImpl>(appProxy, flags, screens);
    ctl.upgradesPopupCtl = std::make_shared<UpgradesPopupCtlImpl>(appProxy, flags, screens, lessons);
    ctl.playerProgressCtl = std::make_shared<PlayerProgressCtlImpl>(appProxy, screens, lessons);
    ctl.achievementsCtl = std::make_shared<AchievementsCtlImpl>(appProxy, screens, lessons);
    ctl.notificationsCtl = std::make_shared<NotificationsCtlImpl>();
    // Their subsystems are not in the game yet: the slots stand in place.
    const auto idle = std::make_shared<Modules::IdleRoutineCtl>();
    // One object can fill all six slots because IdleRoutineCtl has no state.
    ctl.goldKittyCtl = ctl.wardrobeOfferCtl = ctl.seasonPassCtl = idle;
    ctl.marathonCtl = ctl.advReelCtl = ctl.cascadeCtl = idle;
    // The pointers are moved only here, since the controllers above still needed their copies.
    return std::make_shared<AppRoutinesImpl>(std::move(appProxy), std::move(flags), std::move(lessons), std::move(ctl));
}

void InstallAppRoutines(Platform::ContainerBuilder& builder) {
    // Scoped, so that the chain, its controllers and the app record work on the same flags. With
    // separate instances, the rate-us controller would clear its permission in a copy that nobody
    // else reads.
    builder.Register<RoutinesFlags>(Lifetime::scoped);
    builder.Register<NoLessons>(Lifetime::scoped).As<RoutineLessons>();
    builder.Register<TemplateRoutineScreens>(Lifetime::scoped, [](LifetimeScope& s) {
               return std::make_shared<TemplateRoutineScreens>(s.Resolve<AppProxy>(), GameRoutineScreenFactories());
           }).As<RoutineScreens>();
    builder.Register<AppRoutinesImpl>(Lifetime::scoped, [](LifetimeScope& s) {
               // Screens and lessons are asked for by their base types, so the chain does not
               // depend on which implementation is registered.
               auto chain = MakeAppRoutines(s.Resolve<AppProxy>(), s.Resolve<RoutinesFlags>(),
                                            s.Resolve<RoutineScreens>(), s.Resolve<RoutineLessons>());
               // The chain is connected before it is handed out, so whoever resolves it gets one
               // that already listens.
               chain->ListenForMain(*s.Resolve<AppSignals>());
               return chain;
           }).As<AppRoutines>().AsSelf();
}

void AttachAppRoutines(Core::App& app, Platform::LifetimeScope& scope) {
    app.appRoutines = scope.Resolve<AppRoutines>();
    app.routinesFlags = scope.Resolve<RoutinesFlags>();
}

}  // namespace Core::AppModule::Routines
