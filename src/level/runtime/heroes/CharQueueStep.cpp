/*
 * Gives both heroes' steps their default preparation and their refusal, which the queue sits
 * through because the step awaits it.
 */
#include "level/runtime/heroes/CharQueueStep.h"

#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/HeroCtl.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "scene/audio/Sounds.h"

namespace Model::Game::Queue {

Platform::Task<void> BaseZevQueueStep::PreExecute(Game&) { co_return; }

Platform::Task<void> BaseZevQueueStep::PlayCantDo(Game& game, Platform::CancellationToken token) {
    Core::Managers::Audio::Sounds::PlayCantDoIt();
    game.zev->PlayCantDoAnim();
    // The animation clears itself on its own timer of the same length, 23/30 s or about 0.77 s;
    // this wait holds the step for that time, and the token ends it when the queue stops.
    co_await GameExtensions::WaitForSecondsTask(game, HeroCtl::cantDoSeconds, token);
}

Platform::Task<void> BaseZidudiQueueStep::PreExecute(Game& game) {
    // Runs before the step's Execute, so the hero starts walking with check-in mode already
    // stopped.
    game.interact.StopCheckInMode();
    co_return;
}

Platform::Task<void> BaseZidudiQueueStep::PlayCantDo(Game& game, Platform::CancellationToken token) {
    Core::Managers::Audio::Sounds::PlayCantDoIt();
    game.zidudi->PlayCantDoAnim();
    co_await GameExtensions::WaitForSecondsTask(game, HeroCtl::cantDoSeconds, token);
}

}  // namespace Model::Game::Queue
