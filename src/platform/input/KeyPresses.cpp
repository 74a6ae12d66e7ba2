/*
 * Passes each delivered key name to the current listeners through one process-wide signal, created
 * on first use.
 */
#include "platform/input/KeyPresses.h"

#include "platform/reactive/Signal.h"

namespace Platform {
namespace {

Signal<const std::string&>& Presses() {
    static Signal<const std::string&> presses;
    return presses;
}

}  // namespace

Subscription KeyPresses::Listen(Listener listener) { return Presses().Subscribe(std::move(listener)); }

void KeyPresses::Deliver(const std::string& key) { Presses()(key); }

}  // namespace Platform
