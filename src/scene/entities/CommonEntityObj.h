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

    Platform::Vector3 standPos() const { return standPoint->position(); }
    std::optional<Platform::Vector3> GetCheckPosition() const {
        if (!checkPosition) return std::nullopt;
        return checkPosition->position();
    }
};

}  // namespace World::Hotel::Entities
