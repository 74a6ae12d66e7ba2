#pragma once
// Runs the latest of a stream of asynchronous actions after a short delay of scaled
// frame time, so that a quick series of requests becomes one run. At most one action
// runs at a time; one submitted while another runs follows it after a further delay.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/async/Task.h"

namespace Core::Utils {

class DelayedActionExecutor {
public:
    using Action = std::function<::Platform::Task<void>()>;

    explicit DelayedActionExecutor(int32_t delayMillis);
    // A pending action that has not started is dropped with the executor.
    ~DelayedActionExecutor();
    DelayedActionExecutor(const DelayedActionExecutor&) = delete;
    DelayedActionExecutor& operator=(const DelayedActionExecutor&) = delete;

    // Makes the action the pending one (an earlier pending one is never run) and starts
    // the runner when it is idle.
    void RunNext(Action action);
    // The runner loop; returns at once when already running or nothing is pending.
    ::Platform::Task<void> TryRun();

    bool runningNow() const { return state->runningNow; }
    int32_t delayMillis() const { return state->delayMillis; }

private:
    struct State {
        std::optional<Action> next;
        bool runningNow = false;
        int32_t delayMillis;
    };
    static ::Platform::Task<void> Run(std::shared_ptr<State> state);

    std::shared_ptr<State> state;  // shared with a running loop
};

}  // namespace Core::Utils
