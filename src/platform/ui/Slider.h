#pragma once
// A value between minValue and maxValue (0 and 1 unless set) chosen by pressing or
// dragging along its rectangle from left to right. The fill rectangle's right anchor
// and the handle's anchors follow the value.

#include "platform/reactive/Signal.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/scene/RectTransform.h"

namespace Platform {


class Slider : public Selectable, public DragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float value() const { return current; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    float startValue = 0;  // read from templates

protected:
    void Awake() override;

private:
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& event);
    void UpdateVisuals();
    float current = 0;
};

}  // namespace Platform
