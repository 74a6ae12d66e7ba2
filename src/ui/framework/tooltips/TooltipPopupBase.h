#pragma once
// The life of a tooltip as a task of the interface: created, initialised by its Init,
// running once shown, finishing while its hide animation plays, finished when it is
// destroyed. Tooltips start themselves and never wait in the interface's task queue,
// so they have no next task and no nested tasks. The show and hide animations are
// pluggable; the defaults switch the object on and off.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
}

namespace Core::UI::Pref {

class TooltipPopupBase : public Platform::Component {
public:
    enum class State : int32_t { created, initialized, running, shaded, inactive, finishing, finished };
    using Callback = std::function<void()>;
    using Animation = std::function<void(TooltipPopupBase&, Callback onComplete)>;

    Platform::Signal<> onShown, onStartShowing, onFinish, onStartFinishing, onEndQueue;
    Animation showAnim, hideAnim;
    // The group that makes it interactable and hit-testable, or none.
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    bool showInteractable = true;

    State state() const { return current; }
    bool IsFinishingOrFinished() const { return current == State::finishing || current == State::finished; }

    // Raises onStartShowing, sets running and shows; requires initialized.
    virtual void StartTask();
    virtual void Show(Callback onComplete);
    virtual void Hide(Callback onComplete);
    // Hides, finishes and destroys; ignored while it is closing already.
    void HideAndClose();
    virtual void HideAndClose(Callback onComplete);
    // Destroys the object (after a breadcrumb with the close category).
    virtual void CloseRaw();

    virtual const char* ShowLogCategory() const { return "ui.popupShow"; }
    virtual const char* CloseLogCategory() const { return "ui.popupClose"; }

    static std::string StateName(State state);

protected:
    // Every concrete Init ends with it; requires created.
    void Initialized();
    void SetInteractable(bool interactable);
    // "TEXT in TYPE (OBJECT NAME)", the form of every error of the life cycle.
    std::string FormatMessage(const std::string& text) const;

private:
    void Finish();
    void Breadcrumb(const char* category) const;

    State current = State::created;
};

}  // namespace Core::UI::Pref
