/*
 * Runs levels from the frame loop, one at a time: AfterFrame starts a level when none exists and
 * ends the running one once its runtime says that it is over. Starting means choosing the
 * upgrades, having the player's start command accepted, building the game object and planning it;
 * ending means noting the result and tearing the object down. Whether game_ is set is the state
 * the loop turns on, so emptying it is what brings on the next start, and finished_ stops the loop
 * for good. The headless main and the command runner outlast their game until the next start
 * replaces them.
 */
#include "hotel/LevelLoop.h"

#include <climits>
#include <cstdio>
#include <random>

#include <fmt/format.h>

#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/Random.h"
#include "hotel/PlayerSession.h"
#include "level/runtime/CommandsLevelCommandRunner.h"
#include "level/runtime/flow/Results.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestSkinProvider.h"
#include "level/runtime/headless/HeadlessLevelMain.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/Level.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/level/GameStartCommand.h"

namespace HotelApp {

using Model::Director::Upgrades::ActiveUpgrades;
using Core::Commands::ShortcutsOf;
using Model::Game::Game;

namespace {

// The player's upgrades, each raised to the tier the level recommends: the plan autoplay
// replays is made for those tiers.
ActiveUpgrades AtLeastRecommended(std::vector<Model::GameData::Upgrade> rows, const ActiveUpgrades& recommended) {
    // Only rows the player has are raised: a recommended upgrade without a row is not added, and
    // one the level does not recommend keeps its tier. A row at tier 1 with tier 3 recommended is
    // replaced, one at tier 3 with tier 2 recommended stays.
    for (auto& row : rows) {
        if (!recommended.Has(row.id)) continue;
        const auto& wanted = recommended.Get(row.id);
        if (wanted.tier > row.tier) row = wanted;
    }
    return ActiveUpgrades(rows);
}

}  // namespace

LevelLoop::LevelLoop(PlayerSession* session, Options options) : session(session), options(options) {}

LevelLoop::~LevelLoop() { Stop(); }

// A second call finds game_ empty and returns, so the destructor may follow an explicit Stop.
// Neither results_ nor onLevelEnded hears of a level ended here.
void LevelLoop::Stop() {
    if (!game_) return;
    game_->level.DestroyLevel();
    Platform::GameObject::DestroyImmediate(&game_->gameObject());
    game_ = nullptr;
}

void LevelLoop::AfterFrame() {
    if (finished_) return;
    if (!game_) {
        // Without lives the level waits for the next one to come back.
        if (waitingForLife && ShortcutsOf(session->app()).LivesContextNow().IsZeroLives()) return;
        StartLevel();
        return;
    }
    // main is set whenever game_ is, because StartLevel makes it first. Ending and starting never
    // share a frame: EndLevel only empties game_, and the next call starts.
    if (main->ended) EndLevel();
}

std::optional<int64_t> LevelLoop::SecondsToNextLife() const {
    if (!session) return std::nullopt;
    return ShortcutsOf(session->app()).LivesContextNow().GetSecondsLeftToNextLife();
}

// Called with playing already set and game_ still empty. Setting waitingForLife makes AfterFrame
// hold off while the lives are zero, so the refusal is not logged again on each of those frames.
void LevelLoop::NotStarted() {
    waitingForLife = true;
    std::string note = fmt::format("hotel {0} level {1}: not started, no lives left", options.hotelId, playing);
    // The wait comes in seconds: 754 is shown as 12:34, and 65 as 1:05 because the seconds are
    // padded.
    if (const auto next = SecondsToNextLife())
        note += fmt::format(" (the next in {0}:{1:02})", *next / 60, *next % 60);
    Platform::LogWrite(Platform::LogLevel::warning, "LevelLoop", note);
    // A run of one level does not wait for a life: the refused start is its result, and it counts
    // as not won.
    if (options.stopAfterFirst) {
        results_.push_back(note);
        lastWon_ = false;
        finished_ = true;
    }
}

void LevelLoop::StartLevel() {
    const int32_t hotelId = options.hotelId;
    // With a session the number is read anew at each start, so the loop follows the player's
    // progress; without one it stays the same.
    playing = session ? session->currentLevel() : options.levelNum;
    const auto meta = Model::Level::LevelMetas::Get(hotelId, playing);
    const ActiveUpgrades recommended(Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, playing));
    ActiveUpgrades active = recommended;

    int32_t attempt = 1;
    if (session) {
        auto& hotel = session->player().progress.hotels.GetCurrentPlayerHotel();
        // The player's own upgrades; autoplay replays a plan made for the recommended
        // tiers, so it plays with at least those.
        active = options.autoplay ? AtLeastRecommended(hotel.GetActiveUpgradeList(), recommended)
                                  : ActiveUpgrades(hotel.GetActiveUpgradeList());
        // Read before the start command runs, since that command counts the attempt itself: a
        // stored 2 makes this attempt 3.
        attempt = hotel.currentLevelAttempt + 1;
        // Starting a level is the player's command too (it takes a life and counts the
        // attempt); a refused one (no lives) starts nothing.
        Core::Commands::GameLevel::GameStartCommand start(*meta);
        if (!session->app().commands->CheckAndExecute(start)) {
            NotStarted();
            return;
        }
    }
    waitingForLife = false;

