#pragma once
// A temporary data folder, the shipped design tables, a fresh HTTP client, sync
// service and sync manager for each test, and a frame loop driven in real time
// (the waits of the sync count frame time; the requests run on worker threads).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/ServerTime.h"
#include "platform/async/Task.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/ServerCommandRunner.h"
#include "progress/sync/SyncProgressManager.h"
#include "progress/sync/SyncService.h"
#include "progress/sync/SyncSwitches.h"

namespace SyncTests {

// Runs the server's orders as the game's server-command module does: each id
// once, then the player is saved (which uploads the record with the id in it).
class TestOrderRunner : public Core::Managers::ServerCommandRunner {
public:
    std::shared_ptr<Model::Players::Player> player;
    int executed = 0;

    void ParseAndExecute(const std::string& commandJson) override {
        const auto command = nlohmann::ordered_json::parse(commandJson);
        const std::string id = command.at("id").get<std::string>();
        if (player->serverCommands.IsExecuted(id)) return;
        if (command.at("name") == "rewardItems") {
            for (const auto& [item, amount] : command.at("data").items()) {
                auto itemId = Core::Utils::TryParse<Model::Players::PlayerItemId>(item);
                if (itemId) player->items.AddAmount(*itemId, amount.get<int32_t>());
            }
        }
        player->serverCommands.Add(id);
        ++executed;
        player->SavePlayerProgress(true, true, false);
    }
};

class SyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Platform::FrameLoop::Reset();
        static std::mt19937_64 random{std::random_device{}()};
        folder = std::filesystem::temp_directory_path() / ("hotel-sync-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        ::Platform::DataFolder::SetPath(folder.string());
        static const bool tables = [] {
            Model::GameData::TableSource::SetReader(
                Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            return true;
        }();
        (void)tables;
        Core::Managers::SyncSwitches::Reload();
        Core::Utils::ServerTime::RunOnStart();
        Core::Managers::Network::HttpClient::ResetStatic();
        MakeClient();
    }

    void TearDown() override {
        // The player holds the manager, which holds the runner of the orders.
        if (orders) orders->player.reset();
        manager.reset();
        ::Platform::FrameLoop::Reset();
        ::Platform::Time::SetTimeScale(1);
        ::Platform::DataFolder::ResetPath();
        ::Platform::Files::WriteQueue::Shared().WaitAll();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A new client, service and manager, as a new run of the game makes them.
    void MakeClient() {
        if (orders) orders->player.reset();
        http = std::make_shared<Core::Managers::Network::HttpClient>(3);
        http->timeoutSeconds = 2;
        service = std::make_shared<Core::Managers::Network::SyncService>(http);
        manager = std::make_shared<Core::Managers::SyncProgressManager>(service);
        orders = std::make_shared<TestOrderRunner>();
        manager->SetServerCommands(orders);
    }

    // Frames of the real time that passed, until the condition holds; false after `seconds`.
    static bool PumpUntil(const std::function<bool()>& condition, double seconds = 30) {
        using clock = std::chrono::steady_clock;
        const auto end = clock::now() + std::chrono::duration<double>(seconds);
        auto last = clock::now();
        while (!condition()) {
            if (clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto now = clock::now();
            ::Platform::FrameLoop::RunFrame(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return true;
    }
    static void PumpFor(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        PumpUntil([&] { return std::chrono::steady_clock::now() >= end; }, seconds + 1);
    }

    template <typename T>
    static T Await(::Platform::Task<T> task, double seconds = 30) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }, seconds)) << "the task did not complete";
        if constexpr (std::is_void_v<T>) task.GetResult();
        else return task.GetResult();
    }

    Core::Managers::SyncProgressManager::LoadOutcome Load() { return Await(manager->InitialLoadPlayer()); }

    // Loads, and makes the loaded player the one the orders run on.
    std::shared_ptr<Model::Players::Player> LoadPlayer() {
        auto outcome = Load();
        EXPECT_FALSE(outcome.isLeft) << outcome.left.message;
        orders->player = outcome.right.player;
        return outcome.right.player;
    }

    // Waits until no upload is waiting or running.
    bool UploadsSettle(double seconds = 30) {
        return PumpUntil([&] { return !manager->uploadBusy(); }, seconds);
    }

    void WriteFlag(const char* name) {
        std::ofstream(folder / name) << "";
        Core::Managers::SyncSwitches::Reload();
    }

    std::string PlayerFilePath() const { return Core::Constants::playerPath(); }
    std::string DbPath() const { return (folder / "server.db").string(); }

    std::filesystem::path folder;
    std::shared_ptr<Core::Managers::Network::HttpClient> http;
    std::shared_ptr<Core::Managers::Network::SyncService> service;
    std::shared_ptr<Core::Managers::SyncProgressManager> manager;
    std::shared_ptr<TestOrderRunner> orders;
};

}  // namespace SyncTests
