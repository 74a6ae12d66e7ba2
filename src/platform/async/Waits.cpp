/*
 * Parks suspended coroutines in two lists and resumes them from the frame loop's async and
 * end-of-frame phases. An awaitable first asks WaitReady whether it can go on at once; otherwise
 * Schedule stores a raw pointer to its node, which must stay at that address until the coroutine
 * is resumed. A cancelled node is marked before it is resumed, since await_resume reads that mark.
 * A reset cancels what is parked and makes new waits end without suspending.
 */
#include "platform/async/Waits.h"

#include <cstddef>
#include <exception>
#include <vector>

#include "platform/async/WaitScheduler.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"

namespace Platform {

namespace Detail {

namespace {

struct Lists {
    std::vector<WaitNode*> frame;       // next frame, delays, conditions
    std::vector<WaitNode*> endOfFrame;
    std::vector<WaitNode*> walking;     // reused between frames
    bool resetting = false;
};

Lists& L() {
    static Lists lists;
    return lists;
}

// Delays count float frame times; a sum that lands a hair under the target still ends.
constexpr double delayTolerance = 1e-6;

// The coroutine runs inside this call up to its next suspension or its end. Its frame, with the
// node in it, may then be gone, so callers leave the node alone afterwards.
void Resume(WaitNode& node) { node.handle.resume(); }

// The waits run first in their phases, before the scene's life calls.
class WaitSystem final : public FrameSystem {
public:
    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::async) RunFrameWaits();
        if (phase == FramePhase::endOfFrame) RunEndOfFrameWaits();
    }
    // Waits end before the scene's objects go, and again for the waits their
    // destructions started.
    void BeginReset() override { BeginWaitReset(); }
    void Reset() override { BeginWaitReset(); }
    void EndReset() override { EndWaitReset(); }
};

void RegisterWaits() {
    // Static initialisation adds the system once, at the first wait that suspends.
    static WaitSystem system;
    static const bool registered = (FrameLoop::AddSystem(system, 0), true);
    (void)registered;
}

}  // namespace

bool WaitReady(WaitNode& node) {
    if (L().resetting || node.token.IsCancellationRequested()) {
        node.canceled = true;
        return true;
    }
    switch (node.kind) {
        case WaitKind::delayScaled:
        case WaitKind::delayUnscaled:
            return node.seconds <= 0;
        case WaitKind::until:
            return node.condition();
        default:
            return false;
    }
}

void Schedule(WaitNode& node, std::coroutine_handle<> handle) {
    RegisterWaits();
    node.handle = handle;
    node.startFrame = Time::frameCount();
    (node.kind == WaitKind::endOfFrame ? L().endOfFrame : L().frame).push_back(&node);
}

void RunFrameWaits() {
    Lists& lists = L();
    std::vector<WaitNode*>& current = lists.walking;
    current.clear();
    current.swap(lists.frame);  // waits started while resuming go to the emptied list
    const long long frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        WaitNode* node = current[i];
        bool done = false;
        // Cancellation is looked at before the start frame, so it can end a wait even in the frame
        // that began it.
        if (node->token.IsCancellationRequested()) {
            node->canceled = true;
            done = true;
        } else if (node->startFrame < frame) {
            switch (node->kind) {
                case WaitKind::nextFrame:
                    done = true;
                    break;
                case WaitKind::delayScaled:
                    // A 0.5 s delay begun in frame 10 with frames of 0.25 s skips frame 10,
                    // reaches 0.25 in frame 11 and ends in frame 12.
                    node->elapsed += scaled;
                    done = node->elapsed + delayTolerance >= node->seconds;
                    break;
                case WaitKind::delayUnscaled:
                    node->elapsed += unscaled;
                    done = node->elapsed + delayTolerance >= node->seconds;
                    break;
                case WaitKind::until:
                    try {
                        done = node->condition();
                    } catch (...) {
                        // Kept for await_resume to rethrow in the coroutine that waits; thrown
                        // from here it would break off the walk for the nodes after this one.
                        node->error = std::current_exception();
                        done = true;
                    }
                    break;
                case WaitKind::endOfFrame:
                    break;
            }
        }
        // Unfinished nodes close up towards the front in their old order; kept never passes i, so
        // no unread entry is overwritten.
        if (done) Resume(*node);
        else current[kept++] = node;
    }
    current.resize(kept);
    // Older waits stay ahead of those started during the walk.
    current.insert(current.end(), lists.frame.begin(), lists.frame.end());
    lists.frame.clear();
    current.swap(lists.frame);
}

void RunEndOfFrameWaits() {
    std::vector<WaitNode*> current;
    // Taking the list first means an end-of-frame wait started by a resumed coroutine is left for
    // the next run, not this one.
    current.swap(L().endOfFrame);
    for (WaitNode* node : current) {
        if (node->token.IsCancellationRequested()) node->canceled = true;
        Resume(*node);
    }
}

void BeginWaitReset() {
    Lists& lists = L();
    // Set before anything resumes: a coroutine that waits again then gets a cancelled wait from
    // WaitReady and does not suspend, so the loop below can run dry.
    lists.resetting = true;
    while (!lists.frame.empty() || !lists.endOfFrame.empty()) {
        std::vector<WaitNode*> current;
        current.swap(lists.frame);
        current.insert(current.end(), lists.endOfFrame.begin(), lists.endOfFrame.end());
        lists.endOfFrame.clear();
        for (WaitNode* node : current) {
            node->canceled = true;
            Resume(*node);
        }
    }
}

void EndWaitReset() { L().resetting = false; }

std::size_t PendingWaitCount() { return L().frame.size() + L().endOfFrame.size(); }

Task<void> WaitAwaitable::AsTask() && {
    // The task starts eagerly, so this move into the coroutine's frame is done before AsTask
    // returns; the node then has a lasting address even when the awaitable was a temporary.
    WaitAwaitable self = std::move(*this);
    co_await self;
}

}  // namespace Detail

namespace {
Detail::WaitAwaitable Make(Detail::WaitKind kind, CancellationToken token, float seconds = 0,
                           std::function<bool()> condition = {}) {
    Detail::WaitNode node;
    node.kind = kind;
    node.token = std::move(token);
    node.seconds = seconds;
    node.condition = std::move(condition);
    return Detail::WaitAwaitable(std::move(node));
}
}  // namespace

Detail::WaitAwaitable NextFrame(CancellationToken token) { return Make(Detail::WaitKind::nextFrame, std::move(token)); }
Detail::WaitAwaitable Delay(float seconds, CancellationToken token) {
    return Make(Detail::WaitKind::delayScaled, std::move(token), seconds);
}
Detail::WaitAwaitable DelayUnscaled(float seconds, CancellationToken token) {
    return Make(Detail::WaitKind::delayUnscaled, std::move(token), seconds);
}
Detail::WaitAwaitable EndOfFrame(CancellationToken token) { return Make(Detail::WaitKind::endOfFrame, std::move(token)); }
Detail::WaitAwaitable WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Make(Detail::WaitKind::until, std::move(token), 0, std::move(condition));
}
Detail::WaitAwaitable WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token));
}

}  // namespace Platform
