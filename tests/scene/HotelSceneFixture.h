#pragma once
// A hotel scene file built into the active scene with the hotel components and
// prepared as the game prepares it (places numbered, controllers set up, Zev and
// Zidudi in), and the design tables loaded; all of it gone at the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/App.h"
#include "data/tables/DesignTables.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "platform/Log.h"
#include "platform/input/InputComponents.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/RenderComponents.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/SceneValidator.h"
#include "scene/HotelComponents.h"
#include "scene/Scenes.h"
#include "scene/hotels/HotelObj.h"

class HotelSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Model::GameData::DesignTables::Reset();
        Platform::LogCapture quiet;
        Model::GameData::DesignTables::Init();
    }
    static void TearDownTestSuite() { Model::GameData::DesignTables::Reset(); }

    void TearDown() override {
        for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
    }

    static std::filesystem::path HotelFile(int hotelId) {
        auto file = Platform::Resources::Find(World::Hotel::Scenes::ScenePath(hotelId));
        if (!file) throw std::runtime_error("no scene file for hotel " + std::to_string(hotelId));
        return *file;
    }

    // Every problem the validator finds in the hotel's scene file fails the test.
    static void ExpectSceneValid(int hotelId) {
        Platform::ComponentRegistry registry;
        World::Hotel::RegisterHotelSceneComponents(registry);
        for (auto& issue : Platform::SceneValidator(registry).Validate(Platform::SceneFile::Load(HotelFile(hotelId))))
            ADD_FAILURE() << issue.Text();
    }

    // Builds the hotel's scene and prepares it (its places numbered, its controllers
    // set up, the heroes spawned unless told not to).
    World::Hotel::Hotels::HotelObj& LoadHotel(int hotelId, bool withHeroes = true) {
        const Platform::SceneFile file = Platform::SceneFile::Load(HotelFile(hotelId));
        Platform::ComponentRegistry registry;
        World::Hotel::RegisterHotelSceneComponents(registry);
        built = Platform::SceneFileLoader(registry).Build(file);
        mesh = std::make_shared<const Platform::NavMesh>(*file.walkableArea);
        distances = std::make_shared<const Model::Director::NavigationDistanceCalculator>(mesh);
        auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
        hotel.InitHotel();
        if (withHeroes) hotel.SpawnMainChars(app);
        return hotel;
    }

    // The application the heroes are spawned with; a test may give it a player.
    Core::App app;

    std::vector<Platform::GameObject*> built;
    std::shared_ptr<const Platform::NavMesh> mesh;
    std::shared_ptr<const Model::Director::NavigationDistanceCalculator> distances;
};
