#pragma once
// The stored settings: the language always, the switches when on.

#include <optional>
#include <string>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct SettingsDto {
    std::optional<std::string> lang;  // Lang name; always written
    std::optional<bool> musicMuted;
    std::optional<bool> soundsMuted;
    std::optional<bool> notificationsMuted;

    bool operator==(const SettingsDto&) const = default;
};

HOTEL_JSON_DECLARE(SettingsDto)

}  // namespace Model::Players
