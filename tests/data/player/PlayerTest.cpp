/*
 * Exercises the player record on its way from JSON text to live object and back, and then the
 * saving of it to disk and to a progress sync. The tests share a fixture that loads the shipped
 * design tables, fixes the clock and the system language, and points the data folder at a
 * temporary directory the test owns. Record tests pass a stored text through Player and compare
 * what ToDto gives back. File tests call SavePlayerProgress and then look at the file, the
 * recorded sync calls or the log. Writes are queued, so the order of waiting, reading and changing
 * the disk matters in them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DesignTablesFixture.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/player/StoredJson.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/LangUtils.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/time/Clock.h"
#include "support/TempFolder.h"

namespace {

using Model::Players::Player;
using Model::Players::PlayerDto;
using Model::Players::PlayerFile;
using nlohmann::json;

const std::string fixtures = std::string(HOTEL_TEST_DIR) + "/fixtures/";
constexpr int64_t nowMillis = 1'767'000'000'000;  // 2025-12-29, before every time of the rich fixture

// The file as the queued writes of it left it.
std::string ReadFile(const std::string& path) {
    // A save only queues its write, so without this wait the read could still find the previous
    // content or no file.
    Platform::Files::WriteQueue::Shared().WaitFor(path);
    return TestSupport::TempFolder::Read(path);
}

// The members the record keeps in no particular order, sorted.
json Normalized(json stored) {
    // Array order counts for json::diff, so the same sets in another order would show up as a
    // difference; both sides of a comparison have to pass through here. The parameter is a copy,
    // so the caller's document keeps its order, and a record without itemSets comes back
    // unchanged.
    if (auto sets = stored.find("itemSets"); sets != stored.end()) {
        for (auto& [name, list] : sets->items()) std::sort(list.begin(), list.end());
    }
    return stored;
}

// Puts the process-wide state that the record depends on into a known condition before a test and
// takes it back afterwards, so that tests can run in any order.
class PlayerTest : public DesignTablesTest {
protected:
    void SetUp() override {
        DesignTablesTest::SetUp();
        UseShippedTables();
        Core::Nls::LangUtils::overrideSystemLang = Core::Nls::Lang::en;
        // With a fixed clock, whatever the record derives from the current time is the same on
        // each run, which the byte-for-byte golden comparison needs.
        Platform::Clock::SetUtcNow([] { return nowMillis; });
        Platform::DataFolder::SetPath(folder.Path().string());
        Core::Constants::encryptPlayerFile = true;
    }
    void TearDown() override {
        // The saving test turns this flag off. TearDown also runs after a failed ASSERT, so the
        // flag cannot stay off for later tests.
        Core::Constants::encryptPlayerFile = true;
        Platform::DataFolder::ResetPath();
        Platform::Clock::Reset();
        Core::Nls::LangUtils::overrideSystemLang.reset();
        DesignTablesTest::TearDown();
    }

    // The stored form the record writes back after reading the text.
    static json WrittenBack(const std::string& text) {
        // The text goes through the live Player and not just the transfer object, so a member that
        // either direction forgets is missing from the result and shows in a diff against the
        // input.
        const auto player = Player::Deserialize(text);
        return json::parse(PlayerFile::ToJsonText(player->ToDto()));
    }

    // gtest builds a new fixture object for each test, so no test finds a player file left by
    // another. The member outlives TearDown, where the data folder path is reset.
    TestSupport::TempFolder folder;
};

TEST_F(PlayerTest, NewPlayerIsStoredExactlyAsTheGoldenFile) {
    Player player("new-player-1");
    EXPECT_EQ(player.items.GetAmount(Model::Players::PlayerItemId::coin1), 100);
    EXPECT_EQ(player.items.GetAmount(Model::Players::PlayerItemId::coin2), 500);
    EXPECT_EQ(player.items.GetAmount(Model::Players::PlayerItemId::gem), 1);
    EXPECT_EQ(player.progress.hotels.GetCurrentPlayerHotel().levelCond(), Model::GameData::LevelCond(1, 1));
    EXPECT_EQ(player.version, Core::Constants::clientVersion());
    EXPECT_FALSE(player.holdSync);

    // ToJsonText ends without a newline, so those at the end of the golden file are removed first.
    // The comparison is then of plain text: the order of members and the format of numbers count
    // as well as the values.
    std::string golden = ReadFile(fixtures + "new-player.json");
    while (!golden.empty() && golden.back() == '\n') golden.pop_back();
    EXPECT_EQ(PlayerFile::ToJsonText(player.ToDto()), golden);
}

TEST_F(PlayerTest, ReadingAndWritingAreInverseOnARecordThatFillsEverySubState) {
    const std::string text = ReadFile(fixtures + "rich-player.json");
    const json stored = json::parse(text);
    // json::diff returns a list of patch steps, so an empty array means equality, and a failure
    // prints the paths that differ.
    EXPECT_EQ(json::diff(Normalized(stored), Normalized(WrittenBack(text))), json::array());

    // Every member of the stored record is filled, so none is silently dropped.
    const json written = WrittenBack(text);
    // The diff cannot notice a member that is absent on both sides, for example one that was taken
    // out of the fixture; this list can.
    for (const char* member : {"userId", "version", "items", "itemSets", "lives", "progress", "settings",
                               "facebook", "tracking", "rateUs", "inAppProducts", "serverCommands", "abTests",
                               "happenings", "marathons", "social", "dailyBonus", "advWatch", "tutorial", "achievements", "skins", "advReel",
                               "wardrobeOffer"}) {
        EXPECT_TRUE(written.contains(member)) << member;
    }
}

TEST_F(PlayerTest, UnknownMembersAreIgnoredAtEveryDepth) {
    // The additions sit at the root, in a nested object and in an element of an array. The result
    // is compared with the record before the additions, so they must neither stop the read nor
    // come back in the output.
    json stored = json::parse(ReadFile(fixtures + "rich-player.json"));
    json extended = stored;
    extended["comingInTheNextVersion"] = {{"a", 1}};
    extended["tracking"]["someNewCounter"] = 7;
    extended["progress"]["hotels"][0]["decor"] = json::array({1, 2});
    extended["rateUs"]["lastDelayTime"] = 5;
    EXPECT_EQ(json::diff(Normalized(stored), Normalized(WrittenBack(extended.dump()))), json::array());
}

TEST_F(PlayerTest, AMemberOfTheWrongJsonTypeIsAnErrorNamingTheMember) {
    // The pointer says where the bad value is planted, the member is the dotted path the error has
    // to report. Array indexes are left out of that path: /progress/hotels/0/level is reported as
    // progress.hotels.level.
    struct Case {
        const char* pointer;
        json value;
        const char* member;
    };
    // Among the numbers, 4.9 would lose its fraction in a whole-number field, 3000000000 is above
    // the 32-bit limit of 2147483647 and would wrap to -1294967296, and 1e300 is beyond any 64-bit
    // integer. They have to be refused, not converted.
    const Case cases[] = {
        {"/version", 5, "version"},
        {"/tracking/timeInGame", "an hour", "tracking.timeInGame"},
        {"/settings/musicMuted", "yes", "settings.musicMuted"},
        {"/progress/hotels/0/level", json::array(), "progress.hotels.level"},
        {"/progress/hotels/0/upgrades/1/deliveryTime", "soon", "progress.hotels.upgrades.deliveryTime"},
        {"/lives", json::array({1}), "lives"},
        {"/facebook/user", "fb-1000234", "facebook.user"},
        {"/items", json::object(), "items"},
        // Numbers only from JSON numbers that fit the field: no negative coins from a wrapped count.
        {"/tracking/timeInGame", true, "tracking.timeInGame"},
        {"/tracking/timeInGame", 4.9, "tracking.timeInGame"},
        {"/items/0/amount", 3000000000u, "items.amount"},
        {"/tracking/lastVisit", 1e300, "tracking.lastVisit"},
        {"/progress/hotels/0/id", -1.5, "progress.hotels.id"},
    };
    const json stored = json::parse(ReadFile(fixtures + "rich-player.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy for each case keeps the planted fault the only one, so the reported member
        // can only be this one.
        json broken = stored;
        broken[json::json_pointer(c.pointer)] = c.value;
        try {
            Player::DeserializeToDto(broken.dump());
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error";
        } catch (const Model::Players::StoredMemberError& e) {
            EXPECT_EQ(e.memberPath(), c.member);
            EXPECT_NE(std::string(e.what()).find(std::string("member ") + c.member + ":"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(PlayerTest, AVersionThatIsNoVersionNumberFailsAndAMissingOneIsTheApplicationsVersion) {
    json stored = json::parse(ReadFile(fixtures + "rich-player.json"));
    for (const char* bad : {"1", "1.x", "1.2.3.4.5", "1..2", "-1.2", ""}) {
        SCOPED_TRACE(bad);
        stored["version"] = bad;
        EXPECT_THROW(Player::Deserialize(stored.dump()), Core::Utils::ArgumentError);
    }
    stored["version"] = "2.10.0.7";
    EXPECT_EQ(WrittenBack(stored.dump())["version"], "2.10.0.7");
    // An absent version is not an error, unlike a malformed one: the record then takes the version
    // of the running client, both as the parsed value and as the text it writes.
    stored.erase("version");
    const auto player = Player::Deserialize(stored.dump());
    EXPECT_EQ(player->version, Core::Constants::clientVersion());
    EXPECT_EQ(player->ToDto().version, Core::Constants::clientVersionText);
}

TEST_F(PlayerTest, ServerPartReplacesOnlyTheMembersTheServerSent) {
    PlayerDto local = Player::DeserializeToDto(ReadFile(fixtures + "rich-player.json"));
    const PlayerDto before = local;
    Model::Players::SynchronizedPlayerDto sync;
    // Only tutorial is set, so the other optional members say that the server sent nothing for
    // them, and the local values must survive.
    sync.tutorial = Model::Players::TutorialDto{7, true, {}, {}, {}, {}, {}, {}};
    Player::ApplySynchronized(sync, local);
    EXPECT_EQ(local.tutorial, sync.tutorial);
    EXPECT_EQ(local.progress, before.progress);
    EXPECT_EQ(local.itemSets, before.itemSets);
    EXPECT_EQ(local.achievements, before.achievements);
    EXPECT_EQ(local.abTests, before.abTests);

    // A default ProgressDto is present although it holds nothing, so it replaces the filled local
    // progress. Presence decides, not content. The tutorial set earlier is still in sync and is
    // applied a second time.
    sync.progress = Model::Players::ProgressDto{};
    sync.abTests = Model::Players::AbTestsDto{};
    Player::ApplySynchronized(sync, local);
    EXPECT_EQ(local.progress, sync.progress);
    EXPECT_EQ(local.abTests, sync.abTests);
    EXPECT_EQ(local.itemSets, before.itemSets);
}

// --- The player file

class RecordingSync : public Model::Players::PlayerProgressSync {
public:
    // The save asks for this at the time of the call, so a test can flip zeroPlayer between two
    // saves of the same player.
    bool useZeroPlayer() const override { return zeroPlayer; }
    void SyncPlayerProgress(const PlayerDto& dto, bool forceSync, bool replaceProgress) override {
        calls.push_back({dto.userId.value_or(""), forceSync, replaceProgress});
    }
    // The defaulted equality lets a test compare the whole list of calls, which checks their
    // number and order along with the flags.
    struct Call {
        std::string userId;
        bool force;
        bool replace;
        bool operator==(const Call&) const = default;
    };
    bool zeroPlayer = false;
    std::vector<Call> calls;
};

TEST_F(PlayerTest, SavingWritesTheFileEncipheredOrPlainAsTheSettingSays) {
    Player player("saver");
    // Ownership is shared with the player, so the test can go on reading the calls after handing
    // the object over.
    auto sync = std::make_shared<RecordingSync>();
    player.SetProgressSync(sync);
    const std::string path = Core::Constants::playerPath();

    player.SavePlayerProgress(true, true, false);
    const auto enciphered = Core::Utils::FileUtils::ReadAllBytes(path);
    ASSERT_FALSE(enciphered.empty());
    // An enciphered file begins with this tag. Reading it back must also give the state the live
    // player has.
    EXPECT_EQ(enciphered[0], Core::Utils::Crypto::EncryptHelper::cipherTag);
    EXPECT_EQ(PlayerFile::Read(path), player.ToDto());
    EXPECT_EQ(sync->calls, (std::vector<RecordingSync::Call>{{"saver", true, false}}));

    Core::Constants::encryptPlayerFile = false;
    player.lives.extraLives = 2;
    // With the first two flags false the file is still written but no sync is made, so the call
    // count stays at one from the first save.
    player.SavePlayerProgress(false, false, false);
    EXPECT_EQ(ReadFile(path), PlayerFile::ToJsonText(player.ToDto()));
    EXPECT_EQ(sync->calls.size(), 1u);
    // The write goes through a .tmp file beside the target. ReadFile above has already waited for
    // it to finish, so this check cannot meet the .tmp file halfway through a write.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(PlayerTest, NothingIsSavedOrSyncedWhileHeldOrWithTheZeroPlayer) {
    Player player("held");
    auto sync = std::make_shared<RecordingSync>();
    player.SetProgressSync(sync);
    Platform::LogCapture log;
    player.SetHoldSyncFlag(true);
    EXPECT_TRUE(log.Contains("Player: SetHoldSyncFlag: True"));
    player.SavePlayerProgress(true, true, true);
    EXPECT_FALSE(Core::Utils::FileUtils::Exists(Core::Constants::playerPath()));
    // The fourth argument lets a save pass the hold; the same call without it was refused just
    // before.
    player.SavePlayerProgress(true, true, true, true);
    EXPECT_TRUE(Core::Utils::FileUtils::Exists(Core::Constants::playerPath())) << "a credit is saved through the hold";
    // Refused again, after the credit save, so there is a pending change when the hold is lifted.
    player.SavePlayerProgress(true, true, true);

    // Lifting the hold saves what changed under it, at once.
    player.SetHoldSyncFlag(false);
    // The first call comes from the credit save and carries its replace flag. The second comes
    // from lifting the hold, which forces a sync but does not ask to replace progress. The two
    // refused saves add nothing.
    EXPECT_EQ(sync->calls, (std::vector<RecordingSync::Call>{{"held", true, true}, {"held", true, false}}));
    // The file and the recorded calls are cleared so that the checks below see only what happens
    // from here on.
    Core::Utils::FileUtils::Delete(Core::Constants::playerPath());
    sync->calls.clear();
    player.SetHoldSyncFlag(true);
    player.SetHoldSyncFlag(false);
    EXPECT_TRUE(sync->calls.empty()) << "nothing changed under the hold";

    sync->zeroPlayer = true;
    player.SavePlayerProgress(true, true, true);
    EXPECT_FALSE(Core::Utils::FileUtils::Exists(Core::Constants::playerPath()));
    EXPECT_TRUE(sync->calls.empty());

    sync->zeroPlayer = false;
    player.SavePlayerProgress(true, true, true);
    EXPECT_TRUE(Core::Utils::FileUtils::Exists(Core::Constants::playerPath()));
    EXPECT_EQ(sync->calls, (std::vector<RecordingSync::Call>{{"held", true, true}}));
}

TEST_F(PlayerTest, AMissingUserIdIsLoggedAndTheSaveGoesOn) {
    for (const char* id : {"null", ""}) {
        Player player(id);
        Platform::LogCapture log;
        // No progress sync was set on this player, and the save has to work without one.
        player.SavePlayerProgress(false, true, false);
        // The whole list of error lines is compared, so the missing id must be logged exactly once
        // per save.
        EXPECT_EQ(log.Lines(Platform::LogLevel::error),
                  std::vector<std::string>{"Player: UserId is null in SavePlayerProgress"});
        EXPECT_EQ(PlayerFile::Read(Core::Constants::playerPath()).userId, id);
    }
}

// The write runs on the writer thread: a failed one leaves the old file, is never
// on the disk, and is reported (the disk-full popup) at the next save.
TEST_F(PlayerTest, AFailedWriteLeavesTheOldFileAndIsReportedAtTheNextSave) {
    int popups = 0;
    // The callback holds a reference to the local counter, so it has to be taken out again at the
    // end of the test, before the counter goes out of scope.
    Core::Utils::FileUtils::SetDiskFullPopupShower([&] { ++popups; });
    Player player("keeper");
    player.SavePlayerProgress(false, false, false);
    const std::string path = Core::Constants::playerPath();
    // The wait inside ReadFile matters beyond the content: the first write must be finished before
    // a directory takes the place of its .tmp file, or that write would fail too.
    const std::string before = ReadFile(path);
    // The temporary file of the write cannot be made.
    std::filesystem::create_directory(path + ".tmp");
    player.lives.extraLives = 3;
    EXPECT_NO_THROW(player.SavePlayerProgress(false, false, false));
    // The handle is kept because the next save gives lastWrite a new one.
    const PlayerFile::QueuedWrite failed = player.lastWrite();
    // This also makes sure the failure has happened before the popup count is checked below;
    // otherwise a count of 0 would prove nothing.
    EXPECT_FALSE(PlayerFile::WaitOnDisk(failed));
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(player.lives.extraLives, 3);
    EXPECT_EQ(popups, 0) << "reported on the frame thread, not the writer's";

    std::filesystem::remove(path + ".tmp");
    // One call does two things: it reports the earlier failure and queues a new write, which can
    // succeed now that the directory is gone.
    player.SavePlayerProgress(false, false, false);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(PlayerFile::WaitOnDisk(player.lastWrite()));
    EXPECT_TRUE(PlayerFile::IsOnDisk(failed)) << "the file holds a newer record";
    // The value 3 was set before the failed save. The live player kept it, so the later save
    // carried it to the disk.
    EXPECT_EQ(Player(PlayerFile::Read(path)).lives.extraLives, 3);
    Core::Utils::FileUtils::SetDiskFullPopupShower(nullptr);
}

TEST_F(PlayerTest, AFileThatDoesNotDecipherOrParseIsAClearErrorAndStaysAsItWas) {
    struct Case {
        const char* name;
        std::string content;
        const char* message;
    };
    const std::string rich = ReadFile(fixtures + "rich-player.json");
    const auto Enciphered = [](const std::string& text) {
        const auto bytes = Core::Utils::Crypto::EncryptHelper::Encrypt(text);
        return std::string(bytes.begin(), bytes.end());
    };
    // Encryption is switched on for all cases, yet the plain texts get as far as the JSON parser,
    // so the reader goes by the content and not by the setting. The value 1e400 is above the
    // largest double, about 1.8e308, and the parser refuses it as it does a cut text.
    const Case cases[] = {
        {"not deciphered", std::string("\x07garbage bytes", 14), "could not be deciphered"},
        {"truncated plain JSON", rich.substr(0, 600), "The player record is not valid JSON (at byte"},
        {"truncated enciphered JSON", Enciphered(rich.substr(0, rich.size() / 2)),
         "The player record is not valid JSON (at byte"},
        {"not an object", Enciphered("[1,2,3]"), "Expected a JSON object for PlayerDto"},
        {"number beyond a double", R"({"tracking":{"lastVisit":1e400}})", "The player record is not valid JSON (at byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Write("broken.json", c.content);
        try {
            PlayerFile::Read(path);
            ADD_FAILURE() << "no error";
        } catch (const Core::Utils::GameError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A failed read must leave the bytes alone, so that the record is not lost along with the
        // error.
        EXPECT_EQ(ReadFile(path), c.content);
    }
}

TEST_F(PlayerTest, NoLogLineOrErrorCarriesTheRecordOrItsIds) {
    const std::string rich = ReadFile(fixtures + "rich-player.json");
    const std::vector<std::string> secrets = {"rich-user-7f3a", "38400000-8cf0-11bd-b23e-10b96e40000d", "g-77812",
                                              "fb-1000234", "GPA.3301-2231"};
    std::vector<std::string> texts;
    Platform::LogCapture log;
    {
        // An ordinary life of the record, made to produce its usual log lines: read, hold,
        // release, save and read again.
        auto player = Player::Deserialize(rich);
        player->SetHoldSyncFlag(true);
        player->SetHoldSyncFlag(false);
        player->SavePlayerProgress(true, true, false);
        PlayerFile::Read(Core::Constants::playerPath());
    }
    // Broken files whose damage lies inside an id.
    const size_t inAdvertisingId = rich.find("38400000") + 6;
    for (const std::string& broken :
         {rich.substr(0, inAdvertisingId), rich.substr(0, inAdvertisingId) + "\u0001\"}"}) {
        try {
            Player::DeserializeToDto(broken);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            texts.push_back(e.what());
        }
    }
    // Collected last, so that lines logged during the broken reads are searched too.
    for (const auto& entry : log.Entries()) texts.push_back(entry.Line());
    for (const std::string& text : texts) {
        for (const std::string& secret : secrets) {
            // Six characters are compared because the cut texts hold only that much of the id; a
            // search for the whole id would miss a quoted fragment.
            EXPECT_EQ(text.find(secret.substr(0, 6)), std::string::npos) << text;
        }
    }
}

}  // namespace
