#pragma once
// The reference server's analytics: the events of every batch it took, kept in the
// same SQLite file as the players (a table of its own, its own connection). An event
// is kept once by its uuid, so a batch sent again after a lost reply adds nothing.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace Server {

struct AnalyticsEvent {
    std::string uuid;
    std::string device;  // the sender's device id, else its player id
    std::string eventType;
    int64_t eventId = 0;
    std::string json;  // the event as it came
};

struct AnalyticsCount {
    std::string eventType;
    int64_t count = 0;
};

struct AnalyticsDeviceBatch {
    std::string device;
    int64_t lastBatchId = 0;
};

class AnalyticsStore {
public:
    explicit AnalyticsStore(const std::string& path);
    ~AnalyticsStore();
    AnalyticsStore(const AnalyticsStore&) = delete;
    AnalyticsStore& operator=(const AnalyticsStore&) = delete;

    // Keeps the batch's events and notes the batch id for their devices, at once;
    // answers how many events were new.
    int64_t Store(int64_t batchId, const std::vector<AnalyticsEvent>& events, int64_t now);
    std::vector<AnalyticsCount> CountsByEventType();
    std::vector<AnalyticsDeviceBatch> LastBatchIds();
    // Every event kept, in the order they arrived.
    std::vector<AnalyticsEvent> Events();

private:
    void Exec(const char* sql);

    std::mutex mutex;
    sqlite3* db = nullptr;
};

}  // namespace Server
