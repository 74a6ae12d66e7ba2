#pragma once
// The one-shot effect of a delivered upgrade that changes how something looks: a swarm
// of white particles shaped like the old picture with stars around it, the old picture
// vanishing and the new one appearing, and for replaced items a puff of smoke. The
// hotel makes a fresh effect from its template for every change, awaits it, and the
// effect destroys itself 3 s after its task completes. Its waits are in scaled time.
//
// Timing of a swap: the old picture goes at 0.3 s, the new one shows at 0.6 s, the
// particles stop at 0.9 s and the task completes at 1.2 s; with smoke the new object
// is hidden again at 2.5 s and the task completes at 3.5 s.

#include <string_view>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "scene/ui/fx/UpgradeEntityEffectConfig.h"

namespace Platform {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Platform

namespace View::Components::Fx {

class UpgradeEntityEffect : public Platform::Component {
public:
    static constexpr std::string_view templatePath = "Fx/UpgradeEntityEffect";
    static constexpr float step = 0.3f;
    static constexpr float smokeWait = 1.0f;
    static constexpr float destroyDelay = 3.0f;

    // --- Set in the template
    Platform::Ref<Platform::ParticleSystem> upgradeWhiteParticles;  // emitted from a sprite's shape
    Platform::Ref<Platform::ParticleSystem> upgradeStarParticles;
    Platform::Ref<Platform::GameObject> smokeDisappear;  // hidden when the effect is made

    // A new effect from the template under the parent.
    static UpgradeEntityEffect& Create(Platform::Transform* parent);

    // Swaps the old object for the new one. Errors are logged ("Error: ") and end the
    // task normally, leaving the effect in place.
    Platform::Task<void> PlayAndDestroy(UpgradeEntityEffectConfig config, Platform::GameObject* oldObj,
                                        Platform::SpriteRenderer* oldRenderer, Platform::GameObject* newObj,
                                        Platform::SpriteRenderer* newRenderer, bool useSmokeDisappear);
    // Reveals the new object.
    Platform::Task<void> PlayAndDestroy(UpgradeEntityEffectConfig config, Platform::GameObject* newObj,
                                        Platform::SpriteRenderer* newRenderer, bool useSmokeDisappear);
    // A flash of particles over a picture, showing or hiding nothing.
    Platform::Task<void> PlayAndDestroy(UpgradeEntityEffectConfig config, Platform::SpriteRenderer& newRenderer);

protected:
    void Awake() override;

private:
    float whiteBaseSize = 0;  // the template's particle size, which particleSize multiplies

    void SetUp(const UpgradeEntityEffectConfig& config);
    // The white particles emit from the renderer's picture, where it stands.
    void ShapeWhiteParticlesOn(Platform::SpriteRenderer& renderer);
    Platform::Task<void> Wait(float seconds);
    Platform::Task<void> Smoke(Platform::GameObject* newObj, Platform::SpriteRenderer* newRenderer);
    void DestroyLater();
};

}  // namespace View::Components::Fx
