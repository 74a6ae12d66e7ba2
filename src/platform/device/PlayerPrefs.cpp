/*
 * Keeps integers and strings in one process-wide map, backed by a JSON file in the data folder.
 * Every access goes through Current, which loads the file on first use and again when the folder
 * has changed. Setters and deletions change only the map and mark it dirty; Save writes the whole
 * map back and clears the mark.
 */
#include "platform/device/PlayerPrefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/files/AtomicFile.h"
#include "platform/json/BoundedJson.h"

namespace Platform {
namespace {

using Value = std::variant<int, std::string>;

// The folder is the one the values were loaded from, kept to notice a change of data folder.
struct Store {
    std::string folder;
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value, std::less<>> values;
};

Store& State() {
    static Store store;
    return store;
}

// Starts from an empty store, which is what remains when the file is missing, unreadable or
// damaged. A missing file is normal on first use and is not logged.
void Load(Store& store) {
    store.values.clear();
    store.dirty = false;
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = Files::Read(DataFolder::PathOf(PlayerPrefs::fileName));
    } catch (const std::exception& e) {
        LogWrite(LogLevel::warning, "PlayerPrefs", std::string("Cannot read the preferences: ") + e.what());
    }
    if (!bytes) return;
    auto json = Platform::ParseBoundedJsonOrDiscarded(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!json.is_object()) {
        LogWrite(LogLevel::warning, "PlayerPrefs", "The preferences file is damaged; starting empty");
        return;
    }
    // Values of other kinds, such as booleans or fractions, are skipped.
    for (auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            store.values[key] = value.get<int>();
        } else if (value.is_string()) {
            store.values[key] = value.get<std::string>();
        }
    }
}

Store& Current() {
    auto& store = State();
    const std::string& folder = DataFolder::Path();
    if (!store.loaded || store.folder != folder) {
        store.folder = folder;
        store.loaded = true;
        Load(store);
    }
    return store;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& values = Current().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    // Null when the key holds a string, so the caller gets the default and no conversion is tried.
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& values = Current().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

// Replaces whatever the key held, also a string.
void PlayerPrefs::SetInt(const std::string& key, int value) {
    auto& store = Current();
    store.values[key] = value;
    store.dirty = true;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    auto& store = Current();
    store.values[key] = value;
    store.dirty = true;
}

// True for either kind, so GetInt may still return its default for a key that exists.
bool PlayerPrefs::HasKey(const std::string& key) { return Current().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& store = Current();
    if (store.values.erase(key) != 0) store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& store = Current();
    // Checked before clearing, so emptying an empty store causes no write.
    if (!store.values.empty()) store.dirty = true;
    store.values.clear();
}

void PlayerPrefs::Save() {
    auto& store = Current();
    if (!store.dirty) return;
    nlohmann::json json = nlohmann::json::object();
    for (auto& entry : store.values) {
        const auto& key = entry.first;
        // Stores each value as a JSON number or string, the kind by which Load tells them apart.
        std::visit([&json, &key](auto& v) { json[key] = v; }, entry.second);
    }
    // Invalid UTF-8 is written as the replacement character; by default dump would throw on it.
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Files::ReplaceAtomically(DataFolder::PathOf(fileName),
                             {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    // Reached only when the write succeeded. If it throws, the store stays dirty and the next Save
    // tries again.
    store.dirty = false;
}

}  // namespace Platform
