#pragma once
// Makes the kinds of the tutorial's overlay and highlights known to the templates
// (with the framework's kinds they stand on); again does nothing.

namespace Platform {
class ComponentRegistry;
}

namespace View::Components::TutorialKit {

void RegisterTutorialKitComponents(Platform::ComponentRegistry& registry);

}  // namespace View::Components::TutorialKit
