/*
 * Builds a hotel's scene from its resource file and derives from it the context that a level's
 * plans are made on. The constructor does the work common to the hotel's levels: it builds the
 * scene objects, then makes a navigation mesh of the walkable area and a distance calculator over
 * that mesh. Level() combines these distances and the hotel object with one level's meta and
 * recommended upgrades, so a session can be asked for several levels in turn.
 */
#include "level/runtime/LevelPlanningSession.h"

#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "platform/navigation/NavMesh.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "scene/HotelComponents.h"
#include "scene/Scenes.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

LevelPlanningSession::LevelPlanningSession(int32_t hotelId) : hotelId_(hotelId) {
    const auto path = Platform::Resources::Find(World::Hotel::Scenes::ScenePath(hotelId));
    if (!path) {
        throw Core::Utils::FileNotFoundError("No scene file for hotel " + std::to_string(hotelId));
    }
    const Platform::SceneFile file = Platform::SceneFile::Load(*path);
    Platform::ComponentRegistry registry;
    World::Hotel::RegisterHotelComponents(registry);
    roots = Platform::SceneFileLoader(registry).Build(file);
    if (!file.walkableArea) throw Core::Utils::InvalidOperationError("The hotel scene has no walkable area");
    mesh = std::make_shared<const Platform::NavMesh>(*file.walkableArea);
    distances = std::make_shared<const Model::Director::NavigationDistanceCalculator>(mesh);
    // Comes after Build() because the places to number belong to the scene just built.
    World::Hotel::Hotels::HotelObj::GetHotel().NumberPlaces();
}

LevelPlanningSession::~LevelPlanningSession() {
    // The session holds the roots as raw pointers and destroys them here; being non-copyable, it
    // does so once.
    for (Platform::GameObject* root : roots) Platform::GameObject::DestroyImmediate(root);
}

LevelPlanningSession::PlannedLevel LevelPlanningSession::Level(int32_t levelNum) const {
    const auto meta = Model::Level::LevelMetas::Get(hotelId_, levelNum);
    const Model::Director::Upgrades::ActiveUpgrades recommended(
        Model::GameData::Upgrades::GetRecommendUpgrades(hotelId_, levelNum));
    // Boosters and tweaks are default-constructed, so the recommended upgrades are the one
    // player-dependent input.
    const GameScenario scenario({&World::Hotel::Hotels::HotelObj::GetHotel(), meta, distances, ActiveBoosters{},
                                 GameAdmTweaks{}, recommended});
    return {scenario.CreateScenarioContextStatic(meta->guests()), meta->guestSpawnPlan()};
}

}  // namespace Model::Game
