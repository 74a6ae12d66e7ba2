#pragma once
// The component types of the hotel scenes, so that loading a hotel scene file
// builds its root, places, queues and station views (and the figures' views).

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel {

// Throws std::logic_error when one of the names is registered already.
void RegisterHotelComponents(Platform::ComponentRegistry& registry);

}  // namespace World::Hotel
