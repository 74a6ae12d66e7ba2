// hotel-dev career --hotel H --seeds A-B [--levels N] [--log]: plays a new player through
// a hotel's levels headless, the routine chain between the levels; with --hotels 1-B the
// player's career in the running game, with the lessons.
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "common/MainProxy.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "data/tables/Chapters.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Hotels.h"
#include "data/tables/Upgrades.h"
#include "dev/AutoplayAttempt.h"
#include "dev/DevCommand.h"
#include "dev/LessonCareer.h"
#include "dev/ScratchDataFolder.h"
#include "foundation/core/Random.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/text/ParseUtils.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "platform/Log.h"
#include "platform/async/Waits.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "shell/AppFlags.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "shell/routines/HeadlessRoutineScreens.h"
#include "shell/routines/InstallAppRoutines.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/IdleMain.h"

namespace Dev {
namespace {

using Core::AppModule::Routines::AppRoutinesContext;
using Model::Players::PlayerItemId;

// The main controller of a run without a window: the hotel view is "shown" between
// levels, a move to another hotel is the player's command, the intro takes no time.
class CareerMain final : public View::Screen::IdleMain {
public:
    explicit CareerMain(Core::App& app) : record(app) {}

    // Cleared when the routine starts a level and set again by Career::RunChain before each pass,
    // so the routines find the hotel view shown.
    bool onHotelView = true;
    // Collected here during a pass and moved into the career's events by RunChain.
    std::vector<std::string> notes;

    Core::App& app() const override { return record; }
    // The interface hands out a mutable manager from a const method. The cast is valid because the
    // object behind it is not created const.
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    bool hasHotelViewScreen() const override { return onHotelView; }
    bool hasHotel() const override { return true; }
    // Plays nothing: it notes the request and leaves the hotel view. The level itself is played by
    // the loop in Career::Play.
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters>) override {
        const auto levelCond = record.shortcuts->playerHotel().levelCond();
        notes.push_back(fmt::format("level {0}-{1} started by the routine", levelCond.hotelId, levelCond.levelId));
        onHotelView = false;
        return Platform::CompletedTask();
    }
    Platform::Task<void> SwitchHotel(int32_t hotelId, Core::SwitchHotelContext) override {
        Core::Commands::Main::SetCurrentHotelCommand move(hotelId);
        // A refused move is noted and the task still completes, so the chain goes on in the hotel
        // where the player is.
        notes.push_back(record.commands->CheckAndExecute(move) ? fmt::format("moved to hotel {0}", hotelId)
                                                               : fmt::format("the move to hotel {0} was refused", hotelId));
        return Platform::CompletedTask();
    }
    Platform::Task<void> WaitForSecondsTask(float seconds) override { return Platform::Delay(seconds); }

private:
    Core::App& record;
    Core::UI::UITaskManagerImpl queue;
};

// Zero for the hotel or the first seed means "not given", which is also what an unreadable number
// parses to. A set lastHotel selects the other mode of the command.
struct CareerOptions {
    int32_t hotelId = 0;
    std::pair<int32_t, int32_t> seeds{0, 0};
    std::optional<int32_t> levels;
    std::optional<int32_t> lastHotel;  // --hotels 1-B: the career with the lessons
    int32_t maxAttempts = 30;
    bool log = false;
};

// One new player's way through the hotel.
class Career {
public:
    // The order matters: the clock is replaced before the server time starts and the player is
    // made, the player exists before hotels are unlocked, and the main controller, screens and
    // chain come last because they work on the finished app.
    Career(const CareerOptions& options, int32_t seed) : options(options), seedValue(seed), seeds(seed) {
        // The clock wants milliseconds. The lambda reads this object's nowSeconds, so moving that
        // field moves the game's time; the career must stay at one address until its destructor
        // resets the clock.
        Platform::Clock::SetUtcNow([this] { return nowSeconds * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        app.appFlags = std::make_shared<Core::AppModule::AppFlags>(std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>());
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app.playerProxy);
        app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>(fmt::format("career-{0}", seed)));
        app.commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
        // Starts at 2 since hotel 1 needs no unlocking here: for hotel 3 it unlocks 2 and 3, for
        // hotel 1 nothing.
        for (int32_t id = 2; id <= options.hotelId; ++id) player().progress.hotels.AdmUnlockHotel(id);
        player().progress.hotels.currentHotelId = options.hotelId;
        main = std::make_unique<CareerMain>(app);
        app.mainProxy->SetMain(main.get());
        screens = std::make_shared<Core::AppModule::Routines::HeadlessRoutineScreens>(appProxy);
        screens->shopper = [this] { Shop(); };
        app.routinesFlags = std::make_shared<Core::AppModule::Routines::RoutinesFlags>();
        chain = Core::AppModule::Routines::MakeAppRoutines(appProxy, app.routinesFlags, screens,
                                                           std::make_shared<Core::AppModule::Routines::NoLessons>());
        app.appRoutines = chain;
    }
    // The proxy and the clock both point into this career, so they are released before its members
    // go. The next seed then sets up its own.
    ~Career() {
        app.mainProxy->SetMain(nullptr);
        Platform::Clock::Reset();
    }

