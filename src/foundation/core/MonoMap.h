#pragma once
// A cache of one entry: asking for another key forgets the entry.

#include <utility>

namespace Core::Utils {

template <typename K, typename V>
class MonoMap {
public:
    explicit MonoMap(V defaultValue) : defaultValue(std::move(defaultValue)) {}

    // The stored value for the stored key; another key becomes the stored key,
    // with the default value.
    const V& Get(const K& newKey) {
        if (!(newKey == key)) {
            key = newKey;
            value = defaultValue;
        }
        return value;
    }

    void Set(const K& newKey, V newValue) {
        key = newKey;
        value = std::move(newValue);
    }

    void SetIfDefault(const K& newKey, V newValue) {
        if (Get(newKey) == defaultValue) Set(newKey, std::move(newValue));
    }

private:
    K key{};
    V value{};
    V defaultValue;
};

}  // namespace Core::Utils
