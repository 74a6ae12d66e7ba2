#pragma once
// Makes the gold kitty's popup, explanation screen and hotel-view button known to the
// templates.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterGoldKittyPopups(Platform::ComponentRegistry& registry);

}  // namespace View::Popups