    // Plays every level up to the last; false when a level could not be won.
    bool Play() {
        // One pass before the first level, as when the game is opened; what it brings is printed
        // on the first level's line.
        RunChain(AppRoutinesContext::appStarted);
        // N is a level number, so --levels 5 makes level 5 the last one. Without it the end level
        // of the hotel's reference chapter is used.
        const int32_t lastLevel = options.levels.value_or(
            Model::GameData::Chapters::GetHotelChapters(options.hotelId).refChapter->endLevel);
        // No counter is raised here: the loop advances through the player's own progress, which
        // the level's commands change when it is won.
        while (HomeHotel().level <= lastLevel) {
            const int32_t levelNum = HomeHotel().level;
            const int32_t coinsBefore = Coins();
            int attempts = 0;
            bool won = false;
            while (!won && attempts < options.maxAttempts) {
                ++attempts;
                won = PlayAttempt(levelNum);
                // PlayAttempt sets prepared. It is checked before the chain, so a level that could
                // not be planned is not treated as a lost one.
                if (!prepared) return Stuck(levelNum, "could not be planned");
                RunChain(won ? AppRoutinesContext::levelWin : AppRoutinesContext::levelLose);
                // The chain may have left the player in another hotel, while the next attempt and
                // levelNum belong to the career's own.
                ComeBackHome();
            }
            ++levelsPlayed;
            wins += won ? 1 : 0;
            // A win at the third attempt adds one win and two losses; 30 attempts without a win
            // add 30 losses.
            losses += attempts - (won ? 1 : 0);
            // The coin change is a net figure over all attempts of the level, with the purchases
            // and gifts in between.
            PrintLevel(levelNum, won, attempts, Coins() - coinsBefore);
            if (!won) return Stuck(levelNum, fmt::format("not won in {0} attempts", attempts));
        }
        // Minutes are counted on the game's clock, so the waits for lives are part of them.
        std::printf("seed %d: %d levels won, %d attempts lost, %d coins, tiers %s, %.0f minutes of play\n", seed(),
                    wins, losses, Coins(), Tiers().c_str(), double(nowSeconds - startSeconds) / 60.0);
        return true;
    }

private:
    Model::Players::Player& player() { return *app.player(); }
    Model::Players::SubStates::PlayerHotel& HomeHotel() { return player().progress.hotels.Get(options.hotelId); }
    // Coins belong to a region, not to a single hotel, so the item is looked up from the hotel's
    // region.
    int32_t Coins() { return player().items.GetAmount(Model::GameData::Hotels::GetCoinItemByRegion(
        Model::GameData::Hotels::GetRegionIdByHotelId(options.hotelId))); }
    int32_t seed() const { return seedValue; }

