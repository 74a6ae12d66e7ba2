#pragma once
// The show and hide transitions of the season's full-screen popups: the background
// fades to its colour while the content fades in and pops to full size; on hiding the
// content shrinks and fades, then the whole screen fades out.

#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/framework/popups/BasePopup.h"

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Platform

namespace View::Popups::SeasonPass {

struct SeasonPassScreenAnimation {
    static constexpr float popSeconds = 0.25f;
    static constexpr float popDelay = 0.075f;
    static constexpr float shrinkSeconds = 0.3f;
    static constexpr float shrinkScale = 0.1f;

    using Anim = Core::UI::Pref::BasePopup::Anim;

    static Anim ShowAnim(Platform::Ref<Platform::CanvasGroup> selfGroup, Platform::Ref<Platform::CanvasGroup> contentSelfGroup,
                         Platform::Ref<Platform::RectTransform> content, Platform::Ref<Platform::Image> bg,
                         Platform::Color bgTargetColor, float fadeDuration);
    static Anim HideAnim(Platform::Ref<Platform::CanvasGroup> selfGroup, Platform::Ref<Platform::CanvasGroup> contentSelfGroup,
                         Platform::Ref<Platform::Image> bg, float fadeDuration);
    // Sets the content's scale to 0 at once; the tween scales it to 1 after a delay.
    static Platform::Tween ShowContentAnimated(Platform::Ref<Platform::CanvasGroup> contentSelfGroup,
                                               Platform::Ref<Platform::RectTransform> content);
    static Platform::Sequence HideContentAnimated(Core::UI::Pref::BasePopup& popup,
                                                  Platform::Ref<Platform::CanvasGroup> contentSelfGroup);
};

}  // namespace View::Popups::SeasonPass
