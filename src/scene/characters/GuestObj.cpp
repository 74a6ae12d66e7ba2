/*
 * Turns calls that steer a guest into what is seen: walking, animator triggers and parameters, the
 * item in the hand, order bubbles and one manual timer. A walk starts in SetPath, which stores the
 * GuestPath, and finishes in OnAgentStop, which the agent's stop signal runs to carry out the
 * stored arrival actions. Triggers and flags are recorded in fields besides going to the animator,
 * so they can be read without a figure too. The agent, from the template or from Awake, must be
 * there before a walk starts or stops, and InitGame must bind the level before an order bubble is
 * made.
 */
#include "scene/characters/GuestObj.h"

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/async/Waits.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "scene/characters/GuestAnimator.h"
#include "scene/characters/HandItemSprites.h"
#include "scene/hotels/HotelObj.h"
#include "scene/transport/CarWithDriverObj.h"
#include "scene/tutorial/HighlightElementId.h"
#include "scene/ui/clouds/SayCloud.h"
#include "scene/ui/orders/GuestZevOrder.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/timers/SimpleTimer.h"
#include "scene/views/ClickableObj.h"
#include "scene/views/GameSpriteProvider.h"

namespace World::Hotel::Characters {

using GuestAnim::GuestAnimTrigger;
using Model::Director::GuestTimerState;
using View::SceneUI::Orders::GuestZevOrder;
using View::SceneUI::Orders::GuestZidudiOrder;
using View::SceneUI::Timers::SimpleTimer;

namespace {
const std::shared_ptr<::Core::Utils::Log> log = ::Core::Utils::Log::create<GuestObj>();

// Where the pieces over a guest stand when its template does not place them: the
// bubbles above the head, the manual timer just beside it, the tap target on the
// Zidudi bubble.
constexpr Platform::Vector3 defaultOrderPoint{0, 1.85f, -0.05f};
constexpr Platform::Vector3 defaultColdTimerPoint{0.75f, 1.45f, -0.05f};
// Measured from the order point, where the tap target sits. With the default order point the
// centre lands at 1.85 + 0.62 = 2.47 above the guest's origin, in the guest's local units.
constexpr Platform::Vector2 zidudiBubbleCentre{0, 0.62f};
constexpr Platform::Vector2 zidudiBubbleSize{1.15f, 1.15f};

// The position is local to the parent, so the child moves along with it.
Platform::Transform& ChildAt(Platform::Transform& parent, const char* name, Platform::Vector3 at) {
    Platform::GameObject* child = Platform::GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(at);
    return child->transform();
}
}  // namespace

// An agent set by the template wins, then one already on the object; a new one is added only when
// both are missing. ResetState comes last because it stops the walk through that agent.
void GuestObj::Awake() {
    if (!agent) agent = GetComponent<World::Core::MoveAgent2D>();
    if (!agent) agent = gameObject().AddComponent<World::Core::MoveAgent2D>();
    agentStop = agent->onStop.Subscribe([this] { OnAgentStop(); });
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PauseGameEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PauseGameEvent& ev) { OnPause(ev.pause); });
    ResetState();
}

void GuestObj::Init(std::function<bool()> paused, float speed) {
    // Copied before the next line moves the parameter into the agent; in the other order the guest
    // would keep a moved-from function for its own paused().
    isPaused = paused;
    agent->Init(std::move(paused), speed);
    ShowHandItem(std::nullopt);
    SetLoseReasonHighlightElementActive(false);
}

// Needs neither the agent nor the animator, so it can run before Awake. Without a skeleton among
// the children it does nothing, and data that is already loaded is not loaded again.
void GuestObj::Preload() {
    auto* skeleton = gameObject().GetComponentInChildren<Platform::SkeletonAnimation>(true);
    if (!skeleton) return;
    // A copy that has not woken yet has its skeleton's data only by name.
    if (!skeleton->player.skeletonData && !skeleton->skeletonDataAsset.empty())
        skeleton->player.skeletonData = Platform::SkeletonData::Load(skeleton->skeletonDataAsset);
    if (skeleton->player.skeletonData) skeleton->Prepare();
}

