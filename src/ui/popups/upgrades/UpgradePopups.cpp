#include "ui/popups/upgrades/UpgradePopups.h"

#include "platform/scene/ComponentRegistry.h"

namespace View::Popups {

void RegisterUpgradePopups(Platform::ComponentRegistry& registry) { (void)registry; }

}  // namespace View::Popups
