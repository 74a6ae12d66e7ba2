#pragma once
// Marks a screen element or a hotel scene object (a guest, a station) for the
// tutorial's highlights: a lesson, or the in-level screen at a loss, finds the element
// by its id while it is live.

#include <cstdint>

#include "common/HighlightElemId.h"
#include "platform/scene/Component.h"

namespace Platform {
class ComponentRegistry;
}

namespace View::Components {

class HighlightElementId : public Platform::Component {
public:
    int32_t elementId = 0;

    HighlightElemId id() const { return static_cast<HighlightElemId>(elementId); }
    // The first element with the id that is live and active in its tree; none, and
    // always none for HighlightElemId::none.
    static HighlightElementId* GetElementOnScreen(HighlightElemId id);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace View::Components
