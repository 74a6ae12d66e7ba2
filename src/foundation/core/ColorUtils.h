/*
 * Converts colour texts to float colours, at compile time where the text is a constant. The parser
 * reports bad text as an empty optional; HashToColor replaces that with white, while the named
 * constants unwrap it directly.
 */
#pragma once
// Colours written as HTML colour texts, and the named colours of the game.

#include <optional>
#include <string_view>

#include "platform/math/Color.h"

namespace Core::Utils {

// "#" and hexadecimal digits: RGB, RGBA, RRGGBB or RRGGBBAA (alpha opaque when
// absent); nothing for any other text.
constexpr std::optional<::Platform::Color> ParseHtmlColor(std::string_view text) {
    if (text.size() < 2 || text[0] != '#') return std::nullopt;
    auto digits = text.substr(1);
    // Eight slots fit the longest valid form. The loop stops there, and longer texts are refused
    // by the switch on the full digit count.
    int values[8] = {};
    for (std::size_t i = 0; i < digits.size() && i < 8; ++i) {
        char c = digits[i];
        if (c >= '0' && c <= '9') values[i] = c - '0';
        else if (c >= 'a' && c <= 'f') values[i] = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') values[i] = c - 'A' + 10;
        else return std::nullopt;
    }
    auto channel = [](int byte) { return static_cast<float>(byte) / 255.0f; };
    switch (digits.size()) {
        case 3:
        case 4:
            // Multiplying by 17 doubles a short digit: f gives 15 * 17 = 255, and 8 gives 136, the
            // same as "88".
            return ::Platform::Color{channel(values[0] * 17), channel(values[1] * 17), channel(values[2] * 17),
                                   digits.size() == 4 ? channel(values[3] * 17) : 1.0f};
        case 6:
        case 8:
            // Two digits make one byte, high digit first: "#30d5c8" gives 3 * 16 + 0 = 48, then
            // 213 and 200.
            return ::Platform::Color{channel(values[0] * 16 + values[1]), channel(values[2] * 16 + values[3]),
                                   channel(values[4] * 16 + values[5]),
                                   digits.size() == 8 ? channel(values[6] * 16 + values[7]) : 1.0f};
        default:
            return std::nullopt;
    }
}

class ColorUtils {
public:
    // The colour of the text; opaque white when it is no colour.
    static constexpr ::Platform::Color HashToColor(std::string_view hash) {
        return ParseHtmlColor(hash).value_or(::Platform::Color::white());
    }

    // These initialisers are constant expressions, so a mistyped text fails the build instead of
    // yielding an empty optional at run time. The parser has to stay outside the class: a
    // constexpr member function cannot be called here before the class is complete.
    static constexpr ::Platform::Color yellowColor = *ParseHtmlColor("#ffff00");
    static constexpr ::Platform::Color turquoiseColor = *ParseHtmlColor("#30d5c8");
    static constexpr ::Platform::Color orangeColor = *ParseHtmlColor("#ffa500");
    static constexpr ::Platform::Color greenColor = *ParseHtmlColor("#00ff00");
    static constexpr ::Platform::Color magentaColor = *ParseHtmlColor("#c58be7");
    static constexpr ::Platform::Color lightBlueColor = *ParseHtmlColor("#00bfff");
    static constexpr ::Platform::Color redColor = *ParseHtmlColor("#ff0000");
    static constexpr ::Platform::Color blueColor = *ParseHtmlColor("#0000ff");
    static constexpr ::Platform::Color darkColor = *ParseHtmlColor("#000000");
    static constexpr ::Platform::Color greyColor = *ParseHtmlColor("#c0c0c0");
};

}  // namespace Core::Utils
