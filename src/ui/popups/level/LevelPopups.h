#pragma once
// The popups of a level's road (start, second chance, lose, no lives, not enough
// coins, the notices): their kinds made known to the templates.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterLevelPopups(Platform::ComponentRegistry& registry);

}  // namespace View::Popups
