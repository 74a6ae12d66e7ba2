#pragma once
// One upgrade tier of a room as drawn: its door (shown while closed), its dirt, the
// silhouette the upgrade effect shapes its particles on, the do-not-disturb plate's
// animator and the marks of check-in mode.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Platform {
class Animator;
class SpriteRenderer;
}  // namespace Platform

namespace World::Hotel::Rooms {

class RoomTierObj : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> door;
    Platform::Ref<Platform::GameObject> dirty;
    Platform::Ref<Platform::SpriteRenderer> upgradeMask;
    Platform::Ref<Platform::Animator> plateDndAnimator;  // may be empty; its trigger "dnd"
    Platform::Ref<Platform::GameObject> checkInAllow;
    Platform::Ref<Platform::GameObject> checkInDeny;
};

}  // namespace World::Hotel::Rooms
