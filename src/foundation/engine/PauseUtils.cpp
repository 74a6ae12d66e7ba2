#include "foundation/engine/PauseUtils.h"

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIParticleSystem.h"

namespace Core::Utils {

void PauseUtils::PauseAll(bool isPaused, Platform::GameObject& obj) {
    PauseChildrenAnimators(isPaused, obj);
    PauseChildrenSkeletonAnimation(isPaused, obj);
    PauseChildrenUiSkeletons(isPaused, obj);
    PauseChildrenParticleSystems(isPaused, obj);
}

void PauseUtils::PauseChildrenAnimators(bool isPaused, Platform::GameObject& obj) {
    for (auto* animator : obj.GetComponentsInChildren<Platform::Animator>()) animator->SetSpeed(isPaused ? 0.f : 1.f);
}

void PauseUtils::PauseChildrenSkeletonAnimation(bool isPaused, Platform::GameObject& obj) {
    for (auto* skeleton : obj.GetComponentsInChildren<Platform::SkeletonAnimation>())
        skeleton->SetTimeScale(isPaused ? 0.f : 1.f);
}

void PauseUtils::PauseChildrenUiSkeletons(bool isPaused, Platform::GameObject& obj) {
    for (auto* skeleton : obj.GetComponentsInChildren<Platform::SkeletonGraphic>())
        skeleton->SetTimeScale(isPaused ? 0.f : 1.f);
}

void PauseUtils::PauseChildrenParticleSystems(bool isPaused, Platform::GameObject& obj) {
    for (auto* system : obj.GetComponentsInChildren<Platform::ParticleSystem>()) {
        if (isPaused)
            system->Pause(true);
        else
            system->Play(true);
    }
    for (auto* system : obj.GetComponentsInChildren<Platform::UIParticleSystem>()) {
        if (isPaused)
            system->PauseEmission();
        else
            system->ResumeEmission();
    }
}

}  // namespace Core::Utils
