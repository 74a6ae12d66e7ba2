#pragma once
// The scene view of a station: where the hero stands to use it, the optional check
// position the level shows step markers at, and its tap target. Every kind of
// station view derives from it.

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/views/ClickableObj.h"

namespace World::Hotel::Entities {

class CommonEntityObj : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> standPoint;
    Platform::Ref<Platform::Transform> checkPosition;  // may be empty
    Platform::Ref<ClickableObj> clickableBox;          // may be empty
    // Shown now: the station is at work (its animator's "working").
    bool working = false;

    Platform::Vector3 standPos() const { return standPoint->position(); }
    void SetWorking(bool value) { working = value; }
    std::optional<Platform::Vector3> GetCheckPosition() const {
        if (!checkPosition) return std::nullopt;
        return checkPosition->position();
    }
};

}  // namespace World::Hotel::Entities
