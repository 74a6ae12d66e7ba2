#include "scene/characters/GuestObj.h"

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/async/Waits.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "scene/characters/GuestAnimator.h"
#include "scene/characters/HandItemSprites.h"

namespace World::Hotel::Characters {

using GuestAnim::GuestAnimTrigger;
using Model::Director::GuestTimerState;

namespace {
const std::shared_ptr<::Core::Utils::Log> log = ::Core::Utils::Log::create<GuestObj>();
}

void GuestObj::Awake() {
    if (!agent) agent = GetComponent<World::Core::MoveAgent2D>();
    if (!agent) agent = gameObject().AddComponent<World::Core::MoveAgent2D>();
    agentStop = agent->onStop.Subscribe([this] { OnAgentStop(); });
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PauseGameEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PauseGameEvent& ev) { OnPause(ev.pause); });
    ResetState();
}

void GuestObj::Init(std::function<bool()> paused, float speed) {
    isPaused = paused;
    agent->Init(std::move(paused), speed);
    ShowHandItem(std::nullopt);
    SetLoseReasonHighlightElementActive(false);
}

void GuestObj::Preload() {
    if (auto* skeleton = gameObject().GetComponentInChildren<Platform::SkeletonAnimation>(true)) {
        if (skeleton->player.skeletonData) skeleton->Prepare();
    }
}

void GuestObj::ResetState() {
    if (animator) animator->SetSpeed(1);
    StopWalk();
    zevOrder.reset();
    zidudiOrder.reset();
    ShowHandItem(std::nullopt);
    path.reset();
    SetWaitInCapsule(false);
    SetSleepInCapsule(false, false);
    if (luggageObject) luggageObject->SetActive(hasLuggage);
}

void GuestObj::Show(bool value) {
    visible = value;
    gameObject().SetActive(value);
    OnPause(paused());
}

void GuestObj::OnPause(bool pause) {
    if (animator) animator->SetSpeed(pause ? 0.0f : 1.0f);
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

void GuestObj::PlayMove(std::optional<GuestMoveMood> mood) {
    if (mood == GuestMoveMood::happy) SetTrigger("WalkHappy");
    else if (mood == GuestMoveMood::angry) SetTrigger("WalkAngry");
    else SetTrigger("Walk");
}

void GuestObj::SetTrigger(std::string name) {
    if (animator) animator->SetTrigger(name);
    triggers.push_back(name);
    lastTrigger = std::move(name);
}

void GuestObj::SetAnimatorBool(const char* name, bool value) {
    if (animator && animator->HasParameter(name)) animator->animator()->SetBool(name, value);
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

void GuestObj::SetWaitForLuggage(bool happy) {
    StopWalk();
    if (animator && animator->HasParameter("WaitForLuggage")) SetTrigger("WaitForLuggage");
    else SetMakeAnOrder(happy);
}

void GuestObj::SetSpeaks() {
    StopWalk();
    SetTrigger("Speaks");
}

void GuestObj::SetFrozen(bool value) {
    frozen = value;
    SetAnimatorBool("Frozen", value);
}

void GuestObj::SetPose(GuestPose value) {
    pose = value;
    if (animator && animator->HasParameter("Pose")) animator->animator()->SetInteger("Pose", static_cast<int>(value));
}

void GuestObj::SetWaitInCapsule(bool value) {
    if (!canUseSleepCapsule) return;
    waitInCapsule = value;
    SetAnimatorBool("WaitInCapsule", value);
}

void GuestObj::SetSleepInCapsule(bool value, bool fireTrigger) {
    StopWalk();
    if (!canUseSleepCapsule) return;
    sleepInCapsule = value;
    SetAnimatorBool("SleepInCapsule", value);
    if (!fireTrigger) return;
    // Set on the animator itself, not as the pending trigger.
    if (animator && animator->HasParameter("SleepInCapsuleTrigger")) animator->animator()->SetTrigger("SleepInCapsuleTrigger");
    triggers.push_back("SleepInCapsuleTrigger");
    lastTrigger = "SleepInCapsuleTrigger";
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
    if (luggageObject) luggageObject->SetActive(false);
}

void GuestObj::ShowHandItem(std::optional<Model::Director::ItemId> item) {
    handItem = item;
    if (handItemSprite && item) handItemSprite->sprite = HandItemSprites::KeyOf(*item);
    if (handContainer) handContainer->gameObject().SetActive(item.has_value());
}

Platform::Task<void> GuestObj::WaitUnpaused(float seconds) {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    float left = seconds;
    while (left > 0) {
        co_await Platform::NextFrame(token);
        if (!paused()) left -= Platform::Time::deltaTime();
    }
}

Platform::Task<void> GuestObj::AnimationEnd(GuestAnimTrigger trigger, float seconds) {
    if (animator && animator->animator()) return animator->WaitFor(trigger);
    return WaitUnpaused(seconds);
}

Platform::Task<void> GuestObj::PlayTake(Model::Director::ItemId itemId) {
    StopWalk();
    SetTrigger("Take");
    ShowHandItem(itemId);
    co_await WaitUnpaused(takeDuration);
    ShowHandItem(std::nullopt);
}

Platform::Task<void> GuestObj::PlayHappy() {
    StopWalk();
    SetTrigger("Happy");
    return AnimationEnd(GuestAnimTrigger::onHappyFinish, happyDuration);
}

Platform::Task<void> GuestObj::PlayWaitGrey() {
    StopWalk();
    SetTrigger("WaitGrey");
    return AnimationEnd(GuestAnimTrigger::onWaitGreyFinish, waitGreyDuration);
}

Platform::Task<void> GuestObj::PlayLeavePlace() {
    StopWalk();
    SetTrigger("LeavePlace");
    return AnimationEnd(GuestAnimTrigger::onLeavePlaceFinish, leavePlaceDuration);
}

void GuestObj::SetLoseReasonHighlightElementActive(bool active) {
    loseReasonHighlight = active;
    if (highlightElementId) highlightElementId->SetActive(active);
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
