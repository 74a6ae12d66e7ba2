/*
 * Serves the typed ids from the texts table: the raw text is looked up by key on each call, so an
 * id follows a change of language, and placeholders are filled in afterwards.
 */
#include "foundation/texts/TextId.h"

#include "foundation/core/log/Errors.h"
#include "foundation/texts/NLS.h"

namespace Core::Nls {

const CultureInfo& CurrentCulture() { return NLS::culture(); }

std::string TextArgument(const char* text) {
    if (text == nullptr) throw Utils::NullReferenceError("A text parameter is null");
    return std::string(text);
}

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view replacement) {
    std::size_t at = text.find(placeholder);
    while (at != std::string::npos) {
        text.replace(at, placeholder.size(), replacement);
        // Resuming behind the inserted text keeps a replacement that contains the placeholder from
        // looping forever.
        at = text.find(placeholder, at + replacement.size());
    }
}

std::string TextId::GetRawText() const { return NLS::GetText(key); }

std::string TextId::GetRawTextPlural(int64_t n) const { return NLS::GetTextPlural(key, n); }

std::string TextIdPlural::GetText(int64_t n) const {
    std::string text = GetRawTextPlural(n);
    ReplaceAll(text, "{1}", std::to_string(n));
    return text;
}

}  // namespace Core::Nls
