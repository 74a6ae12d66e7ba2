/*
 * Builds the tweens that open and close a popup: small helpers animate a group's alpha, an image's
 * colour and a group's scale, and the show and hide functions place them on one sequence. ShowAnim
 * and HideAnim start nothing themselves; each returns a function that builds its sequence when
 * called with a popup and a completion callback. The elements are held through Ref and looked up
 * again at each read or write, so a tween whose target has gone changes nothing.
 */
#include "ui/popups/seasonpass/screen/SeasonPassScreenAnimation.h"

#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"

namespace View::Popups::SeasonPass {
namespace {

using Platform::Ref;

Platform::Tween FadeGroup(Ref<Platform::CanvasGroup> group, float to, float seconds) {
    // The getter and setter run after this function has returned, so they capture the Ref by
    // value; capturing the parameter by reference would dangle.
    return Platform::TweenManager::Main().To<float>(
        [group] { return group.Get() ? group.Get()->alpha : 0.0f; },
        [group](float value) {
            if (auto* g = group.Get()) g->alpha = value;
        },
        to, seconds);
}

Platform::Tween ColorOf(Ref<Platform::Image> image, Platform::Color to, float seconds) {
    return Platform::TweenManager::Main().To<Platform::Color>(
        [image] { return image.Get() ? image.Get()->color : Platform::Color{}; },
        [image](Platform::Color value) {
            if (auto* i = image.Get()) i->color = value;
        },
        to, seconds);
}

// Scales the transform that the group sits on, so everything beneath it scales too.
Platform::Tween ScaleOf(Ref<Platform::CanvasGroup> group, Platform::Vector3 to, float seconds) {
    return Platform::TweenManager::Main().To<Platform::Vector3>(
        [group] { return group.Get() ? group.Get()->transform().localScale() : Platform::Vector3{}; },
        [group](Platform::Vector3 value) {
            if (auto* g = group.Get()) g->transform().SetLocalScale(value);
        },
        to, seconds);
}

// All four channels are zero, so a tween from or to this value shifts the image's colour along
// with its opacity.
constexpr Platform::Color clearBlack{0, 0, 0, 0};

}  // namespace

Platform::Tween SeasonPassScreenAnimation::ShowContentAnimated(Ref<Platform::CanvasGroup> contentSelfGroup,
                                                               Ref<Platform::RectTransform> content) {
    // Runs as soon as the tween is built, not when it starts: inside ShowAnim the content is
    // already at zero scale while its alpha fades in, and stays so until the pop.
    if (auto* group = contentSelfGroup.Get()) group->transform().SetLocalScale({0, 0, 0});
    Platform::Tween pop = ScaleOf(contentSelfGroup, {1, 1, 1}, popSeconds);
    // outBack overshoots full scale before settling on it. The layout is rebuilt only once the
    // scale has reached its final value.
    pop.SetEase(Platform::Ease::outBack).SetDelay(popDelay).OnComplete([content] {
        if (auto* rect = content.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    });
    return pop;
}

Platform::Sequence SeasonPassScreenAnimation::HideContentAnimated(Core::UI::Pref::BasePopup& popup,
                                                                  Ref<Platform::CanvasGroup> contentSelfGroup) {
    Platform::Sequence shrink = Core::Utils::Engine::TweenKeeper::Sequence(popup.gameObject());
    // Both tweens are inserted at 0, so the content shrinks and fades together and the sequence
    // lasts shrinkSeconds.
    shrink.Insert(0, ScaleOf(contentSelfGroup, {shrinkScale, shrinkScale, shrinkScale}, shrinkSeconds));
    shrink.Insert(0, FadeGroup(contentSelfGroup, 0, shrinkSeconds));
    return shrink;
}

SeasonPassScreenAnimation::Anim SeasonPassScreenAnimation::ShowAnim(Ref<Platform::CanvasGroup> selfGroup,
                                                                    Ref<Platform::CanvasGroup> contentSelfGroup,
                                                                    Ref<Platform::RectTransform> content,
                                                                    Ref<Platform::Image> bg, Platform::Color bgTargetColor,
                                                                    float fadeDuration) {
    return [=](Core::UI::Pref::BasePopup& popup, Core::UI::Pref::BasePopup::Done onComplete) {
        popup.gameObject().SetActive(true);
        // The starting values are set before the tweens are built, so the popup doesn't show its
        // old look once activated. selfGroup is not reset: it fades from whatever alpha it holds.
        if (auto* group = contentSelfGroup.Get()) group->alpha = 0;
        if (auto* image = bg.Get()) image->color = clearBlack;
        Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(popup.gameObject());
        sequence.Insert(0, FadeGroup(contentSelfGroup, 1, fadeDuration));
        sequence.Insert(0, FadeGroup(selfGroup, 1, fadeDuration));
        sequence.Insert(0, ColorOf(bg, bgTargetColor, fadeDuration));
        // The pop overlaps the end of the fade: with a fadeDuration of 0.5 it is inserted at 0.375
        // s, and popDelay comes on top of that.
        sequence.Insert(0.75f * fadeDuration, ShowContentAnimated(contentSelfGroup, content));
        sequence.OnComplete(std::move(onComplete));
    };
}

SeasonPassScreenAnimation::Anim SeasonPassScreenAnimation::HideAnim(Ref<Platform::CanvasGroup> selfGroup,
                                                                    Ref<Platform::CanvasGroup> contentSelfGroup,
                                                                    Ref<Platform::Image> bg, float fadeDuration) {
    return [=](Core::UI::Pref::BasePopup& popup, Core::UI::Pref::BasePopup::Done onComplete) {
        Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(popup.gameObject());
        sequence.Append(HideContentAnimated(popup, contentSelfGroup));
        // These fades start where the shrink ends and take half of fadeDuration: with 0.5, the
        // hide lasts shrinkSeconds plus 0.25 s.
        sequence.Insert(shrinkSeconds, FadeGroup(contentSelfGroup, 0, 0.5f * fadeDuration));
        sequence.Insert(shrinkSeconds, FadeGroup(selfGroup, 0, 0.5f * fadeDuration));
        sequence.Insert(shrinkSeconds, ColorOf(bg, clearBlack, 0.5f * fadeDuration));
        // The popup is held by Ref because it may be gone by the time the sequence ends; the
        // callback still runs then. Deactivation comes first, so the callback finds the popup
        // already inactive.
        sequence.OnComplete([self = Ref<Core::UI::Pref::BasePopup>(&popup), onComplete] {
            if (auto* p = self.Get()) p->gameObject().SetActive(false);
            if (onComplete) onComplete();
        });
    };
}

}  // namespace View::Popups::SeasonPass
