#pragma once
// Waits on the frame loop, awaited inside coroutines:
//
//   co_await NextFrame();            the next frame's async phase
//   co_await Delay(seconds);         scaled time (stands still at time scale 0)
//   co_await DelayUnscaled(seconds); real time
//   co_await EndOfFrame();           this frame's end (the next one's, outside a frame)
//   co_await WaitUntil(condition);   the first async phase at which it holds
//
// A wait counts the frames after the one it starts in. With a token, a wait whose
// token is cancelled ends at the next check with OperationCanceledError. Each wait
// can become a Task (for WhenAll and WhenAny) with AsTask().

#include <coroutine>
#include <exception>
#include <functional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Platform {

namespace Detail {

enum class WaitKind { nextFrame, delayScaled, delayUnscaled, endOfFrame, until };

struct WaitNode {
    WaitKind kind = WaitKind::nextFrame;
    CancellationToken token;
    float seconds = 0;
    double elapsed = 0;
    std::function<bool()> condition;
    long long startFrame = 0;
    bool canceled = false;
    std::exception_ptr error;  // a condition that threw
    std::coroutine_handle<> handle;
};

// Whether the wait is over before it suspends (a delay of 0, a condition that
// already holds, a cancelled token, a reset in progress).
bool WaitReady(WaitNode& node);
void Schedule(WaitNode& node, std::coroutine_handle<> handle);

class WaitAwaitable {
public:
    explicit WaitAwaitable(WaitNode n) : node(std::move(n)) {}
    bool await_ready() { return WaitReady(node); }
    void await_suspend(std::coroutine_handle<> h) { Schedule(node, h); }
    void await_resume() const {
        if (node.canceled) throw OperationCanceledError();
        if (node.error) std::rethrow_exception(node.error);
    }
    Task<void> AsTask() &&;
    operator Task<void>() && { return std::move(*this).AsTask(); }  // NOLINT(google-explicit-constructor)

private:
    WaitNode node;
};

}  // namespace Detail

Detail::WaitAwaitable NextFrame(CancellationToken token = {});
Detail::WaitAwaitable Delay(float seconds, CancellationToken token = {});
Detail::WaitAwaitable DelayUnscaled(float seconds, CancellationToken token = {});
Detail::WaitAwaitable EndOfFrame(CancellationToken token = {});
Detail::WaitAwaitable WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Detail::WaitAwaitable WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace Platform
