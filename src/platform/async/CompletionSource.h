#pragma once
// A task completed by hand: with a result, an error or a cancellation. The first
// completion wins; later ones do nothing and return false. Awaiters resume inside the
// completing call. When the last copy of a source goes while its task is pending, the
// task is cancelled.

#include <exception>
#include <utility>

#include "platform/async/Task.h"

namespace Platform {

template <class T = void>
class CompletionSource {
public:
    CompletionSource() : core(new Detail::SourceCore<T>()) { Hold(); }
    CompletionSource(const CompletionSource& o) : core(o.core) { Hold(); }
    CompletionSource(CompletionSource&& o) noexcept : core(std::exchange(o.core, nullptr)) {}
    CompletionSource& operator=(CompletionSource o) noexcept {
        std::swap(core, o.core);
        return *this;
    }
    ~CompletionSource() {
        if (!core) return;
        core->AddRef();  // the cancellation below may drop the last task
        core->ReleaseSource();
        core->Release();
        core->Release();
    }

    Task<T> task() const { return Task<T>(core); }
    TaskStatus status() const { return core->status; }
    bool IsCompleted() const { return core->IsDone(); }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        if (core->IsDone()) return false;
        core->Succeed(std::move(value));
        core->RunContinuations();
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        if (core->IsDone()) return false;
        core->Succeed();
        core->RunContinuations();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (core->IsDone()) return false;
        core->Fail(std::move(error));
        core->RunContinuations();
        return true;
    }
    bool TrySetCanceled() {
        if (core->IsDone()) return false;
        core->Cancel();
        core->RunContinuations();
        return true;
    }

private:
    void Hold() {
        core->AddRef();
        core->AddSource();
    }
    Detail::SourceCore<T>* core;
};

}  // namespace Platform
