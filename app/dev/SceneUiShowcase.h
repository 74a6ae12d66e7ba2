#pragma once
// The showcase of the in-scene pieces (content/resources/Scenes/SceneUiShowcase.json):
// a component that, on its first frame, puts every order bubble state, cloud, timer
// and mark over the figures and anchors of its scene, and starts the attention circle
// and the upgrade effect late enough to be caught mid-way by `hotel-dev render
// --frames 30`.

namespace Platform {
class ComponentRegistry;
}

namespace Dev {

// "SceneUiShowcase" (circleStartAt, effectStartAt: seconds after the first frame).
void RegisterSceneUiShowcase(Platform::ComponentRegistry& registry);

}  // namespace Dev
