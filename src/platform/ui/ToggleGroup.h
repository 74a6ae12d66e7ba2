#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off. Unless
// allowSwitchOff, the one that is on cannot be turned off by a click.

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the others off (telling them) after `toggle` turned on.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& toggles() const { return members; }
    void SetAllTogglesOff();

private:
    std::vector<Toggle*> members;
};

}  // namespace Platform
