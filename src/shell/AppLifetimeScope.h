#pragma once
// What the app scope holds: the installer of the application's modules, in groups
// (the player classes, the routines' switches, the main modules, the main scene, the
// application record). Every registration is one object per app scope except the
// player loader and its readiness step, which are made anew on every resolution.
//
// Resolving `Core::App` makes every module the record holds.

namespace Platform {
class ContainerBuilder;
}

namespace Core::AppLifetime {

class AppLifetimeScope {
public:
    static void Install(Platform::ContainerBuilder& builder);

    static void RegisterPlayerClasses(Platform::ContainerBuilder& builder);
    static void RegisterAppRoutines(Platform::ContainerBuilder& builder);
    static void RegisterMainModules(Platform::ContainerBuilder& builder);
    static void RegisterMain(Platform::ContainerBuilder& builder);
    static void RegisterApp(Platform::ContainerBuilder& builder);
};

}  // namespace Core::AppLifetime