    main = std::make_unique<Model::Game::HeadlessLevelMain>();
    main->hotelId = hotelId;
    main->secondChance = Model::Game::HeadlessLevelMain::SecondChance::never;
    main->levelAttempt = attempt;
    if (session) {
        // main gets only a raw pointer to the runner, so the runner is kept as a member beside it.
        runner = std::make_unique<Model::Game::CommandsLevelCommandRunner>(*session->app().commands);
        main->playerCommands = runner.get();
        main->heroSkins = session->app().activeSkins.get();
    }

    game_ = Game::Create();
    main->game = game_.Get();
    // Without a fixed seed the scenario draws from one generator, whose own seed is masked to 31
    // bits and so is not negative. The lambda shares ownership of the generator, which lives as
    // long as seedSource does.
    if (!options.seed) {
        auto seeds = std::make_shared<Core::Utils::Random>(int32_t(std::random_device()() & 0x7fffffff));
        game_->scenario.seedSource = [seeds]() { return seeds->Next(INT32_MIN, INT32_MAX); };
    }
    Model::Game::GameLevel::PrepareArgs args;
    args.main = main.get();
    args.activeUpgrades = active;
    args.recommendUpgrades = recommended;
    args.levelMeta = meta;
    args.levelNum = playing;
    args.randomSeed = options.seed;
    args.autoPlay = options.autoplay;
    args.guestSkinProvider = std::make_shared<Model::Game::Guest::GuestSkinProvider>(
        Model::Game::Guest::GuestPrefs::prefsByFeature());
    // A level that cannot be planned finishes the whole loop, even without stopAfterFirst, and
    // neither callback is called for it.
    if (!game_->level.PrepareLevel(args)) {
        results_.push_back(fmt::format("hotel {0} level {1}: could not be planned", hotelId, playing));
        Platform::GameObject::Destroy(&game_->gameObject());
        game_ = nullptr;
        finished_ = true;
        return;
    }
    game_->level.StartLevel();
    if (onLevelStarted) onLevelStarted();
}

// The coins and the outcome are read before the game object goes. onLevelEnded comes last, so a
// listener finds game() null.
void LevelLoop::EndLevel() {
    // A level that ended without an outcome counts as lost.
    const bool won = main->outcome && main->outcome->won;
    lastWon_ = won;
    results_.push_back(fmt::format("hotel {0} level {1}: {2}, {3} coins", options.hotelId, playing,
                                   won ? "won" : "lost", game_->results.BaseRewardCoins()));
    Platform::LogWrite(Platform::LogLevel::info, "LevelLoop", results_.back());
    game_->level.DestroyLevel();
    Platform::GameObject::Destroy(&game_->gameObject());
    game_ = nullptr;
    if (onLevelEnded) onLevelEnded();
    if (options.stopAfterFirst) finished_ = true;
}

std::string LevelLoop::Title() const {
    if (!game_ && waitingForLife) {
        std::string title = fmt::format("Hotel {0} · level {1} · no lives left", options.hotelId, playing);
        if (const auto next = SecondsToNextLife())
            title += fmt::format(" · the next in {0}:{1:02}", *next / 60, *next % 60);
        return title;
    }
    if (!game_ || !game_->levelMeta) return fmt::format("Hotel {0}", options.hotelId);
    const auto& meta = *game_->levelMeta;
    // Once the level is decided its clock and goal stand as they were then, while the
    // level plays its end.
    const auto* outcome = main && main->outcome ? &*main->outcome : nullptr;
    // Adding 0.99 before the cut rounds a started second up: 59.3 becomes 60.29 and is shown as
    // 1:00, while 0 stays 0:00.
    const int seconds = int((outcome ? outcome->timeLeft : game_->time.levelTimeLeft) + 0.99f);
    const auto status = outcome ? outcome->status : game_->level.GetGameGoalsStatus();
    const Model::Level::GoalType goal = meta.goal().type;
    std::string title = fmt::format("Hotel {0} · level {1} · {2}:{3:02} · {4} {5}/{6}", options.hotelId, playing,
                                    seconds / 60, seconds % 60, Model::Level::ToString(goal), status.goalProgress,
                                    meta.goal().value);
    // The counters the goal does not already show.
    const auto& v = game_->values;
    using Model::Level::GoalType;
    for (auto [type, value] : {std::pair{GoalType::coins, v.coins}, {GoalType::likes, v.likes}, {GoalType::smiles, v.smiles}})
        if (type != goal) title += fmt::format(" · {0} {1}", Model::Level::ToString(type), value);
    if (outcome) title += outcome->won ? " · won!" : " · lost";
    return title;
}

}  // namespace HotelApp
