// hotel-dev play --hotel H --level L (--seed S | --seeds A-B) [...]: plays a level headless.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "data/tables/DesignTables.h"
#include "data/tables/Hotels.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "dev/DevCommand.h"
#include "dev/PlayHeap.h"
#include "dev/SilentAudioOutput.h"
#include "dev/SmallBlocks.h"
#include "foundation/core/text/ParseUtils.h"
#include "foundation/core/Random.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/flow/Results.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/start/Level.h"
#include "level/runtime/start/LevelAssets.h"
#include "level/runtime/game/LevelConstants.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/analytics/StatsLevelAnalytics.h"
#include "level/runtime/headless/HeadlessLevelMain.h"
#include "level/runtime/headless/LevelTapScript.h"
#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/files/WriteQueue.h"
#include "platform/render/DrawnLooks.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/GameStatsModule.h"
#include "services/analytics/WebUtility.h"

namespace Dev {
namespace {

using Model::Game::ActiveBoosters;
using Model::Game::Game;
using Model::Game::HeadlessLevelMain;
using Model::GameEvents::Events::GuestFailedToOrderingEvent;
namespace LevelConstants = Model::Game::LevelConstants;

enum class Input { none, autoplay, taps };

using Tap = Model::Game::LevelTapScript::Tap;

struct PlayOptions {
    int hotelId = 0;
    int levelNum = 0;
    std::optional<int32_t> seed;
    std::optional<std::pair<int32_t, int32_t>> seeds;
    Input input = Input::none;
    std::string tapsFile;
    std::vector<Tap> taps;
    HeadlessLevelMain::SecondChance secondChance = HeadlessLevelMain::SecondChance::never;
    ActiveBoosters boosters;
    bool log = false;
    std::optional<std::string> analyticsUrl;
    // The level's analytics events go there when --analytics is given.
    Model::Game::LevelAnalytics* stats = nullptr;
    // The level and its game are taken down after each play, unless the process ends
    // with the play and nothing of the take-down is logged or sent: then no frame runs
    // after it and they go with the process.
    bool takeDown = true;
};

// What one play came to.
struct Played {
    bool prepared = false;
    bool finished = false;  // reached its end within the frame budget
    std::optional<HeadlessLevelMain::Outcome> outcome;
    std::string reason;
    Model::Game::GameValues values;
    int32_t ticks = 0;
    float timeLeft = 0;
    int32_t guestsSpawned = 0;
    int32_t guestsFailed = 0;  // guests with at least one failed order
    int32_t fails = 0;         // failed orders, a guest may fail more than one
    int32_t secondChances = 0;
    int32_t seed = 0;
    int32_t coinsRewarded = 0;
    std::vector<std::string> flow;
    std::vector<std::string> journal;
    std::vector<std::string> tapNotes;
    double millis = 0;
};

std::optional<int32_t> ParseSeed(const std::string& text) {
    const int32_t value = Core::Utils::ParseUtils::ParseIntSafe(text, 0);
    if (value == 0) return std::nullopt;
    return value;
}

std::optional<std::pair<int32_t, int32_t>> ParseSeedRange(const std::string& text) {
    const auto dash = text.find('-', 1);
    if (dash == std::string::npos) return std::nullopt;
    const auto from = ParseSeed(text.substr(0, dash));
    const auto to = ParseSeed(text.substr(dash + 1));
    if (!from || !to || *to < *from) return std::nullopt;
    return std::make_pair(*from, *to);
}

std::optional<ActiveBoosters> ParseBoosters(const std::string& text) {
    ActiveBoosters boosters;
    std::stringstream list(text);
    std::string name;
    while (std::getline(list, name, ',')) {
        if (name == "speed") boosters.speedBooster = true;
        else if (name == "timer") boosters.timerBooster = true;
        else if (name == "money") boosters.moneyBooster = true;
        else return std::nullopt;
    }
    return boosters;
}

std::string WhyEnded(const Played& played, const Model::Level::LevelMeta& meta) {
    if (!played.outcome) return "no end reached";
    const auto& status = played.outcome->status;
    const std::string goal = fmt::format("goal {0} {1} of {2}", Model::Level::ToString(meta.goal().type),
                                         status.goalProgress, meta.goal().value);
    if (played.outcome->won) return goal + " reached";
    std::vector<std::string> failed;
    if (status.noBanishRestrictionFailed) failed.push_back("noBanish");
    if (status.noTrashRestrictionFailed) failed.push_back("noTrash");
    if (status.noExpireRestrictionFailed) failed.push_back("noExpire");
    if (!failed.empty()) {
        std::string names;
        for (const auto& name : failed) names += (names.empty() ? "" : ", ") + name;
        return "restriction " + names + " failed";
    }
    if (played.outcome->timeLeft <= 0) return "time ran out, " + goal;
    const std::string guests = played.guestsFailed == played.guestsSpawned
                                   ? "every guest failed"
                                   : fmt::format("{0} of {1} guests failed", played.guestsFailed, played.guestsSpawned);
    return "no guest left to come, " + guests + ", " + goal;
}

Played PlayOne(const PlayOptions& options, int32_t seed) {
    Played played;
    played.seed = seed;
    const auto meta = Model::Level::LevelMetas::Get(options.hotelId, options.levelNum);
    const Model::Director::Upgrades::ActiveUpgrades recommended(
        Model::GameData::Upgrades::GetRecommendUpgrades(options.hotelId, options.levelNum));

    HeadlessLevelMain main;
    main.hotelId = options.hotelId;
    main.forwardStats = options.stats;
    main.secondChance = options.secondChance;
    Game* game = Game::Create();
    main.game = game;
    auto retries = std::make_shared<Core::Utils::Random>(seed);
    game->scenario.seedSource = [retries]() { return retries->Next(INT32_MIN, INT32_MAX); };

    // A guest can fail an order and then its check-out (a taxi guest left waiting):
    // guests are told apart by their handle, a fail without a guest is one of its own.
    int32_t fails = 0;
    std::set<std::pair<uint32_t, uint32_t>> failedGuests;
    int32_t failedWithoutGuest = 0;
    const auto failures = Model::GameEvents::GameEvents<GuestFailedToOrderingEvent>::Add(
        [&](const GuestFailedToOrderingEvent& ev) {
            ++fails;
            if (ev.guest.RawIndex() == 0) ++failedWithoutGuest;
            else failedGuests.emplace(ev.guest.RawIndex(), ev.guest.RawGeneration());
        });
    const auto started = std::chrono::steady_clock::now();

    Model::Game::GameLevel::PrepareArgs args;
    args.main = &main;
    args.activeUpgrades = recommended;
    args.recommendUpgrades = recommended;
    args.levelMeta = meta;
    args.levelNum = options.levelNum;
    args.randomSeed = seed;
    args.autoPlay = options.input == Input::autoplay;
    args.boosters = options.boosters;
    played.prepared = game->level.PrepareLevel(args);
    Platform::HeadlessPump pump(LevelConstants::tickDuration);
    if (played.prepared) {
        game->level.StartLevel();
        // The level's time, each second chance's, and a minute for the end animations.
        const int maxFrames = (meta->timeLimitSeconds() + 60 * (main.maxSecondChances + 1)) * LevelConstants::ticksPerSecond;
        Model::Game::LevelTapScript script(options.taps);
        played.finished = pump.RunUntil(
            [&] {
                if (!main.ended && game->isPlaying()) script.DeliverDue(*game);
                return main.ended;
            },
            maxFrames);
        script.NoteUndelivered("after the level's end");
        played.tapNotes = script.notes();
        played.outcome = main.outcome;
        played.values = game->values;
        played.ticks = game->ticks();
        played.timeLeft = game->time.levelTimeLeft;
        played.guestsSpawned = game->scenario.player->guestsSpawned();
        played.secondChances = game->secondChance.continuesCount;
        played.coinsRewarded = game->results.BaseRewardCoins();
        played.seed = game->scenario.randomSeed;
        if (options.takeDown) game->level.DestroyLevel();
    }
    if (options.takeDown) {
        Platform::GameObject::Destroy(&game->gameObject());
        pump.Frames(1);
    }
    Model::GameEvents::GameEvents<GuestFailedToOrderingEvent>::Remove(failures);
    played.millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    played.guestsFailed = static_cast<int32_t>(failedGuests.size()) + failedWithoutGuest;
    played.fails = fails;
    played.flow = main.flow;
    played.journal = main.journal;
    played.reason = WhyEnded(played, *meta);
    return played;
}

const char* Verdict(const Played& played) {
    if (!played.prepared) return "not prepared";
    if (!played.outcome) return "unfinished";
    return played.outcome->won ? "won" : "lost";
}

int PrintOne(const PlayOptions& options, const Played& played) {
    std::printf("hotel %d level %d seed %d: %s (%s)\n", options.hotelId, options.levelNum, played.seed,
                Verdict(played), played.reason.c_str());
    if (!played.prepared) return 1;
    const auto& v = played.values;
    std::printf("coins %d, likes %d, smiles %d, guests checked in %d, rooms colour-matched %d\n", v.coins, v.likes,
                v.smiles, v.guestsChecked, v.roomColorMatched);
    std::printf("food served %d, rooms cleaned %d\n", v.foodServed, v.roomsCleaned);
    std::printf("fails: banish %d, trash %d, expire %d\n", v.noBanishFails, v.noTrashFails, v.noExpireFails);
    std::printf("time left %.1f s, ticks %d, guests spawned %d, guests failed %d, failed orders %d\n",
                played.timeLeft, played.ticks, played.guestsSpawned, played.guestsFailed, played.fails);
    if (played.outcome) {
        std::printf("decided at tick %d with %.1f s left\n", played.outcome->ticks, played.outcome->timeLeft);
    }
    for (const std::string& note : played.tapNotes) std::printf("tap missed: %s\n", note.c_str());
    for (const std::string& step : played.flow) {
        if (step.rfind("SecondChance", 0) == 0) std::printf("%s\n", step.c_str());
    }
    std::printf("reward %d coins\n", played.coinsRewarded);
    std::printf("commands (%zu):\n", played.journal.size());
    for (const std::string& line : played.journal) std::printf("%s\n", line.c_str());
    return played.finished ? 0 : 1;
}

int PlayRange(const PlayOptions& options) {
    std::map<std::string, int> reasons;
    int won = 0;
    int total = 0;
    std::vector<double> millis;
    for (int64_t s = options.seeds->first; s <= options.seeds->second; ++s) {
        const Played played = PlayOne(options, static_cast<int32_t>(s));
        ++total;
        millis.push_back(played.millis);
        if (played.outcome && played.outcome->won) ++won;
        ++reasons[std::string(Verdict(played)) + ": " + played.reason.substr(0, played.reason.find(','))];
        // A seed's line stands for its events being queued on disk: a run killed after it keeps them.
        if (options.analyticsUrl) Platform::Files::WriteQueue::Shared().WaitAll();
        std::printf("seed %lld: %s (%s), coins %d, likes %d, smiles %d, fails %d/%d/%d, %.1f s left, %d ticks, "
                    "%d second chances, %.1f ms\n",
                    static_cast<long long>(s), Verdict(played), played.reason.c_str(), played.values.coins,
                    played.values.likes, played.values.smiles, played.values.noBanishFails,
                    played.values.noTrashFails, played.values.noExpireFails, played.timeLeft, played.ticks,
                    played.secondChances, played.millis);
        // Each seed's line is out as soon as it is played, also into a pipe or file.
        std::fflush(stdout);
    }
    std::sort(millis.begin(), millis.end());
    std::string reasonText;
    for (const auto& [reason, count] : reasons) reasonText += fmt::format("; {0}x {1}", count, reason);
    std::printf("summary: %d of %d won%s; median %.1f ms per play\n", won, total, reasonText.c_str(),
                millis[millis.size() / 2]);
    return 0;
}

// Sends what the queue holds (from this run and earlier ones) before the tool ends;
// what the server does not take stays on disk for the next run.
void DrainAnalytics(Core::Managers::Analytics::GameStatsModule& stats) {
    namespace fs = std::filesystem;
    const auto batchesLeft = [&] {
        // What the folder holds once the queue's writes have run.
        Platform::Files::WriteQueue::Shared().WaitAll();
        size_t left = 0;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(stats.queue().folder(), error)) {
            const std::string name = entry.path().filename().string();
            if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) ++left;
        }
        return left;
    };
    Platform::HeadlessPump pump(0.1f);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((batchesLeft() > 0 || stats.queue().sender().sending()) && std::chrono::steady_clock::now() < end) {
        pump.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!stats.queue().sender().sending() && batchesLeft() > 0 && stats.lastResultMsg().rfind("network error", 0) == 0)
            break;
    }
    std::printf("analytics: %s, %zu batches left\n", stats.lastResultMsg().c_str(), batchesLeft());
}

