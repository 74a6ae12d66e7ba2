#pragma once
// Task<T>: the result of a coroutine (or of a completion source) that may not be there
// yet. Coroutines start eagerly: they run inside the call that starts them up to their
// first wait, and are resumed on the main thread by the frame loop or by whatever
// completes what they wait for. A task may be copied and awaited by several awaiters;
// awaiting a failed task throws its error, a cancelled one OperationCanceledError.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/OperationCanceledError.h"
#include "platform/async/UnobservedErrors.h"

namespace Platform {

enum class TaskStatus { pending, succeeded, faulted, canceled };

// What Forget does with a cancellation: report it like an error, or drop it.
enum class CancelReport { report, ignore };

template <class T = void>
class Task;

namespace Detail {

// A continuation: a suspended coroutine, or a plain callback.
struct TaskContinuation {
    std::coroutine_handle<> handle;
    void (*callback)(void* context) = nullptr;
    void* context = nullptr;
    void Run() const {
        if (handle) handle.resume();
        else callback(context);
    }
};

class TaskCoreBase {
public:
    TaskCoreBase() = default;
    TaskCoreBase(const TaskCoreBase&) = delete;
    TaskCoreBase& operator=(const TaskCoreBase&) = delete;

    TaskStatus status = TaskStatus::pending;
    std::exception_ptr error;
    bool observed = false;

    bool IsDone() const { return status != TaskStatus::pending; }
    void AddRef() { ++refs; }
    void Release() {
        if (--refs == 0) Finish();
    }
    void AddContinuation(TaskContinuation c) { continuations.push_back(c); }

    void Fail(std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const OperationCanceledError&) {
            status = TaskStatus::canceled;
        } catch (...) {
            status = TaskStatus::faulted;
        }
        error = std::move(e);
    }
    void Cancel() {
        status = TaskStatus::canceled;
        error = std::make_exception_ptr(OperationCanceledError());
    }
    // After the status is set: resumes every awaiter, in the order they came.
    void RunContinuations() {
        AddRef();  // an awaiter may drop the last task handle while we walk
        auto pending = std::move(continuations);
        continuations.clear();
        for (const TaskContinuation& c : pending) {
            // A completion callback that throws must not leave the awaiters after it
            // waiting for ever; its error is reported like one nobody saw.
            try {
                c.Run();
            } catch (...) {
                ReportUnobservedError(std::current_exception());
            }
        }
        Release();
    }
    void ThrowIfFailed() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }

protected:
    ~TaskCoreBase() = default;
    // The last reference went: report an unseen failure, then free the core.
    void Finish() {
        if (error && !observed) ReportUnobservedError(error);
        DestroySelf();
    }
    virtual void DestroySelf() = 0;

    int refs = 0;
    std::vector<TaskContinuation> continuations;
};

template <class T>
class TaskCore : public TaskCoreBase {
public:
    std::optional<T> value;
    template <class U>
    void Succeed(U&& v) {
        value.emplace(std::forward<U>(v));
        status = TaskStatus::succeeded;
    }
};

template <>
class TaskCore<void> : public TaskCoreBase {
public:
    void Succeed() { status = TaskStatus::succeeded; }
};

template <class T>
class TaskPromise;

template <class T>
struct TaskPromiseBase : TaskCore<T> {
    TaskPromiseBase() { this->AddRef(); }  // the running coroutine's own reference

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept {
            TaskPromiseBase& self = *promise;
            self.RunContinuations();
            self.Release();  // may free the frame
        }
        void await_resume() noexcept {}
        TaskPromiseBase* promise;
    };
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept { this->Fail(std::current_exception()); }

