#pragma once
// The rich-text tags of texts, read into runs:
//
//   <b>..</b>  <i>..</i>            bold, italic
//   <color=#rrggbb[aa]>..</color>   a colour
//   <style=name>..</style>          a named style of the style sheet
//   <sprite="name" index=0>         the named sprite of the sprite sheet as an icon
//                                   between words (also <sprite=name>)
//   a line break ("\n")
//
// A tag that is none of these stays in the text as it is written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Platform {

struct TextLook {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    constexpr bool operator==(const TextLook&) const = default;
};

struct TextRun {
    enum class Kind { text, sprite, lineBreak };
    Kind kind = Kind::text;
    std::string text;    // the characters of a text run (UTF-8)
    std::string sprite;  // the sprite of a sprite run
    TextLook look;
    bool operator==(const TextRun&) const = default;
};

// Named styles: what a <style=name> turns on.
class TextStyleSheet {
public:
    // The game's styles ("condition": bold, warm yellow).
    static TextStyleSheet& Default();
    void Set(std::string name, TextLook look);
    const TextLook* Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, TextLook>> styles;
};

// Adjacent characters of one look make one run.
std::vector<TextRun> ParseTextMarkup(std::string_view text, const TextStyleSheet& styles = TextStyleSheet::Default());

// "#rrggbb" or "#rrggbbaa"; nothing for another text.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Platform
