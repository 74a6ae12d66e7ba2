#pragma once
// The highlight layer over the HUD: the screen dims and marked elements get a bright
// frame, with a pointer under the ones that ask for it. A lost level shows its reason
// this way. Elements are marked with HighlightElementId: screen elements, and the
// level's scene objects (the guest or the station that lost it).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/templates/UseTemplate.h"
#include "scene/tutorial/HighlightElementId.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform

namespace View::Components {

class SimpleHighlightsOverlay : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/Tutorial/SimpleHighlightsOverlay"};
    static constexpr float fadeSeconds = 0.3f;

    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::RectTransform> frames;  // holds the frames and pointers
    // Hidden patterns each frame and pointer copies.
    Platform::Ref<Platform::Image> framePattern, pointerPattern;

    // Draws at the canvas order.
    void Init(int sortingOrder);
    void Clear();
    // False when no such element is on screen.
    bool AddElement(HighlightElemId id, bool showPointer);
    Platform::Sequence ShowAnim();
    Platform::Sequence HideAnim();

    int shownFrames() const { return static_cast<int>(made.size()); }
    // The elements highlighted since the last Clear.
    const std::vector<HighlightElemId>& shownElements() const { return shown; }

private:
    std::vector<Platform::Ref<Platform::GameObject>> made;
    std::vector<HighlightElemId> shown;
};

}  // namespace View::Components
