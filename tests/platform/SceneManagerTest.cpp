/*
 * Checks when SceneManager swaps scenes and which objects outlive the swap. The fixture registers
 * two scenes whose builders append the scene's name to built and make a root whose Recorder writes
 * its lifecycle calls to journal, so the order of events can be compared as lists. A load asked
 * for outside a frame is complete when LoadScene returns. One asked for in Update, or while
 * objects are being destroyed, waits until that work is over.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneErrors.h"

using namespace Platform;

namespace {

class SceneManagerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The builders capture this, so they may run only while the fixture lives; name points to
        // a string literal and outlasts the loop.
        for (const char* name : {"Start", "Hotel"})
            SceneManager::RegisterScene(name, [this, name](Scene& scene) {
                built.push_back(scene.name());
                GameObject::Create(std::string(name) + "Root")->AddComponent<Recorder>(journal);
            });
    }
    std::vector<std::string> built, journal;
};

TEST_F(SceneManagerTest, LoadingReplacesTheActiveSceneAndKeepsWhatIsKeptAcrossLoads) {
    SceneManager::LoadScene("Start");
    GameObject* kept = GameObject::Create("Services");
    GameObject::Create("Child", &kept->transform());
    GameObject::DontDestroyOnLoad(&kept->transform().GetChild(0)->gameObject());  // keeps its root
    // Drops the calls from StartRoot's creation, leaving only what the second load causes.
    journal.clear();

    int loadedSignals = 0;
    auto subscription = SceneManager::sceneLoaded().Subscribe([&](Scene&) { ++loadedSignals; });
    SceneManager::LoadScene("Hotel");
    EXPECT_EQ(built, (std::vector<std::string>{"Start", "Hotel"}));
    // The old scene is torn down before the new one's objects wake.
    EXPECT_EQ(journal, (std::vector<std::string>{"StartRoot.OnDisable", "StartRoot.OnDestroy", "HotelRoot.Awake",
                                                 "HotelRoot.OnEnable"}));
    EXPECT_EQ(SceneManager::activeScene().name(), "Hotel");
    EXPECT_EQ(loadedSignals, 1);
    EXPECT_EQ(SceneManager::FindRoot("StartRoot"), nullptr);
    ASSERT_NE(SceneManager::FindRoot("Services"), nullptr);
    // Only the child was passed to DontDestroyOnLoad, yet its root moved to the kept scene, so
    // this pointer is still valid after the load.
    EXPECT_EQ(kept->scene(), &SceneManager::keptScene());
    EXPECT_EQ(SceneManager::FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(SceneManagerTest, AnUnknownSceneIsAnError) {
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), SceneNotFoundError);
    EXPECT_FALSE(SceneManager::HasScene("Nowhere"));
    EXPECT_TRUE(SceneManager::HasScene("Hotel"));
}

struct LoadsOnUpdate : Component {
    void Update() override {
        SceneManager::LoadScene("Hotel");
        stillHere = gameObject().name();  // the object lives to the end of the frame
    }
    std::string stillHere;
};

TEST_F(SceneManagerTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    SceneManager::LoadScene("Start");
    GameObject::Create("loader")->AddComponent<LoadsOnUpdate>();
    pump.Frames(1);
    EXPECT_EQ(SceneManager::activeScene().name(), "Hotel");
    EXPECT_EQ(SceneManager::FindRoot("loader"), nullptr);
    EXPECT_NE(SceneManager::FindRoot("HotelRoot"), nullptr);
}

struct LoadsOnDestroy : Component {
    void OnDestroy() override { SceneManager::LoadScene("Hotel"); }
};

TEST_F(SceneManagerTest, ALoadAskedForByAnObjectBeingDestroyedHappensOnceItIsGone) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "destroyed at once, outside a frame" : "destroyed at the frame's end");
        SceneManager::LoadScene("Start");
        GameObject* leaving = GameObject::Create("leaving");
        leaving->AddComponent<LoadsOnDestroy>();
        // Forgets the "Start" of the setup load, so the list below shows that the request made in
        // OnDestroy ran exactly once.
        built.clear();
        if (immediate) {
            GameObject::DestroyImmediate(leaving);
        } else {
            GameObject::Destroy(leaving);
            pump.Frames(1);
        }
        EXPECT_EQ(built, std::vector<std::string>{"Hotel"});
        EXPECT_EQ(SceneManager::activeScene().name(), "Hotel");
        EXPECT_EQ(SceneManager::FindRoot("leaving"), nullptr);
        EXPECT_NE(SceneManager::FindRoot("HotelRoot"), nullptr);
    }
}

// The scene being replaced holds the object whose OnDestroy asks for the next load.
TEST_F(SceneManagerTest, ALoadAskedForWhileAnotherReplacesTheSceneFollowsIt) {
    SceneManager::RegisterScene("Level", [](Scene&) { GameObject::Create("LevelRoot")->AddComponent<LoadsOnDestroy>(); });
    SceneManager::LoadScene("Level");
    built.clear();
    SceneManager::LoadScene("Start");
    // Destroying LevelRoot asks for "Hotel" in the middle of the load of "Start". That load
    // finishes first, and both are done before the outer LoadScene returns.
    EXPECT_EQ(built, (std::vector<std::string>{"Start", "Hotel"}));
    EXPECT_EQ(SceneManager::activeScene().name(), "Hotel");
}

}  // namespace
