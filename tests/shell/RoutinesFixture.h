/*
 * Builds a game record that routines can run against, and drives their tasks frame by frame. SetUp
 * installs the global services first (tables, data folder, clock), then fills the app record and
 * puts a player and a FakeMain behind its proxies; TearDown undoes the global parts. Routines
 * reach FakeMain through the main proxy: it notes what they ask for, and a hotel move also runs a
 * real command, so the player's data changes. Tests set the fake's fields, pass a task to Finish()
 * and then compare the journals, the log or the player.
 */
#pragma once
// The routine chain's surroundings without a window: a player with the shipped design
// tables and a data folder of its own, an app record with the command module, the
// shortcuts and the app flags, a fixed server clock, a frame pump, and a small main
// controller that keeps the UI task queue, answers what the routines ask and notes the
// hotel moves, intros and level starts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/MainProxy.h"
#include "common/Constants.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/Interacts.h"
#include "platform/Log.h"
#include "platform/RuntimeFixture.h"
#include "platform/async/Waits.h"
#include "platform/device/DataFolder.h"
#include "platform/time/Clock.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "shell/AppFlags.h"
#include "support/TempFolder.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/IdleMain.h"

namespace RoutinesTest {

constexpr int64_t T0 = 1'800'000'000;  // Unix s

class FakeMain final : public View::Screen::IdleMain {
public:
    explicit FakeMain(Core::App& app) : record(app) {}

    bool hotelShown = true;
    // Goes false when a level start is asked for and is not set back by the fake, so a test that
    // makes several runs has to restore it.
    bool hotelViewShown = true;
    // A move to another hotel is turned away, as the controller does while busy.
    bool refuseSwitch = false;
    std::function<void()> onUpgradeAnimation;
    Platform::GameObject* listeners = nullptr;
    std::vector<std::string> journal;
    Core::UI::UITaskManagerImpl queue;

    Core::App& app() const override { return record; }
    // The interface wants a changeable queue from a const method. The cast is well defined because
    // the fixture creates its FakeMain as a non-const object.
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    bool hasHotelViewScreen() const override { return hotelViewShown; }
    bool hasHotel() const override { return hotelShown; }
    Platform::GameObject& appModuleListenersHolder() const override {
        if (!listeners) throw std::logic_error("no listeners holder");
        return *listeners;
    }

    Platform::Task<void> HotelIntroAnim() override {
        journal.push_back(fmt::format("intro {0}", record.shortcuts->hotelId()));
        return Platform::CompletedTask();
    }
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters>) override {
        const auto levelCond = record.shortcuts->playerHotel().levelCond();
        // Reads the level at the moment of the call, giving for example "start level 1-6" for
        // hotel 1, level 6.
        journal.push_back(fmt::format("start level {0}-{1}", levelCond.hotelId, levelCond.levelId));
        hotelViewShown = false;
        return Platform::CompletedTask();
    }

    Platform::Task<void> ApplyVisualHotelUpgrades(const Model::Director::Upgrades::ActiveUpgrades&) override {
        journal.push_back("upgrade animation");
        if (onUpgradeAnimation) onUpgradeAnimation();
        return Platform::CompletedTask();
    }
    Platform::Task<void> SwitchHotel(int32_t hotelId, Core::SwitchHotelContext) override {
        // Noted before the move and also when it is refused: "switch 2" or "switch 2 refused". The
        // task completes normally either way, so only the journal or the player's current hotel
        // tells the two apart.
        journal.push_back(fmt::format("switch {0}{1}", hotelId, refuseSwitch ? " refused" : ""));
        if (!refuseSwitch) {
            Core::Commands::Main::SetCurrentHotelCommand move(hotelId);
            record.commands->CheckAndExecute(move);
        }
        return Platform::CompletedTask();
    }

    // A real delay, so it ends only while frames are being pumped, as Finish() does.
    Platform::Task<void> WaitForSecondsTask(float seconds) override { return Platform::Delay(seconds); }

private:
    Core::App& record;
};