int RunPlay(const Args& args) {
    PlayOptions options;
    int inputs = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--log") {
            options.log = true;
            continue;
        }
        if (arg == "--autoplay" || arg == "--no-input") {
            options.input = arg == "--autoplay" ? Input::autoplay : Input::none;
            ++inputs;
            continue;
        }
        if (i + 1 == args.size()) return UsageError("play: " + arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--hotel") {
            options.hotelId = Core::Utils::ParseUtils::ParseIntSafe(value, 0);
        } else if (arg == "--level") {
            options.levelNum = Core::Utils::ParseUtils::ParseIntSafe(value, 0);
        } else if (arg == "--seed") {
            options.seed = ParseSeed(value);
            if (!options.seed) return UsageError("play: --seed is a non-zero 32-bit number");
        } else if (arg == "--seeds") {
            options.seeds = ParseSeedRange(value);
            if (!options.seeds) return UsageError("play: --seeds is A-B, two non-zero seeds with A <= B");
        } else if (arg == "--taps") {
            options.input = Input::taps;
            options.tapsFile = value;
            ++inputs;
        } else if (arg == "--second-chance") {
            if (value == "auto") options.secondChance = HeadlessLevelMain::SecondChance::accept;
            else if (value == "never") options.secondChance = HeadlessLevelMain::SecondChance::never;
            else return UsageError("play: --second-chance is auto or never");
        } else if (arg == "--analytics") {
            options.analyticsUrl = value;
        } else if (arg == "--boosters") {
            const auto boosters = ParseBoosters(value);
            if (!boosters) return UsageError("play: --boosters is a list of speed, timer, money joined by ','");
            options.boosters = *boosters;
        } else {
            return UsageError("play: unknown option " + arg);
        }
    }
    if (options.levelNum < 1)
        return UsageError("play: --level is a level number from 1 (past the table's end its loop repeats)");
    if (options.seed.has_value() == options.seeds.has_value()) return UsageError("play: give --seed or --seeds");
    if (inputs > 1) return UsageError("play: give one of --autoplay, --taps FILE, --no-input");
    if (options.input == Input::taps) {
        if (auto problem = Model::Game::LevelTapScript::Read(options.tapsFile, options.taps)) return UsageError("play: --taps: " + *problem);
    }

    Platform::SetConsoleLogEnabled(options.log);
    // After the last play (and its scene) ends, the waits still pending, such as
    // guests walking out after the level, end as cancelled, so no routine is left
    // suspended when the tool exits.
    struct EndWaits {
        ~EndWaits() { Platform::FrameLoop::Reset(); }
    } endWaits;
    try {
        // The run's scene, tables and level take some tens of megabytes of fresh memory.
        PrepareHeapForPlay(std::size_t(64) << 20);
        EnableSmallBlocks();
        // Nothing is heard and no test reads the sounds back: they are not written down.
        Platform::Audio::SetOutput(std::make_unique<SilentAudioOutput>());
        // The resources stay as they are while the tool runs: each folder is listed once.
        Platform::Resources::SetFolderListingsKept(true);
        Model::GameData::DesignTables::InitLevelTables();
        // A play is timed as a whole: each file is read when first used. With the log
        // shown the hotel's scene and the level read ahead as the game does, so the log
        // names any file a frame of it still reads.
        Model::Game::LevelAssets::SetReadAhead(options.log);
        // Nothing is drawn: the frames lay out no canvas and update no drawn look.
        Platform::Canvas::SetUpdateEachFrame(false);
        Platform::DrawnLooks::SetUpdated(false);
        if (const int32_t last = Model::GameData::Hotels::maxHotelId(); options.hotelId < 1 || options.hotelId > last)
            return UsageError(fmt::format("play: --hotel is a hotel id from 1 to {0}", last));
        const Model::Game::LevelPlanningSession session(options.hotelId, options.log);
        std::unique_ptr<Core::Managers::Analytics::GameStatsModule> stats;
        std::unique_ptr<Model::Game::StatsLevelAnalytics> levelStats;
        if (options.analyticsUrl) {
            Core::Managers::Analytics::StatisticsModule::Options queue;
            queue.url = options.analyticsUrl;
            Core::Managers::Platform::isDev = true;  // a developer tool: it may post in the clear
            stats = std::make_unique<Core::Managers::Analytics::GameStatsModule>(nullptr,
                                                                                 Core::Managers::Analytics::StatsFacts{}, queue);
            levelStats = std::make_unique<Model::Game::StatsLevelAnalytics>(*stats);
            options.stats = levelStats.get();
        }
        // A single play without analytics ends the process (below) once it is printed.
        options.takeDown = !options.seed || stats || options.log;
        const int code = options.seed ? PrintOne(options, PlayOne(options, *options.seed)) : PlayRange(options);
        if (stats) {
            DrainAnalytics(*stats);
            return code;
        }
        // Once the files queued for writing (none in a plain play) are on the disk, nothing
        // is left to write: the scene, the tables and the files read go with the process
        // at once instead of being taken down object by object.
        Platform::Files::WriteQueue::Shared().WaitAll();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(code);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: play: %s\n", e.what());
        return 1;
    }
}

