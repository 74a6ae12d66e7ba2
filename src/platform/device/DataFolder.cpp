/*
 * Chooses the data folder on first use and keeps it for the process until it is set or reset.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>
#include <optional>

namespace Platform {
namespace {

std::optional<std::string>& Current() {
    static std::optional<std::string> path;
    return path;
}

// An unset variable and an empty one look the same, so both fall through to the next choice.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Keeps at least one character, so "/" stays "/" while "/srv/data//" becomes "/srv/data".
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string DefaultPath() {
    if (auto own = Environment("HOTEL_DATA_DIR"); !own.empty()) return own;
    if (auto xdg = Environment("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/hotel";
    if (auto home = Environment("HOME"); !home.empty()) return home + "/.local/share/hotel";
    return "hotel-data";
}

}  // namespace

const std::string& DataFolder::Path() {
    auto& path = Current();
    // The environment is read only here; later changes to it are seen after ResetPath.
    if (!path) path = WithoutTrailingSeparator(DefaultPath());
    return *path;
}

void DataFolder::SetPath(std::string path) { Current() = WithoutTrailingSeparator(std::move(path)); }

void DataFolder::ResetPath() { Current().reset(); }

std::string DataFolder::PathOf(const std::string& relative) { return Path() + "/" + relative; }

}  // namespace Platform
