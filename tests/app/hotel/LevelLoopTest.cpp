// The levels of the window played headless on a loaded hotel: what the window title
// says while a level plays, once it is decided, and when the player has no life to
// start one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/Constants.h"
#include "common/AchievementId.h"
#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "hotel/HotelScene.h"
#include "hotel/LevelLoop.h"
#include "hotel/PlayerSession.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/game/Game.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace {

// Thirty frames make one second of game time, which the frame counts below rely on.
constexpr float frameStep = 1.0f / 30.0f;

// Holds what one headless run needs. A test that wants a player makes the session first, then
// loads the scene, then builds the loop; the parts are taken down from the loop backwards.
class LevelLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Captures the log only while the shared tables are set up, which happens once for the
        // whole suite.
        Platform::LogCapture quiet;
        Core::Constants::Initialize();
        Model::GameData::DesignTables::Init();
        Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    }

    void SetUp() override {
        Platform::FrameLoop::Reset();
        Platform::RenderPhase::SetBackend(&headless);
    }
    void TearDown() override {
        // The loop goes first, since it was handed a bare pointer to the session and must not
        // outlive it.
        levels.reset();
        session.reset();
        for (Platform::GameObject* root : scene) Platform::GameObject::DestroyImmediate(root);
        Platform::RenderPhase::SetBackend(nullptr);
        Platform::FrameLoop::Reset();
        Platform::DataFolder::ResetPath();
        // Queued writes have to end before the folder is removed, or a late one could still be
        // working in it.
        Platform::Files::WriteQueue::Shared().WaitAll();
        // The path stays empty in a test without a player, and then there is nothing to remove.
        if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder);
    }

    void Load(int32_t hotelId, int32_t levelNum) {
        // The scene gets the session's app when there is a session and the fixture's plain one
        // otherwise, so a player has to be made before this call.
        scene = HotelApp::LoadHotelScene(
            hotelId, Model::Director::Upgrades::ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum)),
            session ? session->app() : app);
    }
    // A player file of the fixture in a data folder of the test's own.
    void PlayerFrom(const std::string& fixture) {
        // The test's name is part of the path, so two tests of this suite do not share a folder.
        dataFolder = std::filesystem::temp_directory_path() /
                     ("hotel-level-loop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left; the copy below throws if its target already
        // exists.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        std::filesystem::copy_file(std::string(HOTEL_TEST_DIR) + "/" + fixture, dataFolder / "Player.json");
        // The folder is set, with the player file already in it, before the session is built,
        // because the session reads its player from there.
        Platform::DataFolder::SetPath(dataFolder.string());
        session = std::make_unique<HotelApp::PlayerSession>();
    }
    // A new player in a data folder of the test's own.
    void NewPlayer() {
        dataFolder = std::filesystem::temp_directory_path() /
                     ("hotel-level-loop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        // No file is copied into the emptied folder, so the session starts with a new player.
        Platform::DataFolder::SetPath(dataFolder.string());
        session = std::make_unique<HotelApp::PlayerSession>();
    }
    void Frame() {
        // The engine's frame runs before the loop looks at its outcome. The loop must exist by
        // now, as it is used unchecked.
        Platform::FrameLoop::RunFrame(frameStep);
        levels->AfterFrame();
    }

    Platform::HeadlessRenderBackend headless;
    const Core::App app{};
    std::unique_ptr<HotelApp::PlayerSession> session;
    std::vector<Platform::GameObject*> scene;
    std::unique_ptr<HotelApp::LevelLoop> levels;
    std::filesystem::path dataFolder;
};

// Counts how often the word occurs. The search goes on one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& word) {
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

TEST_F(LevelLoopTest, TheTitleNamesEachCountOnceAndItsClockStopsWhenTheLevelIsDecided) {
    // Hotel 1's first levels, playing themselves: each counter once (the goal's own
    // with its target), and from the frame the level is decided its clock stands.
    for (int32_t levelNum : {1, 4}) {
        SCOPED_TRACE("level " + std::to_string(levelNum));
        Load(1, levelNum);
        HotelApp::LevelLoop::Options options;
        options.hotelId = 1;
        options.levelNum = levelNum;
        options.seed = 1;
        options.autoplay = true;
        options.stopAfterFirst = true;
        // Without a session there is no player to name the level, so the options carry its number.
        levels = std::make_unique<HotelApp::LevelLoop>(nullptr, options);
        const std::string goal = Model::Level::ToString(Model::Level::LevelMetas::Get(1, levelNum)->goal().type);
        // Captures the minutes and seconds between two dots, so " · 1:05 · " yields "1:05" as
        // group 1, which is compared at the end.
        const std::regex clock(" · (\\d+:\\d\\d) · ");
        std::vector<std::string> decided;
        // At most 12000 frames, or 400 seconds of game time; a level that never ends then fails
        // the check after the loop instead of hanging the test.
        for (int frame = 0; frame < 30 * 400 && !levels->finished(); ++frame) {
            Frame();
            // There are frames without a game, and their titles are not judged.
            if (!levels->game()) continue;
            const std::string title = levels->Title();
            for (const char* counter : {"coins", "likes", "smiles"})
                ASSERT_LE(Count(title, counter), 1u) << title;
            // The spaces keep the goal's name from matching inside a longer word. Unlike the
            // counters above, which may be absent, it has to be there exactly once.
            ASSERT_EQ(Count(title, " " + goal + " "), 1u) << title;
            if (title.ends_with("won!") || title.ends_with("lost")) decided.push_back(title);
        }
        ASSERT_TRUE(levels->finished());
        // More than 30 titles means over a second of frames with the result showing, enough for a
        // running clock to move on and be noticed.
        ASSERT_GT(decided.size(), 30u) << "the level's end plays for a while after it is decided";
        std::smatch first, last;
        ASSERT_TRUE(std::regex_search(decided.front(), first, clock)) << decided.front();
        ASSERT_TRUE(std::regex_search(decided.back(), last, clock)) << decided.back();
        EXPECT_EQ(first[1], last[1]) << decided.front() << "\n" << decided.back();
        levels.reset();
        for (Platform::GameObject* root : scene) Platform::GameObject::DestroyImmediate(root);
        // TearDown destroys whatever is still listed, so the pointers just destroyed must not stay
        // in it.
        scene.clear();
        Platform::FrameLoop::Reset();
    }
}

TEST_F(LevelLoopTest, WithoutLivesNoLevelStartsUntilALifeIsBack) {
    PlayerFrom("no-lives-player.json");
    Load(1, 5);
    HotelApp::LevelLoop::Options options;
    options.hotelId = 1;
    options.seed = 1;
    levels = std::make_unique<HotelApp::LevelLoop>(session.get(), options);
    auto& hotel = session->player().progress.hotels.GetCurrentPlayerHotel();
    // Starts after the loop is built, so it holds what the frames themselves log.
    Platform::LogCapture log;
    // Three seconds of frames, so a warning repeated in each one would show up as 90 lines.
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_EQ(levels->game(), nullptr);
    EXPECT_FALSE(levels->finished());
    EXPECT_TRUE(levels->Title().starts_with("Hotel 1 · level 5 · no lives left · the next in ")) << levels->Title();
    // The live-event module's offline tries warn on their own.
    std::vector<std::string> loopWarnings;
    for (const auto& line : log.Lines(Platform::LogLevel::warning)) {
        if (line.rfind("HappeningModuleImpl: ", 0) != 0) loopWarnings.push_back(line);
    }
    EXPECT_EQ(loopWarnings.size(), 1u) << "said once, not each frame";
    EXPECT_TRUE(log.Contains("hotel 1 level 5: not started, no lives left"));
    // A refused start must not count as an attempt; the count moves to 1 only when the level
    // really starts.
    EXPECT_EQ(hotel.currentLevelAttempt, 0);

    // A life comes back: the level starts on it.
    session->player().lives.livesRefillTimeEnd = 0;
    Frame();
    ASSERT_NE(levels->game(), nullptr);
    EXPECT_EQ(hotel.currentLevelAttempt, 1);
    auto lives = Core::Commands::ShortcutsOf(session->app()).LivesContextNow();
    // With the refill end at zero all lives are back, and the start takes one: a maximum of 5
    // would leave 4.
    EXPECT_EQ(lives.GetCurrentLives(), Core::Commands::ShortcutsOf(session->app()).maxLives() - 1);
    EXPECT_TRUE(levels->Title().starts_with("Hotel 1 · level 5 · ")) << levels->Title();
}

TEST_F(LevelLoopTest, APlayedLevelMovesTheAchievementsAndAStreakEndsWithTheRun) {
    NewPlayer();
    Load(1, 1);
    // Called once the scene is loaded and before the loop is made.
    session->HotelReady();
    HotelApp::LevelLoop::Options options;
    options.hotelId = 1;
    options.seed = 1;
    options.autoplay = true;
    options.stopAfterFirst = true;
    levels = std::make_unique<HotelApp::LevelLoop>(session.get(), options);
    for (int frame = 0; frame < 30 * 400 && !levels->finished(); ++frame) Frame();
    ASSERT_TRUE(levels->finished());
    // The checks below hold only for a win, so a lost level stops the test here.
    ASSERT_EQ(session->player().progress.hotels.GetCurrentPlayerHotel().level, 2) << "the first level is won";
    using Model::AchievementsModel::AchievementId;
    // Looks the session up at each call, so after the restart below the same lambda reads the new
    // session's player.
    const auto progress = [this](AchievementId id) { return session->player().achievements.GetPlayerAchievement(id)->progress; };
    EXPECT_EQ(progress(AchievementId::warmWelcome), 1);
    EXPECT_EQ(progress(AchievementId::winningStreak), 1);
    EXPECT_EQ(progress(AchievementId::everyday), 1);

    // The next start reads the saved file: the wins stay, the streak starts again.
    levels.reset();
    for (Platform::GameObject* root : scene) Platform::GameObject::DestroyImmediate(root);
    scene.clear();
    // The new session is built before the old one is destroyed, so the wins it reads cannot depend
    // on anything saved by the old one's destructor.
    session = std::make_unique<HotelApp::PlayerSession>();
    EXPECT_EQ(progress(AchievementId::warmWelcome), 1);
    EXPECT_EQ(progress(AchievementId::winningStreak), 0);
}

}  // namespace
