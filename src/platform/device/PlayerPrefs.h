#pragma once
// Device-local player preferences: a small store of named integers and texts,
// kept in memory and written to "PlayerPrefs.json" in the data folder on Save.
//
// The store is read from the data folder on first use; when the data folder is
// changed (tests, tools) the next call reads the store of the new folder and
// unsaved values of the old one are dropped.

#include <string>

namespace Platform {

class PlayerPrefs {
public:
    static constexpr const char* fileName = "PlayerPrefs.json";

    // The stored value, or the default when the key is missing or holds the other kind.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to the data folder (only when something changed).
    static void Save();
};

}  // namespace Platform
