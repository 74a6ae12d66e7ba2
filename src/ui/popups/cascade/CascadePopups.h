#pragma once
// Registers the cascade's views (its bar, slots, indicators and popups).

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterCascadePopups(Platform::ComponentRegistry& registry);

}  // namespace View::Popups
