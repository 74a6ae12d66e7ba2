#pragma once
// Draws a hotel scene as far as the scene itself does not draw yet: a floor under
// every walkable polygon and the back wall above the floor (unless the hotel object
// has its own "Backdrop"), a door at each room, a
// counter at each station, the reception desk, and a marker at every other named
// point, and, when the scene has no camera of its own, one that shows the whole
// floor. The hotel scene's own views replace these as they come.

#include <vector>

namespace Platform {
class GameObject;
struct SceneFile;
}  // namespace Platform

namespace HotelApp {

// Adds the sketch as a new root "Sketch"; returns it.
Platform::GameObject* SketchHotelScene(const Platform::SceneFile& scene,
                                       const std::vector<Platform::GameObject*>& roots);

}  // namespace HotelApp
