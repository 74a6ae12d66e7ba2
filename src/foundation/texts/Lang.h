#pragma once
// The languages of the game. A language's name is its code: the column of the
// texts table, the name of its formatting culture and its stored form.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Core::Nls {

enum class Lang : int32_t { en = 0, ru = 1, de = 2, fr = 3, es = 4, pt = 5, it = 6, pl = 7 };

inline constexpr std::array<Lang, 8> allLangs{Lang::en, Lang::ru, Lang::de, Lang::fr,
                                              Lang::es, Lang::pt, Lang::it, Lang::pl};

// "en" for en; "" for a value outside the enumeration.
std::string_view ToString(Lang lang);
// A language by its exact code.
std::optional<Lang> ParseLang(std::string_view code);

}  // namespace Core::Nls
