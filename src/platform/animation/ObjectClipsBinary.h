#pragma once
// The prepared form of object clips, as for skeletons (SkeletonDataBinary): the parsed
// clips written as plain binary by the build ("PATH.clips" in the build's resources)
// with the hash of the JSON text they were made from, used only for that text.
//
// Layout: "HOCB", the format version, the source hash (64 bits), then the clips
// (numbers little-endian, texts and lists counted by 32 bits).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/ObjectClips.h"

namespace Platform {

class ObjectClipsBinary {
public:
    static std::string PreparedPath(std::string_view resourcePath);
    static std::string Write(const ObjectClips& clips, uint64_t sourceHash);
    // None when the bytes are no prepared clips of this version, were made from other
    // JSON text, or are cut short or inconsistent.
    static std::optional<ObjectClips> Read(std::string_view bytes, uint64_t sourceHash);
};

}  // namespace Platform
