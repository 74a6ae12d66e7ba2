#pragma once
// The view of the button Zidudi presses to power the sleep capsules for a while.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class SleepCapsuleButtonObj : public CommonEntityObj {};

}  // namespace World::Hotel::Entities
