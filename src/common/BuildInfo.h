#pragma once
// The build's name, from the resource "BuildInfo" that the build writes: its branch
// and build number. The hotel view shows it, the error reporter names its release
// by it; without the resource both go without.

#include <optional>
#include <string>

namespace Core::Integration {

struct BuildInfoDto {
    std::string branchName;
    std::string buildNum;
};

class BuildInfo {
public:
    static constexpr const char* resourceFileName = "BuildInfo";

    // None when the resource is absent or is no such record.
    static std::optional<BuildInfoDto> ReadDto();
    static std::optional<BuildInfoDto> Parse(const std::string& text);
    // "branch:number" for the error reporter.
    static std::optional<std::string> ReleaseName();
    // "Build: branch #number" for the hotel view.
    static std::optional<std::string> DisplayText();
};

}  // namespace Core::Integration
