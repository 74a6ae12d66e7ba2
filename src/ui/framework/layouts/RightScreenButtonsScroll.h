#pragma once
// The column of side buttons of the hotel view scrolls only when more than two of its
// buttons are shown; otherwise it rests at its home place.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Platform

namespace View::Components {

class RightScreenButtonsScroll : public Platform::Component {
public:
    static constexpr float defaultContentAnchoredPosY = -3;

    Platform::Ref<Platform::ScrollRect> scrollRect;
    Platform::Ref<Platform::RectTransform> content;
    std::vector<Platform::Ref<Platform::GameObject>> icons;

    // Called whenever the hotel view changes which side buttons are visible.
    void MaybeEnableScrolling();
};

}  // namespace View::Components
