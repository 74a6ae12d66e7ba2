// hotel-dev sync load|upload|check: runs the client's sync paths against a game
// server as the game does, printing what was sent and what came back.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "dev/DevCommand.h"
#include "foundation/core/ServerTime.h"
#include "platform/Log.h"
#include "platform/async/Waits.h"
#include "platform/device/DataFolder.h"
#include "platform/time/FrameLoop.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/ServerCommandRunner.h"
#include "progress/sync/SyncProgressManager.h"
#include "progress/sync/SyncService.h"

namespace Dev {
namespace {

using Core::Managers::SyncProgressManager;

// What the command line gave. ReadOptions fills it without judging it; RunSync checks that there
// is one action and that the server and data folder are not empty.
struct SyncOptions {
    Args positional;
    std::string server;
    std::string dataDir;
    std::string sourceDir;
};

std::string ReadOptions(const Args& args, SyncOptions& options) {
    // Anything that is not one of the three options lands in positional, a mistyped option too:
    // "load --sorce x" leaves three words there, and RunSync refuses them because it wants exactly
    // one.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--server" || arg == "--data-dir" || arg == "--source") {
            if (i + 1 == args.size()) return "sync: " + arg + " needs a value";
            std::string& value = arg == "--server" ? options.server : arg == "--data-dir" ? options.dataDir : options.sourceDir;
            // Stepping over the value here keeps it out of positional. It is taken as it stands,
            // even when it looks like an option itself.
            value = args[++i];
        } else {
            options.positional.push_back(arg);
        }
    }
    return {};
}

// The orders of the server are listed, not run: the tool has no game around them.
class ListingOrders : public Core::Managers::ServerCommandRunner {
public:
    // Gets the raw JSON of an order and changes nothing, so the loaded player stays as the server
    // sent it.
    void ParseAndExecute(const std::string& commandJson) override { std::printf("order: %s\n", commandJson.c_str()); }
};

