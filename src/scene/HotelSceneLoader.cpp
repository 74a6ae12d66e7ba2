/*
 * Switches the loaded hotel scene through one load operation at a time. LoadHotelById refuses
 * while a load runs, answers at once when the hotel is already current, and otherwise asks the
 * starter for an operation whose callback settles the returned task. The default operation
 * registers a builder with the scene manager, requests the scene and learns of its end from the
 * sceneLoaded event; the builder leaves its error text in the operation first. The running
 * operation and the read-ahead files are shared state without locks, so calls must not overlap
 * across threads.
 */
#include "scene/HotelSceneLoader.h"

#include <map>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/GameEvents.h"
#include "platform/async/CompletionSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/ui/UITemplates.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/TextComponents.h"
#include "scene/HotelComponents.h"
#include "scene/Scenes.h"
#include "scene/hotels/HotelObj.h"

namespace World {

using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::HotelSceneLoadingFinishedEvent;
using Model::GameEvents::Events::HotelSceneLoadingStartedEvent;
using Model::GameEvents::Events::HotelSceneSwitchContext;

const std::shared_ptr<::Core::Utils::Log> HotelSceneLoader::log = ::Core::Utils::Log::create("HotelSceneLoader");

namespace {

// The scene files read ahead, by path, each taken by the load that builds it.
std::map<std::string, std::shared_ptr<const Platform::SceneFile>>& ReadAhead() {
    static std::map<std::string, std::shared_ptr<const Platform::SceneFile>> kept;
    return kept;
}

// Hands the kept file over and forgets it, so a parsed scene is built once and then freed; null
// means the caller has to read the file itself.
std::shared_ptr<const Platform::SceneFile> TakeReadAhead(const std::string& path) {
    const auto found = ReadAhead().find(path);
    if (found == ReadAhead().end()) return nullptr;
    auto scene = std::move(found->second);
    ReadAhead().erase(found);
    return scene;
}

// The scene manager's load of a hotel scene file: the swap happens when the frame
// ends (at once outside a frame); a file that does not build leaves the load not done.
class SceneManagerLoad final : public SceneLoadOperation, public std::enable_shared_from_this<SceneManagerLoad> {
public:
    explicit SceneManagerLoad(std::string scenePath) : scenePath(std::move(scenePath)) {}

    // There are no steps between: progress stays 0 until the scene is there, and also after a
    // failed load.
    float progress() const override { return done ? 1.0f : 0.0f; }
    bool isDone() const override { return done; }
    std::string error() const override { return failure; }

    void Start(std::function<void()> completed) override {
        onCompleted = std::move(completed);
        RegisterBuilder();
        // The event reports every scene that loads, hence the name check. A builder that failed
        // still lets the scene load, so an empty failure text is what tells success.
        loaded = Platform::SceneManager::sceneLoaded().Subscribe([this](Platform::Scene& scene) {
            if (scene.name() == scenePath) Finish(failure.empty());
        });
        try {
            Platform::SceneManager::LoadScene(scenePath);
        } catch (const std::exception& e) {
            // Set before Finish, because the completion callback reads it through error().
            failure = e.what();
            Finish(false);
        }
    }

private:
    std::string scenePath;
    bool done = false;
    // Set by the first Finish, whether the load succeeded or not, so that the callback runs once
    // even if an exception follows the event.
    bool ended = false;
    std::string failure;
    std::function<void()> onCompleted;
    Platform::Subscription loaded;

    static Platform::ComponentRegistry& Registry() {
        static Platform::ComponentRegistry registry = [] {
            Platform::ComponentRegistry r;
            Platform::RegisterTextComponents(r);
            Hotel::RegisterHotelSceneComponents(r);
            return r;
        }();
        return registry;
    }

    // The scene's builder reports a file that fails to build here instead of
    // throwing out of the frame's end.
    void RegisterBuilder() {
        // Weak, so that the registered builder does not keep the load alive. It needs the load to
        // be owned by a shared_ptr, as SceneManagerLoadOf makes it; otherwise a build error would
        // only be logged and the load would count as done.
        std::weak_ptr<SceneManagerLoad> self = weak_from_this();
        Platform::SceneManager::RegisterScene(scenePath, [self, path = scenePath](Platform::Scene&) {
            try {
                // The file must exist among the resources even when a parsed copy was read ahead.
                auto file = Platform::Resources::Find(path);
                if (!file) throw ::Core::Utils::FileNotFoundError("The hotel scene " + path + " is missing");
                std::shared_ptr<const Platform::SceneFile> scene = TakeReadAhead(path);
                if (!scene) scene = std::make_shared<const Platform::SceneFile>(Platform::SceneFile::Load(*file));
                Platform::SceneFileLoader(Registry()).Build(*scene);
                // What objects that wake later name is read now, not in the frame that shows them.
                Platform::UITemplates::PreloadAssetsOf(*scene);
            } catch (const std::exception& e) {
                if (auto load = self.lock()) load->failure = e.what();
                else HotelSceneLoader::log->error("Error in loading " + path + ": " + e.what());
            }
        });
    }

