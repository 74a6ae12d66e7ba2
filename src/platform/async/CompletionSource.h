#pragma once
// A task completed by hand: with a result, an error or a cancellation. The first
// completion wins; later ones do nothing and return false. Awaiters resume inside the
// completing call. A source whose task is still pending when the last reference to it
// goes away cancels its awaiters.

#include <exception>
#include <utility>

#include "platform/async/Task.h"

namespace Platform {

template <class T = void>
class CompletionSource {
public:
    CompletionSource() : core(new Detail::SourceCore<T>()) { core->AddRef(); }
    CompletionSource(const CompletionSource& o) : core(o.core) { core->AddRef(); }
    CompletionSource& operator=(CompletionSource o) noexcept {
        std::swap(core, o.core);
        return *this;
    }
    ~CompletionSource() {
        if (core) core->Release();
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
    Detail::SourceCore<T>* core;
};

}  // namespace Platform
