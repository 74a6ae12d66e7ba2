/*
 * Turns the stored settings into live ones and back. The constructor takes the initial language
 * first and lets the record override it, so a missing record, a missing name and an unknown name
 * all end in the same language. ToDto writes the language by name and leaves out the switches that
 * are off.
 */
#include "data/player/settings/PlayerSettings.h"

#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/LangUtils.h"
#include "platform/Log.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(SettingsDto, lang, musicMuted, soundsMuted, notificationsMuted)

}  // namespace Model::Players

namespace Model::Players::SubStates {

using Core::Utils::CommonUtils;

PlayerSettings::PlayerSettings(const std::optional<SettingsDto>& dto) {
    // Set before the early returns: they would otherwise leave the member's default, English.
    lang = GetInitialLanguage();
    if (!dto) return;
    musicMuted = dto->musicMuted.value_or(false);
    soundsMuted = dto->soundsMuted.value_or(false);
    notificationsMuted = dto->notificationsMuted.value_or(false);
    if (!dto->lang) return;
    if (const auto parsed = Core::Nls::ParseLang(*dto->lang)) {
        lang = *parsed;
    } else {
        ::Platform::LogWrite(::Platform::LogLevel::warning, "",
                             "PlayerSettings lang parse error: Requested value '" + *dto->lang + "' was not found.");
    }
}

Core::Nls::Lang PlayerSettings::GetInitialLanguage() {
    using Core::Managers::Platform;
    // Tested first, so on these builds the device's language is not consulted.
    if (Platform::isVk || Platform::isOk || Platform::isMm || Platform::isFs) return Core::Nls::Lang::ru;
    return Core::Nls::LangUtils::GetSystemLanguage();
}

SettingsDto PlayerSettings::ToDto() const {
    return SettingsDto{std::string(Core::Nls::ToString(lang)), CommonUtils::TrueOrNull(musicMuted),
                       CommonUtils::TrueOrNull(soundsMuted), CommonUtils::TrueOrNull(notificationsMuted)};
}

}  // namespace Model::Players::SubStates
