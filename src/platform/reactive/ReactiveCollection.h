/*
 * Keeps a vector and raises a signal after each change to it. The read-only base holds the items
 * and signals and lets anyone read or subscribe; the derived class alone offers the changes. A
 * change is finished before its first notification, so handlers see the new contents, and the
 * count signal follows the specific one.
 */
#pragma once
// A list whose observers hear of every addition, removal, replacement and reset, and
// of each change of its count.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/reactive/Signal.h"

namespace Platform {

// The events hold references to values that live only for the duration of the call that raises
// them; an observer that needs a value later must copy it.
template <class T>
struct CollectionAddEvent {
    std::size_t index;
    const T& value;
};
template <class T>
struct CollectionRemoveEvent {
    std::size_t index;
    const T& value;
};
template <class T>
struct CollectionReplaceEvent {
    std::size_t index;
    const T& oldValue;
    const T& newValue;
};

// The read-only face: reading and observing.
template <class T>
class ReadOnlyReactiveCollection {
public:
    ReadOnlyReactiveCollection(const ReadOnlyReactiveCollection&) = delete;
    ReadOnlyReactiveCollection& operator=(const ReadOnlyReactiveCollection&) = delete;

    std::size_t Count() const { return items.size(); }
    bool Empty() const { return items.empty(); }
    // The index is not checked here, unlike in Insert, RemoveAt and Set, which throw.
    const T& operator[](std::size_t index) const { return items[index]; }
    const std::vector<T>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool Contains(const T& value) const { return IndexOf(value) != npos; }
    // A linear search with ==, so duplicates yield the lowest index and a missing value yields
    // npos.
    std::size_t IndexOf(const T& value) const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == value) return i;
        return npos;
    }

    // Existing items are not replayed to a new observer. The returned token must be kept, since
    // destroying it unsubscribes.
    Subscription ObserveAdd(std::function<void(const CollectionAddEvent<T>&)> observer) const {
        return onAdd.Subscribe(std::move(observer));
    }
    Subscription ObserveRemove(std::function<void(const CollectionRemoveEvent<T>&)> observer) const {
        return onRemove.Subscribe(std::move(observer));
    }
    Subscription ObserveReplace(std::function<void(const CollectionReplaceEvent<T>&)> observer) const {
        return onReplace.Subscribe(std::move(observer));
    }
    // Clear: the collection was emptied at once.
    Subscription ObserveReset(std::function<void()> observer) const { return onReset.Subscribe(std::move(observer)); }
    Subscription ObserveCountChanged(std::function<void(std::size_t)> observer) const {
        return onCountChanged.Subscribe(std::move(observer));
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

protected:
    ReadOnlyReactiveCollection() = default;
    // The initial items raise no events, as nobody can have subscribed yet.
    explicit ReadOnlyReactiveCollection(std::vector<T> initial) : items(std::move(initial)) {}
    // Protected and not virtual, so a collection cannot be deleted through its read-only face.
    ~ReadOnlyReactiveCollection() = default;

    std::vector<T> items;
    Signal<const CollectionAddEvent<T>&> onAdd;
    Signal<const CollectionRemoveEvent<T>&> onRemove;
    Signal<const CollectionReplaceEvent<T>&> onReplace;
    Signal<> onReset;
    Signal<std::size_t> onCountChanged;
};

template <class T>
class ReactiveCollection final : public ReadOnlyReactiveCollection<T> {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> initial) : ReadOnlyReactiveCollection<T>(std::move(initial)) {}

    void Add(T value) { Insert(this->items.size(), std::move(value)); }

    // An index equal to the size appends. The vector gets a copy while the event refers to the
    // parameter, so a handler that changes the list cannot leave the reference dangling.
    void Insert(std::size_t index, T value) {
        if (index > this->items.size()) throw std::out_of_range("ReactiveCollection::Insert index");
        this->items.insert(this->items.begin() + static_cast<std::ptrdiff_t>(index), value);
        std::weak_ptr<const int> alive = life;
        this->onAdd.Invoke(CollectionAddEvent<T>{index, value});
        // The size is read after the add handlers ran. If one of them adds another item to a list
        // that just reached 2, the nested call reports 3 and this one reports 3 again.
        if (!alive.expired()) this->onCountChanged.Invoke(this->items.size());
    }

    // False when the value is not in the collection.
    bool Remove(const T& value) {
        // Only the first equal item goes. The value may refer to an item of this list, because it
        // is not read again after the search.
        std::size_t index = this->IndexOf(value);
        if (index == this->npos) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(std::size_t index) {
        if (index >= this->items.size()) throw std::out_of_range("ReactiveCollection::RemoveAt index");
        // Moved out before the erase so that the event can still show the removed value.
        T removed = std::move(this->items[index]);
        this->items.erase(this->items.begin() + static_cast<std::ptrdiff_t>(index));
        std::weak_ptr<const int> alive = life;
        this->onRemove.Invoke(CollectionRemoveEvent<T>{index, removed});
        if (!alive.expired()) this->onCountChanged.Invoke(this->items.size());
    }

    void Set(std::size_t index, T value) {
        if (index >= this->items.size()) throw std::out_of_range("ReactiveCollection::Set index");
        // There is no comparison with the old value, so setting an equal one also notifies. The
        // count stays the same and is not raised.
        T old = std::exchange(this->items[index], value);
        this->onReplace.Invoke(CollectionReplaceEvent<T>{index, old, value});
    }

    void Clear() {
        // The size is taken before emptying: clearing an empty collection still raises the reset,
        // but no count change.
        std::size_t before = this->items.size();
        this->items.clear();
        std::weak_ptr<const int> alive = life;
        this->onReset.Invoke();
        if (before != 0 && !alive.expired()) this->onCountChanged.Invoke(0);
    }

    const ReadOnlyReactiveCollection<T>& AsReadOnly() const { return *this; }

private:
    // Gone with the collection: a handler of the first of two notifications may
    // destroy the collection, and then the second is not raised.
    std::shared_ptr<const int> life = std::make_shared<const int>(0);
};

}  // namespace Platform
