#pragma once
// A wait for the next frame that a cancelled token ends without an error:
//
//   auto next = NextFrameUnlessCancelled(token);
//   if (!co_await next) co_return;
//
// (held in a variable: the frame loop keeps the wait's address until it resumes)
//
// For a routine that is cut short as often as it runs out (one per order bubble, say):
// an error thrown at the wait and rethrown through each awaiting task costs far more
// than the wait itself.

#include "platform/async/Waits.h"

namespace Platform {

namespace Detail {

class QuietWaitAwaitable {
public:
    explicit QuietWaitAwaitable(WaitNode n) : node(std::move(n)) {}
    bool await_ready() { return WaitReady(node); }
    void await_suspend(std::coroutine_handle<> h) { Schedule(node, h); }
    // Whether the frame came: false when the token was cancelled first.
    bool await_resume() const { return !node.canceled; }

private:
    WaitNode node;
};

}  // namespace Detail

inline Detail::QuietWaitAwaitable NextFrameUnlessCancelled(CancellationToken token) {
    Detail::WaitNode node;
    node.token = std::move(token);
    return Detail::QuietWaitAwaitable(std::move(node));
}

}  // namespace Platform
