#include "level/runtime/game/Time.h"

#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelConstants.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/game/LevelTutorialSwitches.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

using namespace Model::GameEvents;

namespace {

void SetTweensTimeScale(Platform::GameObject* object, float scale) {
    if (!object) return;
    auto* keeper = object->GetComponent<Core::Utils::Engine::TweenKeeper>();
    if (!keeper) return;
    for (Platform::Tween tween : keeper->GetActiveTweens()) tween.SetTimeScale(scale);
}

}  // namespace

void GameTime::OnGameTimerIncrement() {
    ++ticks;
    Model::GameEvents::GameEvents<Events::GameTickEvent>::Fire(Events::GameTickEvent());
    if (game.main && game.main->TutorialSwitches().disableGameTimer) return;
    levelTimeLeft -= LevelConstants::tickDuration;
    if (levelTimeLeft <= 0) {
        levelTimeLeft = 0;
        game.over.CheckGameOver();
    }
}

void GameTime::SetPause(bool value) {
    const bool before = pause();
    internalPause = value;
    if (pause() != before) OnPause(pause());
}

void GameTime::SetTutorialPause(bool value) {
    const bool before = pause();
    tutorialPause = value;
    if (pause() != before) OnPause(pause());
}

void GameTime::OnPause(bool paused) {
    Model::GameEvents::GameEvents<Events::PauseGameEvent>::Fire(Events::PauseGameEvent(paused));
    if (!game.hotel) return;
    const float scale = paused ? 0.0f : 1.0f;
    if (game.main) SetTweensTimeScale(game.main->sceneObject(), scale);
    SetTweensTimeScale(&game.hotel->gameObject(), scale);
}

}  // namespace Model::Game
