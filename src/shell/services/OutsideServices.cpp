/*
 * Starts the outside services once per process and sends their reports to the stats module passed
 * last. The sinks go through Report, which looks that module up at the time of the call, so they
 * need not be set again for a new app. Error lines wait in a list first, and a frame-end hook
 * empties it. A later StartOutsideServices call only swaps the module and renews the hook.
 */
#include "shell/services/OutsideServices.h"

#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/time/FrameLoop.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/GameStatsModule.h"
#include "services/analytics/SdkManager.h"

namespace Core::AppLifetime {
namespace {

using Core::Managers::Analytics::GameStatsModule;
using Core::Managers::Analytics::StatsModule;
namespace Sdk = Core::Managers::Sdk;
using Core::Managers::Analytics::AppsFlyerAdapter;
using Core::Managers::Analytics::FirebaseAdapter;

constexpr int crashReportsPerRun = 20;

// The analytics of the app that exists now; the start-up may make another app after a retry.
std::weak_ptr<StatsModule>& CurrentStats() {
    static std::weak_ptr<StatsModule> stats;
    return stats;
}

void Report(const std::string& eventType, nlohmann::json data) {
    auto stats = CurrentStats().lock();
    // The cast of a null pointer is null too, so a report is dropped when the module is gone or is
    // of another type.
    if (auto* game = dynamic_cast<GameStatsModule*>(stats.get())) game->TrackCommonEvent(eventType, std::move(data));
}

// Error lines of the game's own thread (the analytics queue is not shared with the
// workers), taken to the queue at the frame's end: a line may come from inside the queue.
std::vector<std::string>& PendingErrorLines() {
    static std::vector<std::string> lines;
    return lines;
}

void ListenForErrorLines() {
    // Fixed by the first call, so the services must be started from the game's own thread.
    static const std::thread::id gameThread = std::this_thread::get_id();
    static int reported = 0;
    Platform::AddLogListener([](const Platform::LogEntry& entry) {
        if (entry.level != Platform::LogLevel::error || std::this_thread::get_id() != gameThread) return;
        // The thread test above comes first, so the counter and the list are touched by one thread
        // and need no lock. The count runs for the whole process and does not restart with a new
        // app.
        if (reported++ < crashReportsPerRun) PendingErrorLines().push_back(entry.Line());
    });
}

void ReportErrorLinesAtEachFrameEnd() {
    static int hook = -1;
    if (hook >= 0) Platform::FrameLoop::RemoveHook(hook);
    hook = Platform::FrameLoop::AddHook(Platform::FramePhase::endOfFrame, [] {
        // The list is taken and emptied before anything is reported: an error logged during Report
        // then joins the fresh list and waits for the next frame's end, and does not disturb this
        // loop.
        auto lines = std::move(PendingErrorLines());
        PendingErrorLines().clear();
        for (auto& line : lines) Report("crashReport", {{"message", std::move(line)}});
    });
}

}  // namespace

void StartOutsideServices(const std::shared_ptr<StatsModule>& stats) {
    CurrentStats() = stats;
    static const bool started = [] {
        Sdk::SdkManager::InitSentry();
        ListenForErrorLines();
        Sdk::SdkManager::InitAppsFlyer();
        AppsFlyerAdapter::SetSink([](const std::string& name, const std::map<std::string, std::string>& values) {
            Report("attribution", {{"name", name}, {"values", values}});
        });
        Sdk::SdkManager::InitOneSignal(false);
        FirebaseAdapter::Init([](const std::string& event) { Report("mobileAnalytics", {{"name", event}}); },
                                   [] { return true; });
        return true;
    }();
    (void)started;
    ReportErrorLinesAtEachFrameEnd();
}

}  // namespace Core::AppLifetime
