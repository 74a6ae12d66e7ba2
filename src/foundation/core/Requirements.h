#pragma once
// Checks that turn a broken rule into an exception.

#include <string>
#include <type_traits>
#include <utility>

#include "foundation/core/Errors.h"

namespace Core::Utils {

namespace Detail {
template <typename T>
bool IsNull(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else {
        return false;
    }
}

template <typename F>
std::string MessageOf(F&& message) {
    if constexpr (std::is_invocable_v<F>) return std::string(message());
    else return std::string(std::forward<F>(message));
}
}  // namespace Detail

class Requirements {
public:
    // The message may be a text or a function giving it; the function is called
    // only when the check fails.
    template <typename M>
    static void Require(bool condition, M&& failMessage) {
        if (!condition) throw InvalidOperationError(Detail::MessageOf(std::forward<M>(failMessage)));
    }
    template <typename M>
    static void TrueOrFail(bool condition, M&& failMessage) { Require(condition, std::forward<M>(failMessage)); }
    template <typename M>
    static void FalseOrFail(bool condition, M&& failMessage) { Require(!condition, std::forward<M>(failMessage)); }

    // A null pointer, an empty handle (also one whose object was destroyed) or an
    // empty optional throws a null-reference error.
    template <typename T, typename M>
    static T&& RequireNotNull(T&& value, M&& nullFailMessage) {
        if (Detail::IsNull(value)) throw NullReferenceError(Detail::MessageOf(std::forward<M>(nullFailMessage)));
        return std::forward<T>(value);
    }
};

}  // namespace Core::Utils
