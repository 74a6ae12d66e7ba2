/*
 * Replays an effect from its start even if it is still running, reaching nested particle systems
 * through the loop rather than through one root system.
 */
#include "ui/screens/levelwin/PlayEffectOnce.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace View::Screen::LevelWin {

void PlayEffectOnce(Platform::GameObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
    for (auto* particles : effect.GetComponentsInChildren<Platform::ParticleSystem>()) {
        particles->Clear(false);
        particles->Play(false);
    }
}

}  // namespace View::Screen::LevelWin
