#pragma once
// The kinds of the season pass screen, its road, the golden ticket's screens and the
// offer popups, made known to the templates.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups::SeasonPass {

void RegisterSeasonPassScreens(Platform::ComponentRegistry& registry);
// Into the templates' own registry, once.
void RegisterSeasonPassScreens();

}  // namespace View::Popups::SeasonPass
