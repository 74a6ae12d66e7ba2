/*
 * Builds a hotel scene once and derives any number of level contexts from it. The constructor goes
 * from file to objects, then finds the hotel root and the mesh, makes the distance calculator, and
 * only then prepares the hotel and its characters. Level reads what the constructor left and hands
 * it to a short-lived GameScenario, so each call makes a new context on the same scene.
 */
#include "level/runtime/scenario/LevelPlanningSession.h"

#include "common/App.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "level/runtime/scenario/HotelDistanceTables.h"
#include "platform/input/InputComponents.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/RenderComponents.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/ui/UITemplates.h"
#include "scene/Scenes.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

LevelPlanningSession::LevelPlanningSession(int32_t hotelId, bool readAhead) : hotelId_(hotelId) {
    const auto path = Platform::Resources::Find(World::Hotel::Scenes::ScenePath(hotelId));
    if (!path) {
        throw Core::Utils::FileNotFoundError("No scene file for hotel " + std::to_string(hotelId));
    }
    file = std::make_unique<const Platform::SceneFile>(Platform::SceneFile::Load(*path));
    // Checked before any object is built, so nothing has to be destroyed on this failure.
    if (!file->walkableArea) throw Core::Utils::InvalidOperationError("The hotel scene has no walkable area");
    // The hotel scene's components, registered once for the process with the figures'.
    roots = Platform::SceneFileLoader(World::Hotel::Characters::CharacterTemplates::registry()).Build(*file);
    // A destructor does not run for an object whose constructor throws, so from here on the built
    // roots have to be destroyed by the handler below.
    try {
        if (readAhead) Platform::UITemplates::PreloadAssetsOf(*file);
        for (Platform::GameObject* root : roots) {
            // The first root that holds a HotelObj wins, and later roots are not searched.
            if (!hotel) hotel = root->GetComponentInChildren<World::Hotel::Hotels::HotelObj>(true);
        }
        if (!hotel) throw Core::Utils::InvalidOperationError("The scene of hotel " + std::to_string(hotelId) + " has no hotel root");
        // The mesh the loader built for the scene; it is not built a second time.
        const auto* navigation = roots.front()->GetComponent<Platform::SceneNavMesh>();
        if (!navigation) throw Core::Utils::InvalidOperationError("The hotel scene has no navigation mesh");
        mesh = navigation->sharedMesh();
        distances = std::make_shared<const Model::Director::NavigationDistanceCalculator>(
            mesh, HotelDistanceTables::Load(hotelId, *mesh));
        hotel->InitHotel();
        hotel->SpawnMainChars(Core::App());
    } catch (...) {
        for (Platform::GameObject* root : roots) Platform::GameObject::DestroyImmediate(root);
        throw;
    }
}

// Runs before the members are released, so the objects go while the scene file and this session's
// share of the mesh still exist.
LevelPlanningSession::~LevelPlanningSession() {
    for (Platform::GameObject* root : roots) Platform::GameObject::DestroyImmediate(root);
}

LevelPlanningSession::PlannedLevel LevelPlanningSession::Level(int32_t levelNum) const {
    return Level(levelNum, Model::Director::Upgrades::ActiveUpgrades(
                               Model::GameData::Upgrades::GetRecommendUpgrades(hotelId_, levelNum)));
}

LevelPlanningSession::PlannedLevel LevelPlanningSession::Level(
    int32_t levelNum, const Model::Director::Upgrades::ActiveUpgrades& upgrades) const {
    const auto meta = Model::Level::LevelMetas::Get(hotelId_, levelNum);
    // The values are matched to GameScenario::Level by position, so their order must follow its
    // fields. The given upgrades take the place of the recommended ones, which is how
    // CreateScenarioContextStatic comes to use them, and the empty boosters leave prices and
    // timings unboosted.
    const GameScenario scenario({hotel, meta, distances, ActiveBoosters{}, GameAdmTweaks{}, upgrades});
    return {scenario.CreateScenarioContextStatic(meta->guests()), meta->guestSpawnPlan()};
}

}  // namespace Model::Game
