/*
 * Keeps the holders that want the barrier open and shows the animator whether one remains. A timed
 * hold is an add and a remove with a delay between them.
 */
#include "scene/entities/ValetParkingObj.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"

namespace World::Hotel::Entities {

void ValetParkingObj::OpenCloseBarrierFor(const void* holder, bool open) {
    const auto found = std::find(barrierOpenFor.begin(), barrierOpenFor.end(), holder);
    if (open && found == barrierOpenFor.end()) barrierOpenFor.push_back(holder);
    if (!open && found != barrierOpenFor.end()) barrierOpenFor.erase(found);
    // With holders A and B, closing for A keeps the barrier open; closing for B then shuts it.
    if (barrierAnim) barrierAnim->SetBool("Open", barrierOpen());
}

void ValetParkingObj::OpenBarrierWithTimeout(const void* holder, float timeout) {
    OpenCloseBarrierFor(holder, true);
    CloseLater(holder, timeout).Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> ValetParkingObj::CloseLater(const void* holder, float timeout) {
    // The view may be destroyed during the delay, so it is reached only through this reference
    // afterwards.
    Platform::Ref<ValetParkingObj> self(this);
    co_await Platform::Delay(timeout, gameObject().DestroyToken());
    if (self) self->OpenCloseBarrierFor(holder, false);
}

}  // namespace World::Hotel::Entities
