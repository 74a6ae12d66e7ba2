#pragma once
// A task that ends when every task given has ended. When some failed, it fails with
// the error of the first of them in argument order, after all have ended.

#include <exception>
#include <vector>

#include "platform/async/Task.h"

namespace Platform {

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

template <class... Tasks>
Task<void> WhenAll(Task<void> first, Tasks... rest) {
    std::vector<Task<void>> all;
    all.reserve(1 + sizeof...(rest));
    all.push_back(std::move(first));
    (all.push_back(Task<void>(std::move(rest))), ...);
    return WhenAll(std::move(all));
}

}  // namespace Platform
