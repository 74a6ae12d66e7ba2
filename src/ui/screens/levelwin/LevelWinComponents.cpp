/*
 * Registers the win screen, its money counter and its reward tile with the component registry,
 * through one call that covers all three.
 */
#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/levelwin/LevelObjectiveTile.h"
#include "ui/screens/levelwin/LevelWinScreen.h"
#include "ui/screens/levelwin/MoneyCounter.h"

namespace View::Screen {

void RegisterLevelWinComponents(Platform::ComponentRegistry& registry) {
    LevelWin::LevelWinScreen::Register(registry);
    LevelWin::MoneyCounter::Register(registry);
    LevelWin::LevelObjectiveTile::Register(registry);
}

}  // namespace View::Screen
