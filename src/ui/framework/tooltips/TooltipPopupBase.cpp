/*
 * Drives a tooltip through its states and raises the signals that go with each change. Init ends
 * in Initialized, StartTask shows the tooltip, and HideAndClose hides it and passes through Finish
 * to CloseRaw, which destroys the object. Calls out of order throw, except a repeated close
 * without a callback. Animations may complete later or at once, so their callbacks reach the
 * tooltip through a Ref.
 */
#include "ui/framework/tooltips/TooltipPopupBase.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/TypeName.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Core::UI::Pref {
namespace {

std::string ShortNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the deleter is std::free. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return Core::Utils::Detail::ShortTypeName(status == 0 && name ? name.get() : type.name());
}

}  // namespace

std::string TooltipPopupBase::StateName(State state) {
    switch (state) {
        case State::created: return "created";
        case State::initialized: return "initialized";
        case State::running: return "running";
        case State::shaded: return "shaded";
        case State::inactive: return "inactive";
        case State::finishing: return "finishing";
        case State::finished: return "finished";
    }
    return std::to_string(int(state));
}

std::string TooltipPopupBase::FormatMessage(const std::string& text) const {
    // typeid on the dereferenced this yields the concrete tooltip class, since the class is
    // polymorphic.
    return text + " in " + ShortNameOf(typeid(*this)) + " (" + gameObject().name() + ")";
}

void TooltipPopupBase::Initialized() {
    if (current != State::created)
        throw Core::Utils::InvalidOperationError(FormatMessage("Invalid state to initialize: " + StateName(current)));
    current = State::initialized;
}

void TooltipPopupBase::StartTask() {
    if (current != State::initialized)
        throw Core::Utils::InvalidOperationError(FormatMessage("Not initialized to start: " + StateName(current)));
    onStartShowing.Invoke();
    // Set before Show, because without an animation Show completes inside the call and its
    // listeners should already see running.
    current = State::running;
    Breadcrumb(ShowLogCategory());
    Show(nullptr);
}

void TooltipPopupBase::Show(Callback onComplete) {
    SetInteractable(showInteractable);
    // onComplete may destroy the tooltip; onShown is then skipped.
    Platform::Ref<TooltipPopupBase> self(this);
    auto done = [self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (auto* popup = self.Get()) popup->onShown.Invoke();
    };
    if (showAnim) showAnim(*this, std::move(done));
    else {
        gameObject().SetActive(true);
        done();
    }
}

void TooltipPopupBase::Hide(Callback onComplete) {
    // Switched off before the animation starts, so the group takes no input while it is
    // disappearing.
    SetInteractable(false);
    if (hideAnim) hideAnim(*this, std::move(onComplete));
    else {
        gameObject().SetActive(false);
        if (onComplete) onComplete();
    }
}

void TooltipPopupBase::HideAndClose() {
    // This overload also accepts a finished tooltip, for which the one with a callback throws. A
    // tooltip still in created throws in both.
    if (IsFinishingOrFinished()) return;
    HideAndClose(nullptr);
}

void TooltipPopupBase::HideAndClose(Callback onComplete) {
    switch (current) {
        case State::initialized:
        case State::running:
        case State::inactive:
        case State::shaded: break;
        case State::finishing:
            // The hide already under way has its own completion callback, so a second one could
            // not be honoured and is refused aloud instead of being lost.
            if (onComplete)
                throw Core::Utils::InvalidOperationError(
                    FormatMessage("Unable to call onComplete in HideToFinish while in finishing state"));
            return;
        case State::created:
        case State::finished:
            throw Core::Utils::InvalidOperationError(FormatMessage("Invalid state to HideAndClose: " + StateName(current)));
    }
    // The state changes before the signal and the hide, so a listener that calls HideAndClose()
    // again returns early instead of starting a second hide.
    current = State::finishing;
    onStartFinishing.Invoke();
    Platform::Ref<TooltipPopupBase> self(this);
    Hide([self, onComplete = std::move(onComplete)] {
        // Finish comes before the caller's callback, which therefore sees the tooltip finished;
        // the callback runs even if the tooltip vanished during the animation.
        if (auto* popup = self.Get()) popup->Finish();
        if (onComplete) onComplete();
    });
}

void TooltipPopupBase::Finish() {
    if (current == State::created || current == State::finished)
        throw Core::Utils::InvalidOperationError(FormatMessage("Invalid state to finish: " + StateName(current)));
    // Listeners of the two signals below already see finished, and the object is destroyed only
    // after both have been raised.
    current = State::finished;
    onFinish.Invoke();
    onEndQueue.Invoke();
    CloseRaw();
}

// Called directly, it leaves the state as it is and raises no signals.
void TooltipPopupBase::CloseRaw() {
    Breadcrumb(CloseLogCategory());
    Platform::GameObject::Destroy(&gameObject());
}

void TooltipPopupBase::SetInteractable(bool interactable) {
    if (auto* group = canvasGroup.Get()) group->interactable = interactable;
}

void TooltipPopupBase::Breadcrumb(const char* category) const {
    Platform::LogWrite(Platform::LogLevel::info, category, gameObject().name(), &gameObject());
}

}  // namespace Core::UI::Pref