    // Runs frames of 0.1 seconds until the task ends, 100,000 at most, which is 10,000 seconds of
    // frame time. A task that fails or does not end throws, and the catch in RunCareer then ends
    // the whole run, the remaining seeds included.
    void Pump(Platform::Task<void> task) {
        Platform::HeadlessPump pump(0.1f);
        pump.RunUntil([&] { return task.IsCompleted(); }, 100'000);
        if (!task.IsCompleted()) throw std::runtime_error("career: the routine chain did not end");
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
    }

    // Back on the hotel view: the chain after the level, then a periodic pass.
    void RunChain(AppRoutinesContext context) {
        main->onHotelView = true;
        Pump(chain->RunHotelViewRoutines(context));
        // Set again because the first pass may have started a level, which clears the flag, and
        // the periodic pass is meant to run on the hotel view.
        main->onHotelView = true;
        Pump(chain->HotelViewPeriodicallyUpdate());
        for (const std::string& note : screens->journal) {
            // rfind at position 0 is a "starts with" test. Only gifts, hotel openings and daily
            // bonuses are kept from the journal; the rest is dropped when it is cleared.
            if (note.rfind("gift", 0) == 0 || note.rfind("nextHotel", 0) == 0 || note.rfind("dailyBonus", 0) == 0) {
                events.push_back(note);
            }
        }
        screens->journal.clear();
        for (const std::string& note : main->notes) events.push_back(note);
        // Cleared after copying, or the next pass would report the same notes again.
        main->notes.clear();
    }

    // The next hotel opened and the routine moved the player there; the career goes
    // on in its own hotel, as a player picking it among the hotels would.
    void ComeBackHome() {
        // Most of the time there is nothing to undo, and then no event is written.
        if (app.shortcuts->hotelId() == options.hotelId) return;
        Core::Commands::Main::SetCurrentHotelCommand back(options.hotelId);
        app.commands->CheckAndExecute(back);
        events.push_back(fmt::format("back to hotel {0}", options.hotelId));
    }

    // The upgrades popup opened by the routine: the recommended upgrades while they
    // are affordable.
    void Shop() {
        // This is the hotel the shortcuts report, not options.hotelId: the popup can open before
        // ComeBackHome has run.
        auto& hotel = app.shortcuts->playerHotel();
        // The recommendation is asked for again after each purchase, since buying one upgrade
        // changes what comes next. The first refused purchase ends the visit, even if a later
        // upgrade would be cheaper.
        while (const Model::GameData::Upgrade* next = hotel.GetNextRecommendVisualUpgrade()) {
            const auto cost = next->GetCost();
            Core::Commands::Main::BuyUpgradeCommand buy(hotel.id, *next, cost.coins, cost.gems);
            if (!app.commands->CheckAndExecute(buy)) break;
            bought.push_back(fmt::format("{0} {1}", ToString(next->id), next->tier));
        }
        shopVisits++;
    }

    // The game's lessons bring each new station in with its first tier before the level
    // that needs it; there are no lessons here, so the career does their purchase (at
    // its price when the coins cover it).
    void BringInNewStations(int32_t levelNum) {
        auto& hotel = HomeHotel();
        for (const auto& row : Model::GameData::Upgrades::GetRecommendUpgrades(options.hotelId, levelNum)) {
            const auto& record = hotel.upgrades.at(row.id);
            // Passes over a station that is already above its lowest tier, one whose recommended
            // tier is no higher than the present one, and one with a delivery under way.
            if (record.tier != record.minTier() || row.tier <= record.tier || record.deliveryTime) continue;
            // Just one tier is brought in: at tier 0 with tier 2 recommended, the station gets
            // tier 1 and the rest is left to Shop.
            const auto& first = record.upgradeMeta().Get(record.tier + 1);
            const auto cost = first.GetCost();
            // The price is taken in full or not at all. With a cost of 100 coins and 80 in hand
            // the station comes for nothing and the 80 coins stay.
            const bool paid = Coins() >= cost.coins && app.shortcuts->gemAmount() >= cost.gems;
            Core::Commands::Main::TutorialBuyUpgradeCommand bringIn(hotel.id, first, paid ? cost.coins : 0,
                                                                    paid ? cost.gems : 0);
            app.commands->ExecuteOrFail(bringIn);
            events.push_back(fmt::format("lesson brought {0} {1}", ToString(first.id), first.tier));
        }
    }

    bool PlayAttempt(int32_t levelNum) {
        // Must come before GetActiveUpgrades below, so that the level is planned with the new
        // stations in place.
        BringInNewStations(levelNum);
        const AutoplayAttempt attempt =
            PlayAutoplayAttempt(app, options.hotelId, levelNum, HomeHotel().GetActiveUpgrades(), seeds, nowSeconds);
        // Kept in a field because the return value only tells won from not won, and Play has to
        // tell a lost level from an unplanned one.
        prepared = attempt.prepared;
        return attempt.won;
    }

    std::string Tiers() {
        std::string text;
        for (const auto& [id, upgrade] : HomeHotel().upgrades) {
            std::string name = ToString(id);
            // Names of one or two characters stay whole, so the text is not left without a name.
            if (name.size() > 2) name = name.substr(2);  // without the hotel's prefix
            text += fmt::format("{0}{1} {2}", text.empty() ? "" : ", ", name, upgrade.tier);
            if (upgrade.deliveryTime) text += "+";
        }
        return text;
    }

    void PrintLevel(int32_t levelNum, bool won, int attempts, int32_t coinsGained) {
        // The signed format shows a gain as +120 and a loss as -40.
        std::printf("level %2d: %s at attempt %d, coins %d (%+d), tiers %s", levelNum, won ? "won" : "lost", attempts,
                    Coins(), coinsGained, Tiers().c_str());
        if (!bought.empty()) {
            std::string list;
            for (const auto& b : bought) list += (list.empty() ? "" : ", ") + b;
            std::printf("; bought %s", list.c_str());
        }
        if (!events.empty()) {
            std::string list;
            for (const auto& e : events) list += (list.empty() ? "" : ", ") + e;
            std::printf("; %s", list.c_str());
        }
        std::printf("\n");
        // Flushed per level, so a long run shows its progress even when the output goes to a file
        // or a pipe.
        std::fflush(stdout);
        // Both lists cover the time since the previous line and start empty for the next level.
        bought.clear();
        events.clear();
    }

    // Returns false so that Play can report the reason and give up in a single statement.
    bool Stuck(int32_t levelNum, const std::string& why) {
        std::printf("seed %d: stopped at level %d: %s (%d levels won)\n", seed(), levelNum, why.c_str(), wins);
        return false;
    }

    // A reference: the options must outlive the career, as the local in RunCareer does.
    const CareerOptions& options;
    const int32_t seedValue;
    Core::Utils::Random seeds;
    // The real time is read once as the starting point. It must stay declared above nowSeconds,
    // which is initialised from it.
    int64_t startSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
    int64_t nowSeconds = startSeconds;
    // Declared before the proxy, controller, screens and chain that refer to it. Members are
    // destroyed in reverse order, so those fields go first and the app after them.
    Core::App app;
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::unique_ptr<CareerMain> main;
    std::shared_ptr<Core::AppModule::Routines::HeadlessRoutineScreens> screens;
    std::shared_ptr<Core::AppModule::Routines::AppRoutinesImpl> chain;
    bool prepared = true;
    int wins = 0, losses = 0, levelsPlayed = 0, shopVisits = 0;
    std::vector<std::string> bought;
    std::vector<std::string> events;
};

std::optional<std::pair<int32_t, int32_t>> ParseSeedRange(const std::string& text) {
    // The search starts at 1 so that a leading minus stays with the number: "-5--2" gives -5 and
    // -2. "7" has no dash and gives the range 7 to 7.
    const auto dash = text.find('-', 1);
    const std::string from = dash == std::string::npos ? text : text.substr(0, dash);
    const std::string to = dash == std::string::npos ? text : text.substr(dash + 1);
    const int32_t a = Core::Utils::ParseUtils::ParseIntSafe(from, 0);
    const int32_t b = Core::Utils::ParseUtils::ParseIntSafe(to, 0);
    // Zero also stands for text that is not a number, so a zero at either end is refused, as is a
    // falling range such as 5-3.
    if (a == 0 || b == 0 || b < a) return std::nullopt;
    return std::make_pair(a, b);
}

int RunCareer(const Args& args) {
    CareerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--log") {
            options.log = true;
            continue;
        }
        // Every option except --log takes a value, so this check comes before the names are
        // compared: an unknown option in last place is reported as needing a value.
        if (i + 1 == args.size()) return UsageError("career: " + arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--hotel") {
            options.hotelId = Core::Utils::ParseUtils::ParseIntSafe(value, 0);
        } else if (arg == "--seeds") {
            const auto range = ParseSeedRange(value);
            if (!range) return UsageError("career: --seeds is A-B (or one seed A), non-zero with A <= B");
            options.seeds = *range;
        } else if (arg == "--hotels") {
            auto range = ParseSeedRange(value);
            // A single number is the last hotel: "4" parses as 4 to 4 and becomes 1 to 4. With a
            // dash the first number must be 1, so "2-4" is refused.
            if (range && value.find('-') == std::string::npos) range->first = 1;
            if (!range || range->first != 1)
                return UsageError("career: --hotels is 1-B (or B): a new player starts in hotel 1");
            options.lastHotel = range->second;
        } else if (arg == "--levels") {
            options.levels = Core::Utils::ParseUtils::ParseIntSafe(value, 0);
            if (*options.levels < 1) return UsageError("career: --levels is a number of levels from 1");
        } else {
            return UsageError("career: unknown option " + arg);
        }
    }
    if (options.lastHotel) {
        // Relies on zero meaning "not given", which works whatever the order of the options.
        if (options.hotelId != 0 || options.seeds.first != 0)
            return UsageError("career: --hotels plays one new player from hotel 1, without --hotel or --seeds");
        Platform::SetConsoleLogEnabled(options.log);
        Model::GameData::DesignTables::Init();
        // The highest hotel id is asked for only after the tables have been initialised; the
        // single-hotel branch below keeps the same order.
        if (*options.lastHotel > Model::GameData::Hotels::maxHotelId())
            return UsageError(fmt::format("career: --hotels goes to hotel {0} at most", Model::GameData::Hotels::maxHotelId()));
        LessonCareerOptions career;
        career.lastHotel = *options.lastHotel;
        // Zero stands for no limit given. It cannot clash with a request, because --levels below 1
        // was refused above.
        career.maxLevels = options.levels.value_or(0);
        return RunLessonCareer(career);
    }
    if (options.seeds.first == 0) return UsageError("career: give --seeds");

