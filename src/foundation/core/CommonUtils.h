#pragma once
// Lookups in dictionaries and lists, and the shorthands that leave false and zero
// values out of stored records.

#include <any>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ValueText.h"

namespace Core::Utils {

// A table whose keys and values may be of any type; an empty value is null.
using UntypedTable = std::vector<std::pair<std::any, std::any>>;

class CommonUtils {
public:
    // The value for the key, or the value type's default when the key is missing.
    template <typename Map, typename Key>
    static typename Map::mapped_type GetOrDefault(const Map& dict, const Key& key) {
        auto found = dict.find(key);
        return found == dict.end() ? typename Map::mapped_type{} : found->second;
    }
    template <typename Map, typename Key>
    static typename Map::mapped_type GetOrDefault2(const Map& dict, const Key& key) {
        return GetOrDefault(dict, key);
    }

    template <typename Map, typename Key>
    static std::optional<typename Map::mapped_type> GetNullable(const Map& dict, const Key& key) {
        auto found = dict.find(key);
        if (found == dict.end()) return std::nullopt;
        return found->second;
    }

    // The value for the key; a missing key throws "Key {0} not found in {1}".
    template <typename Map, typename Key>
    static const typename Map::mapped_type& GetOrError(const Map& dict, const Key& key,
                                                       std::string_view dictionaryName) {
        auto found = dict.find(key);
        if (found == dict.end()) {
            throw GameError(fmt::format("Key {0} not found in {1}", ToText(key), dictionaryName));
        }
        return found->second;
    }
    template <typename Map, typename Key>
    static const typename Map::mapped_type& GetOrError2(const Map& dict, const Key& key,
                                                        std::string_view dictionaryName) {
        return GetOrError(dict, key, dictionaryName);
    }

    // The index of the first element that fulfils the predicate; -1 when none does.
    template <typename List, typename Predicate>
    static int IndexOf(const List& list, Predicate&& predicate) {
        int index = 0;
        for (const auto& element : list) {
            if (predicate(element)) return index;
            ++index;
        }
        return -1;
    }

    // Every entry of the table with its key taken as K and its value as V (an empty
    // value becomes V's default); an entry of another type is an invalid-cast error.
    template <typename K, typename V>
    static std::unordered_map<K, V> HashtableToDictionary(const UntypedTable& table) {
        std::unordered_map<K, V> dict;
        for (const auto& [key, value] : table) {
            dict[CastEntry<K>(key)] = value.has_value() ? CastEntry<V>(value) : V{};
        }
        return dict;
    }

    // "{key: value, ...}", with "null" for a null key or value.
    template <typename Map>
    static std::string DictionaryToString(const Map& dict) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : dict) {
            if (!first) text += ", ";
            first = false;
            text += ToText(key);
            text += ": ";
            text += ToText(value);
        }
        text += "}";
        return text;
    }

    static std::optional<bool> TrueOrNull(bool v) { return v ? std::optional<bool>(true) : std::nullopt; }
    static std::optional<int32_t> IntOrNull(int32_t v) { return IntOrNull(v, 0); }
    static std::optional<int32_t> IntOrNull(int32_t v, int32_t nullValue) {
        return v == nullValue ? std::nullopt : std::optional<int32_t>(v);
    }
    static std::optional<int64_t> LongOrNull(int64_t v) { return v == 0 ? std::nullopt : std::optional<int64_t>(v); }

    // The UTC time that many seconds after 1970-01-01 00:00.
    static std::optional<std::chrono::sys_seconds> DateTimeOffsetFromNullableUnixSeconds(std::optional<int64_t> v) {
        if (!v) return std::nullopt;
        return std::chrono::sys_seconds(std::chrono::seconds(*v));
    }

private:
    template <typename T>
    static T CastEntry(const std::any& held) {
        if (auto* typed = std::any_cast<T>(&held)) return *typed;
        throw InvalidCastError(std::string("Unable to cast an entry of type ") + held.type().name() +
                               " to the dictionary's type");
    }
};

}  // namespace Core::Utils
