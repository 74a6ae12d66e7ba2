#pragma once
// Members owned once (skin names, avatar ids): a hash set for lookups and a reactive
// collection kept in step with it for the screens that list them.

#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/reactive/ReactiveCollection.h"

namespace Model::Players::SubStates {

template <class T>
class PlayerItemSet {
public:
    PlayerItemSet() = default;
    explicit PlayerItemSet(const std::optional<std::vector<T>>& initial) {
        if (!initial) return;
        for (const T& item : *initial) {
            if (set.insert(item).second) list.Add(item);
        }
    }
    PlayerItemSet(const PlayerItemSet&) = delete;
    PlayerItemSet& operator=(const PlayerItemSet&) = delete;

    // False when already a member.
    bool Add(const T& item) {
        if (!set.insert(item).second) return false;
        list.Add(item);
        return true;
    }
    // False when not a member.
    bool Remove(const T& item) {
        if (set.erase(item) == 0) return false;
        list.Remove(item);
        return true;
    }
    bool Set(const T& item, bool value) { return value ? Add(item) : Remove(item); }
    void RemoveAll() {
        set.clear();
        list.Clear();
    }

    bool Contains(const T& item) const { return set.contains(item); }
    size_t count() const { return set.size(); }
    bool empty() const { return set.empty(); }
    const std::unordered_set<T>& collection() const { return set; }
    const Platform::ReadOnlyReactiveCollection<T>& reactive() const { return list; }

    // The members in the order they were added; none when there are none.
    std::optional<std::vector<T>> ToDtoList() const {
        if (set.empty()) return std::nullopt;
        return list.Items();
    }

private:
    std::unordered_set<T> set;
    Platform::ReactiveCollection<T> list;
};

}  // namespace Model::Players::SubStates