// Works before InitGame as well, since the clearing steps accept missing bubbles and a missing tap
// target. A bag that was dropped earlier shows again if the look has luggage.
void GuestObj::ResetState() {
    if (animator) animator->SetSpeed(1);
    StopWalk();
    ClearZevOrder();
    ClearZidudiOrder();
    ShowHandItem(std::nullopt);
    // Dropping the walk also drops its arrival actions, so a later stop of the agent finds nothing
    // to do.
    path.reset();
    SetWaitInCapsule(false);
    SetSleepInCapsule(false, false);
    if (luggageObject) luggageObject->SetActive(hasLuggage);
}

void GuestObj::Show(bool value) {
    visible = value;
    gameObject().SetActive(value);
    // The animator's speed is set again from the pause state of this moment, so a guest shown
    // during a pause stands still until the pause event ends it.
    OnPause(paused());
}

void GuestObj::OnPause(bool pause) {
    if (animator) animator->SetSpeed(pause ? 0.0f : 1.0f);
}

// Stops without a stored walk are ignored, which makes the arrival actions run at most once per
// SetPath.
void GuestObj::OnAgentStop() {
    if (!path) return;
    // The walk is taken out and the field emptied before any action runs, because the callback may
    // call SetPath. Emptying it afterwards would wipe the new walk, and the reset is needed since
    // a moved-from optional still counts as filled.
    GuestPath arrived = std::move(*path);
    path.reset();
    if (arrived.waitStateAfterMove) SetWait(*arrived.waitStateAfterMove);
    if (arrived.dirAfterMove) SetDir(*arrived.dirAfterMove);
    if (arrived.poseAfterMove) SetPose(*arrived.poseAfterMove);
    if (arrived.callbackAfterMove) arrived.callbackAfterMove();
}

// A second call replaces the stored walk, and the arrival actions of the first are lost with it.
// The walking trigger is set only if the agent accepts the move, the caller wants the animation
// and the path has a mood.
void GuestObj::SetPath(GuestPath value, bool playMoveAnim) {
    const std::optional<GuestMoveMood> mood = value.mood;
    // Mood and points are copied out because the value is moved into the field before the agent
    // starts. The field is filled first so that a stop raised during Move would already find its
    // actions, and the copy keeps the points valid even if that stop empties the field.
    const std::vector<Platform::Vector3> points = value.path;
    path = std::move(value);
    if (agent->Move(points) && playMoveAnim && mood) PlayMove(mood);
}

void GuestObj::BindCar(World::Hotel::Transport::CarWithDriverObj& car) { car.BindTo(agent.Get()); }

// Neutral and no mood both give the plain walk.
void GuestObj::PlayMove(std::optional<GuestMoveMood> mood) {
    if (mood == GuestMoveMood::happy) SetTrigger("WalkHappy");
    else if (mood == GuestMoveMood::angry) SetTrigger("WalkAngry");
    else SetTrigger("Walk");
}

// The record is made with or without an animator, so triggers and lastTrigger tell what was asked
// for, not what was played.
void GuestObj::SetTrigger(std::string name) {
    if (animator) animator->SetTrigger(name);
    triggers.push_back(name);
    lastTrigger = std::move(name);
}

// Looks differ in the parameters their animators have; a missing one is skipped and the caller's
// field still holds the value.
void GuestObj::SetAnimatorBool(const char* name, bool value) {
    if (animator && animator->HasParameter(name)) animator->animator()->SetBool(name, value);
}

void GuestObj::SetWait(GuestTimerState timerState) {
    switch (timerState) {
        case GuestTimerState::green: SetTrigger("WaitGreen"); return;
        case GuestTimerState::yellow: SetTrigger("WaitYellow"); return;
        case GuestTimerState::red: SetTrigger("WaitRed"); return;
    }
    // Reached only by a value outside the three states, as each case returns.
    throw ::Core::Utils::ArgumentOutOfRangeError("timerState");
}

void GuestObj::SetMakeAnOrder(bool happy) {
    StopWalk();
    SetTrigger(happy ? "MakeAnOrder_Happy" : "MakeAnOrder");
}

