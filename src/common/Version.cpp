/*
 * Turns version text into up to four numbers and back, with -1 marking a part that is absent.
 */
#include "common/Version.h"

#include <algorithm>
#include <charconv>

#include "foundation/core/log/Errors.h"

namespace Model::Players {

Version Version::Parse(std::string_view text) {
    Version version;
    int count = 0;
    size_t at = 0;
    while (true) {
        // The last part has no full stop after it, so the end of the text closes it. In "1.2." the
        // final part is empty and is refused.
        const size_t end = std::min(text.find('.', at), text.size());
        const std::string_view part = text.substr(at, end - at);
        int32_t number = 0;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The count is tested before the store below, which keeps a fifth part out of the array.
        // The number parser stops quietly at a stray character and accepts a minus sign, hence the
        // last two tests.
        if (count == 4 || part.empty() || error != std::errc() || stop != part.data() + part.size() || number < 0) {
            throw Core::Utils::ArgumentError("Version string portion was not in a correct format: \"" +
                                             std::string(text) + "\"");
        }
        version.parts[count++] = number;
        if (end == text.size()) break;
        at = end + 1;
    }
    if (count < 2) {
        throw Core::Utils::ArgumentError("Version string portion was not in a correct format: \"" + std::string(text) +
                                         "\"");
    }
    return version;
}

std::string Version::ToString() const {
    std::string text = std::to_string(parts[0]);
    for (int i = 1; i < 4 && parts[i] >= 0; ++i) {
        text += '.';
        text += std::to_string(parts[i]);
    }
    return text;
}

}  // namespace Model::Players
