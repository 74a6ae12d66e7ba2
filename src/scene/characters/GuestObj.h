#pragma once
// The view of one guest: a cut-out figure whose animator the view drives (one pending
// trigger, the bools and the pose), its walking agent, the item in its hand, the bag
// of a luggage look, the order bubbles for Zev and Zidudi with the tap target of
// Zidudi's, the manual timer and the lose-reason highlight. It keeps what it shows
// (the triggers set, the pose, the item) for the level and its tests. Made from a
// look's template ("Characters/GuestAdventurer"); a bare view without a figure shows
// nothing and times the awaited animations itself.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "level/planning/model/guests/GuestTimer.h"
#include "common/ItemId.h"
#include "level/planning/model/guests/QueueOrderType.h"
#include "common/UpgradeId.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "scene/characters/GuestAnimTrigger.h"
#include "scene/characters/GuestPath.h"
#include "scene/characters/MoveAgent2D.h"

namespace View::Components {
class HotelItemSprites;
}

namespace Model::Game {
class Game;
namespace Guest {
class GuestCtl;
}
}  // namespace Model::Game

namespace View::SceneUI::Orders {
class GuestZevOrder;
class GuestZidudiOrder;
}  // namespace View::SceneUI::Orders

namespace View::SceneUI::Timers {
class SimpleTimer;
}

namespace World::Hotel {
class ClickableObj;
}

namespace Platform {
class SpriteRenderer;
}

namespace World::Hotel::Characters::GuestAnim {
class GuestAnimator;
}

namespace World::Hotel::Transport {
class CarWithDriverObj;
}

namespace World::Hotel::Characters {

// The icon of Zidudi's bubble: the wished room kind at check-in, the queue's kind
// otherwise, or none.
using ZidudiOrderIcon = std::variant<std::monostate, Model::Director::Upgrades::UpgradeId, Model::Director::QueueOrderType>;

class GuestObj : public Platform::Component {
public:
    // The item shows in the hand this long, in unpaused seconds.
    static constexpr float takeDuration = 1.3f;
    // How long the awaited animations of a view without a figure last.
    static constexpr float happyDuration = 1.0f;
    static constexpr float waitGreyDuration = 1.0f;
    static constexpr float leavePlaceDuration = 1.6f;

    // --- Set in the template
    Platform::Ref<World::Core::MoveAgent2D> agent;
    // The tap target of Zidudi's bubble, the anchor of the bubbles and of the speech
    // cloud, and the parent of the manual timer; made at InitGame when the template
    // has none.
    Platform::Ref<World::Hotel::ClickableObj> clickableOrder;
    Platform::Ref<Platform::Transform> orderPoint;
    Platform::Ref<Platform::Transform> coldTimerContainer;
    Platform::Ref<Platform::Transform> roomColorMatchedPoint;
    World::Core::Direction2D orderDir = World::Core::Direction2D::right;
    Platform::Ref<Platform::Transform> handContainer;
    Platform::Ref<Platform::SpriteRenderer> handItemSprite;
    // The guest's own copy of the hotel's item sprites, made the first time it takes an item.
    Platform::Ref<View::Components::HotelItemSprites> handItemSprites;
    Platform::Ref<GuestAnim::GuestAnimator> animator;
    Platform::Ref<Platform::GameObject> highlightElementId;
    bool hasHat = false;
    bool canUseSleepCapsule = false;
    bool hasLuggage = false;
    Model::Director::ItemId luggageItemId = Model::Director::ItemId::guestBagGeneric;
    // The bag a luggage look carries until it drops it.
    Platform::Ref<Platform::GameObject> luggageObject;
    std::string templatePath;

    // --- Shown now
    bool visible = true;
    std::string lastTrigger;             // the pending animation trigger
    std::vector<std::string> triggers;   // every trigger set, in order
    GuestPose pose = GuestPose::standing;
    bool frozen = false;
    bool waitInCapsule = false;
    bool sleepInCapsule = false;
    bool loseReasonHighlight = false;
    std::optional<Model::Director::ItemId> handItem;
    Platform::Ref<Model::Game::Game> game;
    Platform::Ref<View::SceneUI::Orders::GuestZevOrder> zevOrder;
    Platform::Ref<View::SceneUI::Orders::GuestZidudiOrder> zidudiOrder;
    Platform::Ref<View::SceneUI::Timers::SimpleTimer> simpleTimer;
    std::optional<GuestPath> path;  // the walk whose arrival actions are still due

