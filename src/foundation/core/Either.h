#pragma once
// The two-way result: a left value (by convention the failure or the alternative)
// or a right value (the success).

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ValueText.h"

namespace Core::Utils {

template <typename TL, typename TR>
struct Either {
    TL left{};
    TR right{};
    bool isLeft = false;

    Either() = default;

    // -1 for the left side, 1 for the right side, 0 when no single side fits.
    template <typename U>
    static constexpr int SideOf() {
        using D = std::decay_t<U>;
        if constexpr (std::is_same_v<TL, TR>) return 0;
        else if constexpr (std::is_same_v<D, TL>) return -1;
        else if constexpr (std::is_same_v<D, TR>) return 1;
        else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            if constexpr (std::is_same_v<TL, std::string>) return -1;
            else if constexpr (std::is_same_v<TR, std::string>) return 1;
            else return 0;
        } else if constexpr (std::is_convertible_v<U, TL> && !std::is_convertible_v<U, TR>) return -1;
        else if constexpr (std::is_convertible_v<U, TR> && !std::is_convertible_v<U, TL>) return 1;
        else return 0;
    }

    static Either Left(TL value) { Either e; e.left = std::move(value); e.isLeft = true; return e; }
    static Either Right(TR value) { Either e; e.right = std::move(value); e.isLeft = false; return e; }

    // Implicit conversion from either side, so a function returns either side
    // directly. The side is the one whose type matches exactly; a text literal
    // goes to the side that is a string (never to a bool); otherwise the one
    // side the value converts to. Equal side types need Left()/Right().
    template <typename U>
        requires(!std::is_same_v<std::decay_t<U>, Either> && SideOf<U>() != 0)
    Either(U&& value) {  // NOLINT(google-explicit-constructor)
        if constexpr (SideOf<U>() < 0) {
            left = TL(std::forward<U>(value));
            isLeft = true;
        } else {
            right = TR(std::forward<U>(value));
            isLeft = false;
        }
    }

    bool IsLeft() const { return isLeft; }
    bool IsRight() const { return !isLeft; }

    const TL& GetLeft() const {
        if (!isLeft) throw InvalidOperationError("Cannot get left");
        return left;
    }
    const TR& GetRight() const {
        if (isLeft) throw InvalidOperationError("Cannot get right");
        return right;
    }

    template <typename LeftFn, typename RightFn>
    auto Match(LeftFn&& leftFunc, RightFn&& rightFunc) const {
        return isLeft ? leftFunc(left) : rightFunc(right);
    }

    template <typename LeftFn, typename RightFn>
    void MatchAction(LeftFn&& leftFunc, RightFn&& rightFunc) const {
        if (isLeft) leftFunc(left); else rightFunc(right);
    }

    template <typename NL, typename Fn>
    Either<NL, TR> MapLeft(Fn&& leftMapFunc) const {
        if (isLeft) return Either<NL, TR>::Left(leftMapFunc(left));
        return Either<NL, TR>::Right(right);
    }

    template <typename NR, typename Fn>
    Either<TL, NR> MapRight(Fn&& rightMapFunc) const {
        if (isLeft) return Either<TL, NR>::Left(left);
        return Either<TL, NR>::Right(rightMapFunc(right));
    }

    bool Equals(const Either& other) const {
        return isLeft == other.isLeft && left == other.left && right == other.right;
    }
    bool operator==(const Either& other) const { return Equals(other); }

    // ((hash(left) x 397) ^ hash(right)) x 397 ^ hash(isLeft) in wrapping 32-bit
    // arithmetic; a side holding its type's default (null, zero, empty) hashes to 0.
    int32_t GetHashCode() const {
        uint32_t value = (HashOf(left) * 397u) ^ HashOf(right);
        value = (value * 397u) ^ (isLeft ? 1u : 0u);
        return static_cast<int32_t>(value);
    }

    std::string ToString() const {
        return isLeft ? "Either(left:" + ToText(left) + ")" : "Either(right:" + ToText(right) + ")";
    }

private:
    template <typename V>
    static uint32_t HashOf(const V& value) {
        if constexpr (requires { value == V{}; }) {
            if (value == V{}) return 0;
        }
        if constexpr (requires { value.GetHashCode(); }) return static_cast<uint32_t>(value.GetHashCode());
        else return static_cast<uint32_t>(std::hash<V>{}(value));
    }
};

}  // namespace Core::Utils
