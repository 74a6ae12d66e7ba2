// The hotel scene loader: one load at a time, the two loading events, and a load
// that ends without its scene (or with a scene file that does not build) failing the
// caller instead of leaving it waiting or reporting it loaded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events/GameEvents.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "scene/HotelSceneLoader.h"
#include "scene/hotels/HotelObj.h"
#include "HotelSceneFixture.h"

using Model::GameEvents::GameEvents;
using namespace Model::GameEvents::Events;
using World::HotelSceneLoader;

namespace {

// A load the test ends by hand.
class HandLoad final : public World::SceneLoadOperation {
public:
    // Set by the test to stand for a load that is partly through.
    float progressValue = 0;
    bool done = false;
    // The loader's callback, held from Start until the test calls End. It is empty before Start,
    // and calling it then would throw.
    std::function<void()> completed;

    float progress() const override { return progressValue; }
    bool isDone() const override { return done; }
    // The text is there whenever done is false, so it is the reason the loader finds when a load
    // ends without success.
    std::string error() const override { return done ? "" : "the scene file is broken"; }
    // Nothing completes here, which leaves the loader busy for as long as the test wants.
    void Start(std::function<void()> callback) override { completed = std::move(callback); }
    void End(bool isDone) {
        // The flag must be set before the callback runs, because the loader looks at the outcome
        // from there. End(false) thus reports a load that is over but has no scene.
        done = isDone;
        completed();
    }
};

// Puts hand-driven loads in place of real ones and writes down requested paths and loading events.
// Tests that want the real scene manager set the starter back to null themselves.
class HotelSceneLoaderTest : public HotelSceneTest {
protected:
    void SetUp() override {
        // Each request is noted and answered with a new HandLoad. The list shares ownership with
        // the loader, so a test can still end a load it did not create.
        HotelSceneLoader::SetSceneLoadStarter([this](const std::string& path) {
            paths.push_back(path);
            loads.push_back(std::make_shared<HandLoad>());
            return loads.back();
        });
        started = GameEvents<HotelSceneLoadingStartedEvent>::Add([this](const auto&) { events.push_back("started"); });
        // The context becomes part of the text, so a comparison of events also checks that the
        // caller's reason was passed on.
        finished = GameEvents<HotelSceneLoadingFinishedEvent>::Add([this](const HotelSceneLoadingFinishedEvent& ev) {
            events.push_back("finished " + ToString(ev.context));
        });
    }
    // The handlers and the starter hold a pointer to this fixture, so they must be taken out
    // before it is gone. Only then are the scene and the frame loop cleared.
    void TearDown() override {
        GameEvents<HotelSceneLoadingStartedEvent>::Remove(started);
        GameEvents<HotelSceneLoadingFinishedEvent>::Remove(finished);
        HotelSceneLoader::SetSceneLoadStarter(nullptr);
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }

    std::vector<std::string> paths, events;
    std::vector<std::shared_ptr<HandLoad>> loads;
    // Handler ids, kept because removing a handler needs the id that Add returned.
    GameEvents<HotelSceneLoadingStartedEvent>::HandlerId started{};
    GameEvents<HotelSceneLoadingFinishedEvent>::HandlerId finished{};
};

}  // namespace

TEST_F(HotelSceneLoaderTest, ALoadThatEndsWithoutItsSceneFailsTheCallerAndFreesTheLoader) {
    Platform::LogCapture log;
    // The call returns while the load is still open; its task is settled later, inside End.
    auto task = HotelSceneLoader::LoadHotelById(2, HotelSceneSwitchContext::playerSwitch);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_TRUE(HotelSceneLoader::IsBusy());
    loads[0]->progressValue = 0.4f;
    // While a load is running the loader passes on that load's own progress.
    EXPECT_FLOAT_EQ(HotelSceneLoader::LoadingProgress(), 0.4f);

    loads[0]->End(false);
    // No frames are pumped in between: the task has its final state as soon as End returns.
    EXPECT_EQ(task.status(), Platform::TaskStatus::faulted);
    EXPECT_FALSE(HotelSceneLoader::IsBusy());
    // With no load running the progress reads 1, after a failure too, so a full bar alone does not
    // mean that the scene is there.
    EXPECT_FLOAT_EQ(HotelSceneLoader::LoadingProgress(), 1.0f);
    EXPECT_TRUE(events.empty());  // no finished event for a scene that is not there
    EXPECT_TRUE(log.Contains("The scene Hotels/Hotel-02-RoZaze did not load: the scene file is broken"));
    // The next load runs.
    auto again = HotelSceneLoader::LoadHotelById(2, HotelSceneSwitchContext::achievementInspect);
    // The second entry exists only because the loader was free again and called the starter once
    // more.
    loads[1]->End(true);
    EXPECT_EQ(again.status(), Platform::TaskStatus::succeeded);
    EXPECT_EQ(events, (std::vector<std::string>{"finished achievementInspect"}));
}

