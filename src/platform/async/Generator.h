/*
 * Wraps a coroutine handle so that a range for drives it: begin runs the body to its first yield,
 * an increment runs it to the next, and the loop ends when the body does. Values are passed by
 * pointer, not copied, and an exception in the body comes out of begin or the increment. The
 * Generator owns the coroutine; iterators borrow it and must not outlive it.
 */
#pragma once
// Generator<T>: a coroutine that yields a sequence of values on demand, for step
// sequences walked with a range for. It runs only while the next value is asked for.

#include <coroutine>
#include <exception>
#include <iterator>
#include <utility>

namespace Platform {

template <class T>
class [[nodiscard]] Generator {
public:
    struct promise_type {
        const T* current = nullptr;
        std::exception_ptr error;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping here keeps the frame for done() and the stored error; the owner destroys it.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const T& value) noexcept {
            // The yielded object, even a temporary, lives until the coroutine resumes, so the
            // pointer holds until the next increment.
            current = std::addressof(value);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        template <class U>
        std::suspend_never await_transform(U&&) = delete;  // no waits inside a generator
    };
    using Handle = std::coroutine_handle<promise_type>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(Handle h) : handle(h) {}
        const T& operator*() const { return *handle.promise().current; }
        const T* operator->() const { return handle.promise().current; }
        iterator& operator++() {
            Advance(handle);
            return *this;
        }
        void operator++(int) { ++*this; }
        // An iterator without a handle counts as being at the end.
        bool operator==(std::default_sentinel_t) const { return !handle || handle.done(); }

    private:
        Handle handle;
    };

    Generator(Generator&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Generator& operator=(Generator&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() {
        if (handle) handle.destroy();
    }

    // A finished generator is not resumed again (that would be undefined).
    iterator begin() {
        // A second begin does not restart the sequence: if the first gave value 1 of 3, it moves
        // on to value 2.
        if (handle && !handle.done()) Advance(handle);
        return iterator(handle);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit Generator(Handle h) : handle(h) {}
    static void Advance(Handle h) {
        h.resume();
        // A body that threw is done as well, so the error is looked for only then.
        if (h.done() && h.promise().error) std::rethrow_exception(h.promise().error);
    }

    Handle handle;
};

}  // namespace Platform
