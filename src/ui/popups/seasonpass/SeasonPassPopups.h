#pragma once
// Every season-pass view's kind made known to the templates: one registration per
// sub-folder. The system popups' registration calls it.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterSeasonPassPopups(Platform::ComponentRegistry& registry);

}  // namespace View::Popups
