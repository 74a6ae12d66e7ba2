#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

namespace {

using Platform::Resources;
using TestSupport::TempFolder;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        built.Write("Bundle.bytes", "packed");
        built.Write("Bundle.hash", "hash");
        built.Write("build/info.txt", "built");
        authored.Write("build/info.txt", "authored");
        authored.Write("ui/popup.json", "{}");
        authored.Write("ui/popup", "no extension");
        authored.Write("secret.txt", "outside");
        std::filesystem::create_symlink(authored / "secret.txt", built.Path() / "link.txt");
        std::filesystem::create_symlink(authored / "ui", built.Path() / "folder.txt");
        Resources::SetSearchPath({built.Path(), authored.Path() / "ui", authored.Path()});
    }
    void TearDown() override {
        Resources::SetFolderListingsKept(false);
        Resources::ResetSearchPath();
    }

    TempFolder built, authored;
};

TEST_F(ResourcesTest, FindsByPathWithOrWithoutExtensionInSearchOrder) {
    struct Case {
        const char* path;
        std::optional<std::string> text;
    } cases[] = {
        {"Bundle", "packed"},         // .bytes before any other extension
        {"Bundle.hash", "hash"},      // named in full
        {"build/info", "built"},      // the first folder wins
        {"ui/popup", "no extension"}, // the exact name before extensions
        {"popup.json", "{}"},
        {"ui/popup.json", "{}"},
        {"./Bundle", "packed"},       // spelled with a dot or a doubled slash
        {"build//info", "built"},
        {"missing", std::nullopt},
        {"build", std::nullopt},      // a folder is no resource
        {"link", "outside"},          // a link to a file is one
        {"folder", std::nullopt},     // a link to a folder is not
        {"../secret", std::nullopt},  // may not climb out of a folder
        {"build/../Bundle", std::nullopt},
        {"", std::nullopt},
    };
    // Answered alike by the disk and by the folder listings kept.
    for (const bool kept : {false, true}) {
        Resources::SetFolderListingsKept(kept);
        for (auto& c : cases) {
            EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path << (kept ? ", listed" : "");
            // A mapped file is found the same way and holds the same text.
            const auto mapped = Resources::Map(c.path);
            EXPECT_EQ(mapped ? std::optional<std::string>(mapped->text()) : std::nullopt, c.text) << c.path;
        }
    }
    Resources::SetFolderListingsKept(false);
    authored.Write("empty.txt", "");
    const auto empty = Resources::Map("empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->text().empty());
    const std::string absolute = authored / "secret.txt";
    EXPECT_FALSE(Resources::LoadText(absolute));
    EXPECT_EQ(Resources::LoadBytes("Bundle"), (std::vector<uint8_t>{'p', 'a', 'c', 'k', 'e', 'd'}));
}

TEST_F(ResourcesTest, KeptListingsAreTakenAgainWhenTheSearchPathIsSet) {
    Resources::SetFolderListingsKept(true);
    EXPECT_FALSE(Resources::Find("later"));
    authored.Write("later.txt", "added");
    EXPECT_FALSE(Resources::Find("later"));  // the folder was listed before
    Resources::SetSearchPath(Resources::SearchPath());
    EXPECT_EQ(Resources::LoadText("later"), "added");
}

TEST(ResourcesDefaults, SearchTheBuildFirstThenTheContent) {
    Resources::ResetSearchPath();
    ASSERT_EQ(Resources::SearchPath().size(), 2u);
    EXPECT_EQ(Resources::SearchPath()[0], std::filesystem::path(HOTEL_RESOURCES_DIR));
    EXPECT_TRUE(Resources::Find("settings/keys"));
}

}  // namespace
