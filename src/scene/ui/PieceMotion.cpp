/*
 * Builds the tweens of the in-scene pieces and ties them to the level's pause. Sequence registers
 * its result with the piece's TweenKeeper, and ApplyPause later reaches the tweens through that
 * same keeper. A sequence made during a pause therefore resumes only if something calls ApplyPause
 * for the piece, as FollowLevelPause arranges.
 */
#include "scene/ui/PieceMotion.h"

#include "foundation/engine/PauseUtils.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "level/runtime/game/Game.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

namespace View::SceneUI {

using Core::Utils::Engine::TweenKeeper;

Platform::Sequence PieceMotion::Sequence(Platform::GameObject& piece, const Model::Game::Game* game) {
    Platform::Sequence sequence = TweenKeeper::Sequence(piece);
    // Time scale 0 holds the sequence at its start; a null game counts as not paused.
    if (game && game->pause()) sequence.SetTimeScale(0);
    return sequence;
}

Platform::Tween PieceMotion::Scale(Platform::Transform& target, Platform::Vector3 to, float seconds) {
    // The getter and setter share this handle, so a target destroyed in mid-tween is skipped
    // instead of being reached through a dangling reference.
    Platform::Ref<Platform::Transform> ref(target);
    return Platform::TweenManager::Main().To<Platform::Vector3>(
        [ref] { return ref ? ref->localScale() : Platform::Vector3{}; },
        [ref](Platform::Vector3 v) {
            if (ref) ref->SetLocalScale(v);
        },
        to, seconds);
}

Platform::Tween PieceMotion::Fade(Platform::SpriteRenderer& target, float alpha, float seconds) {
    Platform::Ref<Platform::SpriteRenderer> ref(target);
    return Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](float a) {
            // Writes alpha alone, leaving red, green and blue free to be changed by other code
            // during the fade.
            if (ref) ref->color.a = a;
        },
        alpha, seconds);
}

Platform::Tween PieceMotion::Fade(Platform::Graphic& target, float alpha, float seconds) {
    Platform::Ref<Platform::Graphic> ref(target);
    return Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](float a) {
            if (ref) ref->color.a = a;
        },
        alpha, seconds);
}

void PieceMotion::FollowLevelPause(Platform::GameObject& piece) {
    Platform::Ref<Platform::GameObject> ref(piece);
    // The subscription is tied to the piece, and the handle guards against an event that arrives
    // when the piece is already gone.
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PauseGameEvent>(
        piece, [ref](const Model::GameEvents::Events::PauseGameEvent& ev) {
            if (ref) ApplyPause(*ref, ev.pause);
        });
}

void PieceMotion::ApplyPause(Platform::GameObject& piece, bool paused) {
    // A piece that has had no tweens may lack a keeper. Resuming sets the scale to 1, not to a
    // remembered value, so kept tweens are expected to run at normal speed.
    if (auto* keeper = piece.GetComponent<TweenKeeper>())
        for (Platform::Tween tween : keeper->GetActiveTweens()) tween.SetTimeScale(paused ? 0.0f : 1.0f);
    Core::Utils::PauseUtils::PauseAll(paused, piece);
}

}  // namespace View::SceneUI
