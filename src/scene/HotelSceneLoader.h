#pragma once
// Replaces the loaded scene by the scene of a hotel, one load at a time, and reports
// it on the event bus: HotelSceneLoadingStartedEvent when another hotel's scene goes,
// HotelSceneLoadingFinishedEvent when the new one is there, before the caller resumes.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/log/Log.h"
#include "foundation/events/EventsShell.h"
#include "platform/async/Task.h"
#include "scene/SceneLoadOperation.h"

namespace Platform {
struct SceneFile;
}
namespace World::Hotel::Hotels {
class HotelObj;
}

namespace World {

class HotelSceneLoader {
public:
    static const std::shared_ptr<::Core::Utils::Log> log;

    // "No Scene defined for hotel {0} in Scenes class" for an id without a scene.
    static std::string ScenePath(int32_t hotelId);
    static bool IsBusy();
    // The running load's progress; 1 when none runs.
    static float LoadingProgress();
    // Ends when the hotel's scene is loaded and announced, at once when that hotel is
    // shown already; cancelled (and "HotelSceneLoader is busy!" logged) while another
    // load runs. A load that ends without its scene fails the task with the load's
    // error, and the loader is free again.
    static Platform::Task<void> LoadHotelById(int32_t hotelId,
                                              Model::GameEvents::Events::HotelSceneSwitchContext context);
    // The hotel root of the loaded scenes, or null.
    static Hotel::Hotels::HotelObj* CurrentHotel();
    static bool IsHotelSceneLoaded(int32_t hotelId);

    // A scene file read ahead (off the frame thread) for the next load of that path:
    // the load builds it instead of reading and parsing the file again.
    static void KeepReadAhead(const std::string& path, std::shared_ptr<const Platform::SceneFile> scene);

    // How loads are made; by default (also after null) the scene manager builds the
    // hotel's scene file (with the hotel scene components) at the end of the frame.
    static void SetSceneLoadStarter(SceneLoadStarter starter);
};

}  // namespace World
