/*
 * Keeps one process-wide set of keyword names, created at first use.
 */
#include "platform/render/ShaderKeywords.h"

#include <set>
#include <string>

namespace Platform::Render {
namespace {

std::set<std::string, std::less<>>& Enabled() {
    static std::set<std::string, std::less<>> enabled;
    return enabled;
}

}  // namespace

void EnableGlobalShaderKeyword(std::string_view keyword) { Enabled().emplace(keyword); }

// Enabling is not counted: one call here undoes any number of enables, and a keyword that is not
// on is left alone.
void DisableGlobalShaderKeyword(std::string_view keyword) {
    auto found = Enabled().find(keyword);
    if (found != Enabled().end()) Enabled().erase(found);
}

bool IsGlobalShaderKeywordEnabled(std::string_view keyword) { return Enabled().contains(keyword); }

}  // namespace Platform::Render
