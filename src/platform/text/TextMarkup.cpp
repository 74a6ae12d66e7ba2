/*
 * Turns marked-up text into a flat list of runs in one pass from left to right. Opening tags go on
 * a list, closing tags take their entry off it, and the look computed from that list is stamped on
 * the text, icons and line breaks that follow. Named looks come from a TextStyleSheet and colours
 * from ParseHtmlColor. Tags that cannot be used are put back as ordinary characters, so malformed
 * markup shows up in the text instead of failing.
 */
#include "platform/text/TextMarkup.h"

#include <cctype>

namespace Platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// The value of `<name=value ...>` when the tag is of that name.
std::optional<std::string_view> TagValue(std::string_view tag, std::string_view name) {
    // The '=' must follow the name directly, so "colors=x" is not taken for "color". A quoted
    // value ends at its closing quote and an unquoted one at the first space: `sprite="key"
    // index=0` gives key.
    if (tag.substr(0, name.size()) != name || tag.size() <= name.size() || tag[name.size()] != '=') return std::nullopt;
    std::string_view value = tag.substr(name.size() + 1);
    if (!value.empty() && value.front() == '"') {
        auto close = value.find('"', 1);
        if (close == std::string_view::npos) return std::nullopt;
        return value.substr(1, close - 1);
    }
    auto space = value.find(' ');
    return Unquoted(value.substr(0, space));
}

}  // namespace

TextStyleSheet& TextStyleSheet::Default() {
    // Built on the first call and shared from then on, so a Set on it affects later parses that
    // use the default sheet.
    static TextStyleSheet sheet = [] {
        TextStyleSheet s;
        s.Set("condition", {true, false, Color{1.0f, 0.78f, 0.24f, 1}});
        return s;
    }();
    return sheet;
}

void TextStyleSheet::Set(std::string name, TextLook look) {
    for (auto& [n, l] : styles)
        if (n == name) {
            l = look;
            return;
        }
    styles.emplace_back(std::move(name), look);
}

// The pointer leads into the sheet's own vector; a Set that adds a style may move the entries and
// leave it dangling.
const TextLook* TextStyleSheet::Find(std::string_view name) const {
    for (auto& [n, l] : styles)
        if (n == name) return &l;
    return nullptr;
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Two digits per channel after the '#': 7 characters fill three channels and leave alpha at 1,
    // 9 fill all four. "#ff8000" gives 1, about 0.5, 0 and 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseTextMarkup(std::string_view text, const TextStyleSheet& styles) {
    std::vector<TextRun> runs;
    // The open tags, each with what it turns on; the look is all of them in order, so
    // closing one that is not the innermost takes away only its own part.
    struct Open {
        char by;  // 'b', 'i', 'c' (colour), 's' (style)
        TextLook look;
    };
    std::vector<Open> opened;
    TextLook current;
    // Rebuilt from nothing on each change, since a closed tag's effect can't be subtracted. Bold
    // and italic add up while the latest open colour wins. In `<b><i>x</b>y</i>` the x is bold and
    // italic, the y italic only.
    auto refresh = [&] {
        current = {};
        for (auto& o : opened) {
            current.bold = current.bold || o.look.bold;
            current.italic = current.italic || o.look.italic;
            if (o.look.color) current.color = o.look.color;
        }
    };
    auto append = [&](std::string_view characters) {
        if (characters.empty()) return;
        if (!runs.empty() && runs.back().kind == TextRun::Kind::text && runs.back().look == current)
            runs.back().text += characters;
        else
            runs.push_back({TextRun::Kind::text, std::string(characters), {}, current});
    };
    auto push = [&](char by, TextLook look) {
        opened.push_back({by, look});
        refresh();
    };
    auto pop = [&](char by) {
        // Closing a tag that is not open leaves the tag as written.
        for (std::size_t k = opened.size(); k-- > 0;)
            if (opened[k].by == by) {
                opened.erase(opened.begin() + std::ptrdiff_t(k));
                refresh();
                return true;
            }
        return false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            runs.push_back({TextRun::Kind::lineBreak, {}, {}, current});
            ++i;
            continue;
        }
        auto close = c == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            // The search starts one past `i`, so a '<' that no '>' follows is taken as a character
            // and the loop still moves on.
            auto next = text.find_first_of("<\n", i + 1);
            append(text.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i));
            i = next == std::string_view::npos ? text.size() : next;
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        if (tag == "b") push('b', {true, false, {}});
        else if (tag == "i") push('i', {false, true, {}});
        else if (tag == "/b") handled = pop('b');
        else if (tag == "/i") handled = pop('i');
        else if (tag == "/color") handled = pop('c');
        else if (tag == "/style") handled = pop('s');
        else if (auto color = TagValue(tag, "color")) {
            auto parsed = ParseHtmlColor(*color);
            handled = parsed.has_value();
            // A colour that does not parse opens nothing, and its tag stays visible in the text.
            if (handled) push('c', {false, false, parsed});
        } else if (auto style = TagValue(tag, "style")) {
            // An unknown style changes nothing but still pairs with its close.
            const TextLook* named = styles.Find(*style);
            push('s', named ? *named : TextLook{});
        } else if (auto sprite = TagValue(tag, "sprite")) {
            runs.push_back({TextRun::Kind::sprite, {}, std::string(*sprite), current});
        } else {
            handled = false;
        }
        if (!handled) append(text.substr(i, close - i + 1));
        i = close + 1;
    }
    return runs;
}

}  // namespace Platform
