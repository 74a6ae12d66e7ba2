/*
 * Decides when a level ends and moves it through its closing states. A check takes a goals
 * snapshot, sets the win or losing state, runs the matching callback and hands over to the level's
 * main object. The final gameOver state is set separately, so a lost level can still be reopened
 * by the second chance before it. The admin's win and lose calls go through the same check, while
 * the quick finish bypasses it.
 */
#include "level/runtime/flow/GameOver.h"

#include <algorithm>

#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/flow/Results.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/GoalsStatus.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "platform/async/Waits.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"
#include "services/achievements/AchievementTriggerContext.h"

namespace Model::Game {

using namespace Model::GameEvents;

void GameOver::CheckGameOver(const Callback& loseCallback, const Callback& winCallback) {
    // Only a playing level can end. Once the state is win or losing, further checks return here,
    // so the outcome is announced once until the second chance sets playing again.
    if (game.state() != GameState::playing) return;
    const GameGoalsStatus status = game.life.GetGameGoalsStatus();
    if (!status.gameOver) return;
    // A broken restriction outweighs a reached goal: with the goal achieved and one restriction
    // failed, the level is lost.
    const bool won = status.goalAchieved && !status.IsAnyRestrictionFailed();
    if (won) {
        // The state changes before the callback runs, so a callback that triggers another check
        // ends at the state test above.
        game.SetState(GameState::win);
        if (winCallback) winCallback();
    } else {
        game.SetState(GameState::losing);
        if (loseCallback) loseCallback();
    }
    Core::Managers::Audio::Sounds::StopFxSounds();
    if (status.IsWin()) {
        SetPreGameOverState();
        if (game.main) game.main->LevelWin();
    } else if (game.main) {
        game.main->LevelLoseButMayRecover();
    }
}

void GameOver::SetPreGameOverState() {
    if (game.zevQueue) game.zevQueue->GameOver();
    if (game.zidudiQueue) game.zidudiQueue->GameOver();
}

// Ends the scenario player and resets the hotel after the state change. The hero queues are not
// touched here; SetPreGameOverState ends those.
void GameOver::SetGameOverState() {
    game.SetState(GameState::gameOver);
    if (game.scenario.player) game.scenario.player->GameOver();
    if (game.hotel) game.life.ResetHotel();
}

Platform::Task<void> GameOver::PlayLevelWinAnim() {
    Model::GameEvents::GameEvents<Events::DisableShades>::Fire(Events::DisableShades());
    // The hero animations are started and not awaited, and their cancellation is ignored. The
    // length of this task comes from the fixed delay below, so a longer animation doesn't hold it
    // up.
    if (game.zev) game.zev->PlayWinAnim().Forget(Platform::CancelReport::ignore);
    if (game.zidudi) game.zidudi->PlayWinAnim().Forget(Platform::CancelReport::ignore);
    co_await Platform::Delay(endAnimationSeconds, game.RoutineToken());
}

Platform::Task<void> GameOver::PlayLevelLoseAnim() {
    Model::GameEvents::GameEvents<Events::DisableShades>::Fire(Events::DisableShades());
    if (game.zev) game.zev->PlayLoseAnim().Forget(Platform::CancelReport::ignore);
    if (game.zidudi) game.zidudi->PlayLoseAnim().Forget(Platform::CancelReport::ignore);
    co_await Platform::Delay(endAnimationSeconds, game.RoutineToken());
}

std::shared_ptr<const Model::AchievementsModel::AchievementTriggerContext>
GameOver::GetGameOverAchievementTriggerContext() const {
    auto context = std::make_shared<Model::AchievementsModel::AchievementTriggerContext>();
    context->loosedGuestsCount = game.values.noBanishFails;
    // With no check-in places at all this is true, as all_of is for an empty range.
    context->areCheckinablesClean = std::all_of(game.checkinables.begin(), game.checkinables.end(),
                                                [](const auto& entry) { return entry.second->isClean(); });
    context->isItemDropped = game.values.noTrashFails > 0;
    // The reward parts start at 0, so the base rewards must be evaluated before this context is
    // built, or the earned coins read 0.
    context->earnedCoins = game.results.BaseRewardCoins();
    context->likesCount = game.values.likes;
    context->smilesCount = game.values.smiles;
    context->roomColorMatched = game.values.roomColorMatched;
    context->currTime = Core::Utils::ServerTime::GetTimeUnixSeconds();
    return context;
}

void GameOver::SetAdmGameWin() {
    admGameWin = true;
    // The hold on syncing is lifted before the check, which may go on to the win or lose flow at
    // once.
    if (game.main) game.main->SetHoldSyncFlag(false);
    CheckGameOver();
}

void GameOver::SetAdmGameLose() {
    admGameLose = true;
    if (game.main) game.main->SetHoldSyncFlag(false);
    CheckGameOver();
}

// Ends the level without a goals check, so neither a win nor a loss is announced. Without a main
// object it stops after setting the states.
Platform::Task<void> GameOver::AdmQuickFinishLevel(bool openStartLevelAdm) {
    SetPreGameOverState();
    SetGameOverState();
    // Taken before the await, since leaving the level may end the game object; the lines after the
    // await use only this pointer.
    LevelMain* main = game.main;
    if (!main) co_return;
    co_await main->AdmFinishLevelAndExitToViewScreen();
    Events::TutorialTriggerEvent::Fire(LevelTriggerIds::admFinishLevel);
    if (openStartLevelAdm) main->OpenAdmStartLevel();
}

}  // namespace Model::Game
