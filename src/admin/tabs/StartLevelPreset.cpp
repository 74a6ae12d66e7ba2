/*
 * Converts the hotel presets to and from JSON text and keeps that text in one file in the data
 * folder. Save writes what ToJsonText builds, and Load passes the file's text to FromJsonText.
 * Reading is lenient: an unusable entry or member is skipped and the rest is kept. File errors
 * surface as return values, not as exceptions.
 */
#include "admin/tabs/StartLevelPreset.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "foundation/core/files/FileUtils.h"
#include "platform/device/DataFolder.h"
#include "platform/json/BoundedJson.h"

namespace View::Adm {
namespace {

// Leaves the field at its default when the member is missing or has another JSON type: 3.5 or "3"
// does not set an int, and 1 does not set a bool.
template <class T>
void Take(const nlohmann::json& json, const char* name, T& field) {
    const auto it = json.find(name);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else {
        if (it->is_number_integer()) field = it->get<T>();
    }
}

}  // namespace

std::string StartLevelPresetDict::Path() { return Platform::DataFolder::PathOf(fileName); }

std::string StartLevelPresetDict::ToJsonText() const {
    // The ordered type keeps the map's numeric order, so hotel 2 comes before hotel 10; sorted as
    // text, "10" would come first. Starting from an explicit object makes an empty dictionary
    // write {} and not null.
    nlohmann::ordered_json presets = nlohmann::ordered_json::object();
    for (const auto& [hotelId, p] : hotelPresets) {
        presets[std::to_string(hotelId)] = nlohmann::ordered_json{
            {"levelNumPreset", p.levelNumPreset}, {"randomSeed", p.randomSeed},
            {"speedBooster", p.speedBooster},     {"timerBooster", p.timerBooster},
            {"moneyBooster", p.moneyBooster},     {"turboGuests", p.turboGuests},
            {"impatientGuests", p.impatientGuests}};
    }
    return nlohmann::ordered_json{{"hotelPresets", presets}}.dump();
}

StartLevelPresetDict StartLevelPresetDict::FromJsonText(const std::string& text) {
    StartLevelPresetDict dict;
    const auto json = Platform::ParseBoundedJsonOrDiscarded(text);
    if (!json.is_object()) return dict;
    const auto presets = json.find("hotelPresets");
    if (presets == json.end() || !presets->is_object()) return dict;
    for (const auto& [key, value] : presets->items()) {
        int hotelId = 0;
        try {
            size_t used = 0;
            hotelId = std::stoi(key, &used);
            // std::stoi stops at the first character that is not a digit, so "3x" gives 3 with one
            // character used out of two and is skipped. Keys with no number or one too large for
            // int throw and are skipped as well.
            if (used != key.size()) continue;
        } catch (const std::exception&) {
            continue;
        }
        if (!value.is_object()) continue;
        StartLevelPreset preset;
        Take(value, "levelNumPreset", preset.levelNumPreset);
        Take(value, "randomSeed", preset.randomSeed);
        Take(value, "speedBooster", preset.speedBooster);
        Take(value, "timerBooster", preset.timerBooster);
        Take(value, "moneyBooster", preset.moneyBooster);
        Take(value, "turboGuests", preset.turboGuests);
        Take(value, "impatientGuests", preset.impatientGuests);
        dict.hotelPresets[hotelId] = preset;
    }
    return dict;
}

bool StartLevelPresetDict::Save() const {
    try {
        Core::Utils::FileUtils::WriteAllText(Path(), ToJsonText());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<StartLevelPresetDict> StartLevelPresetDict::Load() {
    try {
        // Checked before reading, so that a missing file gives none while a failed read gives an
        // empty dictionary.
        if (!Core::Utils::FileUtils::Exists(Path())) return std::nullopt;
        return FromJsonText(Core::Utils::FileUtils::ReadAllText(Path()));
    } catch (const std::exception&) {
        return StartLevelPresetDict{};
    }
}

}  // namespace View::Adm
