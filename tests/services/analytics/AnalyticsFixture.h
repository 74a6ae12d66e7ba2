#pragma once
// A temporary data folder, a device clock the test sets, a developer build (so the
// push address may point at a local server in the clear), and a frame loop driven
// in virtual time: long frames while no web request is in flight, a millisecond
// of virtual time per frame while one is.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "foundation/core/platform/Platform.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/files/WriteQueue.h"
#include "platform/http/WebRequest.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "services/analytics/StatisticsModule.h"
#include "services/analytics/WebUtility.h"

namespace AnalyticsTests {

using Core::Managers::Analytics::StatEvent;
using Core::Managers::Analytics::StatisticsModule;

// A transport that answers each request with the next status of its script (200
// when the script is out; 0 is a connection failure) and notes the virtual time
// and body of each.
struct ScriptedTransport {
    struct Seen {
        double time = 0;
        nlohmann::json body;
    };
    std::vector<int> script;
    std::vector<Seen> seen;

    StatisticsModule::Transport Get() {
        return [this](::Platform::WebRequestData request) {
            seen.push_back({::Platform::Time::time(), nlohmann::json::parse(request.body)});
            ::Platform::WebResponse response;
            const int status = seen.size() <= script.size() ? script[seen.size() - 1] : 200;
            response.status = status;
            response.outcome = status == 0     ? ::Platform::WebOutcome::connectionError
                               : status >= 400 ? ::Platform::WebOutcome::protocolError
                                               : ::Platform::WebOutcome::success;
            return ::Platform::Task<::Platform::WebResponse>::FromResult(response);
        };
    }
};

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Platform::FrameLoop::Reset();
        static std::mt19937_64 random{std::random_device{}()};
        // Beside the build, not in a memory file system, so that writes cost what they cost.
        folder = std::filesystem::temp_directory_path() / ("hotel-analytics-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        ::Platform::DataFolder::SetPath(folder.string());
        ::Platform::Clock::SetUtcNow([this] { return now; });
        Core::Managers::Platform::isDev = true;
    }
    void TearDown() override {
        ::Platform::FrameLoop::Reset();
        ::Platform::Clock::Reset();
        Core::Managers::Platform::isDev = false;
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::string StatFolder() const { return (folder / "stat").string() + "/"; }

    static void PointAt(const std::string& url) {
        ::Platform::PlayerPrefs::SetString(StatisticsModule::prefsAdmKey, url);
    }

    std::unique_ptr<StatisticsModule> Make(StatisticsModule::Transport transport = {}, bool startSender = false) {
        StatisticsModule::Options options;
        options.transport = std::move(transport);
        options.startSender = startSender;
        return std::make_unique<StatisticsModule>(std::move(options));
    }

    StatEvent Event(const std::string& name, nlohmann::json data = nlohmann::json::object()) {
        StatEvent event;
        event.uuid = "uuid-" + std::to_string(++made);
        event.appId = "hotel";
        event.platform = "android";
        event.launchId = "launch";
        event.eventType = name;
        event.eventData = std::move(data);
        return event;
    }

    // Writes a batch file of `count` events with the given id.
    void WriteBatchFile(int64_t id, int count) {
        Core::Managers::Analytics::Batch batch;
        batch.batchId = id;
        for (int i = 0; i < count; ++i) batch.events.push_back(Event("filler").ToJsonText());
        std::filesystem::create_directories(StatFolder());
        std::ofstream(StatFolder() + std::to_string(id)) << batch.ToJsonText();
    }

    // What the folder holds once the queued writes have run.
    std::vector<std::string> Files() const {
        ::Platform::Files::WriteQueue::Shared().WaitAll();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(StatFolder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs frames until the condition holds: `step` s of virtual time a frame, a
    // millisecond while a web request is in flight. False after `realSeconds`.
    static bool Pump(const std::function<bool()>& condition, float step = 1, double realSeconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (::Platform::WebRequest::InFlight() > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ::Platform::FrameLoop::RunFrame(0.001f);
            } else {
                ::Platform::FrameLoop::RunFrame(step);
            }
        }
        return true;
    }
    static void PumpFor(double virtualSeconds, float step = 1) {
        const double end = ::Platform::Time::time() + virtualSeconds;
        Pump([&] { return ::Platform::Time::time() >= end; }, step);
    }

    std::filesystem::path folder;
    int64_t now = 1'767'000'000'000;  // Unix ms
    int made = 0;
};

}  // namespace AnalyticsTests
