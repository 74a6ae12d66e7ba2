#pragma once
// The game's analytics queue: every event goes into the open batch, which is
// rewritten to the folder "stat" of the data folder after each event. The writes
// run on the writer thread of the data folder's files (FileUtils::QueueWrite), in
// the order they were made, so the frame thread never waits for the disk; a stop
// loses at most the events whose write had not run yet (lastWrittenEventId). A batch closes when an event asks to be sent at once, when
// it holds 100 events, or when it is a minute old; a closed batch is a file named by
// its id, which the sender (WebUtility) posts and deletes once the server took it.
// Ids only grow across launches, and never reuse the name of a batch file left in
// the folder.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/http/WebRequest.h"
#include "services/analytics/StatEvent.h"

namespace Core::Managers::Analytics {

class WebUtility;

class StatisticsModule {
public:
    static constexpr const char* persistentDirectoryName = "/stat/";
    static constexpr const char* currentBatchFileName = "current";
    static constexpr float sendingInterval = 30;  // s of game time
    static constexpr int64_t batchMaxLifetimeMillis = 60'000;
    static constexpr int32_t batchMaxEvents = 100;
    static constexpr float quietPeriod = 1;                  // s
    static constexpr float sleepOnErrorBeforeResend = 20;    // s
    static constexpr float sleepOnErrorBeforeResendMax = 1800;  // s
    static constexpr const char* prefsAdmKey = "StatisticsModule.url";

    using Transport = std::function<::Platform::Task<::Platform::WebResponse>(::Platform::WebRequestData)>;

    struct Options {
        std::string folder;  // empty: the data folder + "/stat/"
        Transport transport;  // empty: the engine's web request
        bool startSender = true;
        // Whether the player has admin rights; the push address override counts
        // only for admins and in developer builds.
        std::function<bool()> isAdmin;
        // A fixed push address, for tools and tests (the https rule still holds).
        std::optional<std::string> url;
    };

    StatisticsModule();
    explicit StatisticsModule(Options options);
    ~StatisticsModule();
    StatisticsModule(const StatisticsModule&) = delete;
    StatisticsModule& operator=(const StatisticsModule&) = delete;

    // Queues the event under the next event id; a failed write is reported like every
    // queued write (logged, the disk-full popup shown).
    void TrackEvent(StatEvent evt, bool sendImmediately);
    void FinalizeBatch();
    void MaybeFinalizeBatch();

    struct TakenBatch {
        std::string fileName;
        Batch batch;
    };
    // The closed batches of the next request (at most 100 events, in id order);
    // none when no batch file is there.
    std::optional<std::vector<TakenBatch>> GetNextBatchesToSend();
    void DeleteBatchFiles(const std::vector<std::string>& names);

    // With a value: uses it and stores it as the preference; without: back to the default.
    void SetUrl(const std::optional<std::string>& newUrl);
    std::string url() const;
    const std::string& lastResultMsg() const { return resultMsg; }
    void SetLastResultMsg(std::string text) { resultMsg = std::move(text); }

    const std::string& folder() const { return folderPath; }
    int64_t lastBatchId() const { return state.lastBatchId; }
    int64_t lastEventId() const { return state.lastEventId; }
    // The newest event id whose write is on the disk (in the state or a batch file).
    int64_t lastWrittenEventId();
    const std::optional<Batch>& currentBatch() const { return state.currentBatch; }
    WebUtility& sender() { return *webUtility; }

    // Waits for the module's queued writes to run (a new module on the folder reads them).
    void Destroy();

private:
    bool IsReady(const Batch& batch) const;
    void WriteState();
    void ReadState();
    std::string BatchPath(int64_t batchId) const;
    int64_t HighestBatchFile() const;
    void MoveAside(const std::string& path, const std::string& reason);

    std::string folderPath;
    CurrentState state;
    std::string resultMsg;
    std::function<bool()> isAdmin;
    std::optional<std::string> fixedUrl;
    std::unique_ptr<WebUtility> webUtility;
    // The state writes not yet seen on the disk, with the newest event id each holds.
    std::deque<std::pair<uint64_t, int64_t>> unwritten;
    int64_t writtenEventId = 0;
    std::string lastBatchPath;
};

}  // namespace Core::Managers::Analytics
