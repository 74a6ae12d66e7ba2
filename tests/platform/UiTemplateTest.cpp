/*
 * Covers building interface objects from JSON templates and reading such templates ahead of use.
 * Each test writes small files into a temporary folder, or goes back to the default resources,
 * then loads through UITemplates and inspects the objects or the cache. The read-ahead tests queue
 * names, run frames by hand and watch when a template becomes loaded. Search path, template cache,
 * frame loop and read observer are shared by the whole process, so they are reset before use and
 * put back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "UiFixture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/TemplateReadAhead.h"
#include "platform/ui/UITemplates.h"

using namespace Platform;

namespace {

// Writes its templates before each test and points the resources at them. "Small" has a button and
// a toggle that refer to other objects by path, and "Broken" is valid JSON with a value the loader
// must refuse.
class UiTemplateTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The process id keeps test processes that run side by side from writing to, or deleting,
        // one another's files.
        folder = std::filesystem::temp_directory_path() / ("ui-templates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Popups");
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and is complete before anything reads it. The paths in "ref" start at the template's
        // root name, "Small".
        std::ofstream(folder / "Popups" / "Small.json") << R"({"objects": [
          {"name": "Small", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           "components": [{"type": "Image", "color": [0, 0, 0, 0.5]}],
           "children": [
             {"name": "Ok", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [0, -100]},
              "components": [{"type": "Image", "sprite": "ui_button", "imageType": "sliced", "border": [24, 24, 24, 24]},
                             {"type": "Button", "targetGraphic": {"ref": "Small/Ok"}}],
              "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                            "components": [{"type": "Text", "key": "Universal.ok", "fontSize": 30}]}]},
             {"name": "Check", "rect": {"sizeDelta": [40, 40]},
              "components": [{"type": "Image"}, {"type": "Toggle", "graphic": {"ref": "Small/Check/Mark"}, "isOn": true}],
              "children": [{"name": "Mark", "rect": {}, "components": [{"type": "Image", "sprite": "ui_check"}]}]}
           ]}]})";
        std::ofstream(folder / "Popups" / "Broken.json") << R"({"objects": [{"name": "B", "rect": {},
           "components": [{"type": "Image", "imageType": "round"}]}]})";
        Resources::SetSearchPath({folder});
        // Empties the cache after the path has changed, so that a template kept by an earlier test
        // cannot answer for a file of this folder.
        UITemplates::Unload();
    }
    void TearDown() override {
        // Templates and search path are let go before their folder is deleted, and the base
        // fixture is taken down last, the reverse of SetUp.
        UITemplates::Unload();
        Resources::ResetSearchPath();
        std::filesystem::remove_all(folder);
        UiTest::TearDown();
    }
    std::filesystem::path folder;
};

// References are written as paths from "Small", but the copies are called "Small(Clone)" and two
// share a parent. They must still resolve inside their own copy and not to its twin.
TEST_F(UiTemplateTest, InstancesAreCopiesWithTheirOwnReferences) {
    GameObject& canvas = MakeCanvas();
    GameObject& first = UITemplates::Instantiate("Popups/Small", &canvas.transform());
    GameObject& second = UITemplates::Instantiate("Popups/Small", &canvas.transform());
    EXPECT_EQ(first.name(), "Small(Clone)");
    EXPECT_EQ(second.name(), "Small(Clone)");
    EXPECT_EQ(&first.transform().parent()->gameObject(), &canvas);
    for (GameObject* copy : {&first, &second}) {
        auto* ok = copy->transform().Find("Ok");
        ASSERT_NE(ok, nullptr);
        auto* button = ok->gameObject().GetComponent<Button>();
        // Compares addresses: the target has to be this copy's image, not merely an equal one.
        EXPECT_EQ(button->targetGraphic.Get(), ok->gameObject().GetComponent<Image>());
        auto* toggle = copy->transform().Find("Check")->gameObject().GetComponent<Toggle>();
        EXPECT_TRUE(toggle->isOn());
        // The mark lies one level below the toggle, so this covers a reference to another object,
        // while the button's points at its own.
        EXPECT_EQ(toggle->graphic.Get(), copy->transform().Find("Check/Mark")->gameObject().GetComponent<Image>());
        auto* image = ok->gameObject().GetComponent<Image>();
        EXPECT_EQ(image->type, ImageType::sliced);
        EXPECT_EQ(ok->Find("Label")->gameObject().GetComponent<Text>()->key, "Universal.ok");
    }
    // Read once, built twice.
    EXPECT_EQ(UITemplates::Load("Popups/Small"), UITemplates::Load("Popups/Small"));
    // The copies are independent.
    first.transform().Find("Check")->gameObject().GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_TRUE(second.transform().Find("Check")->gameObject().GetComponent<Toggle>()->isOn());
}

TEST_F(UiTemplateTest, MissingAndBrokenTemplatesSayWhat) {
    // Catches by hand because the message is checked too. FAIL ends the test if nothing was
    // thrown.
    try {
        UITemplates::Instantiate("Popups/Nowhere", nullptr);
        FAIL();
    } catch (const TemplateNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Template resource not found: Popups/Nowhere");
    }
    // A path that leads out of the search folder is reported like a missing template.
    EXPECT_THROW(UITemplates::Load("../outside"), TemplateNotFoundError);
    // The file exists here, so the error is of another type and must quote the value that was
    // refused.
    try {
        UITemplates::Instantiate("Popups/Broken", nullptr);
        FAIL();
    } catch (const SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find("\"round\" is none of"), std::string::npos) << e.what();
    }
}

TEST_F(UiTemplateTest, TheShowcaseBuildsAndLaysOut) {
    // The showcase is not in the temporary folder, so the fixture's search path has to give way to
    // the default one.
    Resources::ResetSearchPath();
    GameObject& showcase = UITemplates::Instantiate("Components/UiShowcase", nullptr);
    // Instantiating only builds the objects; the content's height is settled in a frame.
    pump.Frames(1);
    auto* content = showcase.transform().Find("Panel/Frame/Scroll/Viewport/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->childCount(), 30);
    auto& contentRect = dynamic_cast<RectTransform&>(*content);
    // Four columns of 104 + 12: eight rows.
    EXPECT_FLOAT_EQ(contentRect.rect().height, 14 + 14 + 8 * 104 + 7 * 12);
    auto* scroll = showcase.transform().Find("Panel/Frame/Scroll")->gameObject().GetComponent<ScrollRect>();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    auto buttons = showcase.GetComponentsInChildren<Button>();
    EXPECT_EQ(buttons.size(), 33u);
}

}  // namespace

// Uses no fixture, so it prepares the folder, the path and the cache itself and undoes them at the
// end.
TEST(UiTemplateReadAheadTest, QueuedTemplatesAreReadAsideAndKeptInTheFramesAfterAndFinishKeepsTheRestAtOnce) {
    const auto folder = std::filesystem::temp_directory_path() / ("ui-read-ahead-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Ahead");
    for (const char* name : {"One", "Two", "Three", "Four"})
        std::ofstream(folder / "Ahead" / (std::string(name) + ".json"))
            << R"({"objects": [{"name": "A", "rect": {}, "components": [{"type": "Image"}]}]})";
    Resources::SetSearchPath({folder});
    UITemplates::Unload();
    // Starts from an empty read-ahead queue, since a reset drops what is queued, as the end of
    // this test shows.
    FrameLoop::Reset();
    std::vector<std::string> inFrames;
    // Notes only reads that happen inside a frame; the list must stay empty if the files are read
    // aside. The observer refers to a local list, so it has to be removed before this function
    // returns.
    Resources::SetReadObserver([&](std::string_view path) {
        if (FrameLoop::InFrame()) inFrames.emplace_back(path);
    });
    // Queued twice, and a template that is not there: each read once, the missing one
    // left to the opening that asks for it.
    TemplateReadAhead::Queue({"Ahead/One", "Ahead/Missing", "Ahead/One"});
    // The repeated name is counted once. The missing one counts as well, since nobody knows yet
    // that it is not there.
    EXPECT_EQ(TemplateReadAhead::Pending(), 2u);
    EXPECT_FALSE(UITemplates::IsLoaded("Ahead/One")) << "nothing is kept where it is queued";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames are needed because they are what keeps a template that has been read. The deadline
    // makes a reader that never delivers fail the checks below instead of hanging the test.
    while (TemplateReadAhead::Pending() > 0 && std::chrono::steady_clock::now() < until) {
        FrameLoop::RunFrame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(TemplateReadAhead::Pending(), 0u);
    EXPECT_TRUE(UITemplates::IsLoaded("Ahead/One"));
    // The missing template has left the queue without an error and without being marked as loaded.
    EXPECT_FALSE(UITemplates::IsLoaded("Ahead/Missing"));
    EXPECT_EQ(inFrames, std::vector<std::string>{}) << "no frame read a template";
    // Queued again once kept: nothing to read again; Finish keeps the rest at once,
    // whether the reader had them already or not.
    TemplateReadAhead::Queue({"Ahead/One", "Ahead/Two", "Ahead/Three"});
    // "One" is already kept, so only "Two" and "Three" are waiting.
    EXPECT_EQ(TemplateReadAhead::Pending(), 2u);
    TemplateReadAhead::Finish();
    EXPECT_EQ(TemplateReadAhead::Pending(), 0u);
    EXPECT_TRUE(UITemplates::IsLoaded("Ahead/Two"));
    EXPECT_TRUE(UITemplates::IsLoaded("Ahead/Three"));
    // A reset drops what is queued and what was read but not kept.
    TemplateReadAhead::Queue({"Ahead/Four"});
    FrameLoop::Reset();
    EXPECT_EQ(TemplateReadAhead::Pending(), 0u);
    // A frame after the reset, to show that a read already under way does not arrive late.
    FrameLoop::RunFrame(1.0f / 60);
    EXPECT_FALSE(UITemplates::IsLoaded("Ahead/Four"));
    Resources::SetReadObserver({});
    UITemplates::Unload();
    Resources::ResetSearchPath();
    std::filesystem::remove_all(folder);
}

// Keeping a template takes time from a frame, so it is put off while frames are busy. After
// framesWithoutRoom busy frames it is done all the same, or a slow game would never profit from
// reading ahead.
TEST(UiTemplateReadAheadTest, FramesThatTookLongAlreadyKeepNothingUntilTooManyRunningHadNoRoom) {
    const auto folder = std::filesystem::temp_directory_path() / ("ui-read-ahead-busy-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Ahead");
    for (const char* name : {"Early", "Late"})
        std::ofstream(folder / "Ahead" / (std::string(name) + ".json"))
            << R"({"objects": [{"name": "A", "rect": {}, "components": [{"type": "Image"}]}]})";
    Resources::SetSearchPath({folder});
    UITemplates::Unload();
    FrameLoop::Reset();
    bool busy = true;
    // A sleep lasts at least as long as asked, so one millisecond over the limit makes the frame
    // count as busy on every machine.
    const auto busyFor = std::chrono::duration<double, std::milli>(TemplateReadAhead::busyFrameMs + 1);
    // The hook holds references to locals, so it must be removed before they go. Until then `busy`
    // switches it on and off.
    const int hook = FrameLoop::AddHook(FramePhase::update, [&] {
        if (busy) std::this_thread::sleep_for(busyFor);
    });
    // Each queued on its own and read aside before the frames run.
    auto readAside = [](const std::string& path) {
        TemplateReadAhead::Queue({path});
        // Gives the reader time to finish. Otherwise "not kept" could simply mean "not read yet"
        // and would say nothing about busy frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    // Frames until it is kept, at most `most` (the reader of a loaded machine may be late).
    auto framesUntilKept = [](const std::string& path, int most) {
        int frames = 0;
        // Returns `most` when the template was never kept, so callers test for a result below it.
        while (!UITemplates::IsLoaded(path) && frames < most) {
            FrameLoop::RunFrame(1.0f / 60);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    };
    readAside("Ahead/Early");
    // Three has to stay below framesWithoutRoom, or the limit itself would let the template in.
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(1.0f / 60);
    EXPECT_FALSE(UITemplates::IsLoaded("Ahead/Early")) << "a frame with no room keeps nothing";
    busy = false;
    EXPECT_LT(framesUntilKept("Ahead/Early", 5000), 5000) << "a frame with room keeps it";
    // Busy frames one after another: none of the first keeps it, and one of them at last does.
    busy = true;
    readAside("Ahead/Late");
    // Starts at 1, so it runs one frame fewer than the limit. The three busy frames spent on
    // "Early" must not count any more, or "Late" would be kept within this loop.
    for (int i = 1; i < TemplateReadAhead::framesWithoutRoom; ++i) FrameLoop::RunFrame(1.0f / 60);
    EXPECT_FALSE(UITemplates::IsLoaded("Ahead/Late"));
    // `busy` is still true, so only the limit can have let it in.
    EXPECT_LT(framesUntilKept("Ahead/Late", 1000), 1000) << "kept though no frame had room";
    FrameLoop::RemoveHook(hook);
    UITemplates::Unload();
    Resources::ResetSearchPath();
    std::filesystem::remove_all(folder);
}
