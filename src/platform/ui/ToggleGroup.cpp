/*
 * Holds plain pointers to its toggles, which register and unregister themselves, and turns them
 * off through SetIsOn so that listeners hear of it.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace Platform {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(members.begin(), members.end(), &toggle) == members.end()) members.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(members, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Goes over a copy: a listener called from SetIsOn may move a toggle to another group and so
    // change `members` during the loop.
    for (Toggle* other : std::vector<Toggle*>(members))
        if (other != &toggle && other->isOn()) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(members.begin(), members.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : members)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : std::vector<Toggle*>(members)) t->SetIsOn(false);
}

}  // namespace Platform
