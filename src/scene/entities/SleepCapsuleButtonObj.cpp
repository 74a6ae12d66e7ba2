/*
 * Switches the lit and unlit objects of the button and its cable with the working state, and
 * steers an optional timer. The timer is first shown and bound to a game, then given its duration,
 * and hidden by a call of its own, which ResetState also makes.
 */
#include "scene/entities/SleepCapsuleButtonObj.h"

#include "scene/tutorial/HighlightElementId.h"
#include "scene/ui/timers/UberHalftoneTimer.h"

namespace World::Hotel::Entities {

void SleepCapsuleButtonObj::SetWorking(bool value) {
    CommonEntityObj::SetWorking(value);
    // The four objects may each be unset in the scene and are then skipped.
    for (auto* on : {buttonOn.Get(), cableOn.Get()})
        if (on) on->SetActive(value);
    for (auto* off : {buttonOff.Get(), cableOff.Get()})
        if (off) off->SetActive(!value);
}

void SleepCapsuleButtonObj::InitAndShowWorkingTimer(Model::Game::Game* game) {
    if (!workingTimer) return;
    // The capsule lesson points at the power's scale.
    View::Components::TutorialKit::HighlightElementId::Mark(workingTimer->gameObject(),
                                                            View::Components::HighlightElemId::hotelCapsulesBubbleScale);
    workingTimer->gameObject().SetActive(true);
    workingTimer->Init(game);
}

void SleepCapsuleButtonObj::SetupWorkingTimer(float duration) {
    if (workingTimer) workingTimer->SetDuration(duration);
}

void SleepCapsuleButtonObj::HideWorkingTimer() {
    if (workingTimer) workingTimer->gameObject().SetActive(false);
}

}  // namespace World::Hotel::Entities
