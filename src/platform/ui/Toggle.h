#pragma once
// A selectable that is on or off: a click flips it (a toggle of a group that does not
// allow all off stays on when it is the group's only one on). The graphic (a check
// mark) shows while it is on; onValueChanged tells each change.

#include "platform/reactive/Signal.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform {


class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    // Sets the value without telling anyone.
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return toggleGroup.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit();

    // Read from templates: the group and the starting value.
    Ref<ToggleGroup> toggleGroup;
    bool startOn = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool on = false;
};

}  // namespace Platform
