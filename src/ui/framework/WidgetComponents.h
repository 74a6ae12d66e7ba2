#pragma once
// The template kinds of the interface framework: buttons, tooltips and their wrappers,
// the game's own layouts and small widgets.

namespace Platform {
class ComponentRegistry;
}

namespace Core::UI::WidgetComponents {

void Register(Platform::ComponentRegistry& registry);
// Adds them to the templates' registry once.
void EnsureRegistered();

}  // namespace Core::UI::WidgetComponents
