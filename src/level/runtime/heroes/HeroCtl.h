#pragma once
// What Zev's and Zidudi's controllers share: a walk turned into its duration (the
// navigation distance through the path's points over the hero speed), the can't-do
// reaction and the end-of-level animations.

#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "scene/characters/HeroObj.h"

namespace Model::Game {

class Game;

class HeroCtl {
public:
    static constexpr float cantDoSeconds = 23.0f / 30.0f;
    static constexpr float endAnimSeconds = 2.5f;

    HeroCtl(Game& game, World::Hotel::Characters::HeroObj& view);
    virtual ~HeroCtl() = default;

    Game& game;

    Platform::Vector3 position() const { return view->position(); }
    // Starts the hero on the path and answers the seconds the steps wait for it.
    float SetPath(const std::vector<Platform::Vector3>& path,
                  std::optional<World::Core::Direction2D> dirAfterMove = std::nullopt);
    // The walking speed the level gives the heroes now.
    void ResetSpeed();
    // The can't-do animation, cleared after 23/30 s of level time (not awaited).
    void PlayCantDoAnim();
    bool HasAnyCloud() const { return view->HasAnyCloud(); }
    Platform::Task<void> PlayWinAnim() { return PlayEndAnim("win", endAnimSeconds); }
    Platform::Task<void> PlayLoseAnim() { return PlayEndAnim("lose", endAnimSeconds); }

protected:
    Platform::Ref<World::Hotel::Characters::HeroObj> view;
    Platform::Task<void> PlayEndAnim(const char* anim, float seconds);

private:
    Platform::Task<void> CantDoRoutine();
};

}  // namespace Model::Game
