#include "shell/routines/GameRoutineScreens.h"

namespace Core::AppModule::Routines {

RoutineScreenFactories GameRoutineScreenFactories() {
    RoutineScreenFactories factories;
    return factories;
}

}  // namespace Core::AppModule::Routines
