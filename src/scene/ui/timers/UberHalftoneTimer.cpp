/*
 * Keeps a clock and writes the fade derived from it to the material. Init also clears the
 * duration, so SetDuration has to follow it; each of them restarts the clock. Update and
 * IncreaseTime add to the same time, but only Update heeds the level's pause.
 */
#include "scene/ui/timers/UberHalftoneTimer.h"

#include <algorithm>

#include "level/runtime/game/Game.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace View::SceneUI::Timers {

void UberHalftoneTimer::Awake() {
    if (!sprite) sprite = GetComponent<Platform::SpriteRenderer>();
}

void UberHalftoneTimer::Init(Model::Game::Game* level) {
    game = level;
    time = 0;
    duration = 0;
    Refresh();
}

void UberHalftoneTimer::SetDuration(float seconds) {
    duration = seconds;
    time = 0;
    Refresh();
}

bool UberHalftoneTimer::IncreaseTime(float delta) {
    time += delta;
    Refresh();
    // False only reports that the time is up: the object stays and its clock runs on.
    return time < duration;
}

void UberHalftoneTimer::DestroySelf() { Platform::GameObject::Destroy(&gameObject()); }

void UberHalftoneTimer::Update() {
    if (game && game->pause()) return;
    time += Platform::Time::deltaTime();
    Refresh();
}

float UberHalftoneTimer::fade() const {
    if (duration == 0) return maxProgress;
    // From 0.2 to 0.8 over 10 seconds, second 5 gives 0.5; past the end it stays at maxProgress.
    return minProgress + (maxProgress - minProgress) * std::clamp(std::min(time, duration) / duration, 0.0f, 1.0f);
}

void UberHalftoneTimer::Refresh() {
    if (!sprite) return;
    Platform::Material* material = sprite->material();
    if (!material) material = &sprite->SetMaterial(Platform::Material::FromShaderName("Hotel/HalftoneFade"));
    material->SetFloat("_HalftoneFade", fade());
}

}  // namespace View::SceneUI::Timers