    void Finish(bool isDone) {
        if (ended) return;
        ended = true;
        done = isDone;
        loaded = {};
        // The callback holds this load: dropping it here ends the cycle.
        if (auto callback = std::move(onCompleted)) callback();
    }
};

// Null means the loader is free. While a load runs this reference keeps it alive, since its
// builder and its callback hold it only weakly.
std::shared_ptr<SceneLoadOperation> currentLoadingOperation;

std::shared_ptr<SceneLoadOperation> SceneManagerLoadOf(const std::string& path) {
    return std::make_shared<SceneManagerLoad>(path);
}

SceneLoadStarter& Starter() {
    static SceneLoadStarter starter = SceneManagerLoadOf;
    return starter;
}

}  // namespace

std::string HotelSceneLoader::ScenePath(int32_t hotelId) { return Hotel::Scenes::ScenePath(hotelId); }

void HotelSceneLoader::KeepReadAhead(const std::string& path, std::shared_ptr<const Platform::SceneFile> scene) {
    // A second file for the same path replaces the first; a null one counts as nothing read ahead.
    ReadAhead()[path] = std::move(scene);
}

bool HotelSceneLoader::IsBusy() { return currentLoadingOperation != nullptr; }

float HotelSceneLoader::LoadingProgress() {
    return currentLoadingOperation ? currentLoadingOperation->progress() : 1.0f;
}

Hotel::Hotels::HotelObj* HotelSceneLoader::CurrentHotel() {
    return Platform::SceneManager::FindObjectOfType<Hotel::Hotels::HotelObj>(true);
}

bool HotelSceneLoader::IsHotelSceneLoaded(int32_t hotelId) {
    // Throws for an id without a scene instead of answering false.
    const std::string path = ScenePath(hotelId);
    for (const Platform::Scene* scene : Platform::SceneManager::loadedScenes())
        if (scene->name() == path) return true;
    return false;
}

void HotelSceneLoader::SetSceneLoadStarter(SceneLoadStarter starter) {
    // Only loads made afterwards use the new starter; a running one goes on unchanged.
    Starter() = starter ? std::move(starter) : SceneLoadStarter(SceneManagerLoadOf);
}

Platform::Task<void> HotelSceneLoader::LoadHotelById(int32_t hotelId, HotelSceneSwitchContext context) {
    Platform::CompletionSource<void> source;
    if (currentLoadingOperation) {
        log->error("HotelSceneLoader is busy!");
        source.TrySetCanceled();
        return source.task();
    }
    if (Hotel::Hotels::HotelObj* current = CurrentHotel()) {
        // The hotel is current already: the task ends successfully and neither loading event
        // fires.
        if (current->id() == hotelId) {
            source.TrySetResult();
            return source.task();
        }
        GameEvents<HotelSceneLoadingStartedEvent>::Fire(HotelSceneLoadingStartedEvent());
    }
    const std::string path = ScenePath(hotelId);
    std::shared_ptr<SceneLoadOperation> operation = Starter()(path);
    // Recorded before Start, which may complete inside the call: the callback clears this, and
    // setting it afterwards would leave the loader busy for good.
    currentLoadingOperation = operation;
    // The operation keeps its callback: the callback holds it weakly, or neither would go.
    operation->Start([weakOperation = std::weak_ptr<SceneLoadOperation>(operation), source, context, path]() mutable {
        // The strong reference keeps the operation alive to the end of the callback, past the
        // point where currentLoadingOperation lets go of it.
        const std::shared_ptr<SceneLoadOperation> operation = weakOperation.lock();
        if (!operation) {
            source.TrySetCanceled();
            return;
        }
        // Freed before the event and the result go out, so that whoever reacts to them can start
        // the next load. The comparison keeps a late callback from clearing another load.
        if (currentLoadingOperation == operation) currentLoadingOperation = nullptr;
        if (operation->isDone()) {
            GameEvents<HotelSceneLoadingFinishedEvent>::Fire(HotelSceneLoadingFinishedEvent(context));
            source.TrySetResult();
            return;
        }
        // A load that ends without its scene fails the caller instead of leaving it waiting.
        const std::string why = operation->error().empty() ? std::string("the load ended unfinished") : operation->error();
        log->error(fmt::format("The scene {0} did not load: {1}", path, why));
        source.TrySetException(std::make_exception_ptr(
            ::Core::Utils::InvalidOperationError(fmt::format("The scene {0} did not load: {1}", path, why))));
    });
    return source.task();
}

}  // namespace World
