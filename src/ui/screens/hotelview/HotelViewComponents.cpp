/*
 * Passes one registry to the static Register method of each hotel view component listed here,
 * including the two in the Fx namespace. Register is where a class states its name and its fields,
 * as SimpleFlyIndicator does for animator and text, so a change to a component's fields is made
 * there and this list stays as it is. The calls share nothing but the registry.
 */
#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/hotelview/AchievementBookBtn.h"
#include "ui/screens/hotelview/AdvReelIconBtn.h"
#include "ui/screens/hotelview/BoosterInfoPane.h"
#include "ui/screens/hotelview/BoosterPane.h"
#include "ui/screens/hotelview/ChapterGiftIcon.h"
#include "ui/screens/hotelview/ChapterProgressPane.h"
#include "ui/screens/hotelview/StartLevelBoosterPane.h"
#include "ui/screens/hotelview/FlyIcon.h"
#include "ui/screens/hotelview/FxCanvas.h"
#include "ui/screens/hotelview/SimpleFlyIndicator.h"
#include "ui/screens/hotelview/StartLevelPane.h"

namespace View::Screen {

void RegisterHotelViewComponents(Platform::ComponentRegistry& registry) {
    using namespace View::Components;
    ChapterGiftIcon::Register(registry);
    ChapterProgressPane::Register(registry);
    StartLevelPane::Register(registry);
    StartLevelBoosterPane::Register(registry);
    BoosterPane::Register(registry);
    BoosterInfoPane::Register(registry);
    AdvReelIconBtn::Register(registry);
    AchievementBookBtn::Register(registry);
    Fx::FlyIcon::Register(registry);
    Fx::FxCanvas::Register(registry);
    SimpleFlyIndicator::Register(registry);
}

}  // namespace View::Screen
