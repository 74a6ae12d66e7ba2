#pragma once
// A stream of values without a current value: observers hear the values published
// after they subscribed.

#include <functional>

#include "platform/reactive/Signal.h"

namespace Platform {

template <class T>
class Subject {
public:
    using Observer = std::function<void(const T&)>;

    void OnNext(const T& value) { signal.Invoke(value); }
    Subscription Subscribe(Observer observer) const { return signal.Subscribe(std::move(observer)); }
    bool HasObservers() const { return signal.HasSubscribers(); }

private:
    Signal<const T&> signal;
};

}  // namespace Platform
