/*
 * Keeps one pending slot and a loop that waits, empties the slot and awaits the action found
 * there. RunNext overwrites the slot and starts the loop only when it is idle. The loop shares
 * ownership of the state, so it can finish after the executor is gone.
 */
#include "foundation/engine/DelayedActionExecutor.h"

#include <exception>

#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"

namespace Core::Utils {

namespace {
const std::shared_ptr<Log>& ExecutorLog() {
    static const std::shared_ptr<Log> log = Log::create("DelayedActionExecutor");
    return log;
}
constexpr const char* failureWarning =
    "Error during execution. Please consider using try/catch before adding action to executor";
}  // namespace

DelayedActionExecutor::DelayedActionExecutor(int32_t delayMillis) : state(std::make_shared<State>()) {
    state->delayMillis = delayMillis;
}

// An emptied slot makes a waiting loop stop after its delay; an action already started runs on.
DelayedActionExecutor::~DelayedActionExecutor() { state->next.reset(); }

void DelayedActionExecutor::RunNext(Action action) {
    state->next = std::move(action);
    if (!state->runningNow) TryRun().Forget();
}

Platform::Task<void> DelayedActionExecutor::TryRun() { return Run(state); }

Platform::Task<void> DelayedActionExecutor::Run(std::shared_ptr<State> s) {
    if (s->runningNow || !s->next) co_return;
    s->runningNow = true;
    // Also when a wait is cancelled (the frame loop starting over), the runner is idle again.
    struct Idle {
        State& s;
        ~Idle() { s.runningNow = false; }
    } idle{*s};
    while (s->next) {
        // A new request does not restart the wait: with a delay of 100 ms, A at 0 and B at 50 lead
        // to B running at about 100.
        co_await Platform::Delay(float(s->delayMillis) / 1000.0f);
        if (!s->next) break;
        // The slot is emptied before the action runs, so a request made during the run is kept for
        // the next round.
        Action action = std::move(*s->next);
        s->next.reset();
        try {
            co_await action();
        } catch (const std::exception& e) {
            ExecutorLog()->warn(failureWarning, e);
        } catch (...) {
            ExecutorLog()->warn(failureWarning);
        }
    }
}

}  // namespace Core::Utils
