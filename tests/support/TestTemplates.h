#pragma once
// Stand-in interface templates for the tests of code that makes a screen whose real
// template is not in the game yet: their folder goes last on the resource search path,
// so a real template of the same name wins.

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/resources/Resources.h"

namespace TestSupport {

inline std::filesystem::path StandInTemplatesFolder() {
    return std::filesystem::path(HOTEL_CONTENT_DIR).parent_path() / "tests" / "support" / "templates";
}

// Until ResetSearchPath.
inline void AddStandInTemplates() {
    std::vector<std::filesystem::path> folders = Platform::Resources::SearchPath();
    for (const auto& folder : folders)
        if (folder == StandInTemplatesFolder()) return;
    folders.push_back(StandInTemplatesFolder());
    Platform::Resources::SetSearchPath(std::move(folders));
}

}  // namespace TestSupport
