#include "scene/entities/ValetParkingObj.h"

#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"

namespace World::Hotel::Entities {

namespace {
const int32_t openId = Platform::Animator::StringToHash("Open");

Platform::Task<void> CloseAfter(Platform::Ref<ValetParkingObj> view, const void* holder, float timeout,
                                Platform::CancellationToken token) {
    co_await Platform::Delay(timeout, token);
    if (ValetParkingObj* parking = view.Get()) parking->OpenCloseBarrierFor(holder, false);
}
}  // namespace

void ValetParkingObj::OpenCloseBarrierFor(const void* holder, bool open) {
    if (open) barrierOpenFor.insert(holder);
    else barrierOpenFor.erase(holder);
    if (Platform::Animator* barrier = barrierAnim.Get()) barrier->SetBool(openId, barrierOpen());
}

void ValetParkingObj::OpenBarrierWithTimeout(const void* holder, float timeout) {
    OpenCloseBarrierFor(holder, true);
    CloseAfter(this, holder, timeout, gameObject().DestroyToken()).Forget(Platform::CancelReport::ignore);
}

}  // namespace World::Hotel::Entities
