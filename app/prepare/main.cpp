// The build step that prepares files for fast reading: every skeleton JSON under
// RESOURCES/Skeletons, every object clips file ("...Clips.json"), every animator
// controller (in an "Animators" folder or named "...Animator.json") and every hotel
// scene (RESOURCES/Hotels) is parsed (and so checked) and written in its prepared form
// (SkeletonDataBinary, ObjectClipsBinary, AnimatorControllerBinary, SceneFileBinary) at
// the same resource path under OUT, with the hash of its JSON text; so is every other
// file in the scene format (the templates). A scene's form also holds its navigation
// mesh, built here once. The hash of each JSON file read, with its file's stamp, goes
// into OUT's record of the sources (SourceRecord), by which the game takes the hash of
// an unchanged source without reading it; the names in each folder of RESOURCES and OUT,
// with the folder's stamp, into OUT's record of the folders (FolderRecord), by which a
// run that keeps its folder listings takes an unchanged folder's without reading it; and
// the length of each WAV file, with its stamp, into OUT's record of the sounds
// (SoundRecord), by which a clip of an unchanged file is made without opening it.
//
//   hotel-prepare RESOURCES OUT

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerBinary.h"
#include "platform/animation/ObjectClips.h"
#include "platform/animation/ObjectClipsBinary.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonDataBinary.h"
#include "platform/audio/AudioClip.h"
#include "platform/navigation/NavMesh.h"
#include "platform/resources/FolderRecord.h"
#include "platform/resources/SoundRecord.h"
#include "platform/resources/SourceRecord.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileBinary.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside, then moved over, so a reader never sees half a file; an unchanged
// file is left as it is.
void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    std::error_code ignored;
    if (fs::exists(path, ignored) && ReadText(path) == bytes) return;
    fs::create_directories(path.parent_path());
    const fs::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        out << bytes;
        if (!out) throw std::runtime_error("cannot write " + part.string());
    }
    fs::rename(part, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hotel-prepare RESOURCES OUT\n");
        return 2;
    }
    const fs::path resources = argv[1], out = argv[2];
    try {
        const int64_t started =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        std::vector<Platform::SourceRecord::Entry> record;
        int skeletons = 0, clips = 0, scenes = 0, controllers = 0, templates = 0;
        std::vector<Platform::SoundRecord::Entry> sounds;
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            if (entry.is_regular_file() && entry.path().extension() == ".wav") {
                if (const auto seconds = Platform::AudioClip::FileLength(entry.path())) {
                    if (auto recorded = Platform::SoundRecord::Record(entry.path().string(), *seconds, started))
                        sounds.push_back(std::move(*recorded));
                }
                continue;
            }
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const fs::path relative = fs::relative(entry.path(), resources);
            const std::string resourcePath = (relative.parent_path() / relative.stem()).generic_string();
            const bool isSkeleton = resourcePath.starts_with("Skeletons/");
            const bool isClips = relative.stem().string().ends_with("Clips");
            const bool isScene = resourcePath.starts_with("Hotels/");
            const bool isController =
                !isClips && (std::find(relative.begin(), relative.end(), "Animators") != relative.end() ||
                             relative.stem().string().ends_with("Animator"));
            const std::string text = ReadText(entry.path());
            const uint64_t hash = Platform::SkeletonDataBinary::SourceHash(text);
            // Under the path the game's resources find it by (the folder as given, joined).
            if (auto recorded = Platform::SourceRecord::Record(entry.path().string(), hash, started))
                record.push_back(std::move(*recorded));
            if (!isSkeleton && !isClips && !isScene && !isController) {
                // Any other file in the scene format is a template (or a scene loaded by
                // name); a file in another format is none and has no prepared form.
                std::optional<Platform::SceneFile> scene;
                try {
                    scene = Platform::SceneFile::Parse(text, entry.path().string());
                } catch (const Platform::SceneFileError&) {
                    continue;
                }
                if (scene->walkableArea) scene->navMeshTiles = Platform::NavMesh(*scene->walkableArea).TileData();
                WriteIfChanged(out / Platform::SceneFileBinary::PreparedPath(relative.generic_string()),
                               Platform::SceneFileBinary::Write(*scene, hash));
                ++templates;
                continue;
            }
            if (isScene) {
                Platform::SceneFile scene = Platform::SceneFile::Parse(text, entry.path().string());
                if (scene.walkableArea) scene.navMeshTiles = Platform::NavMesh(*scene.walkableArea).TileData();
                WriteIfChanged(out / Platform::SceneFileBinary::PreparedPath(relative.generic_string()),
                               Platform::SceneFileBinary::Write(scene, hash));
                ++scenes;
            } else if (isController) {
                WriteIfChanged(out / Platform::AnimatorControllerBinary::PreparedPath(resourcePath),
                               Platform::AnimatorControllerBinary::Write(
                                   Platform::AnimatorController::Parse(text, resourcePath), hash));
                ++controllers;
            } else if (isSkeleton) {
                WriteIfChanged(out / Platform::SkeletonDataBinary::PreparedPath(resourcePath),
                               Platform::SkeletonDataBinary::Write(Platform::SkeletonData::Parse(text, resourcePath), hash));
                ++skeletons;
            } else {
                WriteIfChanged(out / Platform::ObjectClipsBinary::PreparedPath(resourcePath),
                               Platform::ObjectClipsBinary::Write(Platform::ObjectClips::Parse(text, resourcePath), hash));
                ++clips;
            }
        }
        std::sort(record.begin(), record.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
        WriteIfChanged(out / Platform::SourceRecord::fileName, Platform::SourceRecord::Write(record));
        std::sort(sounds.begin(), sounds.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
        WriteIfChanged(out / Platform::SoundRecord::fileName, Platform::SoundRecord::Write(sounds));
        // Each folder under the path the game's resources list it by (the folder as given,
        // joined by '/'); those written here just now go unrecorded.
        std::vector<Platform::FolderRecord::Entry> folders;
        for (const fs::path& root : {resources, out}) {
            if (auto recorded = Platform::FolderRecord::Record(root.string(), started)) folders.push_back(std::move(*recorded));
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                if (!entry.is_directory() || entry.is_symlink()) continue;
                const std::string folder = root.string() + "/" + fs::relative(entry.path(), root).generic_string();
                if (auto recorded = Platform::FolderRecord::Record(folder, started)) folders.push_back(std::move(*recorded));
            }
        }
        std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
        WriteIfChanged(out / Platform::FolderRecord::fileName, Platform::FolderRecord::Write(folders));
        std::printf("hotel-prepare: %d skeletons, %d clips files, %d animator controllers, %d hotel scenes and %d "
                    "templates prepared\n",
                    skeletons, clips, controllers, scenes, templates);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-prepare: %s\n", e.what());
        return 1;
    }
}
