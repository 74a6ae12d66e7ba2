/*
 * Checks the event module from download to finished event. The loader tests queue replies, run
 * frames and compare the log, the number of requests and the cache file, because those show which
 * path was taken: server, cache, retry or nothing. The lookup tests then move the clock and the
 * player's position and follow which event is activated, kept or finished. An attempt makes up to
 * three requests, and a 5-second timer starts further attempts until definitions are in. Tests
 * that loop over cases make a fresh module for each, since a module that has its definitions stops
 * asking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "events/HappeningRules.h"
#include "common/Constants.h"
#include "common/ServiceSettings.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/platform/Platform.h"
#include "platform/files/WriteQueue.h"
#include "platform/time/Time.h"

using Model::Happenings::HappeningType;

namespace EventsTest {
namespace {

using HappeningModuleTest = EventsTest;

// Resolved at each call, because the data folder is a new one for each test and is set in SetUp.
std::string CachePath() { return Platform::DataFolder::PathOf(Core::AppModule::Happenings::HappeningModuleImpl::cacheFile); }

std::string ReadFile(const std::string& path) {
    // Writes may still be waiting in the shared queue, so reading without this wait could see an
    // old or missing file. A file that does not exist reads as an empty string.
    Platform::Files::WriteQueue::Shared().WaitFor(path);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(HappeningModuleTest, OfflineWithoutCacheTriesThreeTimesAndTheGameGoesOn) {
    LoadOnce();
    const std::string url = Core::Constants::happeningsMetaUrl();
    const std::string cannot = "Cannot download events meta, no cached events: " + url;
    // All three requests belong to one attempt. It then ends, so the game need not wait, although
    // nothing was downloaded.
    EXPECT_EQ(ModuleLines(), (std::vector<std::string>{"Request to " + url, cannot, "Request to " + url, cannot,
                                                       "Request to " + url, cannot, "Maximum retries reached"}));
    EXPECT_FALSE(module->metaDownloaded());
    EXPECT_TRUE(module->AdmGetAllEventMetas().empty());
    EXPECT_FALSE(module->GetOrActivateHappening(HappeningType::seasonPass));
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].timeoutSeconds, 10);

    // The next attempt comes at the next firing of the 5-s timer.
    const double attemptEnded = Platform::Time::unscaledTime();
    // Queued only now, after three requests were answered as offline, so the fourth request is the
    // first to succeed.
    replies.push_back(Reply(200, File({Event(7, "goldKitty", 0, 10)})));
    pump.RunUntil([&] { return module->metaDownloaded(); }, 100);
    EXPECT_TRUE(module->metaDownloaded());
    // The small tolerance absorbs rounding in the sum of 0.1-second frames.
    EXPECT_LE(Platform::Time::unscaledTime() - attemptEnded, 5.0 + 1e-6);
    EXPECT_GE(Platform::Time::unscaledTime(), 5.0 - 1e-6);
    ASSERT_NE(module->GetHappeningMeta(7), nullptr);
    // 200 frames are 20 seconds, enough for four more firings of the timer had it gone on.
    pump.Frames(200);
    EXPECT_EQ(requests.size(), 4u);  // nothing more once downloaded
}

TEST_F(HappeningModuleTest, AFailedDownloadWarnsOnceHoweverOftenItIsTriedAndLookedUp) {
    LoadOnce();
    pump.Frames(200);  // four more attempts at the 5-s timer's firings
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(module->GetOrActivateHappening(HappeningType::seasonPass));
    int warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.tag == "HappeningModuleImpl" && entry.level == Platform::LogLevel::warning;
    EXPECT_EQ(warnings, 2);  // "Maximum retries reached" and "Meta is not downloaded!", once each
    // An attempt makes three requests, so more than 9 proves that a fourth attempt was begun; the
    // two warnings are not for want of tries.
    EXPECT_GT(requests.size(), 9u);
}

TEST_F(HappeningModuleTest, WithoutAnEventsServerNothingIsRequestedAndTheCacheIsThisRunsOnce) {
    // The settings are process-wide and TearDown does not restore them, so the test puts them back
    // at its end. The loop uses EXPECT, as a failing ASSERT would leave before that.
    const Core::ServiceSettings shipped = Core::ServiceSettings::Current();
    Core::ServiceSettings::Set(shipped.WithoutServers());
    struct Case {
        std::string cache;
        bool hasEvent;
        std::string line;
    };
    // A usable, a missing and a broken cache all count as downloaded, since without a server no
    // later attempt could do better.
    for (const Case& c : std::vector<Case>{{File({Event(1, "goldKitty", 0, 10)}), true, "No events server - using cached events meta"},
                                           {"", false, "No events server, no cached events"},
                                           {"{broken", false, "Error parsing events meta"}}) {
        NewModule();
        requests.clear();
        log.Clear();
        // Removed first, so the case with an empty cache text really has no file.
        std::filesystem::remove(CachePath());
        if (!c.cache.empty()) Core::Utils::FileUtils::WriteAllText(CachePath(), c.cache);
        module->StartMetaLoader();
        auto first = module->firstMetaDownloadedOrSkipped();
        pump.Frames(1);  // the first attempt ends in the frame it starts: nothing to wait for
        EXPECT_TRUE(first.IsCompleted()) << c.line;
        pump.Frames(200);
        EXPECT_TRUE(requests.empty()) << c.line;
        EXPECT_TRUE(module->metaDownloaded()) << c.line;
        EXPECT_EQ(module->GetHappeningMeta(1) != nullptr, c.hasEvent) << c.line;
        // The cached event is a gold kitty, so no season pass is found in any case. The lookup is
        // made to show that it does not warn about a missing download.
        EXPECT_FALSE(module->GetOrActivateHappening(HappeningType::seasonPass));
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_FALSE(log.Contains("Meta is not downloaded!")) << c.line;
    }
    Core::ServiceSettings::Set(shipped);
}

TEST_F(HappeningModuleTest, OnlyASuccessfulReplyIsTakenAndTheCacheIsKeptOtherwise) {
    const std::string cached = File({Event(1, "goldKitty", 0, 10)});
    Core::Utils::FileUtils::WriteAllText(CachePath(), cached);
    struct Case {
        Platform::WebResponse reply;
        bool fromCache;
    };
    // An error status, an empty body with status 200 and a default response all lead to the cache.
    // Event 1 exists only in the cache and event 2 only in the last reply, so the id tells where
    // the definitions came from.
    for (const Case& c : std::vector<Case>{{Reply(503, R"({"error":"busy"})"), true},
                                           {Reply(404, "not here"), true},
                                           {Reply(200, ""), true},
                                           {Platform::WebResponse{}, true},
                                           {Reply(200, File({Event(2, "goldKitty", 0, 10)})), false}}) {
        NewModule();
        requests.clear();
        log.Clear();
        // Written anew for each case, so that it does not depend on what an earlier load left
        // there.
        Core::Utils::FileUtils::WriteAllText(CachePath(), cached);
        replies = {c.reply};
        LoadOnce();
        EXPECT_TRUE(module->metaDownloaded());
        EXPECT_EQ(module->GetHappeningMeta(1) != nullptr, c.fromCache) << c.reply.status;
        EXPECT_EQ(log.Contains("No connection - using cached events meta"), c.fromCache) << c.reply.status;
        EXPECT_EQ(ReadFile(CachePath()) == cached, c.fromCache) << c.reply.status;
        // With a cache at hand the first failure is enough; the three tries are for the case
        // without one.
        EXPECT_EQ(requests.size(), 1u);
    }
}

TEST_F(HappeningModuleTest, ABrokenEventIsSkippedAndTheRestIsCachedInStartOrder) {
    const std::string badLeague =
        R"(,"marathon":{"target":"likes","leagues":[{"num":1,"rewards":[{"placeMin":5,"placeMax":2}]}]})";
    // Events 3, 5 and 6 can be built and are listed by start day: 6 (day 0), 5 (day 1), 3 (day 4).
    // Event 6 has an unknown type, so it is found but missing from the usable ones.
    const std::string file = File({Event(3, "goldKitty", 4, 20), Event(4, "marathon", 0, 20, badLeague),
                                   Event(5, "seasonPass", 1, 20, seasonPass), Event(6, "mystery", 0, 20),
                                   R"({"id":"seven","name":"typo"})"});
    replies = {Reply(200, file)};
    LoadOnce();
    const auto errors = log.Lines(Platform::LogLevel::error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "HappeningModuleImpl: Skipping event 4:e4, it cannot be built: Invalid range (5,2)");
    // Just the beginning is compared, as the rest is the JSON reader's own wording. The id is
    // printed as it stands in the file, with its quotes.
    EXPECT_EQ(errors[1].rfind("HappeningModuleImpl: Skipping event \"seven\":typo, it cannot be built: ", 0), 0u) << errors[1];
    const auto lines = ModuleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Events meta downloaded, found events: 6, 5, 3"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Can use events: 5, 3"), lines.end());
    // The cache holds the downloaded text unchanged, broken events included, and not a list
    // written out again from what could be built.
    EXPECT_EQ(ReadFile(CachePath()), file);
}

TEST_F(HappeningModuleTest, TextThatIsNotTheFileIsRetriedAndNotCached) {
    // The first text is valid JSON but no object, the second is no JSON, and the third is a valid
    // file without events, which counts as downloaded. All three fit into one attempt, so LoadOnce
    // is enough.
    replies = {Reply(200, "[1,2]"), Reply(200, "{not json"), Reply(200, File({}))};
    LoadOnce();
    EXPECT_TRUE(module->metaDownloaded());
    EXPECT_TRUE(log.Contains("isOffline: False, tryNum: 1"));
    EXPECT_TRUE(log.Contains("isOffline: False, tryNum: 2"));
    EXPECT_TRUE(log.Contains("Events meta file content: {not json"));
    // Neither refused text reached the cache.
    EXPECT_EQ(ReadFile(CachePath()), File({}));
}

TEST_F(HappeningModuleTest, ADeeplyNestedFileIsRefusedAndANameCannotForgeALogLine) {
    std::string forging = Event(6, "mystery", 0, 20);
    forging.replace(forging.find(R"("e6")"), 4, R"("x\n[error] forged\u001b[31m")");
    // 100,000 open brackets make the first reply unreadable as a whole, so the next try takes the
    // second one.
    replies = {Reply(200, File({R"({"id":)" + std::string(100'000, '[')})),
               Reply(200, File({Event(3, "goldKitty", 0, 20), forging}))};
    LoadOnce();
    EXPECT_TRUE(module->metaDownloaded());
    EXPECT_TRUE(log.Contains("isOffline: False, tryNum: 1")) << "the deep file is refused as unreadable";
    EXPECT_NE(module->GetHappeningMeta(3), nullptr);
    EXPECT_TRUE(log.Contains(R"(Unknown event type for 6:x\n[error] forged\x1b[31m)"));
    // The cast matters where char is signed: bytes above 0x7f would be negative there and count as
    // control characters.
    for (const std::string& line : log.Lines())
        for (const char c : line) ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line.substr(0, 80);
}

TEST_F(HappeningModuleTest, TryTimeOutsShrinkButNeverBelowOneSecond) {
    struct Case {
        double elapsed;
        int timeout;
    };
    // The values fit 15 minus the elapsed seconds, rounded and held between 1 and 10. 11.2 leaves
    // 3.8 and gives 4; 12.5 leaves 2.5 and 13.5 leaves 1.5, and both give 2, so halves go to the
    // even number. 14.6 leaves 0.4, which would round to 0, and is lifted to 1.
    for (const Case& c : {Case{0, 10}, Case{2.5, 10}, Case{11.2, 4}, Case{12.5, 2}, Case{1.5, 10}, Case{13.5, 2},
                          Case{14.4, 1}, Case{14.6, 1}, Case{30, 1}})
        EXPECT_EQ(Module::TryTimeoutSeconds(c.elapsed), c.timeout) << c.elapsed;
}

TEST_F(HappeningModuleTest, ModeFile) {
    const std::string path = Platform::DataFolder::PathOf(Module::modeFile);
    EXPECT_EQ(module->GetHappeningMetaMode(), Core::AppModule::Happenings::HappeningMetaMode::prod);
    // With no mode file the platform's flag decides between prod and dev. The flag is global and
    // TearDown leaves it alone, so the test sets it back to false.
    Core::Managers::Platform::isDev = true;
    EXPECT_EQ(module->GetHappeningMetaMode(), Core::AppModule::Happenings::HappeningMetaMode::dev);
    module->AdmSetHappeningMetaMode(Core::AppModule::Happenings::HappeningMetaMode::none);
    EXPECT_EQ(ReadFile(path), "none");
    module->AdmSetHappeningMetaMode(Core::AppModule::Happenings::HappeningMetaMode::prod);
    // Choosing prod deletes the file instead of writing a name into it.
    EXPECT_FALSE(std::filesystem::exists(path));
    Core::Managers::Platform::isDev = false;
    // Case and the trailing line break are ignored, while an unknown word such as "staging" means
    // none, not prod.
    Core::Utils::FileUtils::WriteAllText(path, "DEV\n");
    EXPECT_EQ(module->GetHappeningMetaMode(), Core::AppModule::Happenings::HappeningMetaMode::dev);
    Core::Utils::FileUtils::WriteAllText(path, "staging");
    EXPECT_EQ(module->GetHappeningMetaMode(), Core::AppModule::Happenings::HappeningMetaMode::none);
    // None: no download, no events, counted as downloaded.
    LoadOnce();
    EXPECT_TRUE(module->metaDownloaded());
    EXPECT_TRUE(requests.empty());
}

TEST_F(HappeningModuleTest, OneRunningEventPerKind) {
    SetPosition(3, 1);
    std::string passA = Event(1, "seasonPass", 1, 40, seasonPass);
    // Event 1 gets a fixed duration: 27360 minutes / 1440 = 19 days. Activated on day 1 it runs
    // until day 20, well before its end date of day 40. 26 is the length of the text replaced.
    passA.replace(passA.find(R"("minutes":0,"tillEnd":true)"), 26, R"("minutes":27360,"tillEnd":false)");  // 19 days
    replies = {Reply(200, File({Event(2, "seasonPass", 10, 40, seasonPass), passA}))};
    LoadOnce();

    now = T0 + 1 * day;
    auto running = module->GetOrActivateHappening(HappeningType::seasonPass);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->meta->id, 1);
    // On day 12 event 2 is inside its own dates, but event 1 still runs, and a kind can have just
    // one running event.
    now = T0 + 12 * day;
    running = module->GetOrActivateHappening(HappeningType::seasonPass);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->meta->id, 1);
    EXPECT_EQ(Model::Happenings::CanActivateNewEventNonDuplicated(*module->GetHappeningMeta(2), app, now).left,
              "already have happening with the same type 1:e1");
    EXPECT_FALSE(player->happenings.Contains(2));

    // A's time is over: the routine pass finishes it and B is activated.
    now = T0 + 20 * day + 1;
    // The expired event has to be finished first; the order of the calls below shows that event 2
    // is activated after it.
    module->FinishExpiredHappenings();
    running = module->GetOrActivateHappening(HappeningType::seasonPass);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->meta->id, 2);
    EXPECT_EQ(commands->calls, (std::vector<std::string>{"activate 1:e1", "finish 1:e1", "activate 2:e2"}));
}

TEST_F(HappeningModuleTest, ARefusalIsLoggedOnceUntilItChanges) {
    SetPosition(2, 10);
    replies = {Reply(200, File({Event(1, "seasonPass", 0, 40, seasonPass)}))};
    LoadOnce();
    // Drops the loader's lines, so that the exact comparison sees the lookups alone.
    log.Clear();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(module->GetOrActivateHappening(HappeningType::seasonPass));
    EXPECT_EQ(ModuleLines(), std::vector<std::string>{
                                 "Cannot activate new event right now: player level {2, 10} not reached minimal {2, 35}, 1:e1"});
    // Hotel 2, level 35 is the first position that meets the season pass condition. The first
    // lookup activates the event, and the next one finds it active and logs a different line.
    SetPosition(2, 35);
    EXPECT_TRUE(module->GetOrActivateHappening(HappeningType::seasonPass));
    EXPECT_EQ(ModuleLines().back(), "Activated event 1:e1");
    EXPECT_TRUE(module->GetOrActivateHappening(HappeningType::seasonPass));
    EXPECT_EQ(ModuleLines().back(), "Active happening 1:e1");
}

TEST_F(HappeningModuleTest, TheStartTaskFinishesOverEventsAndKeepsThemForTheirEnd) {
    SetPosition(3, 1);
    replies = {Reply(200, File({Event(1, "seasonPass", 0, 10, seasonPass), Event(2, "goldKitty", 0, 30)}))};
    player->happenings.Add(std::make_shared<Model::Players::SubStates::PlayerHappening>(1, Core::Utils::DateTimeOffset{T0 * 1000, 0}));
    player->happenings.Add(std::make_shared<Model::Players::SubStates::PlayerHappening>(2, Core::Utils::DateTimeOffset{T0 * 1000, 0}));
    // Event 1 ended on day 10 and event 2 runs until day 30, so one of the two records is over.
    now = T0 + 11 * day;
    Platform::CompletionSource<void> playerReady;
    // Started before the loader and before the player is ready; the task has to wait, and
    // completes once frames run.
    auto startTask = module->RunStartTask(playerReady.task());
    module->StartMetaLoader();
    playerReady.TrySetResult();
    pump.RunUntil([&] { return startTask.IsCompleted(); }, 100);
    ASSERT_TRUE(startTask.IsCompletedSuccessfully());
    EXPECT_EQ(commands->calls, (std::vector<std::string>{"finish 1:e1", "clean"}));
    const auto pending = module->TakeFinishedAtStart();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].meta->id, 1);
    // Taking hands the list over, so a second call finds it empty.
    EXPECT_TRUE(module->TakeFinishedAtStart().empty());
}

TEST_F(HappeningModuleTest, AdminUpdatesReplaceInPlaceOrAppend) {
    replies = {Reply(200, File({Event(1, "goldKitty", 0, 10), Event(2, "goldKitty", 5, 10)}))};
    LoadOnce();
    auto dto = Core::Utils::JsonHelper::FromJson<Model::Happenings::HappeningMetaDto>(Event(1, "goldKitty", 0, 12));
    dto.name = "renamed";
    module->AdmUpdateFakeHappening(dto);
    // The same definition under an unused id is added instead of replacing one. It lands at the
    // end although it starts before event 2, so the list is not sorted again.
    dto.id = 9;
    module->AdmUpdateFakeHappening(dto);
    const auto all = module->AdmGetAllEventMetas();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->ToString(), "1:renamed");
    EXPECT_EQ(all[2]->ToString(), "9:renamed");
    module->AdmWipeCacheAndFakeFiles();
    EXPECT_FALSE(std::filesystem::exists(CachePath()));
}

}  // namespace
}  // namespace EventsTest
