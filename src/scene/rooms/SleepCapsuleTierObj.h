#pragma once
// One upgrade tier of a sleep capsule as drawn: its reserved mark, its closed hood,
// its dirt, the dark look of a capsule without power, the silhouette of the upgrade
// effect and the marks of check-in mode.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Platform {
class SpriteRenderer;
}

namespace World::Hotel::Rooms {

class SleepCapsuleTierObj : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> reserved;
    Platform::Ref<Platform::GameObject> door;
    Platform::Ref<Platform::GameObject> dirty;
    Platform::Ref<Platform::GameObject> lightDisabled;
    Platform::Ref<Platform::SpriteRenderer> upgradeMask;
    Platform::Ref<Platform::GameObject> checkInAllow;
    Platform::Ref<Platform::GameObject> checkInDeny;
};

}  // namespace World::Hotel::Rooms
