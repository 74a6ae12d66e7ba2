#pragma once
// A small map that keeps its entries in the order their keys were first added;
// replacing the value of a key keeps its place. For the handful of hotels and
// upgrades of a player, where a vector is faster than any tree.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ValueText.h"

namespace Model::Players {

template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    iterator find(const K& key) {
        return std::find_if(entries.begin(), entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(entries.begin(), entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }

    // The value of the key; a missing key fails with the dictionary's message.
    V& at(const K& key) {
        auto found = find(key);
        if (found == end()) ThrowMissing(key);
        return found->second;
    }
    const V& at(const K& key) const {
        auto found = find(key);
        if (found == end()) ThrowMissing(key);
        return found->second;
    }

    // Sets the key's value in place, or appends the key.
    V& Put(const K& key, V value) {
        auto found = find(key);
        if (found != end()) {
            found->second = std::move(value);
            return found->second;
        }
        entries.emplace_back(key, std::move(value));
        return entries.back().second;
    }

    // Room for that many keys: adding up to them keeps references to the values valid.
    void reserve(size_t count) { entries.reserve(count); }
    void erase(iterator at) { entries.erase(at); }
    template <typename Predicate>
    void EraseIf(Predicate&& predicate) {
        std::erase_if(entries, [&](const value_type& e) { return predicate(e.first); });
    }
    void clear() { entries.clear(); }

private:
    [[noreturn]] static void ThrowMissing(const K& key) {
        throw Core::Utils::KeyNotFoundError("The given key '" + Core::Utils::ToText(key) +
                                            "' was not present in the dictionary.");
    }

    std::vector<value_type> entries;
};

}  // namespace Model::Players
