/*
 * Changes the case of a text's first character, strips an ending and escapes control bytes. Both
 * case changes share one path: decode the first UTF-8 character, map its code point, then encode
 * the result in front of the remaining bytes, which are copied as they are. Nothing here keeps
 * state, and each result is a new string.
 */
#include "foundation/core/text/StringUtils.h"

#include <cstdint>

namespace Core::Utils {
namespace {

// Simple case mapping of the letters of the game's languages: Latin (with the
// Latin-1 and Latin Extended-A letters) and Cyrillic. Other characters stay.
uint32_t ToUpper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0xE0) return c;
    // 0xF7 is the division sign, which sits among the small letters but has no capital.
    if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;
    // The capital of 0xFF lies outside Latin-1, so the fixed distance of 0x20 does not apply.
    if (c == 0xFF) return 0x178;
    // In these ranges capitals are even and the small letter follows: 0x101 becomes 0x100. The
    // gaps between the ranges hold characters that do not pair this way, such as the dotted and
    // dotless i at 0x130 and 0x131.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return c % 2 == 1 ? c - 1 : c;
    }
    // Here the parity is reversed, with capitals odd: 0x13A becomes 0x139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0 ? c - 1 : c;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// The inverse of ToUpper over the same ranges; a range changed in one must change in the other.
uint32_t ToLower(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c == 0x178) return 0xFF;
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return c % 2 == 0 ? c + 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// The length in bytes of the UTF-8 character that starts the text (1 for a
// broken sequence) and its code point.
std::size_t FirstCharacter(std::string_view text, uint32_t& codePoint) {
    auto lead = static_cast<unsigned char>(text[0]);
    // The text must not be empty. A stray continuation byte (0x80 to 0xBF) counts as a character
    // of length 1.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length > text.size()) length = 1;
    // The mask keeps the payload bits of the lead byte. For the bytes C3 A9 it is 0x1F, leaving 3;
    // the loop then gives (3 << 6) | 0x29 = 0xE9.
    codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            codePoint = lead;
            return 1;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    return length;
}

void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

template <typename Mapping>
std::string WithFirstCharacter(std::string_view text, Mapping map) {
    if (text.empty()) return {};
    uint32_t codePoint = 0;
    auto length = FirstCharacter(text, codePoint);
    auto mapped = map(codePoint);
    // Returning the original bytes when nothing changes also keeps a broken lead byte from being
    // encoded anew.
    if (mapped == codePoint) return std::string(text);
    std::string out;
    out.reserve(text.size() + 1);
    AppendUtf8(out, mapped);
    out.append(text.substr(length));
    return out;
}

}  // namespace

std::string StringUtils::StripEnding(std::string_view str, std::string_view ending) {
    // Removes one occurrence at most: "a.b.b" without ".b" gives "a.b".
    if (str.ends_with(ending)) str.remove_suffix(ending.size());
    return std::string(str);
}

std::string StringUtils::Capitalize(std::string_view s) { return WithFirstCharacter(s, ToUpper); }

std::string StringUtils::FirstCharToLowerCase(std::string_view str) { return WithFirstCharacter(str, ToLower); }

std::string StringUtils::EscapeControls(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that the bytes of multi-byte characters compare as 0x80 and above and pass
        // through unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\x";
                out += digits[byte >> 4];
                out += digits[byte & 15];
        }
    }
    return out;
}

}  // namespace Core::Utils
