#pragma once
// The prepared form of an animator controller, as for skeletons (SkeletonDataBinary):
// the parsed state table written as plain binary by the build ("PATH.controller" in
// the build's resources, for the controller "PATH" or "PATH.json") with the hash of
// the JSON text it was made from, used only for that text.
//
// Layout: "HACB", the format version, the source hash (64 bits), then the controller
// (numbers little-endian, texts and lists counted by 32 bits).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace Platform {

class AnimatorControllerBinary {
public:
    // "Animators/UI/Popup" and "Animators/UI/Popup.json" -> "Animators/UI/Popup.controller".
    static std::string PreparedPath(std::string_view resourcePath);
    static std::string Write(const AnimatorController& controller, uint64_t sourceHash);
    // None when the bytes are no prepared controller of this version, were made from
    // other JSON text, are cut short, or hold a table that does not validate.
    static std::optional<AnimatorController> Read(std::string_view bytes, uint64_t sourceHash);
};

}  // namespace Platform
