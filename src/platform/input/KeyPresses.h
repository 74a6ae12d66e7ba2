#pragma once
// Keys pressed on a keyboard, by their name ("F12", "A"), for the few shortcuts a
// developer uses; the window hands them in when no text field has the keyboard, tests
// call Deliver themselves.

#include <functional>
#include <string>

#include "platform/reactive/Subscription.h"

namespace Platform {

class KeyPresses {
public:
    using Listener = std::function<void(const std::string& key)>;

    // The listener hears every press until the subscription ends.
    static Subscription Listen(Listener listener);
    static void Deliver(const std::string& key);
};

}  // namespace Platform
