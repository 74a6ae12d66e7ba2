/*
 * Tests the values kept in the data folder, the choice of that folder and the device facts. The
 * preference tests work in a temporary folder and make the store read its file again by switching
 * folders, so they see what was really saved. Path and facts are shared by the whole process, so
 * tests put them back when done.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace {

using Platform::DataFolder;
using Platform::PlayerPrefs;
using TestSupport::TempFolder;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Must come before any preference is touched, or the store would work in the real data folder.
    void SetUp() override { DataFolder::SetPath(folder.Path().string()); }
    void TearDown() override { DataFolder::ResetPath(); }

    // Another data folder and back: the store is read from the disk again.
    void Reload() {
        TempFolder other;
        DataFolder::SetPath(other.Path().string());
        // The answer does not matter; the lookup makes the store turn to the other folder, so that
        // its values in memory are dropped.
        PlayerPrefs::HasKey("x");
        DataFolder::SetPath(folder.Path().string());
    }

    // Each test gets a new fixture and with it a new folder, so no saved file passes from one to
    // the next.
    TempFolder folder;
};

TEST_F(PlayerPrefsTest, KeepsIntegersAndTextsAcrossASave) {
    PlayerPrefs::SetInt("StatisticsModule.sent", 12);
    PlayerPrefs::SetString("StatisticsModule.url", "http://127.0.0.1:8080/stat");
    PlayerPrefs::SetString("gone", "soon");
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();
    Reload();

    EXPECT_EQ(PlayerPrefs::GetInt("StatisticsModule.sent"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("StatisticsModule.url"), "http://127.0.0.1:8080/stat");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A missing key, or one of the other kind, answers the default.
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("StatisticsModule.url", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("StatisticsModule.sent", "none"), "none");
}

TEST_F(PlayerPrefsTest, UnsavedValuesAreNotOnTheDisk) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("a", 2);
    // Neither the 2 nor the deletion is followed by a Save, so the reload must bring back the
    // saved 1.
    PlayerPrefs::DeleteAll();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, ADamagedFileStartsEmptyWithAWarning) {
    folder.Write(PlayerPrefs::fileName, "{\"a\":1,");
    // Capturing has to start before the reload, which is when the file is read and the warning
    // logged.
    Platform::LogCapture log;
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log.Contains("damaged"));
    PlayerPrefs::SetInt("a", 3);
    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
}

TEST(DataFolder, ComesFromTheEnvironmentUnlessSet) {
    const char* saved = std::getenv("HOTEL_DATA_DIR");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string before = saved ? saved : "";
    ::setenv("HOTEL_DATA_DIR", "/tmp/hotel-data-of-test/", 1);
    DataFolder::ResetPath();
    // The trailing slash is dropped, so PathOf joins with exactly one.
    EXPECT_EQ(DataFolder::Path(), "/tmp/hotel-data-of-test");
    EXPECT_EQ(DataFolder::PathOf("Player.json"), "/tmp/hotel-data-of-test/Player.json");
    DataFolder::SetPath("/elsewhere");
    EXPECT_EQ(DataFolder::Path(), "/elsewhere");
    // A variable that was not set is removed again rather than left as an empty one.
    if (saved) {
        ::setenv("HOTEL_DATA_DIR", before.c_str(), 1);
    } else {
        ::unsetenv("HOTEL_DATA_DIR");
    }
    DataFolder::ResetPath();
    EXPECT_NE(DataFolder::Path(), "/elsewhere");
}

TEST(Device, HasAStableIdentifierAndTestsCanSetTheFacts) {
    const std::string id = Platform::Device::UniqueIdentifier();
    EXPECT_FALSE(id.empty());
    Platform::Device::ResetFacts();
    EXPECT_EQ(Platform::Device::UniqueIdentifier(), id);
    EXPECT_GT(Platform::Device::Facts().processorCount, 0);

    Platform::DeviceFacts facts;
    facts.uniqueIdentifier = "n/a";
    // Set facts replace the detected ones until ResetFacts, which must bring back the same
    // identifier as before.
    Platform::Device::SetFacts(facts);
    EXPECT_EQ(Platform::Device::UniqueIdentifier(), "n/a");
    Platform::Device::ResetFacts();
    EXPECT_EQ(Platform::Device::UniqueIdentifier(), id);
}

}  // namespace
