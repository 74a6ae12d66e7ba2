#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"

namespace View::Screen {

void RegisterGiftScreenComponents(Platform::ComponentRegistry& registry) { (void)registry; }

}  // namespace View::Screen
