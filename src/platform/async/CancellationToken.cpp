/*
 * Keeps callbacks in a state shared by a source and its tokens and runs them once, on
 * cancellation. Registrations point to that state weakly, so they may outlive it; linking
 * registers a callback on the given tokens that cancels the new source.
 */
#include "platform/async/CancellationToken.h"

#include <algorithm>

namespace Platform {

void CancellationRegistration::Dispose() {
    if (id != 0)
        if (auto s = state.lock()) s->Unregister(id);
    id = 0;
    state.reset();
}

void Detail::CancellationState::Cancel() {
    if (cancelled) return;
    // Set before the callbacks run, so one that registers another has it called at once, and a
    // nested Cancel returns.
    cancelled = true;
    // A callback may register or unregister others; walk a copy taken now.
    auto pending = std::move(callbacks);
    callbacks.clear();
    links.clear();
    for (auto& entry : pending) entry.second();
}

void Detail::CancellationState::Unregister(std::uint64_t id) {
    auto it = std::find_if(callbacks.begin(), callbacks.end(), [id](const auto& e) { return e.first == id; });
    if (it != callbacks.end()) callbacks.erase(it);
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state) return {};
    if (state->cancelled) {
        callback();
        return {};
    }
    std::uint64_t id = state->nextId++;
    state->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(state, id);
}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    // A strong pointer in the callbacks would let the given tokens keep the linked state alive.
    std::weak_ptr<Detail::CancellationState> weak = linked.state;
    for (const CancellationToken& token : tokens) {
        if (linked.state->cancelled) break;
        auto registration = token.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        });
        if (!linked.state->cancelled) linked.state->links.push_back(std::move(registration));
    }
    return linked;
}

}  // namespace Platform
