#pragma once
// The analytics queue's records: one event's envelope, a batch of events and the
// queue's state file. Every record is written as compact JSON with its fields in a
// fixed order; an envelope field without a value is left out, while the event's own
// data maps keep every entry, null values included.
//
// A batch keeps its events as their JSON texts, so rewriting the open batch after
// each event joins texts instead of serialising every event again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Core::Managers::Analytics {

struct StatEvent {
    std::string uuid;
    std::string appId;
    std::string platform;
    std::optional<std::string> socialId;
    std::optional<std::string> deviceId;
    std::optional<std::string> fbId;
    std::string playerId = "none";
    std::string launchId;
    std::string clientDT;
    std::string clientVer;
    std::string clientTZ;
    int64_t timeDelta = 0;
    int64_t eventId = 0;
    std::string eventType;
    nlohmann::json eventData = nlohmann::json::object();
    nlohmann::json extraParams = nlohmann::json::object();

    std::string ToJsonText() const;
};

struct Batch {
    int64_t batchId = 0;
    int32_t attempt = 0;
    std::vector<std::string> events;  // each one event's JSON text
    // Opening time + the batch's lifetime (Unix ms); never written, none when read.
    std::optional<int64_t> readyToSendTime;

    std::string ToJsonText() const;
};

// A batch file's content as read: throws on text that is not JSON; no batch for a
// JSON null; hasEvents false for an object without an "events" list.
struct BatchRead {
    std::optional<Batch> batch;
    bool hasEvents = false;
};
BatchRead ReadBatch(const std::string& text);

struct CurrentState {
    std::optional<Batch> currentBatch;
    int64_t lastBatchId = 0;
    int64_t lastEventId = 0;

    std::string ToJsonText() const;
    static CurrentState FromJsonText(const std::string& text);  // throws when unreadable
};

// The request body: {"version": "1.0", "events": [...], "attempt": n, "batchId": id}.
std::string StatMessageText(const std::vector<const Batch*>& batches, int32_t attempt);

}  // namespace Core::Managers::Analytics