// A look whose animator lacks the luggage trigger falls back to the ordering animation, and only
// there does the happy flag matter.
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
    // The enum's number itself goes to the animator: standing sends 0, sitting sends 1.
    // Renumbering GuestPose would therefore change the pose played.
    if (animator && animator->HasParameter("Pose")) animator->animator()->SetInteger("Pose", static_cast<int>(value));
}

void GuestObj::SetWaitInCapsule(bool value) {
    // For a guest that cannot use a capsule the call changes nothing, so the field keeps its
    // former value.
    if (!canUseSleepCapsule) return;
    waitInCapsule = value;
    SetAnimatorBool("WaitInCapsule", value);
}

// The walk stops for any guest, even one that cannot use a capsule; the rest is skipped for those.
// The bool is set before the trigger, so the animator already has it when the trigger arrives.
void GuestObj::SetSleepInCapsule(bool value, bool fireTrigger) {
    StopWalk();
    if (!canUseSleepCapsule) return;
    sleepInCapsule = value;
    SetAnimatorBool("SleepInCapsule", value);
    if (!fireTrigger) return;
    // Set on the animator itself, not as the pending trigger.
    if (animator && animator->HasParameter("SleepInCapsuleTrigger")) animator->animator()->SetTrigger("SleepInCapsuleTrigger");
    // Recorded by hand because SetTrigger, which normally does this, was bypassed.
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

// Only the picture of the bag goes: hasLuggage stays set, so luggageItem() still names the bag and
// ResetState brings it back.
void GuestObj::PlayDropLuggage() {
    StopWalk();
    SetTrigger("DropLuggage");
    if (luggageObject) luggageObject->SetActive(false);
}

// The copy has to receive the item's pictures before Show selects among them. Until InitGame has
// bound a level no copy is made, and the holder's own sprite serves instead.
void GuestObj::ShowHandItem(std::optional<Model::Director::ItemId> item) {
    handItem = item;
    // Only few guests take anything, and few things: their copy of the hotel's pictures
    // waits until one does and holds only what it took.
    Platform::Transform* holder = handItemSprite ? &handItemSprite->transform() : handContainer.Get();
    if (item && holder && game && game->hotel)
        handItemSprites = HandItemSprites::CopyWithItem(*holder, game->hotel.Get(), handItemSprites, *item);
    HandItemSprites::Show(handItemSprites.Get(), handItemSprite.Get(), game.Get(), item);
    // This switch is what hides the hand: for no item, Show leaves the last picture as it was.
    if (handContainer) handContainer->gameObject().SetActive(item.has_value());
}

// Counts down frame by frame, and paused frames take nothing off. With 1.3 seconds and frames of
// 0.5 the rest goes 0.8, 0.3, -0.2 and the wait ends after the third unpaused frame. Zero or less
// returns without waiting for a frame.
Platform::Task<void> GuestObj::WaitUnpaused(float seconds) {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    float left = seconds;
    while (left > 0) {
        co_await Platform::NextFrame(token);
        if (!paused()) left -= Platform::Time::deltaTime();
    }
}

// The seconds matter only without a figure; with one, the length is decided by the animation's own
// end signal.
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

// An ordinary function, not a coroutine: the walk stops and the trigger is set during the call
// itself, and just the wait for the end is left to the returned task. PlayWaitGrey and
// PlayLeavePlace work the same way.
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

// Made on first use and kept, so bubbles, speech clouds and the tap target share one anchor. A
// point set by the template is never replaced.
Platform::Transform& GuestObj::OrderPoint() {
    if (!orderPoint) orderPoint = &ChildAt(transform(), "OrderPoint", defaultOrderPoint);
    return *orderPoint;
}

Platform::Transform& GuestObj::ColdTimerContainer() {
    if (!coldTimerContainer) coldTimerContainer = &ChildAt(transform(), "ColdTimerContainer", defaultColdTimerPoint);
    return *coldTimerContainer;
}

void GuestObj::InitGame(Model::Game::Game& level, Model::Game::Guest::GuestCtl& guestCtl) {
    game = &level;
    if (!clickableOrder) {
        Platform::Transform& box = ChildAt(OrderPoint(), "ClickableOrder", {0, 0, 0});
        auto* collider = box.gameObject().AddComponent<Platform::BoxCollider2D>();
        collider->offset = zidudiBubbleCentre;
        collider->size = zidudiBubbleSize;
        clickableOrder = box.gameObject().AddComponent<World::Hotel::ClickableObj>();
    }
    // The handler holds the guest's controller rather than this view, and the event carries it on
    // to the listeners.
    Platform::Ref<Model::Game::Guest::GuestCtl> guest(guestCtl);
    level.AddHandler(*clickableOrder, [guest] {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::GuestOrderClickedEvent>::Fire(
            Model::GameEvents::Events::GuestOrderClickedEvent(guest));
    });
    // A bubble may already exist when the level is bound, so the new target is matched to it:
    // shown for an active bubble, hidden for an inactive one or none.
    ShowClickableOrder(zidudiOrder && zidudiOrder->active);
}

bool GuestObj::hasZevOrder() const { return bool(zevOrder); }

bool GuestObj::hasZidudiOrder() const { return bool(zidudiOrder); }

bool GuestObj::clickableOrderShown() const {
    return clickableOrder && clickableOrder->gameObject().activeSelf();
}

void GuestObj::ShowClickableOrder(bool value) {
    if (clickableOrder) clickableOrder->gameObject().SetActive(value);
}

// Needs the level from InitGame. Any former bubble is cleared first, so the guest refers to one
// Zev bubble at a time.
void GuestObj::CreateZevOrder(const Model::Director::GuestTimer& timer, Model::Director::ItemId itemId) {
    ClearZevOrder();
    // This local path names a template and hides the member path, which is the walk.
    const char* path = orderDir == World::Core::Direction2D::right ? GuestZevOrder::rightTemplate
                                                                  : GuestZevOrder::leftTemplate;
    GuestZevOrder& bubble = World::Hotel::SceneTemplates::Create<GuestZevOrder>(path, &OrderPoint());
    bubble.Init(*game, timer, itemId);
    bubble.AppearAnim();
    zevOrder = &bubble;
}

void GuestObj::ResetZevTimer(const Model::Director::GuestTimer& timer) {
    if (!zevOrder) {
        log->warn("zevOrder is null in ResetZevTimer");
        return;
    }
    zevOrder->ResetTimer(timer);
}

void GuestObj::MaybeSetZevOrderItemId(Model::Director::ItemId itemId) {
    if (zevOrder) zevOrder->SetItemId(itemId);
}

// The reference is dropped at once while the bubble sees to its own hiding and removal, so
// hasZevOrder() is false right away and a new bubble can be made immediately.
void GuestObj::ClearZevOrder() {
    if (zevOrder) zevOrder->HideAndDestroyAnim();
    zevOrder.Reset();
}

// Clearing the former bubble also hides the tap target, and the last step shows it again if the
// new bubble is active. An inactive bubble can't be tapped until ActivateZidudiOrder.
void GuestObj::CreateZidudiOrder(const Model::Director::GuestTimer& timer, ZidudiOrderIcon icon, bool showSmileIcon,
                                 bool active) {
    ClearZidudiOrder();
    // The icon is the hotel's own picture of the wished room kind or of the service.
    const std::string sprite = std::visit(
        [this](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // The branch is chosen at compile time for each alternative of the icon; the last one
            // serves the empty icon, asking the check-in provider without a room kind.
            if constexpr (std::is_same_v<T, Model::Director::Upgrades::UpgradeId>)
                return World::Core::CheckInSpriteProvider(value).GetSprite(*game);
            else if constexpr (std::is_same_v<T, Model::Director::QueueOrderType>)
                return World::Core::QueueOrderTypeSpriteProvider(value).GetSprite(*game);
            else
                return World::Core::CheckInSpriteProvider(std::nullopt).GetSprite(*game);
        },
        icon);
    auto& bubble = World::Hotel::SceneTemplates::Create<GuestZidudiOrder>(GuestZidudiOrder::templatePath, &OrderPoint());
    bubble.Init(*game, timer, sprite, showSmileIcon, active);
    bubble.AppearAnim();
    zidudiOrder = &bubble;
    ShowClickableOrder(active);
}

// Falls back to the order point without a bubble or when the bubble lacks this anchor. After
// ClearZevOrder the bubble's anchor is no longer reachable here, so code that needs it must ask
// before clearing. The other anchor getters follow the same pattern.
Platform::Transform& GuestObj::zevOrderLikePos() {
    return zevOrder && zevOrder->likePos ? *zevOrder->likePos : OrderPoint();
}

Platform::Transform& GuestObj::zevOrderCoinsPos() {
    return zevOrder && zevOrder->coinsPos ? *zevOrder->coinsPos : OrderPoint();
}

Platform::Transform& GuestObj::zidudiOrderLikePos() {
    return zidudiOrder && zidudiOrder->likePos ? *zidudiOrder->likePos : OrderPoint();
}

Platform::Transform& GuestObj::zidudiOrderSmilePos() {
    return zidudiOrder && zidudiOrder->smilePos ? *zidudiOrder->smilePos : OrderPoint();
}

Platform::Transform& GuestObj::zidudiOrderCoinsPos() {
    return zidudiOrder && zidudiOrder->coinsPos ? *zidudiOrder->coinsPos : OrderPoint();
}

Platform::Transform& GuestObj::zidudiOrderThankYouPos() {
    return zidudiOrder && zidudiOrder->thankYouPos ? *zidudiOrder->thankYouPos : OrderPoint();
}

void GuestObj::ActivateZidudiOrder() {
    if (!zidudiOrder) return;
    zidudiOrder->ActivateAnim();
    ShowClickableOrder(true);
}

void GuestObj::ResetZidudiTimer(const Model::Director::GuestTimer& timer) {
    if (!zidudiOrder) {
        log->warn("zidudiOrder is null in ResetZidudiTimer");
        return;
    }
    zidudiOrder->ResetTimer(timer);
}

// The tap target is hidden even when there was no bubble, which ResetState relies on for a fresh
// start.
void GuestObj::ClearZidudiOrder() {
    if (zidudiOrder) zidudiOrder->HideAndDestroyAnim();
    zidudiOrder.Reset();
    ShowClickableOrder(false);
}

// The cold timer and the capsule timer share one field and one anchor, so making either removes
// the other.
void GuestObj::CreatePausedColdTimer(float duration) {
    DestroySimpleTimerIfAny();
    simpleTimer = &SimpleTimer::CreateManualColdTimer(game.Get(), ColdTimerContainer(), duration);
}

void GuestObj::CreatePausedSleepCapsuleTimer(float duration) {
    DestroySimpleTimerIfAny();
    simpleTimer = &SimpleTimer::CreateManualSleepTimer(game.Get(), ColdTimerContainer(), duration);
    // The capsule lesson points at the sleeper's timer.
    View::Components::TutorialKit::HighlightElementId::Mark(simpleTimer->gameObject(),
                                                            View::Components::HighlightElemId::hotelCapsulesBubbleTimer);
}

// False means both "no timer" and "just finished", so a caller sees the end once as a change from
// true to false, and further calls stay false.
bool GuestObj::SimpleTimerIncreaseTime(float delta) {
    if (!simpleTimer) return false;
    if (simpleTimer->IncreaseTime(delta)) return true;
    // Only the reference is let go here, unlike in DestroySimpleTimerIfAny, which removes the
    // timer itself.
    simpleTimer.Reset();
    return false;
}

void GuestObj::SimpleTimerSetActive(bool active) {
    if (simpleTimer) simpleTimer->SetVisuallyActive(active);
}

void GuestObj::PlaySayCloudAnim(std::string msg, float time) {
    View::SceneUI::Clouds::SayCloud::Show(std::move(msg), OrderPoint(), time);
}

void GuestObj::DestroySimpleTimerIfAny() {
    if (simpleTimer) simpleTimer->DestroySelf();
    simpleTimer.Reset();
}

}  // namespace World::Hotel::Characters
