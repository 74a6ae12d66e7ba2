// The asset loader's mode file: only a file holding exactly "dev" means development.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "foundation/core/assets/AssetCatalogManager.h"
#include "platform/device/DataFolder.h"
#include "support/TempFolder.h"

namespace {

using Core::Managers::AssetCatalogManager;
using Mode = AssetCatalogManager::Mode;

TEST(AssetCatalogManagerTest, OnlyAFileHoldingExactlyDevMeansDevelopment) {
    TestSupport::TempFolder folder;
    // The data folder is redirected before PathOf builds the path, so the file written below lies
    // where GetMode looks.
    Platform::DataFolder::SetPath(folder.Path().string());
    const std::string path = Platform::DataFolder::PathOf(AssetCatalogManager::modeFileName);
    const struct {
        std::optional<std::string> text;
        Mode mode;
    } cases[] = {{std::nullopt, Mode::prod}, {"dev", Mode::dev}, {"Dev", Mode::prod},
                 {"dev\n", Mode::prod},      {"", Mode::prod},    {"prod", Mode::prod}};
    for (const auto& c : cases) {
        // Removing the file first gives the nullopt case a missing file and keeps text from one
        // case out of the next. Reset isn't called in the loop, so GetMode has to look at the file
        // on each call.
        std::filesystem::remove(path);
        if (c.text) std::ofstream(path) << *c.text;
        EXPECT_EQ(AssetCatalogManager::GetMode(), c.mode) << c.text.value_or("(no file)");
    }

    std::filesystem::remove(path);
    AssetCatalogManager::Reset();
    EXPECT_EQ(AssetCatalogManager::mode(), Mode::prod);
    AssetCatalogManager::AdmSetMode(Mode::dev);
    EXPECT_EQ(AssetCatalogManager::mode(), Mode::dev);
    // GetMode agreeing shows that AdmSetMode stored the mode in the file and didn't only change
    // the mode in memory.
    EXPECT_EQ(AssetCatalogManager::GetMode(), Mode::dev);
    AssetCatalogManager::AdmSetMode(Mode::prod);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(AssetCatalogManager::mode(), Mode::prod);
    // Mode and path are shared by the whole process, so both are put back for later tests.
    AssetCatalogManager::Reset();
    Platform::DataFolder::ResetPath();
}

}  // namespace
