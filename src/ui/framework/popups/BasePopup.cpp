/*
 * Moves a popup through the states of a queued task and runs its show and hide animations on the
 * way. State, next task and end events sit in a Handle shared with the queue, while the popup's
 * methods test the state, change it and then act. The ends of animations and nested tasks come
 * back through Guarded, which drops them once the object is gone and turns an error into a failed
 * task. Initialized must precede StartTask, and closing hands on to the next task before
 * destroying the object.
 */
#include "ui/framework/popups/BasePopup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <utility>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/TypeName.h"
#include "platform/async/CompletionSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "services/crash/Breadcrumbs.h"
#include "ui/framework/tasks/UITaskErrors.h"

namespace Core::UI::Pref {

// The popup's side of the queue: its state and events live here, so that the chain
// and the queue may hold it after the popup's object is gone.
class BasePopup::Handle final : public UITask {
public:
    explicit Handle(BasePopup* popup) : popup(popup) {}

    std::shared_ptr<UIOptions> uiOptions() const override { return popup ? popup->uiOptions() : lastOptions; }
    void StartTask() override {
        if (popup) return popup->StartTask();
        throw Core::Utils::InvalidOperationError(std::string("Not initialized to start: ") +
                                                 UITaskStateName(state()) + " in " + lastName);
    }
    std::string Describe() const override { return popup ? popup->Describe() : lastName; }
    Platform::Component* component() const override { return popup; }

    using UITask::FinishAndHandOn;
    using UITask::FinishFailed;
    using UITask::SetState;

