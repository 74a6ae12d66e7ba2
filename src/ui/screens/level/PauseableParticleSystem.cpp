/*
 * Gathers the particle systems once in Awake, then stops or restarts them on each pause event of
 * the level. The second component does not listen to that event: it reacts to the application's
 * focus and hands the work to PauseUtils.
 */
#include "ui/screens/level/PauseableParticleSystem.h"

#include "foundation/engine/PauseUtils.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIParticleSystem.h"

namespace View::Components {

void PauseableParticleSystem::Awake() {
    // Its own renderer comes first and, with the children, once more among them.
    if (auto* own = gameObject().GetComponent<Platform::UIParticleSystem>()) uiParticleSystems.emplace_back(own);
    // Looked up only here, so renderers added below later are not paused.
    if (pauseChildren)
        for (auto* below : gameObject().GetComponentsInChildren<Platform::UIParticleSystem>())
            uiParticleSystems.emplace_back(below);
    ps = gameObject().GetComponent<Platform::ParticleSystem>();
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PauseGameEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PauseGameEvent& ev) { OnPause(ev.pause); });
}

void PauseableParticleSystem::OnPause(bool pause) {
    for (auto& renderer : uiParticleSystems) {
        // A renderer may be gone by the time of the event.
        if (!renderer) continue;
        if (pause) renderer->PauseEmission();
        else renderer->ResumeEmission();
    }
    if (auto* system = ps.Get()) {
        // The flag that chose the renderers also decides whether the child particle systems
        // follow.
        if (pause) system->Pause(pauseChildren);
        else system->Play(pauseChildren);
    }
}

void UnfocusAnimationPauser::OnApplicationFocus(bool hasFocus) {
    // Inverted, because losing focus (false) must pause (true).
    Core::Utils::PauseUtils::PauseAll(!hasFocus, gameObject());
}

}  // namespace View::Components