const DevCommand::Registrar playRegistrar({
    "play",
    "play a level headless and print how it ended",
    "usage: hotel-dev play --hotel H --level L (--seed S | --seeds A-B)\n"
    "                      [--autoplay | --taps FILE | --no-input] [--second-chance auto|never]\n"
    "                      [--boosters speed,timer,money] [--analytics URL] [--log]\n"
    "\n"
    "Plays level L of hotel H as the game runs it, without a window, at a fixed step of\n"
    "0.1 s per frame: the hotel's scene, the level's recommended upgrades, the plan made\n"
    "from the seed (further attempts take their seeds from S), the tick driver, the end\n"
    "of the level with its animations, commands and statistics.\n"
    "\n"
    "--seed S            prints the outcome: won or lost and why, coins, likes, smiles,\n"
    "                    fails by kind, time left, ticks, the second chances taken, the\n"
    "                    reward and the commands journalled.\n"
    "--seeds A-B         one line per seed and a summary.\n"
    "--no-input          nobody serves the guests (the default).\n"
    "--autoplay          the level plays itself, replaying its plan's actions.\n"
    "--taps FILE         taps at level times: lines 'TIME TARGET', seconds from the start\n"
    "                    and what is tapped; '#' starts a comment. Targets: guest:ID (its\n"
    "                    bubble), room:PLACE, seat:PLACE, station:NAME (e.g. esLaundry),\n"
    "                    desk:checkIn, desk:checkOut. Taps that found nothing, and taps\n"
    "                    after the level's end, are listed as missed.\n"
    "--second-chance     auto takes each second chance offered (at most 3 per level),\n"
    "                    never (the default) takes none.\n"
    "--boosters LIST     the boosters taken into the level.\n"
    "--analytics URL     the level's analytics events are queued in the data folder's\n"
    "                    \"stat\" folder and posted to URL (a push address such as\n"
    "                    http://127.0.0.1:PORT/api/v1/push); batches left from earlier\n"
    "                    runs go too. Before the tool ends it waits up to 30 s for the\n"
    "                    queue to drain and prints what is left.\n"
    "--log               shows the game's log on stderr; the level then reads its files\n"
    "                    ahead as the game does, so the log names any file a frame reads.\n"
    "Exit code: 0 when the level was played to its end, 1 when it could not be prepared or\n"
    "did not end, 2 for wrong arguments.",
    RunPlay,
});

}  // namespace
}  // namespace Dev