    Platform::SetConsoleLogEnabled(options.log);
    // Resets the frame loop on every way out, early returns and caught exceptions included.
    // Declared outside the try block, it runs after the careers, the data folder and the session
    // are gone.
    struct EndWaits {
        ~EndWaits() { Platform::FrameLoop::Reset(); }
    } endWaits;
    try {
        Model::GameData::DesignTables::Init();
        // A missing --hotel is caught here as well, since its value is still 0.
        if (const int32_t last = Model::GameData::Hotels::maxHotelId(); options.hotelId < 1 || options.hotelId > last)
            return UsageError(fmt::format("career: --hotel is a hotel id from 1 to {0}", last));
        // Made once for the hotel and kept for all seeds; each career lives and ends within it.
        const Model::Game::LevelPlanningSession session(options.hotelId);
        ScratchDataFolder data("career");
        int code = 0;
        // The counter is 64-bit so that a range ending at the largest 32-bit seed can step past it
        // without overflow. The casts inside the loop stay within range.
        for (int64_t s = options.seeds.first; s <= options.seeds.second; ++s) {
            // Each career is a new player with a data folder of its own.
            data.Use(std::to_string(s));
            Career career(options, static_cast<int32_t>(s));
            std::printf("seed %lld: a new player in hotel %d\n", static_cast<long long>(s), options.hotelId);
            // A seed that gets stuck sets the exit code but does not stop the seeds after it.
            if (!career.Play()) code = 1;
        }
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: career: %s\n", e.what());
        return 1;
    }
}

