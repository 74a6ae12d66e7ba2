/*
 * Turns a hotel's id into a built scene in one call that returns when all is done. The file is
 * found and parsed, its objects are built through a registry of component kinds, and the assets it
 * names are read. The shared HotelObj is set up last, once the scene's objects exist.
 */
#include "hotel/HotelScene.h"

#include <stdexcept>
#include <string>

#include "level/planning/upgrades/ActiveUpgrades.h"
#include "platform/audio/AudioComponents.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/ui/UITemplates.h"
#include "platform/text/TextComponents.h"
#include "platform/ui/UIComponents.h"
#include "scene/HotelComponents.h"
#include "scene/Scenes.h"
#include "scene/hotels/HotelObj.h"

namespace HotelApp {

namespace {

// The registry is made anew for each load, so a component kind added to the scenes has to be
// registered from here.
void RegisterComponents(Platform::ComponentRegistry& registry) {
    Platform::RegisterTextComponents(registry);
    Platform::RegisterAudioComponents(registry);
    Platform::RegisterUIComponents(registry);
    World::Hotel::RegisterHotelSceneComponents(registry);
}

}  // namespace

std::vector<Platform::GameObject*> LoadHotelScene(int32_t hotelId,
                                                 const Model::Director::Upgrades::ActiveUpgrades& shown,
                                                 const Core::App& app) {
    const std::string scenePath = World::Hotel::Scenes::ScenePath(hotelId);
    auto file = Platform::Resources::Find(scenePath);
    // Thrown before anything is built, so a missing file leaves no half-made scene behind.
    if (!file) throw std::runtime_error("the hotel scene " + scenePath + " is missing");
    const Platform::SceneFile scene = Platform::SceneFile::Load(*file);
    Platform::ComponentRegistry registry;
    RegisterComponents(registry);
    auto roots = Platform::SceneFileLoader(registry).Build(scene);
    // What objects that wake later (a room's plate, a tier shown by an upgrade) name is
    // read now, not in the frame that shows them.
    Platform::UITemplates::PreloadAssetsOf(scene);
    // HotelView takes its music loop and camera from this same object, so ShowHotel belongs after
    // this load.
    auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
    hotel.InitHotel();
    hotel.SetTiers(shown);
    hotel.SpawnMainChars(app);
    return roots;
}

}  // namespace HotelApp
