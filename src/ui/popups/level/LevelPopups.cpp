#include "ui/popups/level/LevelPopups.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/level/StartLevelPopup.h"

namespace View::Popups {

void RegisterLevelPopups(Platform::ComponentRegistry& registry) { StartLevelPopup::Register(registry); }

}  // namespace View::Popups
