#pragma once
// The component types of the hotel scenes, so that loading a hotel scene file
// builds its root, places, queues, station views and what they draw (and the
// figures' views of the characters' templates).

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel {

// Throws std::logic_error when one of the names is registered already.
void RegisterHotelComponents(Platform::ComponentRegistry& registry);

// What a hotel scene file holds: the hotel components and the platform's drawing,
// tap, animation and particle components (those the registry lacks still).
void RegisterHotelSceneComponents(Platform::ComponentRegistry& registry);

}  // namespace World::Hotel
