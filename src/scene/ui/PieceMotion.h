#pragma once
// How the in-scene pieces (timers, bubbles, clouds, marks) move: tweens kept on the
// piece's own object, so they end with it, frozen while the running level is paused.

#include <optional>

#include "platform/math/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class Graphic;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Model::Game {
class Game;
}

namespace View::SceneUI {

class PieceMotion {
public:
    // A new sequence kept by the piece's TweenKeeper. Made while the level is paused,
    // it waits for the level to go on.
    static Platform::Sequence Sequence(Platform::GameObject& piece, const Model::Game::Game* game);

    // The tweens below hold their target by a checked handle: one whose target is
    // gone does nothing.
    static Platform::Tween Scale(Platform::Transform& target, Platform::Vector3 to, float seconds);
    // The alpha of the renderer's colour.
    static Platform::Tween Fade(Platform::SpriteRenderer& target, float alpha, float seconds);
    static Platform::Tween Fade(Platform::Graphic& target, float alpha, float seconds);

    // For the piece's life, PauseGameEvent stops or resumes its tweens, animators,
    // skeletons and particle systems.
    static void FollowLevelPause(Platform::GameObject& piece);
    static void ApplyPause(Platform::GameObject& piece, bool paused);
};

}  // namespace View::SceneUI
