#pragma once
// Stops a template's particles while the level is paused: the interface particle
// systems stop emitting and the particle system pauses; both go on at the resume.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ParticleSystem;
class UIParticleSystem;
}  // namespace Platform

namespace View::Components {

class PauseableParticleSystem : public Platform::Component {
public:
    bool pauseChildren = true;

    void OnPause(bool pause);

protected:
    void Awake() override;

private:
    std::vector<Platform::Ref<Platform::UIParticleSystem>> uiParticleSystems;
    Platform::Ref<Platform::ParticleSystem> ps;
};

// Pauses everything animated under its object while the application has no focus.
class UnfocusAnimationPauser : public Platform::Component {
protected:
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace View::Components
