/*
 * Turns one pushed JSON body into a list of events and hands the whole list to the store in a
 * single call. Every event is checked before anything is stored, so one bad event refuses the
 * batch and leaves the store untouched. Faults of the body end as 400, an exception from the store
 * as 500.
 */
#include "server/AnalyticsHandler.h"

#include <nlohmann/json.hpp>

#include "foundation/core/log/Log.h"
#include "platform/json/BoundedJson.h"
#include "server/AnalyticsStore.h"

namespace Server {
namespace {

const Core::Utils::Log& analyticsHandlerLog() {
    static const Core::Utils::Log logger("AnalyticsServer");
    return logger;
}

Reply Refuse(const std::string& reason) {
    analyticsHandlerLog().warn(std::string("POST ") + AnalyticsPaths::push + " refused: " + reason);
    return Reply{400, nlohmann::json{{"error", reason}}.dump()};
}

// A missing key and a value that is not a string both read as empty text, so callers need one test
// for both: a uuid sent as the number 7 counts as absent.
std::string TextOf(const nlohmann::json& event, const char* key) {
    const auto found = event.find(key);
    return found != event.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

Reply HandleAnalyticsPush(AnalyticsStore& store, const std::string& body, int64_t now) {
    const auto message = ::Platform::ParseBoundedJsonOrDiscarded(body);
    if (message.is_discarded() || !message.is_object()) return Refuse("unreadable body");
    const auto events = message.find("events");
    if (events == message.end() || !events->is_array()) return Refuse("no events");
    const auto batch = message.find("batchId");
    // A batch without an integer id is still taken, under id 0.
    const int64_t batchId = batch != message.end() && batch->is_number_integer() ? batch->get<int64_t>() : 0;
    std::vector<AnalyticsEvent> kept;
    for (const auto& event : *events) {
        if (!event.is_object()) return Refuse("an event is not an object");
        AnalyticsEvent one;
        one.uuid = TextOf(event, "uuid");
        one.eventType = TextOf(event, "eventType");
        if (one.uuid.empty() || one.eventType.empty()) return Refuse("an event without uuid or eventType");
        one.device = TextOf(event, "deviceId");
        // The fallbacks keep the device from being empty; senders with neither id share the device
        // "none".
        if (one.device.empty()) one.device = TextOf(event, "playerId");
        if (one.device.empty()) one.device = "none";
        const auto id = event.find("eventId");
        one.eventId = id != event.end() && id->is_number_integer() ? id->get<int64_t>() : 0;
        // The whole event is written out, so fields not picked out above are kept too.
        one.json = event.dump();
        kept.push_back(std::move(one));
    }
    try {
        const int64_t added = store.Store(batchId, kept, now);
        analyticsHandlerLog().info("took " + std::to_string(kept.size()) + " events (" + std::to_string(added) + " new)");
    } catch (const std::exception& e) {
        analyticsHandlerLog().error(std::string("POST ") + AnalyticsPaths::push + " failed: " + e.what());
        return Reply{500, nlohmann::json{{"error", "server error"}}.dump()};
    }
    return Reply{200, "{}"};
}

}  // namespace Server
