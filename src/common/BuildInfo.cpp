/*
 * Turns the build resource's JSON text into two strings and joins them for display or reporting.
 * ReleaseName and DisplayText both go through ReadDto, which loads and parses the resource again
 * on each call, and an absent or unusable record reaches their callers as nullopt.
 */
#include "common/BuildInfo.h"

#include <nlohmann/json.hpp>

#include "platform/json/BoundedJson.h"
#include "platform/resources/Resources.h"

namespace Core::Integration {

std::optional<BuildInfoDto> BuildInfo::Parse(const std::string& text) {
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded(text);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    // Only JSON strings pass: an unquoted buildNum such as 12 counts as missing, and Parse then
    // rejects the whole record.
    const auto member = [&json](const char* name) -> std::optional<std::string> {
        if (!json.contains(name) || !json[name].is_string()) return std::nullopt;
        return json[name].get<std::string>();
    };
    const auto branch = member("branchName"), number = member("buildNum");
    if (!branch || !number) return std::nullopt;
    return BuildInfoDto{*branch, *number};
}

std::optional<BuildInfoDto> BuildInfo::ReadDto() {
    const auto text = Platform::Resources::LoadText(resourceFileName);
    if (!text) return std::nullopt;
    return Parse(*text);
}

std::optional<std::string> BuildInfo::ReleaseName() {
    const auto dto = ReadDto();
    if (!dto) return std::nullopt;
    return dto->branchName + ":" + dto->buildNum;
}

std::optional<std::string> BuildInfo::DisplayText() {
    const auto dto = ReadDto();
    if (!dto) return std::nullopt;
    return "Build: " + dto->branchName + " #" + dto->buildNum;
}

}  // namespace Core::Integration
