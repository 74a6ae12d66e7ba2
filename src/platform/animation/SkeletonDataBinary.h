#pragma once
// The prepared form of a skeleton: the parsed SkeletonData written as plain binary by
// the build (hotel-prepare, beside the atlas in the build's resources, as
// "Skeletons/NAME.skel"), so that the game reads it without parsing JSON. The JSON
// stays the source: the prepared form carries a hash of the JSON text it was made
// from, and one made from other text (an edited skeleton, a stale build) is not used.
//
// Layout: "HSKB", the format version, the source hash (64 bits), then the data in
// declaration order (numbers little-endian, texts and lists counted by 32 bits). An
// animation's timelines give the count of each kind of their keys, and the keys of a kind
// follow them in one list, in the timelines' order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/SkeletonData.h"

namespace Platform {

class SkeletonDataBinary {
public:
    // The hash of a skeleton's JSON text that the prepared form names (ContentHash).
    static uint64_t SourceHash(std::string_view json);
    // Where the prepared form of a skeleton's resource path lies among the resources.
    static std::string PreparedPath(std::string_view resourcePath);

    static std::string Write(const SkeletonData& data, uint64_t sourceHash);
    // The data, or none when the bytes are no prepared skeleton of this version, were
    // made from other JSON text, or are cut short or inconsistent.
    static std::optional<SkeletonData> Read(std::string_view bytes, uint64_t sourceHash);
};

}  // namespace Platform
