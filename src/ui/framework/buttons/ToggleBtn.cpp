/*
 * Clicks, SetValue and the start all go through SetValue0, which keeps both backgrounds in step
 * with the stored state.
 */
#include "ui/framework/buttons/ToggleBtn.h"

#include "platform/scene/GameObject.h"
#include "ui/framework/buttons/Btn.h"

namespace Core::Components::Basic {

void ToggleBtn::Awake() {
    // SetValue would find false equal to the initial value and leave the backgrounds as the
    // template had them.
    SetValue0(false);
    if (Btn* button = selfBtn.Get()) clicks = button->onClick.Subscribe([this] { OnClick(); });
}

void ToggleBtn::SetValue(bool v) {
    if (v != current) SetValue0(v);
}

void ToggleBtn::SetValue0(bool v) {
    if (auto* on = onBg.Get()) on->SetActive(v);
    if (auto* off = offBg.Get()) off->SetActive(!v);
    current = v;
}

void ToggleBtn::OnClick() {
    if (switchOnClick) SetValue0(!current);
    onChange.Invoke();
}

}  // namespace Core::Components::Basic
