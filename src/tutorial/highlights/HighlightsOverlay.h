#pragma once
// The shading layer of the tutorial: it darkens the screen, cuts a see-through ellipse
// over each requested element, lays a tappable area (with a pointing hand, when asked)
// over it, and keeps the cut-outs on their elements every frame, also while they move.
// An element asked for before it is on screen gets its cut-out when it comes.

#include <set>
#include <vector>

#include "common/HighlightElemId.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace Core::Utils {
class Log;
}
namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class Material;
class RectTransform;
}  // namespace Platform

namespace View::Components::TutorialKit {

class HighlightArea;
class HighlightElementId;
class ShadingImage;

class HighlightsOverlay : public Platform::Component {
public:
    static constexpr float fadeSeconds = 0.4f;
    // What a cut-out slot without an area gets: an ellipse off the layer.
    static constexpr std::array<float, 4> offScreenEllipse{-100, -100, 1, 1};

    struct ElementRect {
        Platform::Ref<HighlightElementId> element;
        // Lower-left corner and size, in the layer's units from its lower-left corner.
        Platform::Rect rect;
    };

    static const Core::Utils::Log& log();

    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<ShadingImage> selfImg;
    float borderWidth = 1;
    bool softBorder = true;
    bool drawBorder = true;
    Platform::Color borderColor = Platform::Color::white();
    Platform::Color baseColor{0, 0, 0, 0.75f};
    Platform::Color transparentColor{0, 0, 0, 0};
    // Two, one for each cut-out slot.
    std::vector<Platform::Ref<HighlightArea>> areas;
    // The margin round each element, in the layer's units.
    float padding = 0;
    Platform::Signal<int> onAreaClick;

    void AddElement(HighlightElemId id, bool showPointer);
    void Clear();
    Platform::Sequence ShowAnim();
    Platform::Sequence HideAnim();
    // Some requested element is not on screen.
    bool hasMissingElements() const { return elementsAndRects.size() != elementsToShow.size(); }

    const std::vector<ElementRect>& registered() const { return elementsAndRects; }
    const std::set<HighlightElemId>& requested() const { return elementsToShow; }
    Platform::Material* mat() const { return material; }

    // The element's box in the layer: where it is drawn, grown by the padding on every side.
    Platform::Rect BoxOf(const HighlightElementId& element) const;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void RegisterElement(HighlightElementId& element, bool showPointer);
    void OnElementEnabled(HighlightElementId* element);
    void OnElementDisabled(HighlightElementId* element);
    // Boxes from the elements' positions now, the areas on them, the material's slots.
    void UpdateElements();
    void UpdateMaterial();
    Platform::RectTransform* layerRect() const;

    Platform::Material* material = nullptr;
    std::vector<ElementRect> elementsAndRects;
    std::set<HighlightElemId> elementsToShow;
    Platform::SubscriptionBag areaClicks;
};

}  // namespace View::Components::TutorialKit
