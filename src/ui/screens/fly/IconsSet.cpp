/*
 * Switches a list of icons so that at most one index is active.
 */
#include "ui/screens/fly/IconsSet.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace View::Components {

void IconsSet::SetIconIdx(int iconIdx) {
    // Empty entries are skipped but keep their index; -1 hides every icon.
    for (int i = 0; i < int(icons.size()); ++i)
        if (auto* icon = icons[std::size_t(i)].Get()) icon->SetActive(i == iconIdx);
}

void IconsSet::Register(Platform::ComponentRegistry& registry) {
    registry.Add<IconsSet>("IconsSet").Field("icons", &IconsSet::icons);
}

}  // namespace View::Components
