#pragma once
// The scene-file names of the in-scene pieces: "SimpleTimer", "OrderTimer",
// "UberHalftoneTimer", "GuestZevOrder", "GuestZidudiOrder", "SayCloud",
// "NeedItemCloud", "SimpleCloud", "AttentionCircle", "LuggageForRoomIcon" and
// "UpgradeEntityEffect", with their template fields.

namespace Platform {
class ComponentRegistry;
}

namespace View::SceneUI {

void RegisterSceneUiComponents(Platform::ComponentRegistry& registry);

}  // namespace View::SceneUI
