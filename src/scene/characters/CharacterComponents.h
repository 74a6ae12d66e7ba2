#pragma once
// The component types of the figures' templates (guests, Zev, Zidudi, the speed
// booster's shades), and the guests' animator state behaviour.

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel::Characters {

// Throws std::logic_error when one of the names is registered already.
void RegisterCharacterComponents(Platform::ComponentRegistry& registry);

}  // namespace World::Hotel::Characters
