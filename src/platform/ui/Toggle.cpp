/*
 * Keeps a toggle's value, its graphic and its group in step; after Awake, changes of the value go
 * through Set.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform {

void Toggle::Awake() {
    Selectable::Awake();
    // The starting value is taken over without a signal, though others in the group may be turned
    // off and signal it.
    on = startOn;
    if (ToggleGroup* g = toggleGroup.Get()) {
        g->RegisterToggle(*this);
        if (on) g->NotifyToggleOn(*this);
    }
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = toggleGroup.Get()) g->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = toggleGroup.Get()) old->UnregisterToggle(*this);
    toggleGroup = value;
    if (value) {
        value->RegisterToggle(*this);
        if (on) value->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    on = value;
    ShowGraphic();
    // The group turns the others off before this toggle signals, so its listeners already find
    // them off.
    if (on)
        if (ToggleGroup* g = toggleGroup.Get()) g->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::OnPointerClick(const PointerEventData&) { OnSubmit(); }

void Toggle::OnSubmit() {
    if (!IsInteractable()) return;
    ToggleGroup* g = toggleGroup.Get();
    // Only clicks and submits are held back here; SetIsOn can still turn the last one off.
    if (on && g && !g->allowSwitchOff) return;
    SetIsOn(!on);
}

}  // namespace Platform
