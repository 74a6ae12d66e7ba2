/*
 * Caches the mode in a function-local optional: mode() fills it from the file on first use,
 * AdmSetMode replaces it and Reset empties it. GetMode goes past the cache to the file.
 */
#include "foundation/core/assets/AssetCatalogManager.h"

#include <optional>

#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Log.h"
#include "platform/assets/Assets.h"
#include "platform/device/DataFolder.h"

namespace Core::Managers {
namespace {

std::optional<AssetCatalogManager::Mode>& Held() {
    static std::optional<AssetCatalogManager::Mode> mode;
    return mode;
}

}  // namespace

std::string AssetCatalogManager::ModePath() { return ::Platform::DataFolder::PathOf(modeFileName); }

// Asking for the mode here only fills the cache, so a later outside change to the file has no
// effect until Reset.
void AssetCatalogManager::Init() {
    (void)mode();
    ::Platform::Assets::SetFailureHandler([](const std::exception& error) {
        static const Core::Utils::Log log("AssetCatalogManager");
        log.info(std::string(failurePrefix) + " " + error.what());
    });
}

AssetCatalogManager::Mode AssetCatalogManager::mode() {
    if (!Held()) Held() = GetMode();
    return *Held();
}

AssetCatalogManager::Mode AssetCatalogManager::GetMode() {
    const std::string path = ModePath();
    if (!Core::Utils::FileUtils::Exists(path)) return Mode::prod;
    return Core::Utils::FileUtils::ReadAllText(path) == "dev" ? Mode::dev : Mode::prod;
}

void AssetCatalogManager::AdmSetMode(Mode value) {
    if (value == Mode::dev) Core::Utils::FileUtils::WriteAllText(ModePath(), "dev");
    else Core::Utils::FileUtils::Delete(ModePath());
    // Set after the file operation, so an exception thrown there would leave the cached mode as it
    // was.
    Held() = value;
}

void AssetCatalogManager::Reset() { Held().reset(); }

}  // namespace Core::Managers