TEST_F(HotelSceneLoaderTest, OneLoadAtATimeAndTheEventsAroundIt) {
    // From the start scene (no hotel root) only the finished event fires.
    auto first = HotelSceneLoader::LoadHotelById(3, HotelSceneSwitchContext::playerSwitch);
    Platform::LogCapture log;
    auto second = HotelSceneLoader::LoadHotelById(4, HotelSceneSwitchContext::playerSwitch);
    // A request made during a load is canceled at once and not queued. The starter is not called
    // for it, so hotel 3 stays the only path.
    EXPECT_EQ(second.status(), Platform::TaskStatus::canceled);
    EXPECT_TRUE(log.Contains("HotelSceneLoader is busy!"));
    EXPECT_EQ(paths, (std::vector<std::string>{"Hotels/Hotel-03-DododudCastle"}));
    // The refused request has not disturbed the first load, which still ends normally.
    loads[0]->End(true);
    EXPECT_EQ(first.status(), Platform::TaskStatus::succeeded);
    EXPECT_EQ(events, (std::vector<std::string>{"finished playerSwitch"}));

    // With hotel 1 shown: loading it again ends at once, another one announces the switch.
    LoadHotel(1);
    // Hotel 1 was built by the fixture and not through the loader, so no load was added; only the
    // earlier event has to be cleared.
    events.clear();
    // The hotel asked for is already shown, so the task succeeds without a load or an event, and
    // the number of loads stays at 1.
    EXPECT_EQ(HotelSceneLoader::LoadHotelById(1, HotelSceneSwitchContext::playerSwitch).status(),
              Platform::TaskStatus::succeeded);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(loads.size(), 1u);
    auto other = HotelSceneLoader::LoadHotelById(5, HotelSceneSwitchContext::playerSwitch);
    // The started event fires during the call itself, before the load has ended.
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    loads[1]->End(true);
    EXPECT_EQ(other.status(), Platform::TaskStatus::succeeded);

    // An unknown hotel number throws straight from the call and not through a task. The inner
    // block checks the message and throws again, so that the outer check still sees the exception
    // type.
    EXPECT_THROW(
        {
            try {
                (void)HotelSceneLoader::LoadHotelById(9, HotelSceneSwitchContext::playerSwitch);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No Scene defined for hotel 9 in Scenes class");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(HotelSceneLoaderTest, TheSceneManagerLoadsTheHotelsSceneFile) {
    // Null brings back the real scene manager in place of the hand-driven loads.
    HotelSceneLoader::SetSceneLoadStarter(nullptr);
    auto task = HotelSceneLoader::LoadHotelById(6, HotelSceneSwitchContext::playerSwitch);
    // The real load is finished by the time the call returns, so no frames need pumping.
    EXPECT_EQ(task.status(), Platform::TaskStatus::succeeded);
    EXPECT_TRUE(HotelSceneLoader::IsHotelSceneLoaded(6));
    ASSERT_NE(HotelSceneLoader::CurrentHotel(), nullptr);
    EXPECT_EQ(HotelSceneLoader::CurrentHotel()->id(), 6);
    EXPECT_EQ(events, (std::vector<std::string>{"finished playerSwitch"}));
    // This hotel was not built by the fixture and is not in its list, so TearDown would leave it
    // standing. Loading an empty scene removes it for the tests that follow.
    Platform::SceneManager::RegisterScene("Empty", [](Platform::Scene&) {});
    Platform::SceneManager::LoadScene("Empty");
}

// The real scene manager's load of a hotel scene file that does not build: the caller
// hears why, no finished event is fired, no hotel is there and the loader is free.
TEST_F(HotelSceneLoaderTest, AHotelSceneFileThatDoesNotBuildFailsTheLoad) {
    HotelSceneLoader::SetSceneLoadStarter(nullptr);
    const std::string path = HotelSceneLoader::ScenePath(3);
    // The good text has to be read now, while the normal search path is still set.
    const std::string whole = *Platform::Resources::LoadText(path);
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no file
        // A part of the expected message, which is searched for and need not match the whole text.
        const char* error;
    } cases[] = {
        {"cut off", whole.substr(0, whole.size() / 2), "Hotel-03-DododudCastle.json"},
        {"an unknown component", R"({"objects": [{"name": "Hotel", "components": [{"type": "NoSuchThing"}]}]})",
         "NoSuchThing"},
        {"missing", std::nullopt, "The hotel scene Hotels/Hotel-03-DododudCastle is missing"},
    };
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("hotel-broken-scene-" +
                                                                                  std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty folder; otherwise the "missing" case would find the file
        // written by the one before.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Hotels");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the load reads it.
        if (c.text) std::ofstream(folder / (path + ".json")) << *c.text;
        // Only this folder is searched, so the intact scene file cannot be picked up instead.
        Platform::Resources::SetSearchPath({folder});
        Platform::LogCapture log;
        events.clear();
        auto task = HotelSceneLoader::LoadHotelById(3, HotelSceneSwitchContext::playerSwitch);
        // Restored before the checks, because a failed ASSERT leaves the test at once and would
        // keep the broken path for later tests.
        Platform::Resources::ResetSearchPath();
        ASSERT_EQ(task.status(), Platform::TaskStatus::faulted);
        try {
            // Asking for the result throws the stored failure again, which is how the caller
            // learns the reason.
            task.GetResult();
            ADD_FAILURE() << "the load did not fail";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(HotelSceneLoader::CurrentHotel(), nullptr);
        EXPECT_FALSE(HotelSceneLoader::IsBusy());
        Platform::SceneManager::RegisterScene("Empty", [](Platform::Scene&) {});
        Platform::SceneManager::LoadScene("Empty");
    }
    std::filesystem::remove_all(folder);
}

// A scene file read ahead is what the next load of its path builds, in place of the
// file (here cut off, which would fail the load), and only that load.
TEST_F(HotelSceneLoaderTest, ASceneReadAheadIsBuiltInPlaceOfItsFileByTheNextLoadAlone) {
    HotelSceneLoader::SetSceneLoadStarter(nullptr);
    const std::string path = HotelSceneLoader::ScenePath(3);
    const std::string whole = *Platform::Resources::LoadText(path);
    // The intact file is parsed and kept before the search path changes, so the kept scene is
    // whole.
    HotelSceneLoader::KeepReadAhead(path, std::make_shared<const Platform::SceneFile>(
                                              Platform::SceneFile::Load(*Platform::Resources::Find(path))));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("hotel-read-ahead-scene-" +
                                                                                  std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Hotels");
    std::ofstream(folder / (path + ".json")) << whole.substr(0, whole.size() / 2);
    // The cut-off file found first; what the scene names, in the resources.
    std::vector<std::filesystem::path> searchPath{folder};
    for (const auto& resources : Platform::Resources::SearchPath()) searchPath.push_back(resources);
    Platform::Resources::SetSearchPath(searchPath);
    auto task = HotelSceneLoader::LoadHotelById(3, HotelSceneSwitchContext::playerSwitch);
    // Success shows that the kept scene was used, as half a file would not have parsed.
    EXPECT_EQ(task.status(), Platform::TaskStatus::succeeded);
    ASSERT_NE(HotelSceneLoader::CurrentHotel(), nullptr);
    EXPECT_EQ(HotelSceneLoader::CurrentHotel()->id(), 3);

    Platform::SceneManager::RegisterScene("Empty", [](Platform::Scene&) {});
    // Hotel 3 must be gone before it is asked for again; while it is shown, the loader would
    // report success without loading anything.
    Platform::SceneManager::LoadScene("Empty");
    Platform::LogCapture log;
    auto again = HotelSceneLoader::LoadHotelById(3, HotelSceneSwitchContext::playerSwitch);
    // The search path had to stay changed until this second load was done, since it must meet the
    // cut-off file.
    Platform::Resources::ResetSearchPath();
    // The first load used up the kept scene, so this one reads the file and fails.
    EXPECT_EQ(again.status(), Platform::TaskStatus::faulted);
    EXPECT_EQ(HotelSceneLoader::CurrentHotel(), nullptr);
    Platform::SceneManager::LoadScene("Empty");
    std::filesystem::remove_all(folder);
}
