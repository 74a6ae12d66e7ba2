// The content build's record of the resource folders: a run that keeps its folder
// listings takes a folder's names from the record while the folder bears the recorded
// stamp, and reads the folder itself once an entry was added, removed or renamed; a
// folder that could change unseen is never recorded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/resources/FolderRecord.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

namespace {

using namespace Platform;

constexpr int64_t second = int64_t(1000) * 1000 * 1000;

// A time well after the folder last changed: its stamp is trusted.
int64_t Later(const std::string& folder) { return FolderRecord::StampOf(folder.c_str())->changed + 60 * second; }

class FolderRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetSearchPath({built.Path(), authored.Path()});
        Resources::SetFolderListingsKept(true);
    }
    void TearDown() override {
        Resources::SetFolderListingsKept(false);
        Resources::ResetSearchPath();
    }

    // A record of `folder` as it stands, naming `files`, written where the resources find
    // it; the listings are read afresh.
    void Record(const std::string& folder, std::vector<std::string> files) {
        built.Write(FolderRecord::fileName,
                    FolderRecord::Write({{folder, *FolderRecord::StampOf(folder.c_str()), std::move(files)}}));
        Resources::SetSearchPath({built.Path(), authored.Path()});
    }

    TestSupport::TempFolder built, authored;
};

TEST_F(FolderRecordTest, AFolderAsRecordedIsListedFromTheRecordUntilAnEntryChanges) {
    const std::string sub = authored / "Sub";
    struct Change {
        const char* what;
        std::function<void()> make;
        const char* found;  // a file the folder holds afterwards
    };
    const Change changes[] = {
        {"a file added", [&] { authored.Write("Sub/Added.json", "{}"); }, "Sub/Added"},
        {"a file removed", [&] { std::filesystem::remove(sub + "/Removed.json"); }, "Sub/Kept"},
        {"a file renamed", [&] { std::filesystem::rename(sub + "/Removed.json", sub + "/Renamed.json"); }, "Sub/Renamed"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        std::filesystem::remove_all(sub);
        authored.Write("Sub/Kept.json", "{}");
        authored.Write("Sub/Removed.json", "{}");
        // The record names a file the folder lacks: found while the record holds.
        Record(sub, {"Kept.json", "Recorded.json", "Removed.json"});
        EXPECT_EQ(Resources::FindText("Sub/Recorded"), sub + "/Recorded.json");
        const FileStamp recorded = *FolderRecord::StampOf(sub.c_str());
        change.make();
        ASSERT_NE(*FolderRecord::StampOf(sub.c_str()), recorded);
        Resources::SetSearchPath({built.Path(), authored.Path()});
        EXPECT_EQ(Resources::FindText("Sub/Recorded"), std::nullopt);
        EXPECT_EQ(Resources::FindText(change.found), sub + "/" + std::filesystem::path(change.found).filename().string() + ".json");
    }
    // A folder the record does not name is read.
    authored.Write("Other/Only.json", "{}");
    EXPECT_EQ(Resources::FindText("Other/Only"), authored / "Other/Only.json");
}

TEST_F(FolderRecordTest, AFolderThatCouldChangeUnseenGoesUnrecorded) {
    authored.Write("Plain/B.json", "{}");
    authored.Write("Plain/A.json", "{}");
    authored.Write("Plain/Inner/C.json", "{}");
    const std::string plain = authored / "Plain";
    const int64_t changed = FolderRecord::StampOf(plain.c_str())->changed;
    // Changed a second before: another change within the clock's tick could keep the stamp.
    EXPECT_FALSE(FolderRecord::Record(plain, changed + second));
    const auto entry = FolderRecord::Record(plain, changed + 10 * second);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->files, (std::vector<std::string>{"A.json", "B.json"}));  // files only, in order
    EXPECT_EQ(entry->stamp, *FolderRecord::StampOf(plain.c_str()));

    // A link's target can change without its folder.
    authored.Write("Linked/A.json", "{}");
    const std::string linked = authored / "Linked";
    ASSERT_EQ(::symlink((authored / "Plain/A.json").c_str(), (linked + "/Link.json").c_str()), 0);
    EXPECT_FALSE(FolderRecord::Record(linked, Later(linked)));
    EXPECT_FALSE(FolderRecord::Record(authored / "Missing", Later(plain)));
    EXPECT_FALSE(FolderRecord::Record(authored / "Plain/A.json", Later(plain)));
}

TEST_F(FolderRecordTest, ARecordOfAnotherVersionOrCutShortIsRefused) {
    authored.Write("Sub/A.json", "{}");
    const std::string sub = authored / "Sub";
    const std::string bytes = FolderRecord::Write({*FolderRecord::Record(sub, Later(sub))});
    const auto read = FolderRecord::Read(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->at(0).path, sub);
    EXPECT_EQ(read->at(0).files, std::vector<std::string>{"A.json"});
    EXPECT_EQ(read->at(0).stamp, *FolderRecord::StampOf(sub.c_str()));
    std::string otherVersion = bytes;
    otherVersion[4] = 2;
    for (const std::string& bad : {bytes.substr(0, bytes.size() - 1), bytes + "x", otherVersion, std::string("HFRI")})
        EXPECT_FALSE(FolderRecord::Read(bad)) << bad.size();
    // A broken record in the resources is as none: the folders are read.
    built.Write(FolderRecord::fileName, bytes.substr(0, 30));
    Resources::SetSearchPath({built.Path(), authored.Path()});
    EXPECT_FALSE(FolderRecord::ListRecorded(sub, Resources::SearchPath(), [](std::string_view) {}));
    EXPECT_EQ(Resources::FindText("Sub/A"), sub + "/A.json");
}

}  // namespace
