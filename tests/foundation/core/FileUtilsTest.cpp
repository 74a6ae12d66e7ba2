/*
 * Checks that a write replaces a file as a whole or leaves the old one as it was, and that a
 * failure reaches the popup callback or the log and ends in an error. The fixture supplies a
 * temporary folder, which is also set as the data folder, and counts popups. Interrupted writes
 * are staged by placing scratch files with the suffixes from AtomicFile by hand and then reading
 * through FileUtils. The last tests cover flags whose value is the presence of an empty file in
 * the data folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/core/files/FileUtils.h"
#include "foundation/core/files/OneBooleanFile.h"
#include "foundation/core/log/Errors.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/files/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Core::Utils::FileUtils;
using TestSupport::TempFolder;

// Names are sorted because a directory iterator has no defined order. Subfolders are listed by
// name but not entered, and a missing folder throws.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback is kept outside the fixture and captures it, so TearDown has to clear it.
        // Otherwise a failing write in a later test would count into a destroyed object.
        FileUtils::SetDiskFullPopupShower([this] { ++popups; });
        Platform::DataFolder::SetPath(folder.Path().string());
    }
    void TearDown() override {
        FileUtils::SetDiskFullPopupShower(nullptr);
        Platform::DataFolder::ResetPath();
    }

    // Gives the path of a file that already has content, so that a test can tell whether a failed
    // write kept it.
    std::string TargetWithOld(const std::string& name = "Player.json") {
        return folder.Write(name, "old content");
    }

    TempFolder folder;
    // Starts at 0 for each test, because a new fixture object is made for each; a test that loops
    // over cases has to reset it itself.
    int popups = 0;
};

TEST_F(FileUtilsTest, WritesIntoMissingFoldersAndLeavesNoTemporaryFile) {
    const std::string path = folder / "stat/queue/batch-1.json";
    // The first write has to create both folders of the path, and the second one replaces an
    // existing file.
    FileUtils::WriteAllText(path, "first");
    FileUtils::WriteAllText(path, "{\"n\":2}");
    EXPECT_EQ(TempFolder::Read(path), "{\"n\":2}");
    EXPECT_EQ(FilesIn(folder.Path() / "stat/queue"), std::vector<std::string>{"batch-1.json"});
    EXPECT_EQ(popups, 0);
}

TEST_F(FileUtilsTest, TextIsWrittenAsItsUtf8BytesWithoutByteOrderMark) {
    const std::string path = folder / "t.txt";
    FileUtils::WriteAllText(path, "Grüße");
    // The literal is split before the e because a hex escape takes all hex digits that follow, so
    // \x9Fe would be read as one escape.
    EXPECT_EQ(TempFolder::Read(path), "Gr\xC3\xBC\xC3\x9F" "e");
    FileUtils::WriteAllText(path, "");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

// What a reader finds after a write was cut short at each point.
TEST_F(FileUtilsTest, ReadingAfterAnInterruptedWriteFindsACompleteFile) {
    const std::string tmp(Platform::Files::temporarySuffix);
    const std::string part(Platform::Files::partialSuffix);
    struct Case {
        const char* what;
        // What to place before the read: the file itself, the fully written scratch file and the
        // one still being written. An empty optional means that the file is not there.
        std::optional<std::string> target, temporary, partial;
        // An empty optional means that no complete content exists, so the read has to throw.
        std::optional<std::string> expected;
    } cases[] = {
        {"cut while writing over an existing file", "old", std::nullopt, "ne", "old"},
        {"cut between the two renames", "old", "new", std::nullopt, "old"},
        {"cut after an old-style delete, before the move", std::nullopt, "new", std::nullopt, "new"},
        {"cut while writing the very first file", std::nullopt, std::nullopt, "ne", std::nullopt},
        {"nothing written yet", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / ("case" + std::to_string(n++) + "/Player.json");
        fs::create_directories(fs::path(path).parent_path());
        // The folder's Write takes a path relative to the folder, while path is a full one.
        if (c.target) folder.Write(fs::relative(path, folder.Path()).string(), *c.target);
        if (c.temporary) folder.Write(fs::relative(path + tmp, folder.Path()).string(), *c.temporary);
        if (c.partial) folder.Write(fs::relative(path + part, folder.Path()).string(), *c.partial);

        // Exists has to agree with what a read would find: in the third case the file itself is
        // missing, but the temporary one holds "new", so the answer is true.
        EXPECT_EQ(FileUtils::Exists(path), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(FileUtils::ReadAllText(path), *c.expected);
            // A temporary file that was taken is now the file itself.
            EXPECT_EQ(TempFolder::Read(path), *c.expected);
        } else {
            EXPECT_THROW(FileUtils::ReadAllBytes(path), Core::Utils::FileNotFoundError);
        }
        // The read leaves no scratch file behind: it took the temporary file, or
        // the file was there and the scratch files were what a cut write left.
        const auto left = c.expected ? std::vector<std::string>{"Player.json"} : std::vector<std::string>{};
        // A read that throws leaves no scratch file either: in the fourth case the lone partial
        // file is gone and the folder is empty.
        EXPECT_EQ(FilesIn(fs::path(path).parent_path()), left);
        // The next write replaces whatever was left.
        FileUtils::WriteAllText(path, "next");
        EXPECT_EQ(FileUtils::ReadAllText(path), "next");
        EXPECT_EQ(FilesIn(fs::path(path).parent_path()), std::vector<std::string>{"Player.json"});
    }
}

TEST_F(FileUtilsTest, AFailedWriteKeepsTheOldFileShowsThePopupAndThrowsTheError) {
    const std::string path = TargetWithOld();
    // Something in the way of the temporary file.
    fs::create_directories(path + std::string(Platform::Files::temporarySuffix) + "/in-the-way");
    Platform::LogCapture log;

    EXPECT_THROW(FileUtils::WriteAllText(path, "new content"), Core::Utils::IOError);

    EXPECT_EQ(TempFolder::Read(path), "old content");
    // The popup is not limited to a full disk; this failure shows it too, and the caller still
    // gets the IOError.
    EXPECT_EQ(popups, 1);
    ASSERT_EQ(log.Lines(Platform::LogLevel::info).size(), 1u);
    // With start position 0, rfind can match only at the beginning, so 0 means that the line
    // starts with this text.
    EXPECT_EQ(log.Lines(Platform::LogLevel::info)[0].rfind("FileUtils: IOError IOError: ", 0), 0u);
    EXPECT_FALSE(fs::exists(path + std::string(Platform::Files::partialSuffix)));
}

TEST_F(FileUtilsTest, AFolderWhereTheFileShouldBeFailsTheWrite) {
    const std::string path = folder / "flags/no-server-sync";
    // The child keeps the folder from being empty, so neither a rename onto it nor a plain remove
    // can get it out of the way.
    fs::create_directories(path + "/child");
    EXPECT_THROW(FileUtils::WriteAllText(path, ""), Core::Utils::IOError);
    EXPECT_TRUE(fs::is_directory(path + "/child"));
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(FilesIn(folder.Path() / "flags"), std::vector<std::string>{"no-server-sync"});
}

// Disk-full and missing-path failures end in the general "popup shown" error.
TEST_F(FileUtilsTest, DiskFullAndMissingPathFailuresEndInThePopupError) {
    struct Case {
        const char* what;
        // The partial file is created beforehand as a link to this path, so opening it for writing
        // follows the link. /dev/full can be opened but fails writes with "no space left", while
        // the second path fails on opening because its folder does not exist.
        const char* scratchLinksTo;
    } cases[] = {
        {"the disk is full", "/dev/full"},
        {"a folder of the path vanished", "/nonexistent-hotel-folder/file"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run in one fixture, so the count of the first must not carry over.
        popups = 0;
        const std::string path = TargetWithOld();
        fs::create_symlink(c.scratchLinksTo, path + std::string(Platform::Files::partialSuffix));
        try {
            FileUtils::WriteAllText(path, std::string(4096, 'x'));
            // The checks of the error sit in the catch block, so without this line a write that
            // succeeds would go unnoticed there.
            ADD_FAILURE() << "no error";
        } catch (const Core::Utils::GameError& e) {
            // A catch by reference also takes derived errors, so the type name is compared to make
            // sure that it is the general one.
            EXPECT_STREQ(e.TypeName(), "GameError");
            EXPECT_STREQ(e.what(), "DiskIsFull popup shown");
        }
        EXPECT_EQ(TempFolder::Read(path), "old content");
        EXPECT_EQ(popups, 1);
        // symlink_status looks at the link itself. A plain exists follows it and would report
        // false for the dangling link of the second case even if the link were still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + std::string(Platform::Files::partialSuffix))));
    }
}

TEST_F(FileUtilsTest, WithoutAPopupTheFailureIsLogged) {
    FileUtils::SetDiskFullPopupShower(nullptr);
    const std::string path = folder / "x";
    fs::create_directories(path + "/child");
    Platform::LogCapture log;
    EXPECT_THROW(FileUtils::WriteAllText(path, ""), Core::Utils::IOError);
    // The log line stands in for the popup only; the error is still thrown.
    EXPECT_TRUE(log.Contains("DiskIsFull popup"));
}

// Both type and message count. An IOError needs a message about a full disk, a FileNotFoundError
// is accepted although its message names no such thing, and other types are refused even with the
// text "Disk full". Null gives false.
TEST(FileUtilsDiskFull, TellsDiskFullErrorsApart) {
    using namespace Core::Utils;
    const IOError diskFull("Disk full: Cannot write /data/Player.json.tmp.part");
    const IOError denied("Cannot create /data/Player.json.tmp.part: Permission denied");
    const FileNotFoundError notFound("Could not find file /data/Player.json");
    const GameError general("Disk full");
    const std::runtime_error other("Disk full");
    struct Case {
        const std::exception* error;
        bool expected;
    } cases[] = {{nullptr, false}, {&diskFull, true}, {&denied, false},
                 {&notFound, true}, {&general, false}, {&other, false}};
    for (auto& c : cases) EXPECT_EQ(FileUtils::IsDiskFullError(c.error), c.expected) << (c.error ? c.error->what() : "none");
}

// Uses the same fixture under its own suite name, because the flags look up their bare names in
// the data folder that SetUp sets.
class OneBooleanFileTest : public FileUtilsTest {};

TEST_F(OneBooleanFileTest, IsTheFilesPresenceReadOnce) {
    folder.Write("use-zero-player", "");
    Core::Utils::OneBooleanFile present("use-zero-player");
    Core::Utils::OneBooleanFile absent("no-server-sync");
    EXPECT_TRUE(present.Value());
    EXPECT_FALSE(absent.Value());
    EXPECT_EQ(absent.FullPath(), folder.Path().string() + "/no-server-sync");

    // The files now say the opposite of what was read, but both objects must keep their first
    // answer.
    fs::remove(folder / "use-zero-player");
    folder.Write("no-server-sync", "");
    EXPECT_TRUE(present.Value());
    EXPECT_FALSE(absent.Value());
}

TEST_F(OneBooleanFileTest, SettingWritesOrDeletesOnlyOnAChange) {
    Core::Utils::OneBooleanFile flag("season-pass-slow-assets");
    flag.SetValue(true);
    EXPECT_TRUE(fs::exists(flag.FullPath()));
    EXPECT_EQ(fs::file_size(flag.FullPath()), 0u);
    // A new object has no cached value, so this shows what is on the disk.
    EXPECT_TRUE(Core::Utils::OneBooleanFile("season-pass-slow-assets").Value());

    // The second true writes nothing: the file someone removed stays away.
    fs::remove(flag.FullPath());
    flag.SetValue(true);
    EXPECT_FALSE(fs::exists(flag.FullPath()));

    // False when the file is already gone deletes nothing and caches false.
    flag.SetValue(false);
    EXPECT_FALSE(flag.Value());
    // The cached value is already false, so setting false again is no change, and the file put
    // there by hand stays.
    folder.Write("season-pass-slow-assets", "");
    flag.SetValue(false);
    EXPECT_TRUE(fs::exists(flag.FullPath()));
    EXPECT_EQ(popups, 0);
}

}  // namespace
