#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/levelwin/LevelWinScreen.h"

namespace View::Screen {

void RegisterLevelWinComponents(Platform::ComponentRegistry& registry) { LevelWin::LevelWinScreen::Register(registry); }

}  // namespace View::Screen
