/*
 * Derives language settings from a locale string or a Lang: the game language, the number culture
 * and the plural form. The device language comes from a replaceable source function, which the
 * override, when set, bypasses.
 */
#include "foundation/texts/LangUtils.h"

#include <cstdlib>
#include <utility>

#include "foundation/core/log/Errors.h"

namespace Core::Nls {
namespace {

std::string EnvironmentLanguage() {
    // The first variable that is set and not empty wins, in this order.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

LangUtils::DeviceLanguageSource& DeviceLanguage() {
    static LangUtils::DeviceLanguageSource source = EnvironmentLanguage;
    return source;
}

// Between 2 and 4 on the "few" side of the Slavic rules.
bool IsFew(int64_t n) {
    const int64_t mod10 = n % 10;
    const int64_t mod100 = n % 100;
    // The remainder by 100 excludes the teens: 22 is few, 12 is not.
    return mod10 >= 2 && mod10 <= 4 && !(mod100 >= 10 && mod100 <= 19);
}

}  // namespace

std::optional<Lang> LangUtils::overrideSystemLang;

Lang LangUtils::LangFromSystemLanguage(std::string_view systemLanguage) {
    // "pt_BR.UTF-8" is cut to "pt"; without a separator find_first_of gives npos and the whole
    // string stays.
    const std::string_view code = systemLanguage.substr(0, systemLanguage.find_first_of("_-.@"));
    if (code == "ru" || code == "uk" || code == "be") return Lang::ru;
    if (code == "de") return Lang::de;
    if (code == "fr") return Lang::fr;
    if (code == "es") return Lang::es;
    if (code == "pt") return Lang::pt;
    if (code == "it") return Lang::it;
    if (code == "pl") return Lang::pl;
    // Any other code, including an empty one or "C", becomes English.
    return Lang::en;
}

Lang LangUtils::GetSystemLanguage() {
    if (overrideSystemLang) return *overrideSystemLang;
    return LangFromSystemLanguage(DeviceLanguage()());
}

CultureInfo LangUtils::CultureInfoFromLang(Lang lang) {
    return CultureInfo{ToString(lang), lang == Lang::en ? '.' : ','};
}

PluralFormInfo LangUtils::GetPluralFormInfo(Lang lang, int64_t n) {
    switch (lang) {
        case Lang::en:
        case Lang::de:
        case Lang::es:
        case Lang::pt:
        case Lang::it:
            return {2, n == 1 ? 0 : 1};
        case Lang::fr:
            // French uses the singular for 0 as well as 1.
            return {2, n <= 1 ? 0 : 1};
        case Lang::ru:
            // 1, 21 and 101 take form 0, but 11 and 111 go on to form 2.
            if (n % 10 == 1 && n % 100 != 11) return {3, 0};
            return {3, IsFew(n) ? 1 : 2};
        case Lang::pl:
            // Unlike in Russian, only 1 itself is singular: 21 takes form 2.
            if (n == 1) return {3, 0};
            return {3, IsFew(n) ? 1 : 2};
    }
    throw Utils::ArgumentOutOfRangeError("No plural rule for the language (argument: lang)");
}

void LangUtils::SetDeviceLanguageSource(DeviceLanguageSource source) {
    // An empty source restores the environment lookup, so the stored function stays callable.
    DeviceLanguage() = source ? std::move(source) : DeviceLanguageSource(EnvironmentLanguage);
}

}  // namespace Core::Nls
