/*
 * Tests how the key settings are found, checked and kept. Current() hands out shared settings read
 * through the resource search path, Reset() drops them so that the next Current() reads again, and
 * Parse() and Set() refuse unfit values. A test that changes the folders therefore needs the
 * settings unloaded when it starts, which the fixture arranges by clearing both after each test.
 * Error messages and log lines are also searched for pieces of the keys.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "foundation/core/bundle/SecureBundle.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/crypto/KeySettings.h"
#include "foundation/core/crypto/ProgressSignature.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Errors.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

namespace {

using Core::Utils::Crypto::KeySettings;
using TestSupport::TempFolder;

// Settings and search path are shared by the whole process, so a folder or key left behind would
// change what the next test reads. The clearing sits in TearDown because that also runs after a
// failed ASSERT has left the test body early.
class KeySettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        KeySettings::Reset();
        Platform::Resources::ResetSearchPath();
    }
};

TEST_F(KeySettingsTest, TheShippedSettingsAreReadFromTheResources) {
    const auto& keys = KeySettings::Current();
    // The checks demand exactly 46 characters and an odd multiplier, so a shipped file that breaks
    // either rule could not be loaded.
    EXPECT_EQ(keys.alienMessage.size(), 46u);
    EXPECT_EQ(keys.signatureMultiplier % 2, 1u);
    EXPECT_NO_THROW(keys.Validate());
}

// The first use may come from several threads at once (the texts read aside decrypt
// while the start-up reads the keys): each gets the whole settings.
TEST_F(KeySettingsTest, ThreadsAskingFirstTogetherEachGetTheWholeSettings) {
    // A copy, not a reference: the Reset() in the loop drops the settings this text comes from.
    const std::string expected = KeySettings::Current().alienMessage;
    for (int round = 0; round < 100; ++round) {
        // The settings are already loaded by the call above, so without this no round would see a
        // first use.
        KeySettings::Reset();
        std::atomic<bool> go{false};
        // Sized up front because the threads hold references to the elements, and growth would
        // move the strings under them. Each thread writes to its own element, so no lock is
        // needed.
        std::vector<std::string> seen(4);
        std::vector<std::thread> threads;
        for (auto& message : seen)
            threads.emplace_back([&go, &message] {
                while (!go) std::this_thread::yield();
                message = KeySettings::Current().alienMessage;
            });
        // The threads spin until now, so that their first calls fall close together instead of
        // following the order of creation.
        go = true;
        for (auto& thread : threads) thread.join();
        for (const auto& message : seen) ASSERT_EQ(message, expected) << "round " << round;
    }
}

TEST_F(KeySettingsTest, AFileInAnEarlierResourceFolderOverridesTheShippedOne) {
    TempFolder build;
    build.Write("settings/keys.json", R"({"alienMessage":"0123456789012345678901234567890123456789012345",)"
                                      R"("signatureSeed":7,"signatureMultiplier":9})");
    // The new folder goes in front of the existing ones, so both files can be found and the order
    // alone decides which counts.
    auto path = Platform::Resources::SearchPath();
    path.insert(path.begin(), build.Path());
    Platform::Resources::SetSearchPath(path);
    EXPECT_EQ(KeySettings::Current().signatureSeed, 7u);
    // The digits repeat every ten, so index 45, the last of the 46 characters, holds a 5.
    EXPECT_EQ(KeySettings::Current().alienMessage[45], '5');
}

// None of these failures may quote the key, wherever it sits in the text.
TEST_F(KeySettingsTest, UnfitSettingsFailWithoutQuotingThem) {
    // Seven times the six letters of Secret plus 1234 make 7 * 6 + 4 = 46 characters. The
    // repetition helps the leak check below: a key without its first letter, or a piece of eleven
    // letters from the repeated part, still contains the whole word.
    const std::string key = "SecretSecretSecretSecretSecretSecretSecret1234";
    ASSERT_EQ(key.size(), 46u);
    const std::string good = R"("signatureSeed":1,"signatureMultiplier":3)";
    // The fragment shows which check answered. Dropping the first letter leaves 45 characters, the
    // added x makes 47, and the control character brings the count back to 46 but is not
    // printable. 4294967296 is 2^32, one more than 32 bits hold, and 4 is an even multiplier.
    struct Case {
        std::string text;
        const char* fragment;
    } cases[] = {
        {"{\"alienMessage\":\"" + key + "\"," + good, "not a JSON object"},
        {"{\"alienMessage\":\"" + key + "\" oops}", "not a JSON object"},
        {"[\"" + key + "\"]", "not a JSON object"},
        {"{" + good + "}", "lack the text \"alienMessage\""},
        {"{\"alienMessage\":\"" + key.substr(1) + "\"," + good + "}", "46 printable ASCII"},
        {"{\"alienMessage\":\"" + key + "x\"," + good + "}", "46 printable ASCII"},
        {"{\"alienMessage\":\"" + key.substr(1) + "\\u0007\"," + good + "}", "46 printable ASCII"},
        {"{\"alienMessage\":\"" + key + "\",\"signatureSeed\":1}", "lack the whole number \"signatureMultiplier\""},
        {"{\"alienMessage\":\"" + key + "\",\"signatureSeed\":-1,\"signatureMultiplier\":3}", "32-bit"},
        {"{\"alienMessage\":\"" + key + "\",\"signatureSeed\":4294967296,\"signatureMultiplier\":3}", "32-bit"},
        {"{\"alienMessage\":\"" + key + "\",\"signatureSeed\":1,\"signatureMultiplier\":4}", "must be odd"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            KeySettings::Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Core::Utils::ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("Secret"), std::string::npos) << e.what();
        }
    }
    // Set() is given values without any text to parse, so the length rule must hold there too;
    // substr(2) leaves 44 characters.
    EXPECT_THROW(KeySettings::Set({key.substr(2), 1, 3}), Core::Utils::ArgumentError);
}

TEST_F(KeySettingsTest, WithoutTheResourceTheKeysAreAnError) {
    TempFolder empty;
    // The empty folder is the whole path, so the shipped file cannot step in.
    Platform::Resources::SetSearchPath({empty.Path()});
    try {
        KeySettings::Current();
        ADD_FAILURE() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Cannot read the key settings settings/keys");
    }
}

// Runs what touches the keys, failures included, and reads every log line.
TEST_F(KeySettingsTest, NoLogLineContainsAKey) {
    Platform::SetConsoleLogEnabled(false);
    // The capture starts before the first use of the keys, or lines written while loading them
    // would be missed.
    Platform::LogCapture log;
    TempFolder folder;
    const auto& keys = KeySettings::Current();
    const std::string seed = std::to_string(keys.signatureSeed);
    const std::string multiplier = std::to_string(keys.signatureMultiplier);

    const auto stored = Core::Utils::Crypto::EncryptHelper::Encrypt(std::string_view("{\"coins\":1}"));
    Core::Utils::Crypto::EncryptHelper::DecryptJson(stored);
    EXPECT_ANY_THROW(Core::Utils::Crypto::EncryptHelper::DecryptOrFail(std::vector<uint8_t>{7}));
    Core::Utils::Crypto::ProgressSignature::Sign("data");
    // A folder with something in it stands where the file should go, so the write below has to
    // fail.
    std::filesystem::create_directories(folder / "Player.json/in-the-way");
    EXPECT_ANY_THROW(Core::Utils::FileUtils::WriteAllBytes(folder / "Player.json", stored));
    EXPECT_ANY_THROW(Core::Utils::Secure::SecureBundle::ReadBytes("no-such-file.csv"));
    // The real key sits in broken JSON, so the parser fails with the key in its input; an error
    // that quoted this input would show up in the search below.
    folder.Write("settings/keys.json", "{\"alienMessage\":\"" + keys.alienMessage + "\" broken");
    Platform::Resources::SetSearchPath({folder.Path()});
    const std::string key = keys.alienMessage;  // Reset drops the settings it refers to
    KeySettings::Reset();
    try {
        KeySettings::Current();
    } catch (const std::exception& e) {
        Platform::LogWrite(Platform::LogLevel::error, "Test", e.what());
    }

    // With no entries at all, the loop below would pass without having checked anything.
    EXPECT_FALSE(log.Entries().empty());
    for (auto& line : log.Lines()) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
        // The first twelve characters also catch a key that was shortened in the line.
        EXPECT_EQ(line.find(key.substr(0, 12)), std::string::npos) << line;
        EXPECT_EQ(line.find(seed), std::string::npos) << line;
        EXPECT_EQ(line.find(multiplier), std::string::npos) << line;
    }
}

}  // namespace
