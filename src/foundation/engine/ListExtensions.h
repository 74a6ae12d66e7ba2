#pragma once
// Moves inside lists and an in-place shuffle.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Random.h"
#include "foundation/core/log/Errors.h"

namespace Core::Utils::Engine {

class ListExtensions {
public:
    // The element at idx, or the last one when idx is past the end.
    template <class T>
    static const T& GetByIndexOrLast(const std::vector<T>& list, int idx) {
        if (idx < 0) throw ArgumentOutOfRangeError("Index must not be negative: " + std::to_string(idx));
        if (list.empty()) throw ArgumentOutOfRangeError("The list has no elements");
        return static_cast<std::size_t>(idx) < list.size() ? list[static_cast<std::size_t>(idx)] : list.back();
    }

    // Moves item to newIndex, a position of the list before the item is taken out.
    // Nothing happens for a null item or one not in the list. A newIndex outside
    // 0..count is an error and leaves the list as it was.
    template <class T>
    static void Move(std::vector<T>& list, const T& item, int newIndex) {
        if constexpr (requires { item == nullptr; }) {
            if (item == nullptr) return;
        }
        std::size_t old = 0;
        while (old < list.size() && !(list[old] == item)) ++old;
        if (old == list.size()) return;
        if (newIndex < 0 || static_cast<std::size_t>(newIndex) > list.size())
            throw ArgumentOutOfRangeError("newIndex out of range: " + std::to_string(newIndex));
        std::size_t target = static_cast<std::size_t>(newIndex);
        if (old < target) --target;
        T moving = std::move(list[old]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(old));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(target), std::move(moving));
    }

    // Moves the element at fromIndex to toIndex; those between move one place towards
    // fromIndex.
    template <class T>
    static void Shift(std::vector<T>& list, int fromIndex, int toIndex) {
        if (fromIndex == toIndex) return;
        auto inRange = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < list.size(); };
        if (!inRange(fromIndex) || !inRange(toIndex))
            throw ArgumentOutOfRangeError("Shift from " + std::to_string(fromIndex) + " to " + std::to_string(toIndex));
        const int step = fromIndex < toIndex ? 1 : -1;
        for (int i = fromIndex; i != toIndex; i += step)
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(i + step)]);
    }

    // Shuffles in place with the shared generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, SharedRandom());
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, Random& random) {
        for (std::size_t n = list.size(); n > 1; --n) {
            auto k = static_cast<std::size_t>(random.Next(static_cast<int32_t>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }

private:
    // Made on first use, seeded from the clock.
    static Random& SharedRandom();
};

}  // namespace Core::Utils::Engine
