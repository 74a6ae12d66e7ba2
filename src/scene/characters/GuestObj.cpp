#include "scene/characters/GuestObj.h"

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "scene/transport/CarWithDriverObj.h"

namespace World::Hotel::Characters {

using Model::Director::GuestTimerState;

namespace {
const std::shared_ptr<::Core::Utils::Log> log = ::Core::Utils::Log::create<GuestObj>();
}

void GuestObj::Awake() {
    if (!agent) agent = GetComponent<World::Core::MoveAgent2D>();
    if (!agent) agent = gameObject().AddComponent<World::Core::MoveAgent2D>();
    agentStop = agent->onStop.Subscribe([this] { OnAgentStop(); });
    ResetState();
}

void GuestObj::Init(std::function<bool()> paused, float speed) {
    isPaused = paused;
    agent->Init(std::move(paused), speed);
    handItem.reset();
    loseReasonHighlight = false;
}

void GuestObj::ResetState() {
    StopWalk();
    zevOrder.reset();
    zidudiOrder.reset();
    handItem.reset();
    path.reset();
    SetWaitInCapsule(false);
    SetSleepInCapsule(false, false);
}

void GuestObj::OnAgentStop() {
    if (!path) return;
    GuestPath arrived = std::move(*path);
    path.reset();
    if (arrived.waitStateAfterMove) SetWait(*arrived.waitStateAfterMove);
    if (arrived.dirAfterMove) SetDir(*arrived.dirAfterMove);
    if (arrived.poseAfterMove) SetPose(*arrived.poseAfterMove);
    if (arrived.callbackAfterMove) arrived.callbackAfterMove();
}

void GuestObj::SetPath(GuestPath value, bool playMoveAnim) {
    const std::optional<GuestMoveMood> mood = value.mood;
    const std::vector<Platform::Vector3> points = value.path;
    path = std::move(value);
    if (agent->Move(points) && playMoveAnim && mood) PlayMove(mood);
}

void GuestObj::BindCar(World::Hotel::Transport::CarWithDriverObj& car) { car.BindTo(agent); }

void GuestObj::PlayMove(std::optional<GuestMoveMood> mood) {
    if (mood == GuestMoveMood::happy) SetTrigger("WalkHappy");
    else if (mood == GuestMoveMood::angry) SetTrigger("WalkAngry");
    else SetTrigger("Walk");
}

void GuestObj::SetTrigger(std::string name) {
    triggers.push_back(name);
    lastTrigger = std::move(name);
}

void GuestObj::SetWait(GuestTimerState timerState) {
    switch (timerState) {
        case GuestTimerState::green: SetTrigger("WaitGreen"); return;
        case GuestTimerState::yellow: SetTrigger("WaitYellow"); return;
        case GuestTimerState::red: SetTrigger("WaitRed"); return;
    }
    throw ::Core::Utils::ArgumentOutOfRangeError("timerState");
}

void GuestObj::SetMakeAnOrder(bool happy) {
    StopWalk();
    SetTrigger(happy ? "MakeAnOrder_Happy" : "MakeAnOrder");
}

// The looks have no luggage-waiting animation of their own: they order it.
void GuestObj::SetWaitForLuggage(bool happy) { SetMakeAnOrder(happy); }

void GuestObj::SetSpeaks() {
    StopWalk();
    SetTrigger("Speaks");
}

void GuestObj::SetWaitInCapsule(bool value) {
    if (canUseSleepCapsule) waitInCapsule = value;
}

void GuestObj::SetSleepInCapsule(bool value, bool fireTrigger) {
    StopWalk();
    if (!canUseSleepCapsule) return;
    sleepInCapsule = value;
    if (fireTrigger) SetTrigger("SleepInCapsuleTrigger");
}

void GuestObj::PlayEnterPlace() {
    StopWalk();
    SetTrigger("EnterPlace");
}

void GuestObj::PlayIdlePlace() {
    StopWalk();
    SetTrigger("IdlePlace");
}

void GuestObj::PlayDropLuggage() {
    StopWalk();
    SetTrigger("DropLuggage");
}

Platform::Task<void> GuestObj::WaitUnpaused(float seconds) {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    float left = seconds;
    while (left > 0) {
        co_await Platform::NextFrame(token);
        if (!(isPaused && isPaused())) left -= Platform::Time::deltaTime();
    }
}

Platform::Task<void> GuestObj::PlayTake(Model::Director::ItemId itemId) {
    StopWalk();
    SetTrigger("Take");
    handItem = itemId;
    co_await WaitUnpaused(takeDuration);
    handItem.reset();
}

Platform::Task<void> GuestObj::PlayHappy() {
    StopWalk();
    SetTrigger("Happy");
    return WaitUnpaused(happyDuration);
}

Platform::Task<void> GuestObj::PlayWaitGrey() {
    StopWalk();
    SetTrigger("WaitGrey");
    return WaitUnpaused(waitGreyDuration);
}

Platform::Task<void> GuestObj::PlayLeavePlace() {
    StopWalk();
    SetTrigger("LeavePlace");
    return WaitUnpaused(leavePlaceDuration);
}

void GuestObj::CreateZevOrder(const Model::Director::GuestTimer& timer, Model::Director::ItemId itemId) {
    zevOrder = GuestZevOrder{timer, itemId};
}

void GuestObj::ResetZevTimer(const Model::Director::GuestTimer& timer) {
    if (!zevOrder) {
        log->warn("zevOrder is null in ResetZevTimer");
        return;
    }
    zevOrder->timer = timer;
}

void GuestObj::MaybeSetZevOrderItemId(Model::Director::ItemId itemId) {
    if (zevOrder) zevOrder->itemId = itemId;
}

void GuestObj::CreateZidudiOrder(const Model::Director::GuestTimer& timer, ZidudiOrderIcon icon, bool showSmileIcon,
                                 bool active) {
    zidudiOrder = GuestZidudiOrder{timer, icon, showSmileIcon, active};
}

void GuestObj::ActivateZidudiOrder() {
    if (zidudiOrder) zidudiOrder->active = true;
}

void GuestObj::ResetZidudiTimer(const Model::Director::GuestTimer& timer) {
    if (!zidudiOrder) {
        log->warn("zidudiOrder is null in ResetZidudiTimer");
        return;
    }
    zidudiOrder->timer = timer;
}

bool GuestObj::SimpleTimerIncreaseTime(float delta) {
    if (!simpleTimer) return false;
    if (simpleTimer->IncreaseTime(delta)) return true;
    simpleTimer.reset();
    return false;
}

void GuestObj::SimpleTimerSetActive(bool active) {
    if (simpleTimer) simpleTimer->SetActive(active);
}

}  // namespace World::Hotel::Characters