// Real-time frames until the task is done.
template <typename T>
bool Pump(const Platform::Task<T>& task, double seconds) {
    using clock = std::chrono::steady_clock;
    // The steady clock keeps the limit right when the system time is changed during the run.
    const auto end = clock::now() + std::chrono::duration<double>(seconds);
    auto last = clock::now();
    // True means only that the task ended, not that it succeeded; the caller still has to look at
    // its result. A task that ends in the last frame counts as done even past the limit, since
    // this test comes before the clock's.
    while (!task.IsCompleted()) {
        if (clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = clock::now();
        // The frame is told the real time since the last one, sleep included, so frame time
        // follows the wall clock: 1 ms of work and a 5 ms sleep give 0.006.
        Platform::FrameLoop::RunFrame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    return true;
}

// The request and reply lines of the client and the sync manager's own lines;
// they hold no query, credential or player record.
int PrintSyncLines(bool& failed) {
    // The listener holds a reference to the caller's flag, so the flag has to live until
    // RemoveLogListener is called with the id returned here.
    return Platform::AddLogListener([&failed](const Platform::LogEntry& entry) {
        // A failed sync is recognised by this wording alone, whatever the line's tag. If the
        // logged message is reworded, a failed upload that has ended would exit with 0.
        if (entry.message.find("Can't sync to server") != std::string::npos) failed = true;
        const bool syncLine = entry.tag.empty() && entry.message.find("sync") != std::string::npos;
        if (entry.tag == "HttpClientBehavior" || entry.tag == "SyncProgressManager" || syncLine)
            std::printf("%s %s\n", Platform::LogLevelName(entry.level), entry.Line().c_str());
    });
}

// The parts of the record are optional; a missing one is printed as 0, or as an empty version,
// instead of being dereferenced.
void PrintPlayer(const Model::Players::Player& player, bool firstStart) {
    const auto dto = player.ToDto();
    std::printf("player: %s, version %s, %s\n", player.userId.value_or("none").c_str(), dto.version.value_or("").c_str(),
                firstStart ? "first start" : "stored record");
    // Sums the amounts, not the kinds of item: entries of 2 and 500 print 502. The sum is 64 bits
    // wide so that many large amounts still fit.
    int64_t items = 0;
    if (dto.items)
        for (const auto& item : *dto.items) items += item.amount;
    std::printf("record: %zu hotels, %lld items in all, %zu achievements, %zu server orders executed\n",
                dto.progress ? dto.progress->hotels.size() : size_t{0}, static_cast<long long>(items),
                dto.achievements ? dto.achievements->size() : size_t{0},
                dto.serverCommands ? dto.serverCommands->executed.size() : size_t{0});
}

int RunSync(const Args& args) {
    SyncOptions options;
    // All arguments are checked before any global state is set or the server is contacted, so a
    // mistyped call leaves no trace.
    if (const std::string wrong = ReadOptions(args, options); !wrong.empty()) return UsageError(wrong);
    if (options.positional.size() != 1 || options.server.empty() || options.dataDir.empty())
        return UsageError("sync: expected load|upload|check --server URL --data-dir DIR");
    const std::string action = options.positional[0];
    if (action != "load" && action != "upload" && action != "check") return UsageError("sync: unknown action '" + action + "'");

    // With the console log off, the listener alone decides which log lines are printed, and none
    // comes out twice.
    Platform::SetConsoleLogEnabled(false);
    bool syncFailed = false;
    const int listener = PrintSyncLines(syncFailed);
    // The data folder and the table reader are process-wide settings. They have to be in place
    // before the tables are initialised and the player is loaded, or those would use the defaults.
    Platform::DataFolder::SetPath(options.dataDir);
    using Model::GameData::TableSource;
    if (!options.sourceDir.empty()) TableSource::SetReader(TableSource::FromDirectory(options.sourceDir));
    Model::GameData::DesignTables::Init();
    Core::Utils::ServerTime::RunOnStart();

    auto service = std::make_shared<Core::Managers::Network::SyncService>(
        std::make_shared<Core::Managers::Network::HttpClient>(3));
    // The service needs its server address before the manager makes its first request in
    // InitialLoadPlayer.
    service->Init(options.server);
    auto manager = SyncProgressManager::Init(service);
    // Set before any reply is handled, so that orders go to ListingOrders from the first one on.
    manager->SetServerCommands(std::make_shared<ListingOrders>());

    auto load = manager->InitialLoadPlayer();
    // Without an end to the task there is no result to read, so this case returns before
    // GetResult.
    if (!Pump(load, 60)) {
        std::printf("load failed: it did not end\n");
        Platform::RemoveLogListener(listener);
        Platform::FrameLoop::Reset();
        return 1;
    }
    // The outcome holds either an error on the left or the loaded data on the right; isLeft has to
    // be tested before either side is used.
    const auto outcome = load.GetResult();
    if (outcome.isLeft) {
        std::printf("load failed (%s): %s\n", outcome.left.isNetworkError ? "network" : "other", outcome.left.message.c_str());
        Platform::RemoveLogListener(listener);
        return 1;
    }
    // A load without an error can still bring no player, and everything below dereferences it.
    if (!outcome.right.player) {
        std::printf("the server asks for an update of the game first\n");
        return 1;
    }
    PrintPlayer(*outcome.right.player, outcome.right.firstStart);
    // The orders in the load's own reply are handled here, after PrintPlayer, so the printed
    // counts show the record as it was loaded.
    manager->ProcessResponsePayload(outcome.right.data.responsePayloadDto);
    int code = 0;
    if (action == "upload") {
        // As after a command: the file is written and the record uploaded.
        outcome.right.player->SavePlayerProgress(true, true, false);
        // The upload runs on in the background after the save, so its end is found by asking
        // uploadBusy while Pump runs the frames.
        auto settled = Platform::WaitUntil([&] { return !manager->uploadBusy(); }).AsTask();
        // The flag is never reset, so a sync failure logged during the load also makes the upload
        // exit with 1.
        if (!Pump(settled, 120) || syncFailed) code = 1;
    } else if (action == "check") {
        auto check = manager->Check();
        // The order of the two tests matters: the result is read only once Pump has seen the task
        // end.
        if (!Pump(check, 60) || !check.GetResult()) code = 1;
        std::printf("check: %s\n", code == 0 ? "ok" : "failed");
    } else {
        // The game's first command writes the file; the load alone keeps it as a new file.
        outcome.right.player->SavePlayerProgress(false, false, false);
    }
    Platform::RemoveLogListener(listener);
    Platform::FrameLoop::Reset();
    return code;
}

// Being a namespace-scope constant, it is constructed during static initialisation, without a call
// from elsewhere. Its text spells out the options and exit codes, so it has to change along with
// ReadOptions and RunSync.
const DevCommand::Registrar syncRegistrar({
    "sync",
    "run the game's load, upload or check against a game server and print what was sent",
    "usage: hotel-dev sync load|upload|check --server URL --data-dir DIR [--source FOLDER]\n"
    "\n"
    "load    loads the player as the game starts: with DIR/Player.json it is merged into\n"
    "        the server's copy (apply), without one the server fetches or creates it;\n"
    "        the player file and its secret are written to DIR.\n"
    "upload  loads, then saves and uploads the record as after a command, and waits\n"
    "        until the upload (with its retries) has ended.\n"
    "check   loads, then asks the server for its orders and clock.\n"
    "The request and reply lines are printed as the game logs them: without queries,\n"
    "credentials or the player record. The server's orders are listed, not run.\n"
    "--source FOLDER reads the plain design tables of a folder instead of the bundle.\n"
    "Exit code: 0 when done, 1 when the load, upload or check failed, 2 for wrong arguments.",
    RunSync,
});

}  // namespace
}  // namespace Dev
