// Raising an analytics event when the open batch holds 99 events: the envelope
// built, appended, and the closed batch file of 100 events written through the safe
// write. Measured side by side with the floor: the safe write alone of a file of
// the same size, in the same folder, alternating in one loop so that both see the
// same disk; both write a file that does not exist yet. event_us and floor_us are
// means per event; ratio is their quotient.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/core/files/FileUtils.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "services/analytics/EventContext.h"
#include "services/analytics/StatisticsModule.h"

namespace {

using Core::Managers::Analytics::Batch;
using Core::Managers::Analytics::CurrentState;
using Core::Managers::Analytics::EventContext;
using Core::Managers::Analytics::StatEvent;
using Core::Managers::Analytics::StatisticsModule;

const bool consoleMuted = (Platform::SetConsoleLogEnabled(false), true);

// An event the size of the game's level events.
StatEvent LevelEvent(EventContext& context, int64_t id) {
    StatEvent event;
    event.uuid = context.NewUuid();
    event.appId = context.appId;
    event.platform = "android";
    event.deviceId = "3f2c8e1a9b7d4c6e8f0a1b2c3d4e5f60";
    event.playerId = "8d5b2f64-41c3-4a5e-9f1d-0c7b6a3e2d19";
    event.launchId = context.launchId;
    event.clientDT = "2026-12-29T08:01:02.003";
    event.clientVer = "1.0.0";
    event.clientTZ = "+03:00";
    event.timeDelta = -250;
    event.eventId = id;
    event.eventType = "levelWin";
    event.eventData = {{"hotelLevel", 14},      {"hotel", 3},       {"level", 212},  {"levelVer", 2},
                       {"lvlSessionId", 881234}, {"stars", 3},       {"coins", 1450}, {"time", 118.5},
                       {"boosters", {{"coin1", 1}, {"speed", 0}}}, {"tries", 2}};
    event.extraParams = {{"admin", false}};
    return event;
}

std::string TempFolder() {
    // Beside the build on the real disk, not in a memory file system.
    std::string pattern = (std::filesystem::temp_directory_path() / "hotel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void RaiseEventWith99Open(benchmark::State& state) {
    const std::string folder = TempFolder();
    Platform::DataFolder::SetPath(folder);
    const std::string stat = folder + StatisticsModule::persistentDirectoryName;
    EventContext context;
    CurrentState open;
    open.currentBatch.emplace();
    open.currentBatch->batchId = 1;
    for (int i = 1; i <= 99; ++i) open.currentBatch->events.push_back(LevelEvent(context, i).ToJsonText());
    open.lastBatchId = 1;
    open.lastEventId = 99;
    const std::string openText = open.ToJsonText();
    Batch full = *open.currentBatch;
    full.events.push_back(LevelEvent(context, 100).ToJsonText());
    const std::string floorText = full.ToJsonText();
    const std::string floorPath = stat + "floor";

    using clock = std::chrono::steady_clock;
    clock::duration eventTime{}, floorTime{};
    StatisticsModule::Options options;
    options.startSender = false;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::create_directories(stat);
        std::filesystem::remove(stat + "1");
        std::filesystem::remove(floorPath);  // both write a file that is not there yet
        Core::Utils::FileUtils::WriteAllText(stat + StatisticsModule::currentBatchFileName, openText);
        auto queue = std::make_unique<StatisticsModule>(options);
        state.ResumeTiming();

        // Which goes first alternates, so that neither always follows the setup's write.
        const auto timeEvent = [&] {
            const auto start = clock::now();
            queue->TrackEvent(LevelEvent(context, 0), false);
            eventTime += clock::now() - start;
        };
        const auto timeFloor = [&] {
            const auto start = clock::now();
            Core::Utils::FileUtils::WriteAllText(floorPath, floorText);
            floorTime += clock::now() - start;
        };
        if (state.iterations() % 2 == 0) timeEvent(), timeFloor();
        else timeFloor(), timeEvent();

        state.PauseTiming();
        if (!std::filesystem::exists(stat + "1")) state.SkipWithError("the event did not close the batch");
        queue.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    const double eventUs = std::chrono::duration<double, std::micro>(eventTime).count() / n;
    const double floorUs = std::chrono::duration<double, std::micro>(floorTime).count() / n;
    state.counters["event_us"] = eventUs;
    state.counters["floor_us"] = floorUs;
    state.counters["ratio"] = eventUs / floorUs;
    state.counters["file_bytes"] = double(floorText.size());
    Platform::DataFolder::ResetPath();
    std::filesystem::remove_all(folder);
}
BENCHMARK(RaiseEventWith99Open)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
