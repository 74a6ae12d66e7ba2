/*
 * Makes a ring from a template, advances its clock and takes it away at the end. The public makers
 * go through Create, which runs Init and chooses whether Update or the caller advances the time.
 * Either way IncreaseTime redraws the ring or, when time is up, hands over to DestroyAnimated. The
 * level may be null: the ring then takes the common look and doesn't pause.
 */
#include "scene/ui/timers/SimpleTimer.h"

#include <algorithm>

#include "level/runtime/game/Game.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/render/DrawnLooks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/PieceMotion.h"

namespace View::SceneUI::Timers {

namespace {

const int32_t stateId = Platform::Animator::StringToHash("state");

Platform::Task<void> DestroyLater(Platform::Ref<Platform::GameObject> object, float seconds) {
    // The wait is tied to the object's destroy token, so it doesn't outlast an object destroyed
    // sooner.
    co_await Platform::Delay(seconds, object->DestroyToken());
    if (object) Platform::GameObject::Destroy(object.Get());
}

}  // namespace

SimpleTimer& SimpleTimer::Create(std::string_view path, Model::Game::Game* game, Platform::Transform& container,
                                 float duration, bool active, bool manual) {
    auto& timer = World::Hotel::SceneTemplates::Create<SimpleTimer>(path, &container);
    timer.Init(game, duration, active);
    timer.manualUpdate = manual;
    return timer;
}

SimpleTimer& SimpleTimer::CreateCommonTimer(Model::Game::Game* game, Platform::Transform& container, float duration) {
    const bool booster = game && game->boosters.timerBooster();
    return Create(booster ? timeBoosterTemplate : commonTemplate, game, container, duration, true, false);
}

SimpleTimer& SimpleTimer::CreateFireTimer(Model::Game::Game* game, Platform::Transform& container, float duration) {
    return Create(fireTemplate, game, container, duration, true, false);
}

SimpleTimer& SimpleTimer::CreateManualColdTimer(Model::Game::Game* game, Platform::Transform& container,
                                                float duration) {
    return Create(coldTemplate, game, container, duration, false, true);
}

SimpleTimer& SimpleTimer::CreateManualSleepTimer(Model::Game::Game* game, Platform::Transform& container,
                                                 float duration) {
    return Create(sleepTemplate, game, container, duration, false, true);
}

void SimpleTimer::Awake() {
    if (!sprite) sprite = GetComponentInChildren<Platform::SpriteRenderer>(true);
    PieceMotion::FollowLevelPause(gameObject());
}

void SimpleTimer::Init(Model::Game::Game* level, float seconds, bool active) {
    game = level;
    duration = seconds;
    time = 0;
    SetVisuallyActive(active);
    // A ring made during a pause must be stopped here, before it plays.
    if (paused()) PieceMotion::ApplyPause(gameObject(), true);
}

bool SimpleTimer::paused() const { return game && game->pause(); }

void SimpleTimer::SetState(State state) {
    if (animator) animator->SetInteger(stateId, static_cast<int32_t>(state));
}

void SimpleTimer::SetVisuallyActive(bool value) {
    visuallyActive = value;
    // The animator's paused state means that the work is waiting; it is separate from paused(),
    // which follows the level.
    SetState(value ? State::working : State::paused);
    RefreshMaterial();
    if (activeObj) activeObj->SetActive(value);
    if (inactiveObj) inactiveObj->SetActive(!value);
}

void SimpleTimer::Update() {
    if (manualUpdate || paused()) return;
    IncreaseTime(Platform::Time::deltaTime());
}

bool SimpleTimer::IncreaseTime(float delta) {
    time += delta;
    // Reaching the duration counts as the end: 4.9 plus 0.2 of 5 seconds returns false, and a
    // duration of 0 ends on the first call with a delta of zero or more.
    if (time < duration) {
        RefreshMaterial();
        return true;
    }
    DestroyAnimated();
    return false;
}

void SimpleTimer::DestroyAnimated() {
    // Update keeps running while the ring hides and comes back here each frame; without this flag
    // every frame would start another delayed destroy.
    if (destroying) return;
    // IncreaseTime redraws only below the duration, so the full ring is drawn here. A ring ended
    // early keeps its current fill.
    RefreshMaterial();
    destroying = true;
    SetState(State::hidden);
    DestroyLater(Platform::Ref<Platform::GameObject>(gameObject()), hideSeconds).Forget(Platform::CancelReport::ignore);
}

float SimpleTimer::progress() const {
    // Avoids dividing by zero; such a ring shows empty. Otherwise 3 of 12 seconds gives 0.25.
    if (duration == 0) return 0;
    return std::clamp(std::min(time, duration) / duration, 0.0f, 1.0f);
}

void SimpleTimer::RefreshMaterial() {
    // Only the renderer reads the material: undrawn, the clock runs without it.
    if (!sprite || !Platform::DrawnLooks::updated()) return;
    Platform::Material* material = sprite->material();
    if (!material) material = &sprite->SetMaterial(Platform::Material::FromShaderName("Hotel/RadialTimer"));
    // The colours are written again only when they, or any of the material's values,
    // changed since the last refresh: most frames move only the progress.
    const Platform::Color front = visuallyActive ? greenFront : greenFrontInactive;
    // A stamp other than the noted one means the material's values were changed elsewhere, so the
    // colours may no longer be ours.
    if (!written || written->stamp != material->changeStamp() || written->back != greenBack ||
        written->front != front) {
        material->SetColor("_BackColor", greenBack);
        material->SetColor("_FrontColor", front);
    }
    material->SetFloat("_Progress", progress());
    // The stamp is read after the progress is written; taken earlier, this method's own write
    // would look like a foreign change next time.
    written = Written{material->changeStamp(), greenBack, front};
}

}  // namespace View::SceneUI::Timers