// Registration happens when this static object is constructed, with RunCareer as the handler for
// both forms of the command.
const DevCommand::Registrar careerRegistrar({
    "career",
    "play a new player through a hotel's levels with the routines between them",
    "usage: hotel-dev career --hotel H --seeds A-B [--levels N] [--log]\n"
    "       hotel-dev career --hotels 1-B [--levels N] [--log]\n"
    "\n"
    "Plays a new player (one for each seed) through the levels of hotel H headless, each\n"
    "level with autoplay and the player's own upgrades, until the hotel's last level (or\n"
    "N levels), on a clock that moves by each level's time and a minute, waiting for a\n"
    "life when none is left. After each level the routine chain runs as on the hotel view:\n"
    "the chapter gifts and the next hotel are claimed, the upgrades popup buys the\n"
    "recommended upgrades that are affordable whenever it opens by itself, deliveries\n"
    "arrive when their time has come, the daily bonus is collected. When the next hotel\n"
    "opens and the player is moved there, the career goes back to hotel H. The career\n"
    "runs no lessons: where a station lesson would unlock a new station for free, it buys\n"
    "the station's first tier before the level that needs it (at its price when the\n"
    "coins cover it).\n"
    "\n"
    "Prints one line per level: its attempts, the coins and their change, the tiers of\n"
    "the hotel's upgrades ('+' one on its way), what was bought and what was received;\n"
    "and a line per seed at the end.\n"
    "--levels N   stops after level N.\n"
    "\n"
    "With --hotels 1-B a new player's career is played in the running game, headless, with\n"
    "the tutorial live: the hotel view's popups answered as a player answers them (the\n"
    "upgrades popup buys the recommended upgrades), each level started from the play button\n"
    "and the start-level popup, every lesson started by its own start event and answered as\n"
    "hotel-dev lesson answers it, the levels no lesson takes over played by autoplay. A\n"
    "lesson the game does not offer yet is passed over when its level comes; a station the\n"
    "level needs that no lesson of that level brings is bought before it. Prints a line per\n"
    "lesson and level and a summary; it ends when the player moves on past hotel B, or once\n"
    "hotel B's last lesson is behind (--levels N: after N levels). Exit code 1 when a lesson\n"
    "ran twice, did not complete or was missed, a level planned an order its hotel\n"
    "cannot make, or a level was not won in 100 attempts.\n"
    "--log        shows the game's log on stderr.\n"
    "Exit code: 0 when every level was won, 1 when one was not won in 30 attempts or\n"
    "could not be planned, 2 for wrong arguments.",
    RunCareer,
});

}  // namespace
}  // namespace Dev
