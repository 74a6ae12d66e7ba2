#include "hotel/HotelSceneAhead.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/LevelMetas.h"
#include "foundation/events/GameEvents.h"
#include "platform/animation/SkeletonData.h"
#include "platform/async/Waits.h"
#include "platform/render/WantedPages.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/UITemplates.h"
#include "scene/HotelSceneLoader.h"
#include "ui/popups/SystemPopups.h"

namespace HotelApp {
namespace {

// The longest the pages are waited for: a window that never takes them holds nothing up.
constexpr std::chrono::seconds longestPageWait{2};

struct ReadFiles {
    std::shared_ptr<const Platform::SceneFile> scene, view;
};

ReadFiles ReadScene(const std::string& path, const std::string& viewTemplate) {
    ReadFiles read;
    try {
        if (const auto file = Platform::Resources::Find(path))
            read.scene = std::make_shared<const Platform::SceneFile>(Platform::SceneFile::Load(*file));
    } catch (const std::exception&) {
        // the load reads it again and says why
    }
    try {
        if (!viewTemplate.empty()) read.view = Platform::UITemplates::ReadAside(viewTemplate);
    } catch (const std::exception&) {
        // the view reads it itself and says why
    }
    return read;
}

void WantPage(const std::string& spriteKey, std::vector<std::string>& files) {
    const std::string file = Platform::PageFileOf(spriteKey);
    if (file.empty() || std::find(files.begin(), files.end(), file) != files.end()) return;
    Platform::WantPageOf(spriteKey);
    files.push_back(file);
}

// The pages of what the scene shows as it is built: its active objects' pictures and
// skeletons (the other fields name no picture, or one that shows later).
void WantShownPages(const Platform::SceneFileObject& object, std::vector<std::string>& files) {
    if (!object.active) return;
    for (const Platform::SceneFileComponent& component : object.components) {
        for (const auto& [field, value] : component.fields) {
            if (value.GetKind() != Platform::SceneFileValue::Kind::text || value.AsText().empty()) continue;
            if (field == "controllerAsset" || field == "clipsAsset" || field == "clipAsset") continue;
            if (field == "skeletonDataAsset") {
                const auto skeleton = Platform::SkeletonData::Load(value.AsText());
                for (const Platform::SkeletonRegion& region : skeleton->regions)
                    WantPage(skeleton->RegionSpriteKey(region.name), files);
            } else {
                WantPage(value.AsText(), files);
            }
        }
    }
    for (const Platform::SceneFileObject& child : object.children) WantShownPages(child, files);
}

}  // namespace

Platform::Task<void> LoadHotelSceneAhead(int32_t hotelId, std::string viewTemplate) {
    using World::HotelSceneLoader;
    const std::string path = HotelSceneLoader::ScenePath(hotelId);
    if (!HotelSceneLoader::IsHotelSceneLoaded(hotelId) && !HotelSceneLoader::IsBusy()) {
        // No level runs while the game starts: nothing watches the reads of this thread.
        if (Platform::UITemplates::IsLoaded(viewTemplate)) viewTemplate.clear();
        auto reading = std::async(std::launch::async, ReadScene, path, viewTemplate);
        co_await Platform::WaitUntil(
            [&reading] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        auto [scene, view] = reading.get();
        // The view over the scene is made in the same frame as the scene's first: its
        // pages are made with the scene's.
        std::vector<std::string> shown;
        if (view) {
            try {
                view = Platform::UITemplates::Keep(viewTemplate, std::move(view));
                for (const Platform::SceneFileObject& object : view->objects) WantShownPages(object, shown);
                Platform::UITemplates::PreloadAssetsOf(*view);
            } catch (const std::exception&) {
                // A file the view names that cannot be read: the view reads it again and says why.
            }
        }
        if (scene) {
            try {
                for (const Platform::SceneFileObject& object : scene->objects) WantShownPages(object, shown);
                // The rest after them: what wakes later.
                Platform::UITemplates::PreloadAssetsOf(*scene);
            } catch (const std::exception&) {
                // A file the scene names that cannot be read: the load reads it again and says why.
            }
            HotelSceneLoader::KeepReadAhead(path, std::move(scene));
            // While the pages decode aside, a frame of the loading screen that has nothing
            // else to do registers the kinds of the view's screens and popups and reads the
            // hotel's level table (the view's play button names the level), which its
            // first opening would do otherwise, in the hotel view's first frame.
            if (std::any_of(shown.begin(), shown.end(), Platform::PageAheadPending)) {
                co_await Platform::NextFrame();
                View::Popups::RegisterSystemPopups();
                try {
                    Model::Level::LevelMetas::Get(hotelId, 1);
                } catch (const std::exception&) {
                    // The view reads it again and says why.
                }
            }
            const auto until = std::chrono::steady_clock::now() + longestPageWait;
            co_await Platform::WaitUntil([&shown, until] {
                return std::none_of(shown.begin(), shown.end(), Platform::PageAheadPending) ||
                       std::chrono::steady_clock::now() > until;
            });
        }
    }
    co_await HotelSceneLoader::LoadHotelById(hotelId, Model::GameEvents::Events::HotelSceneSwitchContext::playerSwitch);
}

}  // namespace HotelApp
