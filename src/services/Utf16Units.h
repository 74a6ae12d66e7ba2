#pragma once
// A UTF-8 text as UTF-16 code units, for the hashes that other programs compute
// over those units (cohorts, competitor names). Malformed bytes read as units of
// their own value.

#include <string>
#include <string_view>

namespace Core::Services {

inline std::u16string Utf16Units(std::string_view text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
        if (i + length > text.size()) length = 1;
        uint32_t point = length == 4 ? c & 0x07u : length == 3 ? c & 0x0fu : length == 2 ? c & 0x1fu : c;
        for (size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3fu);
        i += length;
        if (point >= 0x10000) {
            point -= 0x10000;
            units += char16_t(0xd800 + (point >> 10));
            units += char16_t(0xdc00 + (point & 0x3ff));
        } else {
            units += char16_t(point);
        }
    }
    return units;
}

}  // namespace Core::Services
