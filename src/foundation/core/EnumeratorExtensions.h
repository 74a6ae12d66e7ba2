#pragma once
// Helpers on sequences.

#include <any>
#include <deque>
#include <iterator>
#include <optional>
#include <random>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/core/Enumerator.h"
#include "foundation/core/log/Errors.h"

namespace Core::Utils {

// An element of a nested sequence: a value, or a sequence of further elements.
template <typename T>
struct NestedItem {
    std::variant<T, Enumerator<NestedItem>> item;

    NestedItem(T value) : item(std::move(value)) {}                     // NOLINT(google-explicit-constructor)
    NestedItem(Enumerator<NestedItem> inner) : item(std::move(inner)) {}  // NOLINT(google-explicit-constructor)
};

class EnumeratorExtensions {
public:
    template <typename Range, typename Action>
    static void ForEach(Range&& source, Action&& action) {
        for (auto&& element : source) action(element);
    }

    // An element drawn uniformly by a generator seeded once per thread from the
    // system's entropy (not reproducible; seeding one for each call cost more than
    // the draw); an empty sequence is an out-of-range error.
    template <typename Range>
    static auto RandomElement(const Range& source) {
        auto count = static_cast<std::size_t>(std::distance(std::begin(source), std::end(source)));
        if (count == 0) throw ArgumentOutOfRangeError("The sequence is empty");
        static thread_local std::mt19937 generator{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> index(0, count - 1);
        return *std::next(std::begin(source), static_cast<std::ptrdiff_t>(index(generator)));
    }
    template <typename T>
    static T RandomElement(Enumerator<T> source) {
        return RandomElement(source.ToVector());
    }

    // Runs the enumerators of a queue that starts with the given one: a value is
    // yielded; an element that is itself an enumerator goes to the end of the
    // queue, so it runs after every enumerator queued before it.
    static Enumerator<std::any> Flatten(Enumerator<std::any> enumerator) {
        return FlattenWith<std::any, std::any>(std::move(enumerator), [](std::any& element) {
            return std::any_cast<Enumerator<std::any>>(&element);
        });
    }
    template <typename T>
    static Enumerator<T> Flatten(Enumerator<NestedItem<T>> enumerator) {
        return FlattenWith<T, NestedItem<T>>(std::move(enumerator), [](NestedItem<T>& element) {
            return std::get_if<Enumerator<NestedItem<T>>>(&element.item);
        });
    }

private:
    template <typename T, typename Element, typename AsInner>
    static Enumerator<T> FlattenWith(Enumerator<Element> first, AsInner asInner) {
        std::deque<Enumerator<Element>> queue{std::move(first)};
        return Enumerator<T>([queue = std::move(queue), asInner]() mutable -> std::optional<T> {
            while (!queue.empty()) {
                auto& head = queue.front();
                if (!head.MoveNext()) {
                    queue.pop_front();
                    continue;
                }
                auto& element = head.Current();
                if (auto* inner = asInner(element)) {
                    queue.push_back(*inner);
                    continue;
                }
                if constexpr (std::is_same_v<T, Element>) return std::move(element);
                else return std::move(std::get<T>(element.item));
            }
            return std::nullopt;
        });
    }
};

}  // namespace Core::Utils
