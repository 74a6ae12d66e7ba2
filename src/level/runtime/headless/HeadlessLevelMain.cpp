/*
 * Plays the end of a level without screens and keeps the player's items in memory. LevelWin and
 * LevelLoseButMayRecover first record the outcome, then start a detached coroutine that plays the
 * animation, runs the commands and statistics and sets `ended`. An accepted second chance leaves
 * that path early and the level goes on. The commands here change `items` and add a journal line,
 * while commands() may send them to another runner instead. `game` must be set before a win or a
 * loss is reported.
 */
#include "level/runtime/headless/HeadlessLevelMain.h"

#include <fmt/format.h>

#include "foundation/events/EventsAchievements.h"
#include "level/runtime/analytics/Stat.h"
#include "level/runtime/flow/Results.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/start/Level.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/audio/Sounds.h"

namespace Model::Game {

using Core::Managers::Audio::Sounds;
using Model::GameEvents::Events::AchievementTriggerEvent;
using Model::Players::PlayerItemId;

namespace {

// A popup of the headless application: its task ends at once with its answer.
class InstantPopup final : public LevelPopup {
public:
    explicit InstantPopup(std::function<void()> answer) : answer(std::move(answer)) {}
    void StartTask() override {
        // The answer runs before the end action, so whoever waits for the popup's end already
        // finds the purchase made. OnEndQueue has to be called before StartTask, and a second call
        // replaces the first action.
        if (answer) answer();
        if (endQueue) endQueue();
    }
    void OnEndQueue(std::function<void()> action) override { endQueue = std::move(action); }

private:
    std::function<void()> answer;
    std::function<void()> endQueue;
};

}  // namespace

void HeadlessLevelMain::TakeOutcome(bool won) {
    Outcome taken;
    taken.won = won;
    taken.status = game->level.GetGameGoalsStatus();
    taken.ticks = game->ticks();
    taken.timeLeft = game->time.levelTimeLeft;
    taken.guestsLeftToSpawn = game->scenario.player ? game->scenario.player->guestsToSpawn() : 0;
    // A later decision overwrites this one, so a win after a second chance replaces the recorded
    // loss.
    outcome = taken;
}

void HeadlessLevelMain::LevelWin() {
    flow.push_back("LevelWin");
    // The outcome is taken before the flow starts, as the ticks and the time left may still change
    // during the animation.
    TakeOutcome(true);
    WinFlow().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> HeadlessLevelMain::WinFlow() {
    // The pointer is copied before the wait, so the later steps keep to the level that was won
    // even if `game` changes.
    Game* level = game;
    Sounds::PlayLevelWin();
    co_await level->over.PlayLevelWinAnim();
    level->time.SetPause(true);
    // A custom level gives no rewards, achievements or statistics, but it still reaches its final
    // state.
    if (!level->customLevel) {
        commands().GameWin(*level);
        AchievementTriggerEvent::Fire(LevelTriggerIds::levelWin, level->over.GetGameOverAchievementTriggerContext());
        level->stat.StatOnWin();
    }
    level->over.SetGameOverState();
    // Set last, so code that polls `ended` finds the rewards and statistics already handled.
    ended = true;
}

void HeadlessLevelMain::LevelLoseButMayRecover() {
    flow.push_back("LevelLoseButMayRecover");
    TakeOutcome(false);
    Sounds::FadeMusic();
    Sounds::PlayLevelLose();
    // The clock stops while the answer to the second chance is pending.
    game->time.SetPause(true);
    LoseFlow().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> HeadlessLevelMain::LoseFlow() {
    Game* level = game;
    // The popup is up for a frame.
    co_await Platform::NextFrame(level->RoutineToken());
    // With the default limit of 3, a continuesCount of 2 is still accepted and 3 goes on to the
    // loss.
    if (secondChance == SecondChance::accept && level->secondChance.continuesCount < maxSecondChances) {
        // The old values are read now because ApplySecondChance changes them and the flow record
        // shows both.
        const float timeBefore = level->time.levelTimeLeft;
        const ScenarioPlayer& player = *level->scenario.player;
        const size_t waitingBefore = player.waitingPlans();
        level->secondChance.ApplySecondChance();
        Sounds::UnFadeMusic();
        flow.push_back(fmt::format("SecondChance {0} at tick {1}: time left {2:.1f} s -> {3:.1f} s, guests waiting "
                                   "{4} -> {5}, fail counters cleared",
                                   level->secondChance.continuesCount, level->ticks(), timeBefore,
                                   level->time.levelTimeLeft, waitingBefore, player.waitingPlans()));
        // `ended` stays false here: the level plays on, and its next win or loss starts a new
        // flow.
        co_return;
    }
    flow.push_back("LevelLose");
    Sounds::PlaySadTeam();
    level->over.SetPreGameOverState();
    // The pause set in LevelLoseButMayRecover is lifted for the lose animation and put back after
    // it.
    level->time.SetPause(false);
    co_await level->over.PlayLevelLoseAnim();
    level->time.SetPause(true);
    if (!level->customLevel) {
        commands().GameLose(*level);
        AchievementTriggerEvent::Fire(LevelTriggerIds::levelLose, level->over.GetGameOverAchievementTriggerContext());
        level->stat.StatOnLoss();
    }
    level->over.SetGameOverState();
    ended = true;
}

void HeadlessLevelMain::ScenarioCreationFailed() {
    flow.push_back("ScenarioCreationFailed");
    if (game) {
        Game* level = game;
        // The member is cleared before the level is destroyed, so nothing reaches the level
        // through it meanwhile.
        game = nullptr;
        level->level.DestroyLevel();
        Platform::GameObject::Destroy(&level->gameObject());
    }
    popups.push_back("ErrorPopup");
    ended = true;
}

Platform::Task<void> HeadlessLevelMain::AdmFinishLevelAndExitToViewScreen() {
    flow.push_back("AdmFinishLevelAndExitToViewScreen");
    ended = true;
    co_return;
}

std::shared_ptr<LevelPopup> HeadlessLevelMain::CreateBuyBoosterPopup(PlayerItemId item, const char* source,
                                                                     std::function<void()> onBought) {
    // The popup is recorded when it is created, whether or not the item is then bought.
    popups.push_back(fmt::format("BuyBoosterPopup({0}, {1})", Core::Utils::EnumName(item), source));
    // The answer captures `this`, so this object must outlive the popup. Without a buyInPopup
    // policy nothing is bought. onBought runs last and can already use the new item.
    return std::make_shared<InstantPopup>([this, item, onBought = std::move(onBought)]() {
        if (!buyInPopup || !buyInPopup(item)) return;
        ++items[item];
        Journal("BuyBoosterCommand", fmt::format("item: {0}", Core::Utils::EnumName(item)));
        if (onBought) onBought();
    });
}

int32_t HeadlessLevelMain::PlayerItemAmount(PlayerItemId item) const {
    const auto found = items.find(item);
    return found == items.end() ? 0 : found->second;
}

void HeadlessLevelMain::AppearAndFly(const FlyIndicator& indicator) {
    // Both vectors grow together, so one index describes the same indicator in each; an indicator
    // without an anchor gets an empty position.
    shownIndicators.push_back(indicator);
    shownIndicatorsFrom.push_back(indicator.anchor ? std::optional(indicator.anchor->position()) : std::nullopt);
}

void HeadlessLevelMain::Journal(const std::string& name, const std::string& args) {
    journal.push_back(fmt::format("| Command: {0}({1})", name, args));
}

void HeadlessLevelMain::UseBooster(PlayerItemId item) {
    // The check comes before any change, so a refused use leaves the amounts and the journal as
    // they were.
    if (PlayerItemAmount(item) < 1) {
        throw Core::Utils::InvalidOperationError("Command UseBoosterCommand validation failed");
    }
    --items[item];
    ++spendStats[item];
    Journal("UseBoosterCommand", fmt::format("item: {0}", Core::Utils::EnumName(item)));
}

void HeadlessLevelMain::GameWin(Game& level) {
    // The rewards are evaluated first, because BaseRewardCoins is read from the results for both
    // the credit and the journal.
    level.results.EvaluateBaseRewards(level, true);
    items[coinItem] += level.results.BaseRewardCoins();
    Journal("GameWinCommand", fmt::format("level: {0}, coins: {1}", level.levelNum, level.results.BaseRewardCoins()));
}

void HeadlessLevelMain::GameLose(Game& level) {
    level.results.EvaluateBaseRewards(level, false);
    items[coinItem] += level.results.BaseRewardCoins();
    Journal("GameLoseCommand", fmt::format("level: {0}, coins: {1}", level.levelNum, level.results.BaseRewardCoins()));
}

void HeadlessLevelMain::DoubleRewardForVideoAds(Game& level) {
    level.results.EvaluateVideoAdsReward();
    // Added on top of what GameWin credited: 40 coins held and a video reward of 25 make 65.
    items[coinItem] += level.results.rewardForVideoAds;
    Journal("DoubleRewardForVideoAdsCommand", fmt::format("coins: {0}", level.results.rewardForVideoAds));
}

}  // namespace Model::Game