    // Null once the popup is destroyed; the methods above then fall back on lastName and
    // lastOptions, and component() returns null.
    BasePopup* popup;
    // Filled in Awake, while the derived object is whole: inside ~BasePopup, typeid would already
    // report BasePopup.
    std::string lastName = "BasePopup";
    std::shared_ptr<UIOptions> lastOptions;
};

BasePopup::BasePopup() {
    auto made = std::make_shared<Handle>(this);
    // A typed pointer to the object that taskHandle owns, so it must not be deleted or kept beyond
    // taskHandle.
    handle = made.get();
    taskHandle = std::move(made);
}

// Others may still hold the handle, so it gets the options and loses its back pointer here. The
// handle is valid in this body because taskHandle, a member, is released only afterwards.
BasePopup::~BasePopup() {
    handle->lastOptions = options;
    handle->popup = nullptr;
}

void BasePopup::Register(Platform::ComponentRegistry& registry) {
    registry.AddAbstract<BasePopup>("BasePopup").Field("showInteractable", &BasePopup::showInteractable);
}

std::string BasePopup::Describe() const {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    // typeid of *this gives the most derived class, and status 0 means the name was demangled;
    // otherwise the raw name is used. The demangled buffer comes from malloc, hence the free,
    // which accepts null.
    std::string name = status == 0 && demangled ? Core::Utils::Detail::ShortTypeName(demangled) : typeid(*this).name();
    std::free(demangled);
    return name;
}

std::string BasePopup::FormatMessage(std::string_view text) const {
    return std::string(text) + " in " + Describe() + " (" + gameObject().name() + ")";
}

void BasePopup::Fail(std::string_view text) const { throw Core::Utils::InvalidOperationError(FormatMessage(text)); }

void BasePopup::Awake() {
    handle->lastName = Describe();
    InitBindings();
    SetInitialState();
    // The base version overwrites canvasGroup with the group on this object, so a wrapper's group
    // lasts only if it is assigned after Awake.
    SetCanvasGroup();
}

void BasePopup::SetInitialState() {
    if (initialState) initialState(*this);
}

void BasePopup::SetCanvasGroup() { canvasGroup = GetComponent<Platform::CanvasGroup>(); }

void BasePopup::SetInteractable(bool interactable) {
    if (Platform::CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(interactable);
}

void BasePopup::SetHitTesting(bool blocks) {
    if (Platform::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = blocks;
}

void BasePopup::SetShowInteractable(bool interactable) {
    showInteractable = interactable;
    SetInteractable(interactable);
}

void BasePopup::Initialized() {
    if (state() != UITaskState::created)
        Fail(std::string("Invalid state to initialize: ") + UITaskStateName(state()));
    handle->SetState(UITaskState::initialized);
}

void BasePopup::StartTask() {
    if (state() != UITaskState::initialized)
        Fail(std::string("Not initialized to start: ") + UITaskStateName(state()));
    // Raised before the state changes, so listeners still see initialized.
    onStartShowing.Invoke();
    handle->SetState(UITaskState::running);
    Core::Managers::Crash::Breadcrumbs::Add(gameObject().name(), Core::Managers::Crash::BreadcrumbLevel::info,
                                            ShowLogCategory());
    RunGuarded([this] {
        BeforeFirstShow();
        Show(nullptr);
    });
}

Platform::Task<void> BasePopup::StartTaskAsync() {
    Platform::CompletionSource<> finished;
    // Subscribed before the start, because an error in BeforeFirstShow can finish the popup inside
    // StartTask, and a later subscription would miss it.
    SubscribeOnce(onFinish(), [finished]() mutable { finished.TrySetResult(); });
    StartTask();
    return finished.task();
}

void BasePopup::Show(Done onComplete) {
    SetInteractable(showInteractable);
    // Counted before the animation starts, so the animation can note its own number: a first show
    // reads 1, and finds 2 at its end if a hide began meanwhile.
    ++animCount;
    // Must be set before showAnim: DefaultShowAnim calls done at once, and setting it afterwards
    // would leave it true for good.
    showing = true;
    showAnim(*this, Guarded([this, onComplete = std::move(onComplete)] {
        showing = false;
        if (onComplete) onComplete();
        onShown.Invoke();
    }));
}

void BasePopup::Hide(Done onComplete) {
    SetInteractable(false);
    ++animCount;
    // A null callback is replaced by an empty one, since calling an empty std::function throws and
    // RunGuarded would take that for a failure of the popup.
    hideAnim(*this, Guarded(onComplete ? std::move(onComplete) : Done([] {})));
}

void BasePopup::ShowRaw() { gameObject().SetActive(true); }
void BasePopup::HideRaw() { gameObject().SetActive(false); }

void BasePopup::DefaultShowAnim(BasePopup& popup, Done done) {
    popup.ShowRaw();
    done();
}

void BasePopup::DefaultHideAnim(BasePopup& popup, Done done) {
    popup.HideRaw();
    done();
}

void BasePopup::HideAndClose(Done onComplete) {
    switch (state()) {
        case UITaskState::shaded:
            // Already hidden by Shade, so it finishes without a second hide animation.
            CloseShaded();
            if (onComplete) onComplete();
            return;
        case UITaskState::initialized:
        case UITaskState::running:
        case UITaskState::inactive: break;
        case UITaskState::finishing:
            if (onComplete) Fail("Unable to call onComplete in HideToFinish while in finishing state");
            return;
        case UITaskState::created:
        case UITaskState::finished: Fail(std::string("Invalid state to HideAndClose: ") + UITaskStateName(state()));
    }
    // Set before the animation begins, so that a repeated call while it plays lands in the
    // finishing case instead of starting another hide.
    handle->SetState(UITaskState::finishing);
    onStartFinishing.Invoke();
    Hide([this, onComplete = std::move(onComplete)] {
        FinishAndClose();
        if (onComplete) onComplete();
    });
}

void BasePopup::HideAndClose() {
    // With no callback to honour, a finished popup is accepted here too, where the other overload
    // throws; a popup still in created throws in both.
    if (IsFinishingOrFinished()) return;
    HideAndClose(nullptr);
}

void BasePopup::CloseRaw() {
    Core::Managers::Crash::Breadcrumbs::Add(gameObject().name(), Core::Managers::Crash::BreadcrumbLevel::info,
                                            CloseLogCategory());
    Platform::GameObject::Destroy(&gameObject());
}

void BasePopup::FinishAndClose() {
    // The range test relies on the order of UITaskState: created lies below it and finished above
    // it.
    if (state() < UITaskState::initialized || state() > UITaskState::finishing)
        Fail(std::string("Invalid state to finish: ") + UITaskStateName(state()));
    try {
        handle->FinishAndHandOn();
    } catch (...) {
        CloseRaw();  // whatever the next task did, this popup is done
        throw;
    }
    CloseRaw();
}

void BasePopup::FailAndClose(std::exception_ptr error) {
    handle->FinishFailed(std::move(error), [this] { CloseRaw(); });
}

// If BeforeFirstShow throws while the popup is running, for instance, the error goes to
// FailAndClose and not to the caller of StartTask.
void BasePopup::RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // Once finished, the error belongs to whatever ran after this popup.
        if (state() == UITaskState::finished) throw;
        FailAndClose(std::current_exception());
    }
}

BasePopup::Done BasePopup::Guarded(Done work) {
    // Work usually captures a bare this, so it runs only after the Ref has shown that the object
    // still exists.
    return [self = Platform::Ref<BasePopup>(this), work = std::move(work)] {
        if (BasePopup* popup = self.Get()) popup->RunGuarded(work);
    };
}

void BasePopup::Shade() {
    if (state() != UITaskState::running && state() != UITaskState::shaded)
        Fail(std::string("Task must be running or shaded to call Shade, but has state: ") + UITaskStateName(state()));
    if (state() == UITaskState::shaded) return;
    handle->SetState(UITaskState::shaded);
    Hide(nullptr);
    // HideRaw switches off only the popup's own object; in a wrapped popup the group is the
    // wrapper's, whose veil could otherwise still take taps.
    SetHitTesting(false);
}

void BasePopup::UnShade() {
    if (state() != UITaskState::shaded)
        Fail(std::string("Task must be shaded to call UnShade, but has state: ") + UITaskStateName(state()));
    handle->SetState(UITaskState::running);
    // Goes through Show, so onShown is raised again on each return, while onStartShowing belongs
    // to StartTask alone.
    Show(nullptr);
    SetHitTesting(true);
}

void BasePopup::CloseShaded() {
    if (state() != UITaskState::shaded)
        Fail(std::string("Task must be shaded to call CloseShaded, but has state: ") + UITaskStateName(state()));
    FinishAndClose();
}

void BasePopup::GoIn(const UITaskPtr& task) {
    Shade();
    // Shade comes first, so a wrong state throws before anything is subscribed. The subscription
    // precedes the start, because a task that ends at once would otherwise leave this popup
    // shaded.
    SubscribeOnce(task->onEndQueue(), Guarded([this] {
        if (state() == UITaskState::shaded) UnShade();  // closed meanwhile: nothing to show again
    }));
    task->StartTask();
}

void BasePopup::GoInAndClose(const UITaskPtr& task) {
    Shade();
    SubscribeOnce(task->onEndQueue(), Guarded([this] {
        // Skipped when the popup has left the shaded state, since CloseShaded would throw there.
        if (state() == UITaskState::shaded) CloseShaded();
    }));
    task->StartTask();
}

void BasePopup::GoInSubtask(const UITaskPtr& task) {
    if (state() != UITaskState::running)
        Fail(std::string("Task must be running to call GoInSubtask, but has state: ") + UITaskStateName(state()));
    // Only the state changes: no Hide or Show runs, so interactability and animGeneration stay as
    // they were. While inactive, Shade and therefore GoIn throw.
    handle->SetState(UITaskState::inactive);
    SubscribeOnce(task->onEndQueue(), Guarded([this] { handle->SetState(UITaskState::running); }));
    task->StartTask();
}

bool BasePopup::IsFinishingOrFinished() const {
    return state() == UITaskState::finishing || state() == UITaskState::finished;
}

bool BasePopup::CanFinish() const { return state() >= UITaskState::initialized && state() <= UITaskState::finishing; }

}  // namespace Core::UI::Pref
