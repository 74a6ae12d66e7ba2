#pragma once
// A version number of the game: two to four non-negative integers (major, minor,
// build, revision), written joined by full stops, as "1.23.4".

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Model::Players {

class Version {
public:
    Version() = default;
    Version(int32_t major, int32_t minor) : parts{major, minor, -1, -1} {}
    Version(int32_t major, int32_t minor, int32_t build) : parts{major, minor, build, -1} {}
    Version(int32_t major, int32_t minor, int32_t build, int32_t revision) : parts{major, minor, build, revision} {}

    // ArgumentError unless the text is two to four decimal numbers joined by full stops.
    static Version Parse(std::string_view text);

    int32_t major() const { return parts[0]; }
    int32_t minor() const { return parts[1]; }
    // -1 when the version has no such part.
    int32_t build() const { return parts[2]; }
    int32_t revision() const { return parts[3]; }

    // The numbers it has, joined by full stops.
    std::string ToString() const;

    // A missing part orders before any present one.
    auto operator<=>(const Version&) const = default;

private:
    int32_t parts[4] = {0, 0, -1, -1};
};

}  // namespace Model::Players
