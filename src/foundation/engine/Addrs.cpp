/*
 * Runs an asset load and, when it fails, hands the popup a retry that starts the whole cycle
 * again. MustLoad obtains the handle and Watch awaits it in the background, ending in success, a
 * quiet stop on cancellation, or release and retry. The task form wraps the callback form with a
 * completion source. The popup function is shared by all loads.
 */
#include "foundation/engine/Addrs.h"

#include <exception>
#include <memory>
#include <utility>

#include "foundation/core/log/Log.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/OperationCanceledError.h"

namespace Core::Utils {
namespace {

const std::shared_ptr<Log>& Logger() {
    static const std::shared_ptr<Log> log = Log::create("Addrs");
    return log;
}

Addrs::PopupShower& Shower() {
    static Addrs::PopupShower show;
    return show;
}

// The parameters are taken by value because the coroutine outlives the MustLoad call that starts
// it.
Platform::Task<void> Watch(Platform::AssetHandle handle, Addrs::HandleFn handleFn, Addrs::OnSucceed onSucceed) {
    std::exception_ptr failure;
    try {
        co_await handle.task();
    } catch (const Platform::OperationCanceledError&) {
        co_return;  // released: nobody wants it any more
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // Called outside the try block, so an exception from the callback is not mistaken for a
        // failed load.
        onSucceed(std::move(handle));
        co_return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Logger()->warn(std::string("Load failed: ") + e.what());
    }
    // The failed handle is given up before any retry, since a retry gets a new one from handleFn.
    Platform::Assets::Release(handle);
    if (!Shower()) {
        Logger()->error("ConnectionErrorPopup is not available: the load is not retried");
        co_return;
    }
    Shower()([handleFn = std::move(handleFn), onSucceed = std::move(onSucceed)] {
        Addrs::MustLoad(handleFn, onSucceed);
    });
}

}  // namespace

void Addrs::MustLoad(HandleFn handleFn, OnSucceed onCompleteSucceed) {
    // Called before handleFn is moved into Watch, and outside the coroutine, so its exceptions
    // reach the caller directly.
    Platform::AssetHandle handle = handleFn();
    Watch(std::move(handle), std::move(handleFn), std::move(onCompleteSucceed)).Forget(Platform::CancelReport::ignore);
}

Platform::Task<Platform::AssetHandle> Addrs::MustLoad(HandleFn handleFn) {
    // Only the success action holds the source: when a failure drops it (no popup, or a
    // popup gone unanswered) the task is cancelled instead of waiting for ever.
    Platform::CompletionSource<Platform::AssetHandle> source;
    // Taken before the source is moved into the success action below.
    Platform::Task<Platform::AssetHandle> done = source.task();
    MustLoad(std::move(handleFn), [source = std::move(source)](Platform::AssetHandle handle) mutable {
        source.TrySetResult(std::move(handle));
    });
    co_return co_await done;
}

void Addrs::SetConnectionErrorPopupShower(PopupShower show) { Shower() = std::move(show); }

}  // namespace Core::Utils
