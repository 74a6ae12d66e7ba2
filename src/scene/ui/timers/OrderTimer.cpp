/*
 * Advances a clock in seconds and turns it into a phase and shader values. InitOrReset turns the
 * guest timer into four boundary times, Update moves or pins the clock, and Refresh writes the
 * look, with sprites changed only on a new phase. Until InitOrReset has filled the times, Update
 * and Refresh do nothing.
 */
#include "scene/ui/timers/OrderTimer.h"

#include <algorithm>
#include <cmath>

#include "level/runtime/game/Game.h"
#include "level/runtime/guests/Guests.h"
#include "platform/render/DrawnLooks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace View::SceneUI::Timers {

using Model::Director::GuestTimerState;

namespace {

// Fraction of the way from a to b, 0 when they are equal.
float Fraction(float value, float a, float b) {
    // Guards the division for a phase of no length.
    if (b == a) return 0;
    return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

Platform::Color Mix(Platform::Color a, Platform::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

const Platform::Sprite* SpriteOf(const std::string& key) {
    return key.empty() ? nullptr : Platform::SpriteSheet::Main().Find(key);
}

}  // namespace

void OrderTimer::Awake() {
    if (!sprite) sprite = GetComponent<Platform::SpriteRenderer>();
}

void OrderTimer::InitOrReset(Model::Game::Game& level, const Model::Director::GuestTimer& timer) {
    game = &level;
    times = timer.GetDisplayTimes(level.cs->timings(), level.ticks());
    time = 0;
    // An empty last state differs from any phase, so the next Refresh runs ApplyState even if the
    // phase is the same as before the reset.
    lastState.reset();
}

GuestTimerState OrderTimer::state() const {
    if (!times) return GuestTimerState::green;
    // A boundary belongs to the later phase: with times 0, 10, 20, 30, second 9.9 is green, 10 is
    // yellow and 20 is red, which also holds past 30.
    if (time < (*times)[1]) return GuestTimerState::green;
    if (time < (*times)[2]) return GuestTimerState::yellow;
    return GuestTimerState::red;
}

OrderTimer::RedLook OrderTimer::RedLookAt(float at) const {
    const std::array<float, 4>& t = *times;
    if (at >= t[3]) return {1, 1, grayFrontColor};
    float a = t[3] == t[2] ? 0 : (at - t[2]) / (t[3] - t[2]);
    if (a < 0) a = 0;
    // The first quarter is steady red. After it the sine's argument grows by a power, so the
    // swings get shorter: a = 0.35 gives sin(1), about 0.84, and a = 0.45 gives sin(4.59), about
    // -0.99. The blend keeps its sign, while the colour mix is clamped to stay between red and
    // grey.
    const float b = a < 0.25f ? 0 : std::sin(std::pow((a - 0.25f) * 10, 2.2f));
    return {b, a, Mix(redFrontColor, grayFrontColor, std::clamp(b, 0.0f, 1.0f))};
}

void OrderTimer::Update() {
    if (!times) return;
    const Model::Game::Game* level = game.Get();
    if (level && level->pause()) return;
    // A pinned clock is put at the first moment of its phase each frame; once the pin is lifted it
    // runs on from there.
    if (level && level->guests.infiniteState) {
        switch (*level->guests.infiniteState) {
            case GuestTimerState::red: time = (*times)[2]; break;
            case GuestTimerState::yellow: time = (*times)[1]; break;
            case GuestTimerState::green: time = 0; break;
        }
    } else {
        time += Platform::Time::deltaTime();
    }
    // The clock has moved already, so after undrawn frames the next Refresh shows the right time.
    if (Platform::DrawnLooks::updated()) Refresh();
}

void OrderTimer::ApplyState(Platform::SpriteRenderer& renderer, Platform::Material& material, GuestTimerState value) {
    material.SetSprite("_FrontTex", SpriteOf(frontSprite));
    material.SetFloat("_FlipXAxis", flipXAxis ? 1.0f : 0.0f);
    switch (value) {
        case GuestTimerState::green:
            renderer.sprite = greenBackSprite;
            material.SetColor("_FrontColor", greenFrontColor);
            // Clears the blend that a red phase before a reset may have left.
            material.SetFloat("_Blend", 0);
            break;
        case GuestTimerState::yellow:
            renderer.sprite = yellowBackSprite;
            material.SetColor("_FrontColor", yellowFrontColor);
            material.SetFloat("_Blend", 0);
            break;
        case GuestTimerState::red:
            renderer.sprite = redBackSprite;
            // Blend and front colour aren't set here, because Refresh writes them from RedLookAt
            // throughout the red phase.
            material.SetSprite("_MainTex2", SpriteOf(grayBackSprite));
            break;
    }
}

void OrderTimer::Refresh() {
    if (!times || !sprite) return;
    Platform::SpriteRenderer& renderer = *sprite;
    Platform::Material* shown = renderer.material();
    if (!shown) shown = &renderer.SetMaterial(Platform::Material::FromShaderName("Hotel/BlendTimer"));
    Platform::Material& material = *shown;
    const GuestTimerState current = state();
    if (current != lastState) {
        lastState = current;
        ApplyState(renderer, material, current);
    }
    const std::array<float, 4>& t = *times;
    switch (current) {
        case GuestTimerState::green: material.SetFloat("_Progress", Fraction(time, t[0], t[1])); break;
        case GuestTimerState::yellow: material.SetFloat("_Progress", Fraction(time, t[1], t[2])); break;
        case GuestTimerState::red: {
            const RedLook look = RedLookAt(time);
            material.SetFloat("_Blend", look.blend);
            material.SetColor("_FrontColor", look.frontColor);
            material.SetFloat("_Progress", look.progress);
            break;
        }
    }
}

}  // namespace View::SceneUI::Timers
