/*
 * Turns events, batches and the queue's state into JSON text and reads batches and state back. An
 * event becomes text once, and the writers for the batch file, the state file and the request body
 * only join such texts. Reading a file splits its list into event texts again, through one batch
 * parser that both readers share. Text that does not have the expected shape makes the readers
 * throw, except for the cases BatchRead can express.
 */
#include "services/analytics/StatEvent.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/core/json/JsonHelper.h"
#include "platform/json/BoundedJson.h"

namespace Core::Managers::Analytics {
namespace {

// The caller owns first, so commas stay right across several calls: batches holding a,b and c join
// to a,b,c, and an empty batch adds no stray comma.
void JoinEvents(std::string& out, const std::vector<std::string>& events, bool& first) {
    for (const std::string& text : events) {
        if (!first) out += ',';
        out += text;
        first = false;
    }
}

std::string Quote(const std::string& text) { return nlohmann::json(text).dump(); }

}  // namespace

// The ordered_json type keeps the order of these assignments, so moving a line changes the written
// field order.
std::string StatEvent::ToJsonText() const {
    nlohmann::ordered_json out;
    out["uuid"] = uuid;
    out["appId"] = appId;
    out["platform"] = platform;
    if (socialId) out["socialId"] = *socialId;
    if (deviceId) out["deviceId"] = *deviceId;
    if (fbId) out["fbId"] = *fbId;
    out["playerId"] = playerId;
    out["launchId"] = launchId;
    out["clientDT"] = clientDT;
    out["clientVer"] = clientVer;
    out["clientTZ"] = clientTZ;
    out["timeDelta"] = timeDelta;
    out["eventId"] = eventId;
    out["eventType"] = eventType;
    out["eventData"] = eventData.is_null() ? nlohmann::json::object() : eventData;
    out["extraParams"] = extraParams.is_null() ? nlohmann::json::object() : extraParams;
    // Invalid UTF-8 is replaced here instead of making dump throw, so one bad string cannot keep
    // the event out of the queue.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The event texts go in unquoted, so each must already be valid JSON; one broken text would make
// the whole file unreadable.
std::string Batch::ToJsonText() const {
    std::string out = "{\"batchId\":" + std::to_string(batchId) + ",\"attempt\":" + std::to_string(attempt) + ",\"events\":[";
    bool first = true;
    JoinEvents(out, events, first);
    out += "]}";
    return out;
}

namespace {

// Numbers are read strictly: a float outside a field's range (1e300 as a batch id)
// is a broken file, never a cast.
Batch BatchFrom(const nlohmann::json& value) {
    Core::Utils::JsonHelper::ExpectObject(value, "Batch");
    Batch batch;
    Core::Utils::JsonHelper::Read(value, "batchId", batch.batchId);
    Core::Utils::JsonHelper::Read(value, "attempt", batch.attempt);
    // A missing list makes at() throw, which rejects a state file whose open batch has none;
    // ReadBatch checks for the list beforehand.
    for (const auto& event : value.at("events")) batch.events.push_back(event.dump());
    return batch;
}

}  // namespace

BatchRead ReadBatch(const std::string& text) {
    const auto value = ::Platform::ParseBoundedJson(text);
    if (value.is_null()) return {};
    if (!value.is_object()) throw std::runtime_error("a batch is not an object");
    const auto events = value.find("events");
    if (events == value.end() || !events->is_array()) return BatchRead{Batch{}, false};
    return BatchRead{BatchFrom(value), true};
}

std::string CurrentState::ToJsonText() const {
    std::string out = "{";
    if (currentBatch) out += "\"currentBatch\":" + currentBatch->ToJsonText() + ",";
    out += "\"lastBatchId\":" + std::to_string(lastBatchId) + ",\"lastEventId\":" + std::to_string(lastEventId) + "}";
    return out;
}

CurrentState CurrentState::FromJsonText(const std::string& text) {
    const auto value = ::Platform::ParseBoundedJson(text);
    if (!value.is_object()) throw std::runtime_error("the state is not an object");
    CurrentState state;
    // A missing id would otherwise stay 0 and restart the numbering without any error.
    if (!value.contains("lastBatchId") || !value.contains("lastEventId")) throw std::runtime_error("the state has no ids");
    Core::Utils::JsonHelper::Read(value, "lastBatchId", state.lastBatchId);
    Core::Utils::JsonHelper::Read(value, "lastEventId", state.lastEventId);
    const auto batch = value.find("currentBatch");
    if (batch != value.end() && !batch->is_null()) state.currentBatch = BatchFrom(*batch);
    return state;
}

std::string StatMessageText(const std::vector<const Batch*>& batches, int32_t attempt) {
    std::string out = "{\"version\":" + Quote("1.0") + ",\"events\":[";
    bool first = true;
    int64_t batchId = 0;
    for (const Batch* batch : batches) {
        JoinEvents(out, batch->events, first);
        // The message carries the lowest id of its batches, with 0 meaning none seen yet: ids 7
        // and 5 give 7, then 5.
        batchId = batchId == 0 ? batch->batchId : std::min(batchId, batch->batchId);
    }
    out += "],\"attempt\":" + std::to_string(attempt) + ",\"batchId\":" + std::to_string(batchId) + "}";
    return out;
}

}  // namespace Core::Managers::Analytics
