#pragma once
// An icon with a green and a red outline, at most one of them shown.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Image;
}

namespace View::Components::Helpers {

class IconWithOutline : public Platform::Component {
public:
    enum class OutlineColor { none = 0, green = 1, red = 2 };

    Platform::Ref<Platform::Image> outlineGreen, outlineRed;

    void SetOutline(OutlineColor color);
};

}  // namespace View::Components::Helpers
