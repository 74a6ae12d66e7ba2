// The queue on disk: when a batch closes, what the folder holds, and what a
// restart finds.

#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <map>
#include <set>

#include "AnalyticsFixture.h"
#include "foundation/core/files/FileUtils.h"
#include "platform/Log.h"
#include "platform/files/AtomicFile.h"

namespace AnalyticsTests {
namespace {

using Core::Managers::Analytics::Batch;
using Core::Managers::Analytics::CurrentState;
using Core::Managers::Analytics::ReadBatch;
using ::testing::ElementsAre;

// Reads the state from the file, not from the module, so a check sees what a restart would find.
// The path is joined as plain text, so statFolder must end with its separator.
CurrentState StateIn(const std::string& statFolder) {
    return CurrentState::FromJsonText(Core::Utils::FileUtils::ReadAllText(statFolder + "current"));
}

// The result is dereferenced unchecked, so the path must name a file that holds a readable batch.
Batch BatchIn(const std::string& path) { return *ReadBatch(Core::Utils::FileUtils::ReadAllText(path)).batch; }

using QueueTest = AnalyticsTest;

TEST_F(QueueTest, EveryEventIsOnDiskAndTheHundredthClosesTheBatch) {
    auto queue = Make();
    for (int i = 1; i <= 99; ++i) {
        // With false the event does not ask to be sent, so the count alone decides when this batch
        // closes.
        queue->TrackEvent(Event("levelStart"), false);
        ASSERT_EQ(StateIn(StatFolder()).currentBatch->events.size(), size_t(i));
    }
    // Up to here the open batch lives in the state file and has no file of its own.
    EXPECT_THAT(Files(), ElementsAre("current"));
    queue->TrackEvent(Event("levelWin"), false);
    EXPECT_THAT(Files(), ElementsAre("1", "current"));
    const Batch closed = BatchIn(StatFolder() + "1");
    EXPECT_EQ(closed.batchId, 1);
    ASSERT_EQ(closed.events.size(), 100u);
    // A batch keeps its events as JSON texts, so one has to be parsed before a field can be read.
    // Ids start at 1, which gives the hundredth event id 100.
    EXPECT_EQ(nlohmann::json::parse(closed.events.back())["eventId"], 100);

    queue->TrackEvent(Event("levelStart"), false);
    const CurrentState state = StateIn(StatFolder());
    ASSERT_TRUE(state.currentBatch);
    // Batch ids and event ids count separately: the new batch is 2, while its first event goes on
    // from 100 to 101.
    EXPECT_EQ(state.currentBatch->batchId, 2);
    EXPECT_EQ(state.lastEventId, 101);
}

TEST_F(QueueTest, AnEventSentAtOnceClosesItsBatchAndStartsAPassASecondLater) {
    ScriptedTransport transport;
    PointAt("http://127.0.0.1:1/api/v1/push");
    auto queue = Make(transport.Get());
    queue->TrackEvent(Event("levelStart"), false);
    // The event sent at once joins the open batch before that closes, so levelStart travels with
    // it and file 1 holds both.
    queue->TrackEvent(Event("purchase"), true);
    EXPECT_THAT(Files(), ElementsAre("1", "current"));
    EXPECT_EQ(BatchIn(StatFolder() + "1").events.size(), 2u);

    const double closedAt = ::Platform::Time::time();
    ASSERT_TRUE(Pump([&] { return !transport.seen.empty(); }, 0.25f));
    // Accepts a start between 0.7 and 1.3 seconds after the close.
    EXPECT_NEAR(transport.seen[0].time - closedAt, 1.0, 0.3);
    EXPECT_EQ(transport.seen[0].body["events"].size(), 2u);
    EXPECT_THAT(Files(), ElementsAre("current"));
    // The state file remains but must no longer hold the events that went out, or a restart would
    // restore them and send them a second time.
    EXPECT_FALSE(StateIn(StatFolder()).currentBatch) << "the state file caught up before the batch went";
}

TEST_F(QueueTest, AMinuteOldBatchIsClosedByTheNextEventOrByTheNextPass) {
    auto queue = Make();
    queue->TrackEvent(Event("a"), false);
    // The clock counts milliseconds, so this is exactly one minute.
    now += 60'000;
    queue->TrackEvent(Event("b"), false);
    // The event that finds the batch too old is still put into it, and then the batch closes: a
    // and b are both in file 1.
    EXPECT_EQ(BatchIn(StatFolder() + "1").events.size(), 2u);

    queue->TrackEvent(Event("c"), false);
    // One millisecond short of the minute for batch 2, which c opened.
    now += 59'999;
    auto none = queue->GetNextBatchesToSend();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size(), 1u) << "only batch 1; batch 2 is not ready yet";
    now += 1;
    // The pass closes batch 2 itself at 60,000 ms, with no new event needed. Batch 1 is returned a
    // second time, since taking a batch to send does not remove its file.
    auto both = queue->GetNextBatchesToSend();
    ASSERT_EQ(both->size(), 2u);
    EXPECT_EQ((*both)[1].fileName, "2");
}

TEST_F(QueueTest, ARestartResumesTheIdsAndClosesTheRestoredBatchUnderItsOwnId) {
    {
        // The inner block destroys this queue before the next one opens the same folder. It leaves
        // batch 1 closed with a, and batch 2 open with b and c.
        auto queue = Make();
        queue->TrackEvent(Event("a"), true);
        queue->TrackEvent(Event("b"), false);
        queue->TrackEvent(Event("c"), false);
    }
    auto queue = Make();
    EXPECT_EQ(queue->lastBatchId(), 2);
    EXPECT_EQ(queue->lastEventId(), 3);
    // The clock has not moved, so a restored batch is ready on the first pass without waiting out
    // its minute. It closes as file 2, the id it had before the restart.
    auto taken = queue->GetNextBatchesToSend();
    ASSERT_EQ(taken->size(), 2u);
    EXPECT_EQ((*taken)[1].fileName, "2");
    EXPECT_EQ((*taken)[1].batch.events.size(), 2u);
    queue->TrackEvent(Event("d"), false);
    // Neither id is reused: d opens batch 3 and gets event id 4, after the three events of the
    // first run.
    EXPECT_EQ(queue->currentBatch()->batchId, 3);
    EXPECT_EQ(nlohmann::json::parse(queue->currentBatch()->events[0])["eventId"], 4);
}

TEST_F(QueueTest, ALostStateFileNeverReusesTheNameOfAWaitingBatch) {
    WriteBatchFile(7, 3);
    WriteBatchFile(12, 2);
    {
        // With the state unreadable, the last batch id has to come from the file names. The
        // highest is 12, so the next batch becomes 13.
        std::ofstream(StatFolder() + "current") << "{not json";
        ::Platform::LogCapture log;
        auto queue = Make();
        EXPECT_TRUE(log.Contains("Got exception deserializing current state from file: "));
        queue->TrackEvent(Event("a"), true);
    }
    // The names are in text order, not number order, so 12 and 13 stand before 7.
    EXPECT_THAT(Files(), ElementsAre("12", "13", "7", "current"));
    // Still the two events written above: the new batch has not overwritten the waiting one.
    EXPECT_EQ(BatchIn(StatFolder() + "12").events.size(), 2u);
    // The other way to lose the state: no file at all instead of a broken one. The names give 13
    // again.
    std::filesystem::remove(StatFolder() + "current");
    auto queue = Make();
    EXPECT_EQ(queue->lastBatchId(), 13);
}

TEST_F(QueueTest, FilesThatAreNoBatchesAreDeletedMovedAsideOrLeftAlone) {
    WriteBatchFile(1, 5);
    std::filesystem::create_directories(StatFolder());
    // Valid JSON that holds no batch: the file is deleted.
    std::ofstream(StatFolder() + "2") << "null";
    // A batch without its events has nothing to send, so it is deleted too.
    std::ofstream(StatFolder() + "3") << R"({"batchId":3,"attempt":0})";
    // Cut off in the middle of a key. Text that does not parse is renamed and kept, not deleted.
    std::ofstream(StatFolder() + "4") << "{\"batchId\":4,\"ev";
    // The name is not a number, so the pass neither reads nor touches it.
    std::ofstream(StatFolder() + "notes") << "kept";
    // Comes after the broken files, to show that the pass goes on past them.
    WriteBatchFile(5, 6);
    auto queue = Make();
    ::Platform::LogCapture log;
    auto taken = queue->GetNextBatchesToSend();
    ASSERT_EQ(taken->size(), 2u);
    EXPECT_EQ((*taken)[0].fileName, "1");
    EXPECT_EQ((*taken)[1].fileName, "5");
    EXPECT_TRUE(log.Contains("File " + StatFolder() + "2 deserialized to null. Deleting file."));
    EXPECT_TRUE(log.Contains("batch.events are null in " + StatFolder() + "3. Deleting file."));
    EXPECT_THAT(Files(), ElementsAre("1", "4.unreadable", "5", "notes"));
}

TEST_F(QueueTest, ABatchWrittenHalfwayBeforeACrashIsStillSent) {
    WriteBatchFile(1, 4);
    // The state just before the final rename: the content is complete and only the name is still
    // temporary, so the batch counts.
    std::filesystem::rename(StatFolder() + "1", StatFolder() + "1.tmp");
    // The content itself is cut here. The file is neither sent nor counted, which is why the last
    // batch id stays 1 and not 2.
    std::ofstream(StatFolder() + "2.tmp.part") << "{\"batchId\":2,";
    auto queue = Make();
    auto taken = queue->GetNextBatchesToSend();
    ASSERT_EQ(taken->size(), 1u);
    EXPECT_EQ((*taken)[0].batch.events.size(), 4u);
    EXPECT_EQ(queue->lastBatchId(), 1);
}

TEST_F(QueueTest, TheEnvelopeAndTheRequestBodyKeepTheirFieldsInOrder) {
    StatEvent event = Event("levelWin", {{"level", 12}, {"hotel", "coin1"}, {"booster", nullptr}});
    event.uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    event.socialId = "s";
    // An absent fbId leaves its key out of the envelope, while the null booster in the event data
    // is written as null.
    event.fbId = std::nullopt;
    event.deviceId = "d";
    event.playerId = "p";
    event.clientDT = "2026-12-29T08:01:02.003";
    event.clientVer = "1.0.0";
    event.clientTZ = "+03:00";
    event.timeDelta = -250;
    event.eventId = 41;
    event.extraParams = {{"admin", false}};
    // The envelope has a fixed field order, but the keys inside eventData come out sorted:
    // booster, hotel, level, although they were given the other way round.
    const std::string envelope =
        R"({"uuid":"0f8fad5b-d9cb-469f-a165-70867728950e","appId":"hotel","platform":"android","socialId":"s",)"
        R"("deviceId":"d","playerId":"p","launchId":"launch","clientDT":"2026-12-29T08:01:02.003",)"
        R"("clientVer":"1.0.0","clientTZ":"+03:00","timeDelta":-250,"eventId":41,"eventType":"levelWin",)"
        R"("eventData":{"booster":null,"hotel":"coin1","level":12},"extraParams":{"admin":false}})";
    EXPECT_EQ(event.ToJsonText(), envelope);

    Batch first{.batchId = 5, .attempt = 0, .events = {envelope}, .readyToSendTime = {}};
    Batch second{.batchId = 3, .attempt = 0, .events = {"{}"}, .readyToSendTime = {}};
    // The events keep the order of the list, the attempt is the argument 2 and not the 0 stored in
    // the batches, and the id is the lower of 5 and 3.
    EXPECT_EQ(Core::Managers::Analytics::StatMessageText({&first, &second}, 2),
              R"({"version":"1.0","events":[)" + envelope + R"(,{}],"attempt":2,"batchId":3})");
    EXPECT_EQ(first.ToJsonText(), R"({"batchId":5,"attempt":0,"events":[)" + envelope + "]}");
}

// On a disk whose every flush takes 50 ms, queuing an event waits for no write (the
// old way took two flushes each), the events reach the disk in the background, and a
// module started next on the folder reads all of them back: the open batch and a
// batch closed on the way.
TEST_F(QueueTest, OnASlowDiskAnEventWaitsForNoWriteAndTheNextStartReadsItBack) {
    struct SlowDisk {
        // The delay is set for the whole process, so the destructor takes it back even when a
        // failed ASSERT leaves the test early. Declared before the queue, this object also
        // outlives it, so the queue's last writes still meet the slow disk.
        SlowDisk() { ::Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(50)); }
        ~SlowDisk() { ::Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(0)); }
    } slow;
    auto queue = Make();
    // The slowest call counts; an average could hide a single call that waited for a flush.
    std::chrono::steady_clock::duration longest{};
    for (int n = 1; n <= 8; ++n) {
        const auto started = std::chrono::steady_clock::now();
        // The third event closes batch 1, so events 1 to 3 end up in file 1 and events 4 to 8 in
        // the open batch 2.
        queue->TrackEvent(Event("n", {{"n", n}}), n == 3);
        longest = std::max(longest, std::chrono::steady_clock::now() - started);
    }
    // Under one flush, on a loaded machine and under the sanitizers.
    EXPECT_LT(longest, std::chrono::milliseconds(30));
    EXPECT_LT(queue->lastWrittenEventId(), 8) << "the writes run behind the calls";
    // Destroying the queue must finish the writes still under way, as the checks below read the
    // folder straight after it.
    queue.reset();

    EXPECT_THAT(Files(), ElementsAre("1", "current"));
    EXPECT_EQ(BatchIn(StatFolder() + "1").events.size(), 3u);
    auto next = Make();
    EXPECT_EQ(next->lastEventId(), 8);
    EXPECT_EQ(next->lastWrittenEventId(), 8);
    ASSERT_TRUE(next->currentBatch());
    EXPECT_EQ(next->currentBatch()->batchId, 2);
    ASSERT_EQ(next->currentBatch()->events.size(), 5u);
    EXPECT_EQ(nlohmann::json::parse(next->currentBatch()->events.back())["eventData"]["n"], 8);
}

