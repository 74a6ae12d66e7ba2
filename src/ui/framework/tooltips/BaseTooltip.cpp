/*
 * Connects a tap on the tooltip's own object to OnClick and gives CommonTooltip its show and hide
 * animations. Awake hides the root by scaling it to zero, and the show animation sets full scale
 * and fades the canvas group in. Both animations pass their callback to FadeTo, which calls it
 * when the tween completes.
 */
#include "ui/framework/tooltips/BaseTooltip.h"

#include <utility>

#include "foundation/core/log/Errors.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/tooltips/TooltipBehaviour.h"

namespace Core::UI::Pref {
namespace {

// The root's canvas group, or the error that names what is missing.
Platform::CanvasGroup& GroupOf(const CommonTooltip& tooltip) {
    if (!tooltip.root) throw Core::Utils::NullReferenceError("No root defined");
    auto* group = tooltip.root->gameObject().GetComponent<Platform::CanvasGroup>();
    if (!group) throw Core::Utils::NullReferenceError("CanvasGroup is null");
    return *group;
}

void FadeTo(CommonTooltip& tooltip, Platform::CanvasGroup& group, float alpha, TooltipPopupBase::Callback done) {
    // The tween can outlive the canvas group, so its functions hold a checked reference: once the
    // group is gone, reading gives 0 and writing does nothing.
    Platform::Ref<Platform::CanvasGroup> ref(&group);
    auto tween = Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->alpha : 0.0f; },
        [ref](float value) {
            if (ref) ref->alpha = value;
        },
        alpha, CommonTooltip::tweenDuration);
    Core::Utils::Engine::TweenKeeper::Add(tooltip.gameObject(), tween);
    tween.OnComplete([done = std::move(done)] {
        // An empty callback is allowed, and calling it unchecked would throw.
        if (done) done();
    });
}

}  // namespace

void BaseTooltip::Awake() {
    // The behaviour must sit on this same object. The subscription is kept in a member because its
    // handler captures this.
    auto* behaviour = GetComponent<TooltipBehaviour>();
    if (!behaviour) throw Core::Utils::NullReferenceError(FormatMessage("The tooltip has no TooltipBehaviour"));
    clicks = behaviour->onClick.Subscribe([this] { OnClick(); });
}

void CommonTooltip::Awake() {
    // The base goes first, so a missing behaviour throws before the animations are set.
    BaseTooltip::Awake();
    showAnim = [](TooltipPopupBase& popup, Callback done) {
        auto& self = static_cast<CommonTooltip&>(popup);
        // Fetched before anything is changed, so a missing root or canvas group throws with the
        // tooltip still as it was.
        Platform::CanvasGroup& group = GroupOf(self);
        self.root->SetLocalScale({1, 1, 1});
        group.alpha = 0;
        FadeTo(self, group, 1, std::move(done));
        // Switched on last, when alpha is already 0, so the tooltip does not flash at full
        // strength before the fade.
        self.gameObject().SetActive(true);
    };
    hideAnim = [](TooltipPopupBase& popup, Callback done) {
        auto& self = static_cast<CommonTooltip&>(popup);
        // Only alpha changes here; the root keeps its full scale and the object stays active.
        FadeTo(self, GroupOf(self), 0, std::move(done));
    };
    SetInitialState();
}

void CommonTooltip::SetInitialState() {
    // A missing root is let pass here and in BaseInit; it is reported by GroupOf once an animation
    // runs.
    if (root) root->SetLocalScale({0, 0, 0});
}

void CommonTooltip::BaseInit(const Platform::Transform& anchor) {
    if (root) root->SetPosition(anchor.position());
}

}  // namespace Core::UI::Pref
