#pragma once
// One icon of a set shown at a time (the hotel icon of a my-hotels tile, shop slots).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
}  // namespace Platform

namespace View::Components {

class IconsSet : public Platform::Component {
public:
    // Entries may be empty.
    std::vector<Platform::Ref<Platform::GameObject>> icons;

    // Shows the icon at the index and hides the others; an index outside the set hides all.
    void SetIconIdx(int iconIdx);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Components