// The game killed at random moments while it queues events, some of them sent at once,
// then started again on the same folder: every event the queue had written before the
// kill is on disk after it, and no event id is handed out twice.
TEST_F(QueueTest, AKillAtAnyMomentLosesNoTakenEventAndReusesNoId) {
    constexpr int perRun = 15;
    std::mt19937 random(101);
    // The numbers n that a child has reported as written. They, not the event ids, tell whether an
    // event was lost.
    std::set<int> taken;
    int next = 0;
    int killed = 0;
    // How long the first run takes when nothing kills it; the random waits of the later runs are
    // scaled by it.
    std::chrono::microseconds run{0};
    // At least 200 runs; a loaded machine, whose runs vary more than the first one measured,
    // lands fewer kills before a run's end and gets more runs to reach its share.
    constexpr int wantedKills = 100;
    for (int attempt = 0; attempt <= 200 || (killed <= wantedKills && attempt <= 1000); ++attempt) {
        SCOPED_TRACE(attempt);
        // Attempts 1, 21, 41 and so on. In between, each child starts on what the killed one
        // before it left, so damage can add up over twenty runs. The folder's events go with it,
        // so they must leave the taken set too.
        if (attempt % 20 == 1) {
            // A fresh folder now and then keeps the check's reading short.
            std::filesystem::remove_all(StatFolder());
            taken.clear();
        }
        // What the child has written to the pipe stays readable after its death, so no report made
        // before the kill is lost.
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const int first = next;
        const unsigned seed = random();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            std::mt19937 own(seed);
            auto queue = Make();
            // Sent once the queue exists, so that the measured time and the kills fall on the
            // queuing and not on the start.
            const int ready = -1;
            (void)!::write(acks[1], &ready, sizeof ready);
            // Taken: the event's write is on the disk.
            std::deque<std::pair<int64_t, int>> waiting;
            const auto ackWritten = [&] {
                // Events wait in the order of their ids, so the loop can stop at the first one not
                // yet written.
                while (!waiting.empty() && waiting.front().first <= queue->lastWrittenEventId()) {
                    (void)!::write(acks[1], &waiting.front().second, sizeof(int));
                    waiting.pop_front();
                }
            };
            for (int n = first; n < first + perRun; ++n) {
                queue->TrackEvent(Event("n", {{"n", n}}), own() % 3 == 0);
                waiting.emplace_back(queue->lastEventId(), n);
                ackWritten();
            }
            // _exit runs no destructors, so nothing would finish the pending writes; the child has
            // to wait for them itself.
            while (!waiting.empty()) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                ackWritten();
            }
            ::_exit(0);
        }
        ::close(acks[1]);
        int ready = 0;
        // Blocks until the child is ready. If the child dies first, the read returns 0 and the
        // test fails instead of hanging.
        ASSERT_EQ(::read(acks[0], &ready, sizeof ready), ssize_t(sizeof ready));
        const auto started = std::chrono::steady_clock::now();
        if (attempt > 0) {
            // A random number of events taken, then a random moment within the next ones.
            const int before = std::uniform_int_distribution<int>(0, perRun - 1)(random);
            for (int n = 0, got = 0; got < before && ::read(acks[0], &n, sizeof n) == ssize_t(sizeof n); ++got)
                taken.insert(n);
            // Up to three times the average time of one event: for a run of 15,000 µs the wait is
            // 0 to 3,000 µs.
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, 3 * run.count() / perRun)(random)));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (attempt == 0) run = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        // A child that reached its end before the signal exits normally and does not count as
        // killed.
        if (WIFSIGNALED(status)) ++killed;
        // Collects the reports still in the pipe. The loop ends because the child is gone and this
        // process has closed its own write end.
        for (int n = 0; ::read(acks[0], &n, sizeof n) == ssize_t(sizeof n);) taken.insert(n);
        ::close(acks[0]);
        // Moves past the whole range even if the child got through part of it, so a number n never
        // stands for two events.
        next = first + perRun;

        // What a restart finds: the batch files (a write cut after its content was
        // complete counts, as the file reader takes it), and the state's open batch
        // unless a file of its id holds it already.
        std::map<int64_t, Batch> batches;
        for (std::string name : Files()) {
            if (name.ends_with(".tmp")) name.resize(name.size() - 4);
            // Leaves out the state file and every name with anything but digits, such as one moved
            // aside; events in such a file would count as lost.
            if (name != "current" && name.find_first_not_of("0123456789") == std::string::npos)
                batches[std::stoll(name)] = BatchIn(StatFolder() + name);
        }
        if (Core::Utils::FileUtils::Exists(StatFolder() + "current")) {
            const CurrentState state = StateIn(StatFolder());
            // A kill can leave a batch both in its file and in the state. Reading both would
            // report each of its ids twice.
            if (state.currentBatch && !batches.count(state.currentBatch->batchId))
                batches[state.currentBatch->batchId] = *state.currentBatch;
        }
        std::set<int> onDisk;
        std::set<int64_t> ids;
        for (const auto& [id, batch] : batches)
            for (const auto& text : batch.events) {
                const auto event = nlohmann::json::parse(text);
                onDisk.insert(event["eventData"]["n"].get<int>());
                ASSERT_TRUE(ids.insert(event["eventId"].get<int64_t>()).second) << "event id " << event["eventId"] << " twice";
            }
        // Checked in this direction only: an event may be on disk without being reported, when the
        // kill fell between its write and its report.
        for (int n : taken) ASSERT_TRUE(onDisk.count(n)) << "event " << n << " was taken and is lost";
    }
    EXPECT_GT(killed, wantedKills) << "most runs are killed before their end";
}

}  // namespace
}  // namespace AnalyticsTests
