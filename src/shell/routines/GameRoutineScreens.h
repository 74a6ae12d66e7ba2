#pragma once
// The factories of the routines' screens that the popups and screens folders build.

#include "shell/routines/TemplateRoutineScreens.h"

namespace Core::AppModule::Routines {

RoutineScreenFactories GameRoutineScreenFactories();

}  // namespace Core::AppModule::Routines
