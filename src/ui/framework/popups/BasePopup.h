#pragma once
// The base of every UI task that is a live interface object: popups, screens,
// notifications, tooltips. Made from its template in `created`; its Init fills it and
// ends with Initialized(); then it is enqueued, started, or handed to another popup's
// GoIn. HideAndClose finishes it: its next task starts (or its chain ends), then its
// object is destroyed.
//
// While it runs it may open nested tasks: GoIn hides it until the nested chain ends,
// GoInAndClose closes it then, GoInSubtask keeps it shown but waiting. Misuse of the
// life cycle throws InvalidOperationError "MESSAGE in CLASS (OBJECT)" and changes
// nothing. An error inside its work (BeforeFirstShow, the show and hide animations'
// ends) ends the task and closes the popup; UITaskErrors hears it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/tasks/UITask.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
}  // namespace Platform

namespace Core::UI::Pref {

class BasePopup : public Platform::Component {
public:
    using Done = std::function<void()>;
    using Anim = std::function<void(BasePopup&, Done)>;

    BasePopup();
    ~BasePopup() override;

    Platform::Signal<> onShown, onStartShowing, onStartFinishing;
    Platform::Signal<>& onFinish() { return taskHandle->onFinish(); }
    Platform::Signal<>& onEndQueue() { return taskHandle->onEndQueue(); }

    std::function<void(BasePopup&)> initialState = [](BasePopup&) {};
    Anim showAnim = DefaultShowAnim;
    Anim hideAnim = DefaultHideAnim;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    bool showInteractable = true;

    // The popup as a task of the queue; it outlives the popup's object.
    UITaskPtr task() const { return taskHandle; }
    UITaskState state() const { return taskHandle->state(); }
    const UITaskPtr& next() const { return taskHandle->next(); }
    void SetNext(UITaskPtr task) { taskHandle->SetNext(std::move(task)); }
    virtual std::shared_ptr<UIOptions> uiOptions() const { return options; }
    virtual void SetUIOptions(std::shared_ptr<UIOptions> value) { options = std::move(value); }

    virtual void StartTask();
    // StartTask, then the end of the popup (its onFinish).
    Platform::Task<void> StartTaskAsync();
    virtual void Show(Done onComplete);
    virtual void Hide(Done onComplete);
    void ShowRaw();
    void HideRaw();
    virtual void HideAndClose(Done onComplete);
    // Nothing while closing or closed.
    void HideAndClose();
    virtual void CloseRaw();

    void Shade();
    void UnShade();
    void CloseShaded();
    void GoIn(const UITaskPtr& task);
    void GoInAndClose(const UITaskPtr& task);
    void GoInSubtask(const UITaskPtr& task);

    bool IsFinishingOrFinished() const;
    bool CanFinish() const;
    std::string FormatMessage(std::string_view text) const;
    // The class name, for messages.
    std::string Describe() const;

    virtual std::string_view ShowLogCategory() const { return "ui.popupShow"; }
    virtual std::string_view CloseLogCategory() const { return "ui.popupClose"; }

    // Counts the shows and hides begun; an animation that ends after a newer one began
    // leaves the object as the newer one wants it.
    int animGeneration() const { return animCount; }
    // Its show animation is under way.
    bool isShowing() const { return showing; }

    static void DefaultShowAnim(BasePopup& popup, Done done);
    static void DefaultHideAnim(BasePopup& popup, Done done);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    // The creation hook: InitBindings, SetInitialState, SetCanvasGroup.
    void Awake() override;
    virtual void InitBindings() {}
    virtual void BeforeFirstShow() {}
    virtual void SetInitialState();
    virtual void SetCanvasGroup();
    virtual void SetInteractable(bool interactable);

    void Initialized();
    void SetShowInteractable(bool interactable);
    // Runs the popup's own work; an error in it ends the task and closes the popup.
    void RunGuarded(const std::function<void()>& work);
    // A completion callback that runs guarded, and not at all once the object is gone.
    Done Guarded(Done work);

private:
    class Handle;
    friend class Handle;

    [[noreturn]] void Fail(std::string_view text) const;
    void SetHitTesting(bool blocks);
    void FinishAndClose();
    void FailAndClose(std::exception_ptr error);

    Handle* handle;  // owned by taskHandle
    int animCount = 0;
    bool showing = false;
    UITaskPtr taskHandle;
    std::shared_ptr<UIOptions> options = std::make_shared<UIOptions>();
};

}  // namespace Core::UI::Pref
