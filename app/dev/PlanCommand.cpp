// hotel-dev plan --hotel H --level L (--seed S | --seeds A-B): plans a level.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/tables/DesignTables.h"
#include "dev/DevCommand.h"
#include "foundation/core/Random.h"
#include "foundation/core/text/ParseUtils.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "level/runtime/scenario/ScenarioPlanning.h"
#include "platform/Log.h"

namespace Dev {
namespace {

using Model::Game::LevelPlanningSession;
using Model::Game::ScenarioPlanning;

// Filled by RunPlan from the arguments. The zero ids mean not given and are turned down there, and
// after its checks exactly one of seed and seeds is set.
struct PlanOptions {
    int hotelId = 0;
    int levelNum = 0;
    std::optional<int32_t> seed;
    std::optional<std::pair<int32_t, int32_t>> seeds;
    bool log = false;
};

// Zero is the fallback of the parse as well as a forbidden seed, so one test turns down both "abc"
// and "0".
std::optional<int32_t> ParseSeed(const std::string& text) {
    const int32_t value = Core::Utils::ParseUtils::ParseIntSafe(text, 0);
    if (value == 0) return std::nullopt;
    return value;
}

// "A-B" with A <= B; A may itself be negative ("-5--1").
std::optional<std::pair<int32_t, int32_t>> ParseSeedRange(const std::string& text) {
    // The search starts at the second character so that a leading minus is not taken for the
    // separator. In "-5--1" it finds index 2, which leaves "-5" and "-1"; a lone "-5" has no
    // separator and is refused.
    const auto dash = text.find('-', 1);
    if (dash == std::string::npos) return std::nullopt;
    const auto from = ParseSeed(text.substr(0, dash));
    const auto to = ParseSeed(text.substr(dash + 1));
    // Equal ends pass, so "7-7" is a range of one seed, while "9-7" is refused.
    if (!from || !to || *to < *from) return std::nullopt;
    return std::make_pair(*from, *to);
}

// Retries after a failed first attempt take their seeds from the given one, so
// a run of the tool can be repeated.
ScenarioPlanning MakePlanning(const LevelPlanningSession::PlannedLevel& level, int32_t seed) {
    // The generator is shared, so copies of the callback below go on drawing from one sequence
    // instead of each restarting it.
    auto retries = std::make_shared<Core::Utils::Random>(seed);
    return ScenarioPlanning(level.guestSpawnPlan, false, seed, [retries]() { return retries->Next(INT32_MIN, INT32_MAX); });
}

// Plans one seed in full detail. Failed attempts are printed before the result is tested, so their
// reasons show even when no scenario came out; that case returns 1.
int PlanOne(const LevelPlanningSession::PlannedLevel& level, int32_t seed) {
    ScenarioPlanning planning = MakePlanning(level, seed);
    const auto scenario = planning.CreateScenario(level.contextStatic);
    for (const auto& [failedSeed, reason] : planning.failures()) {
        std::printf("seed %d failed: %s\n", failedSeed, reason.c_str());
    }
    if (!scenario) return 1;
    // Written with fputs because the text is data: a percent sign in it must not be read as a
    // format.
    std::fputs(scenario->GetDebugInfo().c_str(), stdout);
    const int32_t endTick = planning.PlayEndTick(*scenario);
    const int32_t timeLimit = level.contextStatic->timings().timeLimit();
    // The seed is read back from the planning, not from the argument, since a retry draws another
    // one. The margin is limit minus end: a limit of 1200 and an end at 1100 leave 100 ticks, and
    // a negative margin means the ideal player ends too late.
    std::printf("seed %d, the ideal player ends at tick %d, time limit %d, margin %d ticks\n", planning.randomSeed(),
                endTick, timeLimit, timeLimit - endTick);
    return 0;
}

// Plans each seed on its own and gathers times and failure reasons for the summary. A seed without
// a plan is reported and the run goes on; it only turns the exit code to 1.
int PlanRange(const LevelPlanningSession::PlannedLevel& level, int32_t from, int32_t to) {
    std::vector<double> millis;
    std::map<std::string, int> reasons;
    int planned = 0;
    int firstAttempt = 0;
    // The counter is 64 bits wide so that a range ending at INT32_MAX can step past its last seed
    // and stop; a 32-bit counter would overflow there.
    for (int64_t s = from; s <= to; ++s) {
        const auto seed = static_cast<int32_t>(s);
        // A new planning with a new retry generator for each seed, so a seed's result here does
        // not depend on the seeds before it.
        ScenarioPlanning planning = MakePlanning(level, seed);
        // The clock covers CreateScenario with all its attempts, but not the replay that finds the
        // end tick.
        const auto started = std::chrono::steady_clock::now();
        const auto scenario = planning.CreateScenario(level.contextStatic);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        // Recorded before the success test, so seeds without a plan count in the median and the
        // slowest time, and the vector's size is the number of seeds tried.
        millis.push_back(ms);
        // Counts every failed attempt, also those of seeds that were planned in the end.
        for (const auto& failure : planning.failures()) ++reasons[failure.second];
        if (!scenario) {
            std::printf("seed %d: no plan after %zu attempts (%s), %.1f ms\n", seed, planning.failures().size(),
                        planning.failures().back().second.c_str(), ms);
            continue;
        }
        ++planned;
        // No failures means the seed itself gave the plan. Two failures would make the printed
        // attempt 2 + 1 = 3.
        if (planning.failures().empty()) ++firstAttempt;
        const int32_t endTick = planning.PlayEndTick(*scenario);
        const int32_t timeLimit = level.contextStatic->timings().timeLimit();
        std::printf("seed %d: %zu guests, %zu actions, ends at tick %d of %d (margin %d), attempt %zu, %.1f ms\n", seed,
                    scenario->guestPlans.size(), scenario->actions.size(), endTick, timeLimit, timeLimit - endTick,
                    planning.failures().size() + 1, ms);
    }
    // The sort serves both figures: the median comes from the middle and the slowest time from the
    // back. ParseSeedRange lets through no empty range, so there is at least one time.
    std::sort(millis.begin(), millis.end());
    // An even count averages the two middle times: 1, 2, 3 and 10 ms give (2 + 3) / 2 = 2.5 ms. An
    // odd count takes the middle one.
    const double median = millis.size() % 2 == 1
                              ? millis[millis.size() / 2]
                              : (millis[millis.size() / 2 - 1] + millis[millis.size() / 2]) / 2;
    int failedAttempts = 0;
    std::string reasonText;
    for (const auto& [reason, count] : reasons) {
        failedAttempts += count;
        reasonText += fmt::format("; {0}x {1}", count, reason);
    }
    std::printf("summary: %d of %zu seeds planned (%d at the first attempt), %d failed attempts%s; median %.1f ms, "
                "slowest %.1f ms\n",
                planned, millis.size(), firstAttempt, failedAttempts, reasonText.c_str(), median, millis.back());
    return planned == static_cast<int>(millis.size()) ? 0 : 1;
}

// Reads the options, checks them together, then loads the tables and plans. Nothing is loaded
// until the arguments have passed, and a repeated option overrides its earlier value.
int RunPlan(const Args& args) {
    PlanOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Handled before the value check because it takes no value and may stand last.
        if (arg == "--log") {
            options.log = true;
            continue;
        }
        if (i + 1 == args.size()) return UsageError("plan: " + arg + " needs a value");
        // Steps over the value too, so the loop's own increment lands on the next option.
        const std::string& value = args[++i];
        if (arg == "--hotel") {
            options.hotelId = Core::Utils::ParseUtils::ParseIntSafe(value, 0);
        } else if (arg == "--level") {
            options.levelNum = Core::Utils::ParseUtils::ParseIntSafe(value, 0);
        } else if (arg == "--seed") {
            options.seed = ParseSeed(value);
            if (!options.seed) return UsageError("plan: --seed is a non-zero 32-bit number");
        } else if (arg == "--seeds") {
            options.seeds = ParseSeedRange(value);
            if (!options.seeds) return UsageError("plan: --seeds is A-B, two non-zero seeds with A <= B");
        } else {
            return UsageError("plan: unknown option " + arg);
        }
    }
    // Text that is not a number was parsed as 0, so this also catches a mistyped or missing id.
    if (options.hotelId < 1) return UsageError("plan: --hotel is a hotel id from 1");
    if (options.levelNum < 1) return UsageError("plan: --level is a level number from 1");
    // Equal flags mean that both were given or neither was; exactly one must be.
    if (options.seed.has_value() == options.seeds.has_value()) return UsageError("plan: give --seed or --seeds");

