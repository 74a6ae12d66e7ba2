// What a level reads before its first frame, and the warning when a frame of a running
// level reads a file all the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "level/runtime/LevelFixture.h"
#include "level/runtime/start/Level.h"
#include "level/runtime/start/LevelAssets.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/TemplateReadAhead.h"
#include "platform/ui/UITemplates.h"

namespace {

constexpr const char* warning = "a frame of the running level read \"settings/services\"";

class LevelAssetsTest : public LevelTest {
protected:
    // Reads a file inside the next frame.
    void ReadInAFrame() {
        const int hook = Platform::FrameLoop::AddHook(Platform::FramePhase::update,
                                                      [] { Platform::Resources::LoadText("settings/services"); });
        pump.Frames(1);
        Platform::FrameLoop::RemoveHook(hook);
    }
};

TEST_F(LevelAssetsTest, AFrameOfARunningLevelThatReadsAFileIsWarnedOfByName) {
    Platform::LogCapture log;
    ASSERT_TRUE(Prepare(Plans({Plan(1, 50)})));
    ReadInAFrame();
    EXPECT_FALSE(log.Contains(warning)) << "prepared, not running yet";

    game->level.StartLevel();
    Platform::Resources::LoadText("settings/services");
    EXPECT_FALSE(log.Contains(warning)) << "between frames";
    ReadInAFrame();
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning).size(), 1u);
    EXPECT_TRUE(log.Contains(warning));

    log.Clear();
    game->level.DestroyLevel();
    ReadInAFrame();
    EXPECT_FALSE(log.Contains(warning)) << "after the level";
    Platform::GameObject::DestroyImmediate(&game->gameObject());
    game = nullptr;
}

// Every template the level can copy is there and is read whole by the preload: a copy
// made afterwards reads no file.
TEST_F(LevelAssetsTest, TheLevelsTemplatesAreReadBeforeItsFirstFrame) {
    ASSERT_TRUE(Prepare(Plans({Plan(1, 50)})));
    const auto templates = Model::Game::LevelAssets::Templates(*game);
    for (const char* expected : {"Characters/GuestAdventurer", "SceneUI/Orders/GuestZevOrder", "Characters/ZevShade",
                                 "SceneUI/Timers/SimpleTimer", "Fx/UpgradeEntityEffect"})
        EXPECT_NE(std::find(templates.begin(), templates.end(), expected), templates.end()) << expected;
    std::vector<std::string> reads;
    Platform::Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    for (const std::string& path : templates) Platform::UITemplates::Preload(path);
    Platform::Resources::SetReadObserver({});
    EXPECT_EQ(reads, std::vector<std::string>{}) << "PrepareLevel read them all already";
}

// The hotel view reads the templates of the hotel's next level ahead, a little each
// frame: once those frames have passed, the level's start reads none of them, and a
// start that comes before they have is read whole before its first frame all the same.
TEST_F(LevelAssetsTest, TheTemplatesReadAheadOnTheHotelViewAreTheLevelsAndItsStartReadsNoneOfThemAgain) {
    ASSERT_TRUE(Prepare(Plans({Plan(1, 50)})));
    ASSERT_TRUE(game->hotel);
    const auto levels = Model::Game::LevelAssets::Templates(*game);
    const auto ahead =
        Model::Game::LevelAssets::Templates(Model::Game::Guest::GuestPrefs::prefsByFeature(), game->hotel.Get());
    for (const std::string& path : levels)
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), path), ahead.end()) << path << " is not read ahead";
    for (bool framesFirst : {true, false}) {
        Platform::UITemplates::Unload();
        Model::Game::LevelAssets::ReadAhead(*game->hotel);
        EXPECT_GT(Platform::TemplateReadAhead::Pending(), 0u);
        // The templates are read aside: frames keep them as the reader has them.
        if (framesFirst)
            for (int frame = 0; frame < 6000 && Platform::TemplateReadAhead::Pending() > 0; ++frame) {
                pump.Frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        std::vector<std::string> reads;
        Platform::Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
        Model::Game::LevelAssets::Preload(*game);
        for (const std::string& path : levels) Platform::UITemplates::Preload(path);
        Platform::Resources::SetReadObserver({});
        EXPECT_EQ(Platform::TemplateReadAhead::Pending(), 0u);
        if (framesFirst) EXPECT_EQ(reads, std::vector<std::string>{}) << "read in the hotel view's frames";
        else EXPECT_FALSE(reads.empty()) << "read by the level's preload, before its first frame";
    }
}

}  // namespace
