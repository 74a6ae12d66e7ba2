#pragma once
// Makes the screens' and HUD widgets' component kinds known to the interface
// templates, group by group; calling it again does nothing.

namespace Platform {
class ComponentRegistry;
}

namespace View::Screen {

void RegisterScreenComponents();
void RegisterScreenComponents(Platform::ComponentRegistry& registry);

// The groups, each in its own folder.
void RegisterHotelViewComponents(Platform::ComponentRegistry& registry);
void RegisterFlyComponents(Platform::ComponentRegistry& registry);
void RegisterHotelsScreensComponents(Platform::ComponentRegistry& registry);
void RegisterLevelScreenComponents(Platform::ComponentRegistry& registry);
void RegisterLevelWinComponents(Platform::ComponentRegistry& registry);
void RegisterGiftScreenComponents(Platform::ComponentRegistry& registry);
void RegisterAvatarComponents(Platform::ComponentRegistry& registry);
void RegisterWardrobeComponents(Platform::ComponentRegistry& registry);

}  // namespace View::Screen
