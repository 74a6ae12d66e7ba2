#pragma once
// How the game opens the wardrobe and the wardrobe offer's promo screen: what the
// popup opener's wardrobe maker and the wardrobe offer controller's views call.

#include <optional>

#include "common/SkinNames.h"
#include "platform/async/Task.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/screens/wardrobe/WardrobePromoScreen.h"

namespace Core {
class App;
}

namespace View::Screen::Wardrobe {

// Made from its template and initialised, not queued (the popup opener queues it).
Core::UI::UITaskPtr OpenWardrobeScreen(Core::App& app, std::optional<World::Hotel::Skins::SkinCharName> selectSkinTab);

// The promo screen over the player's stored offer, queued on the main controller's UI
// queue; completes when its chain ends.
Platform::Task<void> ShowWardrobePromo(Core::App& app, WardrobePromoCtl ctl);

}  // namespace View::Screen::Wardrobe