    // Set before the tables load, so the switch covers their log lines as well.
    Platform::SetConsoleLogEnabled(options.log);
    try {
        Model::GameData::DesignTables::Init();
        const LevelPlanningSession session(options.hotelId);
        const LevelPlanningSession::PlannedLevel level = session.Level(options.levelNum);
        return options.seed ? PlanOne(level, *options.seed)
                            : PlanRange(level, options.seeds->first, options.seeds->second);
    } catch (const std::exception& e) {
        // Exceptions from loading the tables, opening the hotel or planning end here as exit code
        // 1, with the message on stderr apart from the printed plans.
        std::fprintf(stderr, "hotel-dev: plan: %s\n", e.what());
        return 1;
    }
}

// Built during static initialisation, which hands the name, summary, usage text and RunPlan to the
// command registrar before main starts.
const DevCommand::Registrar planRegistrar({
    "plan",
    "plan a level from a seed, or each seed of a range",
    "usage: hotel-dev plan --hotel H --level L --seed S [--log]\n"
    "       hotel-dev plan --hotel H --level L --seeds A-B [--log]\n"
    "\n"
    "Plans level L of hotel H as the game does before the level starts: on the hotel's\n"
    "scene, at the level's recommended upgrades, without boosters, for the level's guests.\n"
    "When an attempt fails, further attempts follow (up to 10) with seeds drawn from S, so\n"
    "a run can be repeated.\n"
    "\n"
    "--seed S     prints the scenario: every guest plan (id, spawn tick, room colour, orders\n"
    "             as tick:item, special order), every recorded action with its tick, and\n"
    "             the tick at which the ideal player's last action ends, the level's time\n"
    "             limit and the margin between them.\n"
    "--seeds A-B  plans each seed from A to B and prints one line per seed (guests, actions,\n"
    "             end tick, time limit and margin, attempt, planning time) and a summary: plans found,\n"
    "             failed attempts with their reasons, median and slowest planning time.\n"
    "--log        shows the planner's log on stderr.\n"
    "Seeds are non-zero 32-bit numbers (0 means no seed chosen). Ticks are tenths of a second.\n"
    "Exit code: 0 when every seed was planned, 1 when one was not or planning could not start,\n"
    "2 for wrong arguments.",
    RunPlan,
});

}  // namespace
}  // namespace Dev
