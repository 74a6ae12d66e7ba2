/*
 * Puts a notification inside a wrapper object and lets the wrapper's animator, if there is one,
 * play its appearance. InstantiateAndWire makes the pair and links both ways, then SetWrapper
 * gives the notification the wrapper's canvas group and animations. The end of an animation is
 * judged by a timer, not by the animator's state. Closing destroys both objects.
 */
#include "ui/framework/popups/NotificationWrapper.h"

#include <utility>

#include "foundation/engine/TweenKeeper.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/popups/WrapperSupport.h"

namespace Core::UI::Pref {

using Core::Utils::Engine::TweenKeeper;

WrappedNotification::WrappedNotification() {
    // SetUIOptions replaces the whole object, so a later call with other options must set
    // hideUIGroup itself.
    auto own = std::make_shared<UIOptions>();
    own->hideUIGroup = false;
    SetUIOptions(std::move(own));
}

void WrappedNotification::Register(Platform::ComponentRegistry& registry) {
    registry.AddAbstract<WrappedNotification>("WrappedNotification")
        .Extends<BasePopup>()
        .Field("animatorOpenTrigger", &WrappedNotification::animatorOpenTrigger)
        .Field("animatorCloseTrigger", &WrappedNotification::animatorCloseTrigger);
}

BasePopup::Anim WrappedNotification::MakeAnimatorTriggerShowAnim(Platform::Ref<Platform::Animator> animator,
                                                                 std::string triggerName, float animDuration) {
    return [animator, triggerName = std::move(triggerName), animDuration](BasePopup& popup, Done done) {
        popup.ShowRaw();
        // If the animator is gone only the trigger is skipped; the timer below still calls done,
        // so the show completes.
        if (Platform::Animator* a = animator.Get()) a->SetTrigger(triggerName);
        TweenKeeper::Sequence(popup.gameObject()).InsertCallback(animDuration, std::move(done));
    };
}

BasePopup::Anim WrappedNotification::MakeAnimatorTriggerHideAnim(Platform::Ref<Platform::Animator> animator,
                                                                 std::string triggerName, float animDuration) {
    return [animator, triggerName = std::move(triggerName), animDuration](BasePopup& popup, Done done) {
        if (Platform::Animator* a = animator.Get()) a->SetTrigger(triggerName);
        TweenKeeper::Sequence(popup.gameObject())
            .InsertCallback(animDuration, [object = Platform::Ref<Platform::GameObject>(&popup.gameObject()), done] {
                // Deactivated before done, since done may go on to finish and close the popup.
                if (Platform::GameObject* o = object.Get()) o->SetActive(false);
                done();
            });
    };
}

void WrappedNotification::SetWrapper(NotificationWrapper& w) {
    wrapper = &w;
    // Replaces the popup's own group, so interactability and hit testing now act on the wrapper's
    // group.
    canvasGroup = w.selfGroup;
    // Runs before the animations are built, so an override can still change the trigger names,
    // which are copied into them below. With an animator present, a showAnim, hideAnim or
    // initialState set by the override is replaced.
    CommonInitialState();
    if (w.animator) {
        initialState = [](BasePopup&) {};
        showAnim = MakeAnimatorTriggerShowAnim(w.animator, animatorOpenTrigger, showDuration);
        hideAnim = MakeAnimatorTriggerHideAnim(w.animator, animatorCloseTrigger, hideDuration);
    }
}

void WrappedNotification::CloseRaw() {
    // Copied first, so that the wrapper can be reached without touching this object after its
    // destruction has been requested.
    Platform::Ref<NotificationWrapper> w = wrapper;
    BasePopup::CloseRaw();
    if (NotificationWrapper* held = w.Get()) Platform::GameObject::Destroy(&held->gameObject());
}

WrappedNotification& NotificationWrapper::InstantiateAndWire(const Platform::SceneFile& notificationTemplate) {
    auto [wrapper, child] = Wrap<NotificationWrapper, WrappedNotification>(notificationTemplate);
    // Linked before SetWrapper, so a CommonInitialState override can already go from the wrapper
    // to its child.
    wrapper->child = child;
    child->SetWrapper(*wrapper);
    return *child;
}

void NotificationWrapper::Register(Platform::ComponentRegistry& registry) {
    // The child is left out of the fields because InstantiateAndWire sets it for each new pair.
    registry.Add<NotificationWrapper>("NotificationWrapper")
        .Field("popupContainer", &NotificationWrapper::popupContainer)
        .Field("selfGroup", &NotificationWrapper::selfGroup)
        .Field("animator", &NotificationWrapper::animator);
}

}  // namespace Core::UI::Pref
