#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "TestKeys.h"
#include "foundation/core/bundle/BundleTables.h"
#include "foundation/core/bundle/SecureBundle.h"
#include "foundation/core/bundle/SecureBundleLib.h"
#include "foundation/core/bundle/SecureBundlePacker.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Errors.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Core::Utils::FileUtils;
using Core::Utils::Secure::BundleTables;
using Core::Utils::Secure::SecureBundle;
using Core::Utils::Secure::SecureBundleLib;
using Core::Utils::Secure::SecureBundlePacker;
using TestSupport::TempFolder;

const std::string secureSources = std::string(HOTEL_CONTENT_DIR) + "/secure";

TEST(SecureBundlePacker, EveryDesignFileComesBackByteForByte) {
    TempFolder out;
    const std::string bundlePath = out / "Bundle.bytes";
    SecureBundlePacker::MakeSecureBundle(secureSources, bundlePath);
    const Bytes bundle = FileUtils::ReadAllBytes(bundlePath);

    const auto names = SecureBundlePacker::ListSourceFiles(secureSources);
    ASSERT_FALSE(names.empty());
    std::vector<std::string> listed;
    for (auto& entry : SecureBundleLib::ReadIndex(bundle)) listed.push_back(entry.name);
    EXPECT_EQ(listed, names);
    for (auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SecureBundleLib::ReadFromBundleBytes(bundle, name, bundlePath),
                  FileUtils::ReadAllBytes(secureSources + "/" + name));
    }
}

// The build packs content/secure into the resources folder the game reads.
TEST(SecureBundlePacker, TheBuiltBundleHoldsTheCurrentDesignFiles) {
    for (auto& name : SecureBundlePacker::ListSourceFiles(secureSources)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SecureBundle::ReadBytes(name), FileUtils::ReadAllBytes(secureSources + "/" + name));
    }
}

class SecureBundlePackerTest : public TestKeys::WithTestKeys {
protected:
    TempFolder sources;
    TempFolder resources;
};

TEST_F(SecureBundlePackerTest, PacksSubFoldersLeavesHiddenFilesOutAndCompresses) {
    sources.Write("texts.csv", std::string(5000, 'a'));
    sources.Write("sub/levels01.csv", "1,2,3");
    sources.Write(".hidden", "x");
    sources.Write(".git/config", "x");
    EXPECT_EQ(SecureBundlePacker::ListSourceFiles(sources.Path().string()),
              (std::vector<std::string>{"sub/levels01.csv", "texts.csv"}));

    SecureBundlePacker::MakeSecureBundle(sources.Path().string(), resources / "Bundle.bytes");
    const Bytes bundle = FileUtils::ReadAllBytes(resources / "Bundle.bytes");
    EXPECT_LT(bundle.size(), 1000u);
    // The index block right after the length carries the two tags.
    ASSERT_GT(bundle.size(), 3u);
    EXPECT_EQ(bundle[2], 1);
    const size_t indexLength = bundle[0] | bundle[1] << 8;
    EXPECT_EQ(Core::Utils::Crypto::EncryptHelper::DecryptOrFail(bundle, 2, indexLength).at(0), 1);
    EXPECT_EQ(SecureBundleLib::ReadFromBundleBytes(bundle, "sub/levels01.csv", "b"), (Bytes{'1', ',', '2', ',', '3'}));
}

TEST_F(SecureBundlePackerTest, RebuildsOnlyWhenTheSourcesChange) {
    const std::string src = sources.Path().string();
    const std::string res = resources.Path().string();
    sources.Write("hotels.csv", "id\n1\n");
    struct Step {
        const char* what;
        std::function<void()> change;
        bool rebuilds;
    } steps[] = {
        {"first build", [] {}, true},
        {"nothing changed", [] {}, false},
        {"a file changed", [&] { sources.Write("hotels.csv", "id\n2\n"); }, true},
        {"a file added", [&] { sources.Write("skins.csv", "id\n"); }, true},
        {"a hidden file added", [&] { sources.Write(".notes", "x"); }, false},
        {"a file renamed", [&] { fs::rename(sources / "skins.csv", sources / "avatars.csv"); }, true},
        {"a file removed", [&] { fs::remove(sources / "avatars.csv"); }, true},
        {"the bundle deleted", [&] { fs::remove(resources / "Bundle.bytes"); }, true},
        {"the hash deleted", [&] { fs::remove(resources / "Bundle.hash"); }, true},
        {"the prepared tables deleted", [&] { fs::remove(resources / BundleTables::fileName); }, true},
        {"prepared tables of another format version",
         [&] {
             std::string old = FileUtils::ReadAllText(resources / BundleTables::fileName);
             old[4] ^= 1;
             FileUtils::WriteAllText(resources / BundleTables::fileName, old);
         },
         true},
        {"another cipher key",
         [] { Core::Utils::Crypto::KeySettings::Set({std::string(46, 'k'), 1, 1}); }, true},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(SecureBundlePacker::MaybeRebuildBundle(src, res), step.rebuilds);
    }
    EXPECT_EQ(SecureBundleLib::ReadFromBundleBytes(FileUtils::ReadAllBytes(resources / "Bundle.bytes"), "hotels.csv", "b"),
              (Bytes{'i', 'd', '\n', '2', '\n'}));
    EXPECT_EQ(FileUtils::ReadAllText(resources / "Bundle.hash"), SecureBundlePacker::CalcSourceFilesHash(src));
    const auto tables = BundleTables::ReadFrom(FileUtils::ReadAllText(resources / BundleTables::fileName),
                                               FileUtils::ReadAllBytes(resources / "Bundle.bytes"), "hotels.csv");
    ASSERT_TRUE(tables.has_value());
    EXPECT_EQ(tables->cells, (std::vector<std::string_view>{"id", "2"}));
    EXPECT_EQ(tables->widths, (std::vector<uint32_t>{1, 1}));
}

TEST_F(SecureBundlePackerTest, AnIndexThatDoesNotFitSixteenBitsIsRefused) {
    std::mt19937 random(7);
    std::vector<SecureBundlePacker::SourceFile> files;
    for (int i = 0; i < 600; ++i) {
        std::string name(200, ' ');
        for (auto& c : name) c = static_cast<char>('!' + random() % 90);
        files.push_back({name, {}});
    }
    EXPECT_THROW(SecureBundlePacker::PackBundle(files), Core::Utils::InvalidOperationError);
    files.resize(100);
    EXPECT_EQ(SecureBundleLib::ReadIndex(SecureBundlePacker::PackBundle(files)).size(), 100u);
}

TEST_F(SecureBundlePackerTest, AMissingSourceFolderIsAnError) {
    EXPECT_THROW(SecureBundlePacker::ListSourceFiles(sources / "none"), Core::Utils::FileNotFoundError);
}

}  // namespace
