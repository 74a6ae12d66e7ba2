// hotel-dev lesson ID|--all [--hotel H] [--dump]: plays lessons headless as a new player.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/TutorialIds.h"
#include "dev/DevCommand.h"
#include "dev/LessonRun.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/text/ParseUtils.h"
#include "platform/Log.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialConditions.h"

namespace Dev {
namespace {

using Core::AppModule::Tutorial::LessonId;
using Core::AppModule::Tutorial::LessonsMeta;

// After parsing, exactly one of lesson and all is set; hotel only narrows the all case.
struct LessonOptions {
    std::optional<int32_t> lesson;
    bool all = false;
    std::optional<int32_t> hotel;
    bool dump = false;
};

std::string NameOf(LessonId id) {
    const std::string_view name = Core::Utils::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int32_t>(id)) : std::string(name);
}

// The hotel a lesson's condition names; the kitchen lesson's own condition checks hotel 1.
std::optional<int32_t> HotelOf(const LessonsMeta::Entry& entry) {
    if (!entry.condition) return std::nullopt;
    // Has to come before the general return: this condition is recognised by its class, whatever
    // its hotelId holds.
    if (dynamic_cast<const Core::AppModule::Tutorial::Lesson07_NewKitchen_Condition*>(entry.condition.get())) return 1;
    return entry.condition->hotelId;
}

// Checks the arguments before any lesson runs, then plays each chosen lesson in its own RunLesson
// call and goes on after a failure, so one run reports on all of them.
int RunLessonCommand(const Args& args) {
    LessonOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--all") options.all = true;
        else if (a == "--dump") options.dump = true;
        else if (a == "--hotel" && i + 1 < args.size()) {
            // The ++i consumes the value here. When --hotel is the last argument this branch is
            // not entered, and it ends as an unknown argument.
            const int32_t h = Core::Utils::ParseUtils::ParseIntSafe(args[++i], 0);
            if (h <= 0) return UsageError("lesson: --hotel takes a hotel number");
            options.hotel = h;
        } else if (!a.empty() && a[0] != '-' && !options.lesson) {
            // Only the first bare word is taken as the id: in "7 8" the 8 falls through to the
            // unknown argument error, and so does -7 because of its dash.
            const int32_t id = Core::Utils::ParseUtils::ParseIntSafe(a, 0);
            if (id <= 0) return UsageError("lesson: not a lesson id: " + a);
            options.lesson = id;
        } else {
            return UsageError("lesson: unknown argument " + a);
        }
    }
    // A hotel alone means every lesson of that hotel.
    if (options.hotel && !options.lesson) options.all = true;
    // Equal means both or neither were given: "--all 7" compares true with true, an empty command
    // line false with false, and both are refused. "--hotel 2" passes because it has just set all.
    if (options.all == options.lesson.has_value()) return UsageError("lesson: give one lesson ID, --all or --hotel N");

    std::vector<LessonId> lessons;
    const LessonsMeta registry;
    if (options.lesson) {
        // Only the id has to be known here; a developer lesson, which has no condition, gets
        // through this way and not through the list below.
        if (!registry.Find(LessonId(*options.lesson))) return UsageError("lesson: no lesson " + std::to_string(*options.lesson));
        lessons.push_back(LessonId(*options.lesson));
    } else {
        // Every lesson whose script the game carries, in the registry's order; the
        // developer lessons, which no start event offers, run by their id only.
        for (const auto& entry : registry.metas()) {
            if (!entry.make || !entry.condition) continue;
            // Two optionals are compared: an entry whose condition names no hotel gives nullopt,
            // which never equals the requested number, so --hotel 2 leaves it out.
            if (options.hotel && HotelOf(entry) != options.hotel) continue;
            lessons.push_back(entry.lessonId);
        }
    }
    int failed = 0;
    for (LessonId id : lessons) {
        LessonRunResult result;
        {
            // The game's log stays out of the report unless asked for.
            std::optional<Platform::LogCapture> quiet;
            // Held in an optional so that the capture spans only RunLesson: it ends with the
            // block, before the report is printed. Only whether HOTEL_LESSON_LOG is set matters,
            // not its value.
            if (!std::getenv("HOTEL_LESSON_LOG")) quiet.emplace();
            result = RunLesson(id);
        }
        if (options.dump)
            for (const auto& line : result.dump) std::printf("%s\n", line.c_str());
        if (result.completed) {
            // lastCompleted can differ from the lesson played: lessons such as 105 or 300 are
            // judged by a flag of their own, not by that id.
            std::printf("completed %s lastCompleted=%s\n", NameOf(id).c_str(), NameOf(LessonId(result.lastCompleted)).c_str());
        } else {
            ++failed;
            for (const auto& why : result.failures) std::printf("FAILED %s: %s\n", NameOf(id).c_str(), why.c_str());
        }
    }
    return failed == 0 ? 0 : 1;
}

const DevCommand::Registrar lessonRegistrar({
    "lesson",
    "play tutorial lessons headless as a new player meets them",
    "usage: hotel-dev lesson ID|--all|--hotel H [--dump]\n"
    "\n"
    "Starts the game on a fresh data folder (no server), raises the lesson's start event\n"
    "(unless the game's own road has started it; a developer lesson, which has none, starts\n"
    "as the admin panel starts it, with the first run's lessons off), answers each bubble as a player would\n"
    "(a tap on the first highlighted element when the step points at it, anywhere\n"
    "otherwise; a tap on the shade of a pointing step is checked to do nothing), and plays\n"
    "the level on by taps after the lesson hands it over. Frames are 1/30 s of game time.\n"
    "Prints \"completed ID lastCompleted=ID\", or what failed: a watchdog naming the step,\n"
    "a highlighted element not on screen, a bubble pointing at another room than its action\n"
    "acts on, or, after the end, the player's tutorial record, the switches (input, timer,\n"
    "holdSync, input contexts) or the module left busy. --all plays every lesson the game\n"
    "carries and offers by a start event (of hotel H with --hotel); --dump prints one line a step first: its trigger,\n"
    "delay, bubble (text key, avatar, place, exit rule, hand, highlights) and the actions\n"
    "and say clouds it fired, then the upgrades the lesson introduced (unlocked and\n"
    "delivered on the scene), if any. Exit code 1 when a lesson failed.\n"
    "HOTEL_LESSON_SEED=N plans the lesson's level with seed N; HOTEL_LESSON_NO_ADMIN_WIN leaves\n"
    "the level after the hand-back to the taps alone (no admin win after 20 s).\n",
    RunLessonCommand,
});

}  // namespace
}  // namespace Dev
