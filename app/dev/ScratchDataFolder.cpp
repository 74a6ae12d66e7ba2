/*
 * Redirects the game's data folder to a randomly named one for the life of an object. The path is
 * fixed in the constructor, Use creates and activates it, and the destructor first restores the
 * setting, then waits for queued writes, then deletes the tree.
 */
#include "dev/ScratchDataFolder.h"

#include <random>
#include <system_error>

#include <fmt/format.h>

#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"

namespace Dev {

namespace {

std::filesystem::path Base(ScratchDataFolder::Place place) {
    std::error_code ignored;
    // The error code overload does not throw, so a system without this folder falls through to the
    // temporary one.
    if (place == ScratchDataFolder::Place::memory && std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace

ScratchDataFolder::ScratchDataFolder(const std::string& name, Place place)
    : root(Base(place) / fmt::format("hotel-{0}-{1}", name, std::random_device()())) {}

ScratchDataFolder::~ScratchDataFolder() {
    Platform::DataFolder::ResetPath();
    // The saves queued into it are written first: a write after the removal would
    // make the folder again.
    Platform::Files::WriteQueue::Shared().WaitAll();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void ScratchDataFolder::Use(const std::string& sub) {
    const std::filesystem::path folder = sub.empty() ? root : root / sub;
    std::filesystem::create_directories(folder);
    Platform::DataFolder::SetPath(folder.string());
}

}  // namespace Dev
