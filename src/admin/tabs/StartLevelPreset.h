#pragma once
// The admin start-level tab's presets, one per hotel, kept in "StartLevelPreset.json"
// in the data folder: {"hotelPresets": {"3": {...}}}. Reading starts from the default
// preset and takes the members present; a file that does not read keeps the defaults.

#include <map>
#include <optional>
#include <string>

namespace View::Adm {

struct StartLevelPreset {
    int levelNumPreset = 0;
    int randomSeed = 0;  // 0: a seed is drawn when the level starts
    bool speedBooster = false;
    bool timerBooster = false;
    bool moneyBooster = false;
    bool turboGuests = false;
    bool impatientGuests = false;
};

struct StartLevelPresetDict {
    static constexpr const char* fileName = "StartLevelPreset.json";

    std::map<int, StartLevelPreset> hotelPresets;

    static std::string Path();
    std::string ToJsonText() const;
    static StartLevelPresetDict FromJsonText(const std::string& text);
    // False when the file could not be written.
    bool Save() const;
    // None when there is no file.
    static std::optional<StartLevelPresetDict> Load();
};

}  // namespace View::Adm
