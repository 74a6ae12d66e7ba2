#pragma once
// The halftone fill of the sleep-capsule button's working timer: the picture dissolves
// into a dot screen from minProgress at the start to maxProgress at the end of the
// duration. It stands still while a bound level is paused.

#include "platform/scene/Component.h"

namespace Platform {
class SpriteRenderer;
}

namespace Model::Game {
class Game;
}

namespace View::SceneUI::Timers {

class UberHalftoneTimer : public Platform::Component {
public:
    // --- Set in the template
    Platform::Ref<Platform::SpriteRenderer> sprite;  // drawn with the halftone material
    float minProgress = 0;
    float maxProgress = 1;

    // --- Run time
    Platform::Ref<Model::Game::Game> game;
    float time = 0;
    float duration = 0;

    void Init(Model::Game::Game* level);
    void SetDuration(float seconds);
    // True while the time stays below the duration.
    bool IncreaseTime(float delta);
    void DestroySelf();

    // "_HalftoneFade": maxProgress without a duration.
    float fade() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
};

}  // namespace View::SceneUI::Timers
