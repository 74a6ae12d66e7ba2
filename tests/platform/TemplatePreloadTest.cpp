// A template's preload reads every file its components name, so that copies made
// afterwards, even of objects that wake later, read none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/UITemplates.h"
#include "support/TempFolder.h"

namespace {

using namespace Platform;

// One tree with four components that each name a file. Driver is inactive, so its component wakes
// only when the object is switched on, which is where a file left out of the preload would be read
// late.
constexpr const char* figure = R"({"objects": [{"name": "Car", "components": [
  {"type": "Animator", "controllerAsset": "Animators/Cars/Car"},
  {"type": "ObjectClipPlayer", "clipsAsset": "Animators/Cars/CarClips"}],
  "children": [
    {"name": "Driver", "active": false, "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Zidudi"}]},
    {"name": "Horn", "components": [{"type": "AudioSource", "clipAsset": "Audio/Sounds/button_click"}]}]}]})";

class TemplatePreloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ResetSearchPath();
        auto folders = Resources::SearchPath();
        // The temporary folder goes in front and the default folders stay behind it, because the
        // template written there names assets that the test does not write.
        folders.insert(folders.begin(), templates.Path());
        Resources::SetSearchPath(folders);
        RegisterAnimationComponents(registry);
        RegisterAudioComponents(registry);
    }
    void TearDown() override {
        // The observer set in the test refers to a local list that is gone by now, so it has to be
        // removed before anything else reads a file.
        Resources::SetReadObserver({});
        Resources::ResetSearchPath();
        FrameLoop::Reset();
    }

    TestSupport::TempFolder templates;
    ComponentRegistry registry;
};

TEST_F(TemplatePreloadTest, ACopyMadeAfterThePreloadReadsNoFile) {
    templates.Write("Tests/PreloadedCar.json", figure);
    UITemplates::Preload("Tests/PreloadedCar");

    std::vector<std::string> reads;
    Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    // The observer was set after the preload, so the list holds only what loading the template
    // again, building it and waking Driver would read.
    auto roots = SceneFileLoader(registry).Build(*UITemplates::Load("Tests/PreloadedCar"));
    roots.front()->transform().Find("Driver")->gameObject().SetActive(true);  // wakes later
    EXPECT_EQ(reads, std::vector<std::string>{});
    auto* source = roots.front()->transform().Find("Horn")->gameObject().GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clip, AudioClip::Load("Audio/Sounds/button_click")) << "one clip for every user of the file";
    for (GameObject* root : roots) GameObject::DestroyImmediate(root);
}

// Two different failures: a template that exists but names a missing controller, and a template
// that is itself missing, which has its own error type.
TEST_F(TemplatePreloadTest, AFileItNamesThatIsMissingFailsThePreload) {
    templates.Write("Tests/Broken.json",
                    R"({"objects": [{"name": "A", "components": [{"type": "Animator", "controllerAsset": "Animators/None"}]}]})");
    EXPECT_ANY_THROW(UITemplates::Preload("Tests/Broken"));
    EXPECT_THROW(UITemplates::Preload("Tests/Missing"), TemplateNotFoundError);
}

}  // namespace
