#pragma once
// The language and the sound and notification switches.

#include <optional>

#include "data/player/settings/SettingsDto.h"
#include "foundation/texts/Lang.h"

namespace Model::Players::SubStates {

class PlayerSettings {
public:
    Core::Nls::Lang lang = Core::Nls::Lang::en;
    bool musicMuted = false;
    bool soundsMuted = false;
    bool notificationsMuted = false;

    // A stored language that is no language is logged and replaced by the
    // initial one.
    explicit PlayerSettings(const std::optional<SettingsDto>& dto);

    // Russian on the builds for the four social networks, else the device's language.
    static Core::Nls::Lang GetInitialLanguage();

    SettingsDto ToDto() const;
};

}  // namespace Model::Players::SubStates
