#pragma once
// The routine chain in the app scope: the chain (as AppRoutines), its flags, its
// controllers, and the screens and lessons it works through. The app record takes them
// with AttachAppRoutines. The screens are the game's (TemplateRoutineScreens, which
// answers a screen not drawn yet as the headless screens do); until the tutorial
// module is in the game, the lessons are NoLessons; each can be registered anew after this.

#include <memory>

namespace Core {
class App;
}
namespace Platform {
class ContainerBuilder;
class LifetimeScope;
}  // namespace Platform

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines {

class AppRoutinesImpl;
class RoutineLessons;
class RoutineScreens;
class RoutinesFlags;

// The chain with the game's controllers in its slots (those not in the game yet stand
// in place and do nothing).
std::shared_ptr<AppRoutinesImpl> MakeAppRoutines(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                                 std::shared_ptr<RoutinesFlags> flags,
                                                 std::shared_ptr<RoutineScreens> screens,
                                                 std::shared_ptr<RoutineLessons> lessons);

void InstallAppRoutines(Platform::ContainerBuilder& builder);
// Fills App::appRoutines and App::routinesFlags from the scope.
void AttachAppRoutines(Core::App& app, Platform::LifetimeScope& scope);

}  // namespace Core::AppModule::Routines
