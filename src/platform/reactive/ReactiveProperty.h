#pragma once
// A value whose observers hear of its changes. Subscribing calls the observer at once
// with the current value, then after every change; setting an equal value notifies
// nobody unless the notification is forced.

#include <functional>
#include <utility>

#include "platform/reactive/Signal.h"

namespace Platform {

// The read-only face of a reactive property: what holders of the value hand out.
template <class T>
class ReadOnlyReactiveProperty {
public:
    using Observer = std::function<void(const T&)>;

    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

    const T& Value() const { return value; }

    Subscription Subscribe(Observer observer) const {
        observer(value);
        return changed.Subscribe(std::move(observer));
    }
    // Only later changes, without the current value.
    Subscription SubscribeChanges(Observer observer) const { return changed.Subscribe(std::move(observer)); }

    bool HasObservers() const { return changed.HasSubscribers(); }

protected:
    explicit ReadOnlyReactiveProperty(T initial) : value(std::move(initial)) {}
    ~ReadOnlyReactiveProperty() = default;

    void Assign(T newValue, bool force) {
        if (!force && newValue == value) return;
        value = std::move(newValue);
        // Observers get this value even when one of them sets another value meanwhile.
        const T delivered = value;
        changed.Invoke(delivered);
    }

private:
    T value;
    Signal<const T&> changed;
};

template <class T>
class ReactiveProperty final : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : ReadOnlyReactiveProperty<T>(T{}) {}
    explicit ReactiveProperty(T initial) : ReadOnlyReactiveProperty<T>(std::move(initial)) {}

    void SetValue(T newValue) { this->Assign(std::move(newValue), false); }
    void SetValueAndForceNotify(T newValue) { this->Assign(std::move(newValue), true); }
    ReactiveProperty& operator=(T newValue) {
        SetValue(std::move(newValue));
        return *this;
    }

    const ReadOnlyReactiveProperty<T>& AsReadOnly() const { return *this; }
};

}  // namespace Platform
