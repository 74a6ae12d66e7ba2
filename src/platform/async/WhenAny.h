#pragma once
// A task that ends when the first of the tasks given ends, with its index (and its
// result); when that first one failed, it fails the same way. The others run on; their
// errors are theirs to report. With no tasks at all it never ends.

#include <memory>
#include <utility>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

namespace Platform {

inline Task<std::size_t> WhenAny(std::vector<Task<void>> tasks) {
    CompletionSource<std::size_t> winner;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto* core = tasks[i].RawCore();
        tasks[i].OnCompleted([winner, core, i]() mutable {
            if (winner.IsCompleted()) return;  // a later one: its error stays its own
            core->observed = true;
            if (core->error) winner.TrySetException(core->error);
            else winner.TrySetResult(i);
        });
    }
    return winner.task();
}

template <class... Tasks>
Task<std::size_t> WhenAny(Task<void> first, Tasks... rest) {
    std::vector<Task<void>> all;
    all.reserve(1 + sizeof...(rest));
    all.push_back(std::move(first));
    (all.push_back(Task<void>(std::move(rest))), ...);
    return WhenAny(std::move(all));
}

template <class T>
Task<std::pair<std::size_t, T>> WhenAny(std::vector<Task<T>> tasks) {
    CompletionSource<std::pair<std::size_t, T>> winner;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto* core = tasks[i].RawCore();
        tasks[i].OnCompleted([winner, core, i]() mutable {
            if (winner.IsCompleted()) return;
            core->observed = true;
            if (core->error) winner.TrySetException(core->error);
            else winner.TrySetResult(std::pair<std::size_t, T>(i, *core->value));
        });
    }
    return winner.task();
}

}  // namespace Platform
