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
        Resources::SetSearchPath({built.Path(), authored.Path() / "ui", authored.Path()});
    }
    void TearDown() override { Resources::ResetSearchPath(); }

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
        {"missing", std::nullopt},
        {"build", std::nullopt},      // a folder is no resource
        {"../secret", std::nullopt},  // may not climb out of a folder
        {"", std::nullopt},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
        // A mapped file is found the same way and holds the same text.
        const auto mapped = Resources::Map(c.path);
        EXPECT_EQ(mapped ? std::optional<std::string>(mapped->text()) : std::nullopt, c.text) << c.path;
    }
    authored.Write("empty.txt", "");
    const auto empty = Resources::Map("empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->text().empty());
    const std::string absolute = authored / "secret.txt";
    EXPECT_FALSE(Resources::LoadText(absolute));
    EXPECT_EQ(Resources::LoadBytes("Bundle"), (std::vector<uint8_t>{'p', 'a', 'c', 'k', 'e', 'd'}));
}

TEST(ResourcesDefaults, SearchTheBuildFirstThenTheContent) {
    Resources::ResetSearchPath();
    ASSERT_EQ(Resources::SearchPath().size(), 2u);
    EXPECT_EQ(Resources::SearchPath()[0], std::filesystem::path(HOTEL_RESOURCES_DIR));
    EXPECT_TRUE(Resources::Find("settings/keys"));
}

}  // namespace
