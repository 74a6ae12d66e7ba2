#pragma once
// Makes the framework's component kinds (popups' bases, wrappers, tabs, slide-off
// elements, and the widgets of WidgetComponents) and the animator's exit and finish signals known to the interface
// templates. Templates.Create calls it; calling it again does nothing.

namespace Platform {
class ComponentRegistry;
}

namespace Core::UI {

void RegisterFrameworkComponents();
// The same into another registry (the developer tool's checks).
void RegisterFrameworkComponents(Platform::ComponentRegistry& registry);

}  // namespace Core::UI
