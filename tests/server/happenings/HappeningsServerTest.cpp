/*
 * Takes a season of events from its JSON file to the running game. The file is edited and listed
 * by HappeningsFile, its relative dates are expanded by HappeningsHandler as it is served, and at
 * the end the game's own module downloads it from a live listener on a local port. The tests of
 * the file and the handler pass a fixed start day, so their expected dates do not depend on the
 * clock. The download test changes process-wide state (tables, data folder, frame loop, service
 * settings) and puts it back after the server thread has ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/ServiceSettings.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "events/HappeningModuleImpl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "server/GameServer.h"
#include "server/HappeningsFile.h"
#include "server/HappeningsHandler.h"
#include "server/HttpListener.h"
#include "server/PlayerStore.h"
#include "support/TempFolder.h"

namespace {

using Server::HappeningsFile;
using Server::HappeningsHandler;

constexpr int64_t day0 = 1'798'761'600;  // 2027-01-01 00:00 UTC

// Binary mode keeps the bytes as given on every platform. The stream is a temporary, closed at the
// end of the statement, so the file is complete before a test reads it.
void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// With day0 as the start, day+30 is 31 January, day-1T18:30 is the evening of 31 December 2026,
// and a full date passes through with its own offset. The name "day+1" must stay as it is: only
// date fields are expanded, not every string that looks like a relative date.
TEST(HappeningsHandler, RelativeDatesCountFromTheStartDay) {
    struct Case {
        std::string written, served;
    };
    for (const Case& c : std::vector<Case>{{"day+0", "2027-01-01T00:00:00+00:00"},
                                           {"day+30", "2027-01-31T00:00:00+00:00"},
                                           {"day-1T18:30", "2026-12-31T18:30:00+00:00"},
                                           {"2027-05-01T00:00:00+02:00", "2027-05-01T00:00:00+02:00"}}) {
        // The whole text is compared, so the order of the keys and the number form of the id have
        // to survive the expansion too.
        const std::string served =
            HappeningsHandler::Expand(R"({"events":[{"id":1,"start":")" + c.written + R"(","name":"day+1"}]})", day0);
        EXPECT_EQ(served, R"({"events":[{"id":1,"start":")" + c.served + R"(","name":"day+1"}]})") << c.written;
    }
    // A day that is no number, an hour of 25, a document that is no object and an object without
    // events all end in the same exception, not in a partly expanded text.
    for (const char* bad : {R"({"events":[{"end":"day+x"}]})", R"({"events":[{"end":"day+1T25:00"}]})", "[]", "{}"})
        EXPECT_THROW(HappeningsHandler::Expand(bad, day0), Core::Utils::ArgumentError) << bad;
    // 86399 is the last second of the day, so it still falls back to that day's midnight.
    EXPECT_EQ(HappeningsHandler::DayOf(day0 + 86399), day0);
    EXPECT_TRUE(HappeningsHandler::Serves("/static/events/happenings.json"));
    EXPECT_FALSE(HappeningsHandler::Serves("/static/events/happenings.json.bak"));
}

TEST(HappeningsHandler, AFileThatCannotBeReadIsAServerError) {
    TestSupport::TempFolder folder;
    Platform::LogCapture log;
    // A missing file does not fail the constructor; it shows when the path is asked for, as status
    // 500.
    HappeningsHandler missing((folder.Path() / "none.json").string(), day0);
    EXPECT_EQ(missing.Get("/events/happenings.json").status, 500);
    WriteFile(folder.Path() / "bad.json", "{\"events\":");
    EXPECT_EQ(HappeningsHandler((folder.Path() / "bad.json").string(), day0).Get("/events/happenings.json").status, 500);
}

TEST(HappeningsFile, EditsKeepTheOtherEventsAndNameTheSkippedOnes) {
    TestSupport::TempFolder folder;
    const std::string path = (folder.Path() / "h.json").string();
    WriteFile(path, R"({"events":[{"id":1,"tpe":"goldKitty","name":"a","start":"day+0","end":"day+3","duration":{"minutes":0}}]})");
    HappeningsFile::Put(path, R"({"id":2,"tpe":"goldKitty","name":"b","start":"day+1","end":"day+2"})");
    // The id exists already, so Put replaces that event in its place: the list still has two
    // entries, with 1 before 2.
    HappeningsFile::Put(path, R"({"id":1,"tpe":"goldKitty","name":"a2","start":"day+0","end":"day+4","duration":{"minutes":0}})");
    EXPECT_EQ(HappeningsFile::List(path),
              (std::vector<std::string>{"1 goldKitty a2 day+0 .. day+4", "2 goldKitty b day+1 .. day+2"}));
    // Put accepted event 2 without a duration; such a gap is found by Problems and not at the time
    // of the edit.
    EXPECT_EQ(HappeningsFile::Problems(path, day0), std::vector<std::string>{"event 2: Event 2 has no duration"});
    EXPECT_TRUE(HappeningsFile::Remove(path, 2));
    // Removing an id that is no longer there is reported by the result, not by an exception.
    EXPECT_FALSE(HappeningsFile::Remove(path, 2));
    EXPECT_TRUE(HappeningsFile::Problems(path, day0).empty());
    // Without an id, Put cannot tell which event to replace.
    EXPECT_THROW(HappeningsFile::Put(path, R"({"name":"no id"})"), Core::Utils::ArgumentError);
}

TEST(HappeningsFile, AFileNestedDeeplyIsRefusedByEveryReader) {
    TestSupport::TempFolder folder;
    const std::string path = (folder.Path() / "deep.json").string();
    // The id opens 100,000 objects inside one another. A reader that recursed once per level could
    // run out of stack, which no test could catch, so an ordinary exception is expected here.
    std::string deepId = R"({"events":[{"id":)";
    for (int i = 0; i < 100'000; ++i) deepId += R"({"a":)";
    WriteFile(path, deepId);
    Platform::LogCapture log;
    EXPECT_THROW(HappeningsFile::Problems(path, day0), Core::Utils::ArgumentError);
    EXPECT_THROW(HappeningsFile::List(path), Core::Utils::ArgumentError);
    EXPECT_THROW(HappeningsFile::Put(path, R"({"id":1})"), Core::Utils::ArgumentError);
    EXPECT_THROW(HappeningsFile::Put((folder.Path() / "other.json").string(), deepId.substr(12)), Core::Utils::ArgumentError);
    // The handler turns the refusal into a reply, the same 500 as for a missing file.
    EXPECT_EQ(HappeningsHandler(path, day0).Get("/events/happenings.json").status, 500);
}

TEST(HappeningsHandler, ControlCharactersOfAPathAreEscapedInTheLog) {
    Platform::LogCapture log;
    // Written raw, the newline would start a log line of its own that reads like a real "[error]"
    // entry, and the escape sequence would reach the terminal.
    const std::string path = "/x\x1b[2J\x07\b\n[error] forged/events/happenings.json";
    ASSERT_TRUE(HappeningsHandler::Serves(path));
    HappeningsHandler(std::string(HOTEL_CONTENT_DIR) + "/server/happenings.json", day0).Get(path);
    ASSERT_FALSE(log.Lines().empty());
    // The cast matters where char is signed: a byte above 0x7f would be negative there and be
    // taken for a control character.
    for (const std::string& line : log.Lines())
        for (const char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
    // The expected text is a raw string, so its backslashes are printed characters: the newline
    // appears as \n, the backspace as \x08.
    EXPECT_TRUE(log.Contains(R"(GET /x\x1b[2J\x07\x08\n[error] forged/events/happenings.json)"));
}

TEST(HappeningsFile, TheShippedSeasonIsReadWhole) {
    const std::string path = std::string(HOTEL_CONTENT_DIR) + "/server/happenings.json";
    EXPECT_TRUE(HappeningsFile::Problems(path, day0).empty());
    // These are the five events whose ids the download test lists, so adding one to the shipped
    // file changes both tests.
    EXPECT_EQ(HappeningsFile::List(path).size(), 5u);
}

// The game's module downloads the shipped season from the server over HTTP.
TEST(HappeningsServer, TheModuleDownloadsTheServedSeason) {
    TestSupport::TempFolder folder;
    Model::GameData::TableSource::SetReader(
        Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
    Model::GameData::DesignTables::Init();
    // The module's cache goes to the data folder, so it lands in the temporary folder, where the
    // test looks for it at the end.
    Platform::DataFolder::SetPath(folder.Path().string());
    Platform::FrameLoop::Reset();

    Server::PlayerStore store((folder.Path() / "players.db").string());
    Server::GameServer game(store);
    Server::HttpListener http(game);
    // The dates count from today's midnight instead of day0, since nothing here gives the module a
    // fixed clock.
    HappeningsHandler handler(std::string(HOTEL_CONTENT_DIR) + "/server/happenings.json",
                              HappeningsHandler::DayOf(Core::Utils::ServerTime::GetTimeUnixSeconds()));
    // The handler is captured by reference and used from the server's thread, so that thread has
    // to be joined before this function returns.
    http.ServeGet(&HappeningsHandler::Serves, [&handler](const std::string& path) { return handler.Get(path); });
    // Port 0 lets the system pick a free port; Bind returns the one it got, which the settings
    // below need.
    const int port = http.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    // From here to the join the checks are EXPECT and not ASSERT: a failed ASSERT returns at once,
    // and destroying a thread that is still joinable ends the process.
    std::thread serving([&http] { http.Run(); });
    while (!http.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Core::ServiceSettings settings = Core::ServiceSettings::Current();
    // Set before the module exists, so that its download already goes to the local server.
    settings.staticContentHost = "http://127.0.0.1:" + std::to_string(port) + "/static";
    Core::ServiceSettings::Set(settings);
    {
        // The app and the module live in this inner block, so they are gone before the server
        // stops and the settings, folder and tables are reset.
        Core::App app;
        app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("u1"));
        auto module = std::make_shared<Core::AppModule::Happenings::HappeningModuleImpl>(
            std::make_shared<Core::AppLifetime::AppProxyImpl>(&app), nullptr);
        module->StartMetaLoader();
        auto first = module->firstMetaDownloadedOrSkipped();
        // The reply comes on a worker thread: frames in real time until it is in.
        Platform::HeadlessPump pump(0.1f);
        // At most 500 rounds of 10 ms, so about 5 s at the least. A download that never comes ends
        // in the failed check below, not in a hang.
        for (int i = 0; i < 500 && !first.IsCompleted(); ++i) {
            pump.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(module->metaDownloaded());
        std::vector<int32_t> ids;
        for (const auto& meta : module->AdmGetAllEventMetas()) ids.push_back(meta->id);
        EXPECT_EQ(ids, (std::vector<int32_t>{301, 302, 303, 304, 305}));
        // The cache is written on the data folder's writer thread.
        Platform::Files::WriteQueue::Shared().WaitAll();
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "HappeningCache" / "happenings.json"));
    }
    // Stop comes first: Run occupies the thread, and join would wait for it without end.
    http.Stop();
    serving.join();
    Core::ServiceSettings::Reset();
    Platform::FrameLoop::Reset();
    Platform::DataFolder::ResetPath();
    Model::GameData::DesignTables::Reset();
    Model::GameData::TableSource::ResetReader();
}

}  // namespace
