#pragma once
// The scene-file kinds of the cars ("CarObj", "CarWithDriverObj"), and the registry
// that car templates are built with.

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel::Transport {

void RegisterTransportComponents(Platform::ComponentRegistry& registry);
// The template registry of the scene pieces (SceneTemplates), which holds the cars'
// kinds with every other kind of the hotel scenes.
Platform::ComponentRegistry& CarTemplateRegistry();

}  // namespace World::Hotel::Transport
