#pragma once
// The marathon's views in the component registry.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterMarathonPopups(Platform::ComponentRegistry& registry);

}  // namespace View::Popups