    // Binds the pause and the walking speed; hides the hand and the highlight.
    void Init(std::function<bool()> isPaused, float speed);
    // Binds the running level: a tap on the Zidudi bubble's target fires
    // GuestOrderClickedEvent for the guest.
    void InitGame(Model::Game::Game& level, Model::Game::Guest::GuestCtl& guestCtl);
    // Loads the figure's skeleton data (shared by every copy of the template) and
    // builds its setup pose, also on a copy that has not woken.
    void Preload();
    void ResetState();
    // Shows or hides the guest's object; the animator then runs unless the level is paused.
    void Show(bool value);

    std::optional<Model::Director::ItemId> luggageItem() const {
        return hasLuggage ? std::optional(luggageItemId) : std::nullopt;
    }
    Platform::Vector3 position() const { return transform().position(); }
    Platform::Vector3 roomColorMatchedPos() const {
        return roomColorMatchedPoint ? roomColorMatchedPoint->position() : position();
    }
    bool paused() const { return isPaused && isPaused(); }

    // --- Walking
    void SetSpeed(float speed) { agent->SetSpeed(speed); }
    // Walk errors of the agent reach the caller.
    void SetPath(GuestPath value, bool playMoveAnim);
    void PlayMove(std::optional<GuestMoveMood> mood);
    void SetDir(World::Core::Direction2D dir) { agent->SetDir(dir); }
    // The car follows this guest's agent.
    void BindCar(World::Hotel::Transport::CarWithDriverObj& car);

    // --- Animations
    void SetWait(Model::Director::GuestTimerState timerState);
    void SetMakeAnOrder(bool happy);
    void SetWaitForLuggage(bool happy);
    void SetSpeaks();
    void SetDrive() { SetTrigger("Drive"); }
    void SetFrozen(bool value);
    void SetPose(GuestPose value);
    void SetWaitInCapsule(bool value);
    void SetSleepInCapsule(bool value, bool fireTrigger);
    void PlayEnterPlace();
    void PlayIdlePlace();
    void PlayDropLuggage();
    Platform::Task<void> PlayTake(Model::Director::ItemId itemId);
    Platform::Task<void> PlayHappy();
    Platform::Task<void> PlayWaitGrey();
    Platform::Task<void> PlayLeavePlace();

    // --- Order bubbles
    void CreateZevOrder(const Model::Director::GuestTimer& timer, Model::Director::ItemId itemId);
    void ResetZevTimer(const Model::Director::GuestTimer& timer);
    void MaybeSetZevOrderItemId(Model::Director::ItemId itemId);
    void ClearZevOrder();
    bool hasZevOrder() const;
    void CreateZidudiOrder(const Model::Director::GuestTimer& timer, ZidudiOrderIcon icon, bool showSmileIcon, bool active);
    void ActivateZidudiOrder();
    void ResetZidudiTimer(const Model::Director::GuestTimer& timer);
    void ClearZidudiOrder();
    bool hasZidudiOrder() const;
    // Where the rewards fly from: the anchors of the bubble shown, else the order point.
    Platform::Transform& zevOrderLikePos();
    Platform::Transform& zevOrderCoinsPos();
    Platform::Transform& zidudiOrderLikePos();
    Platform::Transform& zidudiOrderSmilePos();
    Platform::Transform& zidudiOrderCoinsPos();
    Platform::Transform& zidudiOrderThankYouPos();
    Platform::Transform& orderPointPos() { return OrderPoint(); }
    // The tap target shows only with an active Zidudi bubble.
    bool clickableOrderShown() const;

    // --- Manual timer
    void CreatePausedColdTimer(float duration);
    void CreatePausedSleepCapsuleTimer(float duration);
    // True while the timer is below its duration; at the end it goes with its
    // animation; false without one.
    bool SimpleTimerIncreaseTime(float delta);
    void SimpleTimerSetActive(bool active);
    // At once, without animation.
    void DestroySimpleTimerIfAny();

    void SetLoseReasonHighlightElementActive(bool active);
    // A speech cloud with the text for the seconds, at the order point.
    void PlaySayCloudAnim(std::string msg, float time);

protected:
    void Awake() override;

private:
    std::function<bool()> isPaused;
    Platform::Subscription agentStop;

    void SetTrigger(std::string name);
    void SetAnimatorBool(const char* name, bool value);
    Platform::Transform& OrderPoint();
    Platform::Transform& ColdTimerContainer();
    void ShowClickableOrder(bool value);
    void StopWalk() { agent->Stop(); }
    void OnAgentStop();
    void OnPause(bool pause);
    void ShowHandItem(std::optional<Model::Director::ItemId> item);
    // The next end of the animation, or the seconds of a view without a figure.
    Platform::Task<void> AnimationEnd(GuestAnim::GuestAnimTrigger trigger, float seconds);
    Platform::Task<void> WaitUnpaused(float seconds);
};

}  // namespace World::Hotel::Characters
