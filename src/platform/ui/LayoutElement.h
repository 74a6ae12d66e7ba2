#pragma once
// Overrides the sizes layouts read from an object: a value of -1 leaves the one its
// content gives (a text's measured size, an image's sprite size, a group's totals).
// An element that ignores layout is left out of its parent group.

#include "platform/scene/Component.h"

namespace Platform {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
