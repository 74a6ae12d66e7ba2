#pragma once
// The one full-screen layer through which every lesson step talks to the player: the
// shade with its cut-outs, the avatar with its balloon, and the closing tap. It lives
// for the whole run above the screens and popups and is reused for every step.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Core::UI {
class UITask;
}
namespace Core::Utils {
class Log;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class RectTransform;
}  // namespace Platform

namespace View::Components::TutorialKit {

class HighlightsOverlay;
class MessageLayer;

class TutorialOverlay : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/Tutorial/TutorialOverlay"};
    static constexpr float fadeSeconds = 0.4f;
    static constexpr float balloonAt = 0.3f;
    static constexpr float balloonSeconds = 0.25f;

    enum class State : int32_t { closed = 0, opening = 1, opened = 2, closing = 3 };

    // Starts the show sequence; the task finishes when this overlay starts to hide
    // (the player's closing tap, Hide, or a later Show replacing it).
    static std::shared_ptr<Core::UI::UITask> Show(const TutorialOverlayOptions& options);
    static void Hide();
    // The overlay's object is active (from a show's start to the end of its fade-out).
    static bool IsVisible();
    static void Destroy();
    // True from an overlay's set-up until its fade-out ended; notifies on every set.
    static Platform::ReactiveProperty<bool>& IsShowing();

    // The single overlay, made from its template on first use and kept through scene loads.
    static TutorialOverlay& instance();
    static const Core::Utils::Log& log();

    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::GameObject> screenBlockerObj;
    Platform::Ref<HighlightsOverlay> highlights;
    Platform::Ref<Platform::RectTransform> stepSkins;
    Platform::Ref<MessageLayer> messageLayer;
    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Platform::RectTransform> selfRect;

    State state() const { return currentState; }
    // The options on show, or none.
    const std::shared_ptr<const TutorialOverlayOptions>& currentOptions() const { return shownOptions; }
    ExitRule exitRule() const { return shownExitRule; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    // Keeps the balloon off the highlighted elements as they move.
    void LateUpdate() override;

private:
    using PostAction = std::function<void()>;

    static Platform::Task<> ShowSequence(Platform::Ref<TutorialOverlay> self,
                                         std::shared_ptr<const TutorialOverlayOptions> options, PostAction post);
    static Platform::Task<> HideSequence(Platform::Ref<TutorialOverlay> self);
    void SetUp(const TutorialOverlayOptions& options);
    void OnScreenTap();
    void OnAreaTap(int index);
    // A tap's hide: once for each overlay shown, however often the player taps.
    void HideOnTap();
    Platform::Sequence ShowAnim(bool withBalloon);
    Platform::Sequence HideAnim();
    Platform::Sequence BalloonShow();
    Platform::Sequence BalloonHide();

    std::shared_ptr<const TutorialOverlayOptions> shownOptions;
    ExitRule shownExitRule = ExitRule::tapOnScreen;
    PostAction currentPostAction;
    State currentState = State::closed;
    bool hideOnTapAsked = false;
    Platform::SubscriptionBag taps;
};

}  // namespace View::Components::TutorialKit
