/*
 * Stops or restarts five kinds of animated component below a scene object. The public methods
 * gather components, and the element type of the gathered vector selects the Pause overload that
 * knows how to halt that kind. PauseAll reaches the same overloads after a single walk of the tree
 * instead of five. No earlier state is recorded, so a resume writes fixed values and also starts
 * what was not running before the pause.
 */
#include "foundation/engine/PauseUtils.h"

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIParticleSystem.h"

namespace Core::Utils {

namespace {

void Pause(bool isPaused, const std::vector<Platform::Animator*>& animators) {
    for (auto* animator : animators) animator->SetSpeed(isPaused ? 0.f : 1.f);
}

void Pause(bool isPaused, const std::vector<Platform::SkeletonAnimation*>& skeletons) {
    for (auto* skeleton : skeletons) skeleton->SetTimeScale(isPaused ? 0.f : 1.f);
}

void Pause(bool isPaused, const std::vector<Platform::SkeletonGraphic*>& skeletons) {
    for (auto* skeleton : skeletons) skeleton->SetTimeScale(isPaused ? 0.f : 1.f);
}

// The flag passes the call on to child systems. As the list comes from a search of the whole tree,
// a nested system can be reached both through its parent and by its own entry.
void Pause(bool isPaused, const std::vector<Platform::ParticleSystem*>& systems) {
    for (auto* system : systems) {
        if (isPaused)
            system->Pause(true);
        else
            system->Play(true);
    }
}

void Pause(bool isPaused, const std::vector<Platform::UIParticleSystem*>& systems) {
    for (auto* system : systems) {
        if (isPaused)
            system->PauseEmission();
        else
            system->ResumeEmission();
    }
}

// Each kind is final, so its exact type is what a cast would find.
template <class T> bool Take(Platform::Component* component, const std::type_info& type, std::vector<T*>& into) {
    // Guards the exact comparison below: an object of a class derived from T would fail it and
    // silently stay unpaused.
    static_assert(std::is_final_v<T>);
    if (type != typeid(T)) return false;
    into.push_back(static_cast<T*>(component));
    return true;
}

}  // namespace

// One walk of the tree sorts what is animated by kind; the kinds are then paused in
// the order of the four calls.
void PauseUtils::PauseAll(bool isPaused, Platform::GameObject& obj) {
    std::vector<Platform::Animator*> animators;
    std::vector<Platform::SkeletonAnimation*> skeletons;
    std::vector<Platform::SkeletonGraphic*> uiSkeletons;
    std::vector<Platform::ParticleSystem*> particles;
    std::vector<Platform::UIParticleSystem*> uiParticles;
    for (Platform::Component* component : obj.GetComponentsInChildren<Platform::Component>()) {
        // The pointer is dereferenced so that typeid yields the object's dynamic type. It is
        // looked up once and shared by the five tests.
        const std::type_info& type = typeid(*component);
        // The chain stops at the first kind that matches, so a component enters at most one list.
        // One of another kind fails all five tests and is left alone; the final result is not
        // needed.
        Take(component, type, animators) || Take(component, type, skeletons) || Take(component, type, uiSkeletons) ||
            Take(component, type, particles) || Take(component, type, uiParticles);
    }
    // Nothing is paused until the walk has ended, so the changes cannot affect what it finds.
    Pause(isPaused, animators);
    Pause(isPaused, skeletons);
    Pause(isPaused, uiSkeletons);
    Pause(isPaused, particles);
    Pause(isPaused, uiParticles);
}

void PauseUtils::PauseChildrenAnimators(bool isPaused, Platform::GameObject& obj) {
    Pause(isPaused, obj.GetComponentsInChildren<Platform::Animator>());
}

void PauseUtils::PauseChildrenSkeletonAnimation(bool isPaused, Platform::GameObject& obj) {
    Pause(isPaused, obj.GetComponentsInChildren<Platform::SkeletonAnimation>());
}

void PauseUtils::PauseChildrenUiSkeletons(bool isPaused, Platform::GameObject& obj) {
    Pause(isPaused, obj.GetComponentsInChildren<Platform::SkeletonGraphic>());
}

void PauseUtils::PauseChildrenParticleSystems(bool isPaused, Platform::GameObject& obj) {
    Pause(isPaused, obj.GetComponentsInChildren<Platform::ParticleSystem>());
    Pause(isPaused, obj.GetComponentsInChildren<Platform::UIParticleSystem>());
}

}  // namespace Core::Utils
