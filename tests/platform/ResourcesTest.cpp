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

TEST_F(ResourcesTest, MappedFilesHoldTheirBytesOnEitherSideOfTheSizeRead) {
    // Files up to largestRead are read into a buffer, larger ones mapped: both give the
    // whole file, and keep it when moved, also over one of the other kind.
    constexpr std::size_t limit = Platform::MappedFile::largestRead;
    std::vector<std::optional<Platform::MappedFile>> files;
    std::vector<std::string> texts;
    for (const std::size_t size : {std::size_t(1), limit - 1, limit, limit + 1, 3 * limit + 5}) {
        std::string text(size, '\0');
        for (std::size_t i = 0; i < size; ++i) text[i] = char((i * 131 + size) % 251);
        const std::string name = "sized/" + std::to_string(size) + ".bin";
        authored.Write(name, text);
        files.push_back(Resources::Map(name));
        ASSERT_TRUE(files.back()) << size;
        EXPECT_TRUE(files.back()->text() == text) << size;
        texts.push_back(std::move(text));
    }
    for (std::size_t i = files.size() - 1; i-- > 0;) {  // each over the next, which was checked
        Platform::MappedFile moved(std::move(*files[i]));
        EXPECT_TRUE(moved.text() == texts[i]) << texts[i].size();
        EXPECT_TRUE(files[i]->text().empty());
        *files[i + 1] = std::move(moved);
        EXPECT_TRUE(files[i + 1]->text() == texts[i]) << texts[i].size();
    }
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
