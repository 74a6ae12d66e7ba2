#pragma once
// The popups of the advert road (the stand-in provider's advert, the reward texts):
// their kinds made known to the templates.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterAdvertPopups(Platform::ComponentRegistry& registry);

}  // namespace View::Popups