// Counts the saves (each save hands the record over for upload before it writes the file).
class CountingSync final : public Model::Players::PlayerProgressSync {
public:
    bool useZeroPlayer() const override { return false; }
    void SyncPlayerProgress(const Model::Players::PlayerDto&, bool, bool) override {
        // Counted before the hook runs, so the first save passes 1. The hook is called while the
        // file still holds the state before this save.
        ++saves;
        if (beforeSave) beforeSave(saves);
    }
    int saves = 0;
    std::function<void(int)> beforeSave;
};

class RoutinesTestBase : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The reader has to be in place before DesignTables::Init() loads through it.
        Model::GameData::TableSource::SetReader(
            Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
        Model::GameData::DesignTables::Init();
        Platform::DataFolder::SetPath(dataFolder.Path().string());
        // Reads now at each call, so a test moves time by changing that field. The field is in
        // seconds and the clock wants milliseconds: 1,800,000,000 becomes 1,800,000,000,000.
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        Core::Utils::Engine::Interacts::Clear();
        // Starts without a main controller because FakeMain needs the app record; it is attached
        // at the end of SetUp.
        app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        app.appFlags = std::make_shared<Core::AppModule::AppFlags>(std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>());
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app.playerProxy);
        UsePlayer(std::make_shared<Model::Players::Player>("u1"));
        app.commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
        main = std::make_unique<FakeMain>(app);
        app.mainProxy->SetMain(main.get());
    }
    void TearDown() override {
        app.mainProxy->SetMain(nullptr);
        Core::Utils::Engine::Interacts::Clear();
        Core::Utils::ServerTime::RunOnStart();
        // The clock function captures this fixture and must be gone before the fixture is.
        Platform::Clock::Reset();
        Platform::DataFolder::ResetPath();
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::ResetReader();
        RuntimeTest::TearDown();
    }

    void UsePlayer(std::shared_ptr<Model::Players::Player> p) {
        p->SetProgressSync(sync);
        app.playerProxy->SetPlayer(p);
        // A plain pointer for the tests' convenience. The proxy is what keeps the player, so
        // replacing the player there without this method leaves the pointer stale.
        player = p.get();
    }
    // The player as the file holds it, as a restarted game loads it.
    void ReloadPlayerFromFile() {
        UsePlayer(std::make_shared<Model::Players::Player>(
            Model::Players::PlayerFile::Read(Core::Constants::playerPath())));
    }

    Model::Players::SubStates::PlayerHotel& Hotel(int32_t id) { return player->progress.hotels.Get(id); }
    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            // Keeps untagged entries that begin with "| Command: "; rfind with position 0 matches
            // only at the very start of the message.
            if (entry.tag.empty() && entry.message.rfind("| Command: ", 0) == 0) lines.push_back(entry.message);
        }
        return lines;
    }
    std::vector<std::string> LogOf(const std::string& tag) const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            if (entry.tag == tag) lines.push_back(entry.message);
        }
        return lines;
    }
    // Runs the task to its end on the frame loop.
    void Finish(Platform::Task<void> task, int maxFrames = 600) {
        pump.RunUntil([&] { return task.IsCompleted(); }, maxFrames);
        // A failed ASSERT leaves only this method, and the test goes on after the call. It also
        // keeps the error check below from looking at an unfinished task.
        ASSERT_TRUE(task.IsCompleted()) << "the run did not end";
        // Passes the task's failure on to the test, so an unexpected error in a run fails the test
        // and is not lost.
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
    }

    int64_t now = T0;
    TestSupport::TempFolder dataFolder;
    Platform::LogCapture log;
    // Declared before appProxy and main, which hold its address, so it is built before them and
    // destroyed after them.
    Core::App app;
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::shared_ptr<CountingSync> sync = std::make_shared<CountingSync>();
    std::unique_ptr<FakeMain> main;
    Model::Players::Player* player = nullptr;
};

}  // namespace RoutinesTest
