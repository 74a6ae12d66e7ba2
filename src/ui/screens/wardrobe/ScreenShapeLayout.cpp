/*
 * Switches a set of rects between two authored placements by the proportions of this component's
 * own rect. Awake captures the wide placements, LateUpdate compares the current shape with the one
 * last applied, and Apply copies a placement into each element. The capture has to come before the
 * first Apply, which may overwrite the very rects it was read from.
 */
#include "ui/screens/wardrobe/ScreenShapeLayout.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace View::Screen::Wardrobe {

ScreenShapeLayout::Place ScreenShapeLayout::Of(const Platform::RectTransform& rect) {
    return {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.sizeDelta(), rect.anchoredPosition(), rect.localScale()};
}

void ScreenShapeLayout::Put(Platform::RectTransform& rect, const Place& place) {
    rect.SetAnchorMin(place.anchorMin);
    rect.SetAnchorMax(place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.anchoredPosition);
    rect.SetLocalScale(place.scale);
}

void ScreenShapeLayout::Awake() {
    // A null element still takes a slot, so index i stays the same entry in all three lists.
    for (const auto& element : elements) widePlaces.push_back(element ? Of(*element) : Place{});
}

bool ScreenShapeLayout::isTall() const {
    const auto* own = dynamic_cast<const Platform::RectTransform*>(&transform());
    if (!own) return false;
    const Platform::Vector2 size = own->size();
    // A square counts as wide: 1000 by 1000 gives false.
    return size.y > size.x;
}

void ScreenShapeLayout::Apply() {
    const bool tall = isTall();
    for (std::size_t i = 0; i < elements.size() && i < widePlaces.size(); ++i) {
        Platform::RectTransform* element = elements[i].Get();
        if (!element) continue;
        const Platform::RectTransform* stand = i < tallPlaces.size() ? tallPlaces[i].Get() : nullptr;
        Put(*element, tall && stand ? Of(*stand) : widePlaces[i]);
        // The layouts inside lay out again for the new size.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*element);
    }
    appliedTall = tall;
}

void ScreenShapeLayout::LateUpdate() {
    // appliedTall starts empty, so the first LateUpdate applies whatever the shape is; after that
    // only a flip does.
    if (!appliedTall || *appliedTall != isTall()) Apply();
}

void ScreenShapeLayout::Register(Platform::ComponentRegistry& registry) {
    registry.Add<ScreenShapeLayout>("ScreenShapeLayout")
        .Field("elements", &ScreenShapeLayout::elements)
        .Field("tallPlaces", &ScreenShapeLayout::tallPlaces);
}

}  // namespace View::Screen::Wardrobe
