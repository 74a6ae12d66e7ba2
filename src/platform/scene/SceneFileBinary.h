#pragma once
// The prepared form of a scene file (a hotel scene): the parsed SceneFile written as
// plain binary by the build ("PATH.scene" in the build's resources, for the scene
// "PATH.json" of the resources) with the hash of the JSON text it was made from
// (ContentHash), used only for that text. SceneFile::Load takes it when it is there.
//
// Layout: "HSFB", the format version, the source hash (64 bits), then the scene
// (numbers little-endian, texts and lists counted by 32 bits); a walkable area is
// followed by the tile data of its navigation mesh.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/SceneFile.h"

namespace Platform {

class SceneFileBinary {
public:
    // "Hotels/Hotel-01-Zorod.json" -> "Hotels/Hotel-01-Zorod.json.scene".
    static std::string PreparedPath(std::string_view resourcePath);
    static std::string Write(const SceneFile& scene, uint64_t sourceHash);
    // None when the bytes are no prepared scene of this version, were made from other
    // JSON text, or are cut short or inconsistent. The scene is named `fileName`.
    static std::optional<SceneFile> Read(std::string_view bytes, uint64_t sourceHash, std::string fileName);
};

}  // namespace Platform
