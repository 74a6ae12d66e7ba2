/*
 * Maps a horizontal pointer position to a value and shows that value through anchors. Pointer
 * input and the public setters meet in Set, which limits, rounds, redraws and then notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace Platform {

void Slider::Awake() {
    Selectable::Awake();
    // Ordering the limits first keeps clamp valid when minValue is above maxValue. No signal is
    // sent for the starting value.
    current = std::clamp(startValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    UpdateVisuals();
}

// Equal limits give 0 instead of a division by zero. Limits of 20 down to 10 work too: 15 gives -5
// / -10 = 0.5.
float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : std::clamp((current - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f)); }
void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// The comparison comes after rounding, so with whole numbers 2.4 on a current 2 does nothing.
// Listeners run once the visuals match.
void Slider::Set(float value, bool notify) {
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    if (value == current) return;
    current = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(current);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({n, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({n, handle->anchorMin().y});
        handle->SetAnchorMax({n, handle->anchorMax().y});
    }
}

// In a rectangle from -100 to 100, a local x of 50 gives 150 / 200 = 0.75.
void Slider::FollowPointer(const PointerEventData& event) {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    Vector2 world = Canvas::ScreenToWorld(event.position);
    Vector3 local = rect->InverseTransformPoint({world.x, world.y, 0});
    Rect r = rect->rect();
    if (r.width <= 0) return;
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    // Keeps the pressed state and its tint, which this override would otherwise replace.
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event);
}

}  // namespace Platform