protected:
    void DestroySelf() override {
        std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)).destroy();
    }
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object();
    template <class U = T>
    void return_value(U&& v) { this->Succeed(std::forward<U>(v)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    Task<void> get_return_object();
    void return_void() { this->Succeed(); }
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Core = Detail::TaskCore<T>;

    Task() = default;
    explicit Task(Core* c) : core(c) {
        if (core) core->AddRef();
    }
    Task(const Task& o) : core(o.core) {
        if (core) core->AddRef();
    }
    Task(Task&& o) noexcept : core(std::exchange(o.core, nullptr)) {}
    Task& operator=(Task o) noexcept {
        std::swap(core, o.core);
        return *this;
    }
    ~Task() {
        if (core) core->Release();
    }

    // A task that already has its result.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    static Task FromResult(U value);
    static Task FromError(std::exception_ptr error);
    static Task Canceled();

    bool IsValid() const { return core != nullptr; }
    TaskStatus status() const { return core ? core->status : TaskStatus::pending; }
    bool IsCompleted() const { return core && core->IsDone(); }
    bool IsCompletedSuccessfully() const { return status() == TaskStatus::succeeded; }
    bool IsFaulted() const { return status() == TaskStatus::faulted; }
    bool IsCanceled() const { return status() == TaskStatus::canceled; }
    // The error of a failed or cancelled task (and it counts as seen).
    std::exception_ptr Error() const {
        if (!core) return nullptr;
        core->observed = true;
        return core->error;
    }

    // The result of a completed task; throws its error, or OperationCanceledError, and
    // std::logic_error for a task that has not completed.
    decltype(auto) GetResult() const {
        if (!IsCompleted()) throw std::logic_error("The result of a task that has not completed was asked for");
        core->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*core->value);
    }

    // Lets the task run on unobserved: its error (and, unless ignored, its
    // cancellation) goes to the reporter of unobserved errors.
    void Forget(CancelReport cancellations = CancelReport::report) &&;
    void Forget(CancelReport cancellations = CancelReport::report) & { Task(*this).Forget(cancellations); }

    // Calls `callback` once the task is done (at once when it is). The callback must not
    // keep a Task of this same task, or the pair would keep each other.
    template <class F>
    void OnCompleted(F callback) const;

    struct Awaiter {
        Core* core;
        bool await_ready() const noexcept { return core->IsDone(); }
        void await_suspend(std::coroutine_handle<> h) { core->AddContinuation({h}); }
        T await_resume() {
            core->ThrowIfFailed();
            if constexpr (!std::is_void_v<T>) {
                if constexpr (std::is_copy_constructible_v<T>) return *core->value;
                else return std::move(*core->value);
            }
        }
    };
    Awaiter operator co_await() const& { return Awaiter{core}; }
    // A temporary task: keep the core alive for as long as the await lasts.
    struct OwningAwaiter : Awaiter {
        Task keep;
    };
    OwningAwaiter operator co_await() && {
        Core* c = core;
        return OwningAwaiter{{c}, std::move(*this)};
    }

    Core* RawCore() const { return core; }

private:
    Core* core = nullptr;
};

namespace Detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() { return Task<T>(this); }
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(this); }

// A core completed from outside (completion sources, ready-made tasks).
template <class T>
class SourceCore final : public TaskCore<T> {
public:
    SourceCore() = default;

    // Completion sources count themselves apart from tasks: when the last source goes
    // while the task is pending, nothing can complete it any more, so its awaiters are
    // cancelled instead of waiting for ever.
    void AddSource() { ++sources; }
    void ReleaseSource() {
        if (--sources == 0 && !this->IsDone()) {
            this->Cancel();
            if (this->continuations.empty()) this->observed = true;  // nobody to tell
            this->RunContinuations();
        }
    }

protected:
    void DestroySelf() override { delete this; }

private:
    int sources = 0;
};

template <class F>
struct CallbackBox {
    F f;
    static void Run(void* self) {
        std::unique_ptr<CallbackBox> box(static_cast<CallbackBox*>(self));
        box->f();
    }
};

}  // namespace Detail

template <class T>
template <class U, class>
Task<T> Task<T>::FromResult(U value) {
    auto* c = new Detail::SourceCore<T>();
    c->Succeed(std::move(value));
    return Task<T>(c);
}

template <class T>
Task<T> Task<T>::FromError(std::exception_ptr error) {
    auto* c = new Detail::SourceCore<T>();
    c->Fail(std::move(error));
    return Task<T>(c);
}

template <class T>
Task<T> Task<T>::Canceled() {
    auto* c = new Detail::SourceCore<T>();
    c->Cancel();
    return Task<T>(c);
}

template <class T>
template <class F>
void Task<T>::OnCompleted(F callback) const {
    if (!core) return;  // an empty task never completes
    if (core->IsDone()) {
        callback();
        return;
    }
    // A pending core outlives its continuations: a coroutine holds its own core until
    // it ends, and a source core cancels its awaiters before it goes.
    auto* box = new Detail::CallbackBox<F>{std::move(callback)};
    core->AddContinuation({nullptr, &Detail::CallbackBox<F>::Run, box});
}

template <class T>
void Task<T>::Forget(CancelReport cancellations) && {
    if (!core) return;
    Core* c = core;
    OnCompleted([c, cancellations] {
        c->observed = true;
        if (!c->error) return;
        if (c->status == TaskStatus::canceled && cancellations == CancelReport::ignore) return;
        ReportUnobservedError(c->error);
    });
    Task dropped = std::move(*this);
}

// A task that has already succeeded.
inline Task<void> CompletedTask() {
    auto* c = new Detail::SourceCore<void>();
    c->Succeed();
    return Task<void>(c);
}

}  // namespace Platform
