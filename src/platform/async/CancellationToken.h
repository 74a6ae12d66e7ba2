#pragma once
// Cancellation: a source cancels, its tokens are handed to waits and tasks, which end
// with OperationCanceledError. Callbacks registered on a token run inside Cancel, in
// registration order (at once when it is already cancelled).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/async/OperationCanceledError.h"

namespace Platform {

namespace Detail {
struct CancellationState;
}

// Undoes a registration when disposed or destroyed.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : state(std::move(state)), id(id) {}
    CancellationRegistration(CancellationRegistration&& o) noexcept : state(std::move(o.state)), id(o.id) { o.id = 0; }
    CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
        if (this != &o) {
            Dispose();
            state = std::move(o.state);
            id = o.id;
            o.id = 0;
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }
    void Dispose();

private:
    std::weak_ptr<Detail::CancellationState> state;
    std::uint64_t id = 0;
};

namespace Detail {
struct CancellationState {
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::vector<CancellationRegistration> links;  // on the tokens of a linked source
    void Cancel();
    void Unregister(std::uint64_t id);
};
}  // namespace Detail

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state && state->cancelled; }
    bool CanBeCanceled() const { return state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledError();
    }
    CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& o) const { return state == o.state; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> s) : state(std::move(s)) {}
    std::shared_ptr<Detail::CancellationState> state;
};

class CancellationSource {
public:
    CancellationSource() : state(std::make_shared<Detail::CancellationState>()) {}
    // A source that is also cancelled when any of the tokens is.
    static CancellationSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const { return state->cancelled; }
    // Cancelling twice does nothing the second time.
    void Cancel() { state->Cancel(); }

private:
    std::shared_ptr<Detail::CancellationState> state;
};

}  // namespace Platform
