#pragma once
// The device language as a game language, the formatting culture of a language
// and the plural rule of each language.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/texts/CultureInfo.h"
#include "foundation/texts/Lang.h"

namespace Core::Nls {

struct PluralFormInfo {
    int32_t nplurals = 0;  // how many forms the language has
    int32_t plural = 0;    // the index of the form for the count

    bool operator==(const PluralFormInfo&) const = default;
};

class LangUtils {
public:
    // Set only by the automated-test start of the application: replaces the
    // device language.
    static std::optional<Lang> overrideSystemLang;

    // The device's language as an ISO 639 code ("uk", "ja"); empty when unknown.
    using DeviceLanguageSource = std::function<std::string()>;

    // The game language for a device language given by its ISO 639 code (the
    // region part, "ru_RU" or "pt-BR", is ignored).
    static Lang LangFromSystemLanguage(std::string_view systemLanguage);
    static Lang GetSystemLanguage();
    static CultureInfo CultureInfoFromLang(Lang lang);
    // Fails with an argument-out-of-range error for a value outside the languages.
    static PluralFormInfo GetPluralFormInfo(Lang lang, int64_t n);

    // The device language comes from the environment's locale (LC_ALL,
    // LC_MESSAGES, LANG) unless replaced.
    static void SetDeviceLanguageSource(DeviceLanguageSource source);
};

}  // namespace Core::Nls
