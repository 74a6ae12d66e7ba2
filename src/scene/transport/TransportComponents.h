#pragma once
// The scene-file kinds of the cars ("CarObj", "CarWithDriverObj"), and the registry
// that car templates are built with.

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel::Transport {

void RegisterTransportComponents(Platform::ComponentRegistry& registry);
// The template registry (Platform::UITemplates) with the cars' kinds and the
// animation kinds they use: the scene pieces' registry (SceneTemplates), filled once.
Platform::ComponentRegistry& CarTemplateRegistry();

}  // namespace World::Hotel::Transport
