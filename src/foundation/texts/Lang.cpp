/*
 * Maps languages to codes and back by position, so `codes` must keep the order of the enum's
 * values.
 */
#include "foundation/texts/Lang.h"

namespace Core::Nls {
namespace {

constexpr std::array<std::string_view, 8> codes{"en", "ru", "de", "fr", "es", "pt", "it", "pl"};

}  // namespace

std::string_view ToString(Lang lang) {
    // A negative value becomes a huge index and fails the range check.
    const auto index = static_cast<std::size_t>(lang);
    return index < codes.size() ? codes[index] : std::string_view{};
}

std::optional<Lang> ParseLang(std::string_view code) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == code) return static_cast<Lang>(i);
    }
    return std::nullopt;
}

}  // namespace Core::Nls
