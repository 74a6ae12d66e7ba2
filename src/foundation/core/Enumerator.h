#pragma once
// A lazy, single-pass sequence: elements are produced one at a time, only when
// asked for. Copies share the position (like a reference to one enumerator), so
// a sequence handed on after its first element continues where it stopped.

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Core::Utils {

template <typename T>
class Enumerator {
public:
    // Gives the next element, or nothing at the end; it is not called again after
    // the end and is released then (with whatever it holds open).
    using Source = std::function<std::optional<T>()>;

    // A null sequence (no sequence at all); see IsNull.
    Enumerator() = default;
    explicit Enumerator(Source source) : state(std::make_shared<State>(std::move(source))) {}

    static Enumerator Empty() {
        return Enumerator([]() -> std::optional<T> { return std::nullopt; });
    }
    static Enumerator Of(std::vector<T> values) {
        return Enumerator([values = std::move(values), at = std::size_t{0}]() mutable -> std::optional<T> {
            if (at == values.size()) return std::nullopt;
            return std::move(values[at++]);
        });
    }

    bool IsNull() const { return !state; }

    // Advances to the next element; false at the end (and for a null sequence).
    bool MoveNext() {
        if (!state || state->finished) return false;
        state->current = state->source();
        if (!state->current) {
            state->finished = true;
            state->source = nullptr;
        }
        return state->current.has_value();
    }

    // The element of the last successful MoveNext.
    T& Current() { return *state->current; }

    // Reads the rest of the sequence.
    std::vector<T> ToVector() {
        std::vector<T> values;
        while (MoveNext()) values.push_back(std::move(Current()));
        return values;
    }

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        iterator() = default;
        explicit iterator(Enumerator* owner) : owner(owner) {
            if (!owner->MoveNext()) this->owner = nullptr;
        }
        T& operator*() const { return owner->Current(); }
        T* operator->() const { return &owner->Current(); }
        iterator& operator++() {
            if (!owner->MoveNext()) owner = nullptr;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return owner == other.owner; }

    private:
        Enumerator* owner = nullptr;
    };

    // Starting a loop takes the next element; the loop goes on from the current position.
    iterator begin() { return state ? iterator(this) : iterator(); }
    iterator end() { return iterator(); }

private:
    struct State {
        explicit State(Source source) : source(std::move(source)) {}
        Source source;
        std::optional<T> current;
        bool finished = false;
    };
    std::shared_ptr<State> state;
};

}  // namespace Core::Utils
