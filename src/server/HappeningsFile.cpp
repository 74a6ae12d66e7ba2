/*
 * Reads, changes and rewrites a JSON definitions file, parsing it anew on each call and keeping
 * nothing between calls. Edits go through Read, which insists on an "events" list, and Write,
 * which puts back the whole text; checking goes through HappeningsHandler::Expand instead, so
 * events are judged with their dates written out. The ordered JSON type keeps the keys in file
 * order across an edit.
 */
#include "server/HappeningsFile.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/HappeningsMetaDto.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"
#include "platform/json/BoundedJson.h"
#include "server/HappeningsHandler.h"

namespace Server {
namespace {

using Json = nlohmann::ordered_json;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Core::Utils::ArgumentError("Cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Callers index "events" straight away, and List does so on a const object, where nlohmann's
// operator[] must not meet a missing key; this check is what allows that.
Json Read(const std::string& path) {
    Json file = ::Platform::ParseBoundedJsonOrDiscarded<Json>(ReadText(path));
    if (file.is_discarded() || !file.is_object() || !file.contains("events") || !file["events"].is_array())
        throw Core::Utils::ArgumentError(path + " is not a definitions file: an object with the list \"events\" is expected");
    return file;
}

void Write(const std::string& path, const Json& file) { Core::Utils::FileUtils::WriteAllText(path, file.dump(2) + "\n"); }

// A missing or null value shows as "-", a string without its quotes, and other values as JSON, so
// an integer id 7 prints as 7.
std::string Text(const Json& event, const char* key) {
    auto found = event.find(key);
    if (found == event.end() || found->is_null()) return "-";
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

std::vector<std::string> HappeningsFile::List(const std::string& path) {
    std::vector<std::string> lines;
    const Json file = Read(path);
    for (const auto& event : file["events"])
        lines.push_back(fmt::format("{} {} {} {} .. {}", Text(event, "id"), Text(event, "tpe"), Text(event, "name"),
                                    Text(event, "start"), Text(event, "end")));
    return lines;
}

void HappeningsFile::Put(const std::string& path, const std::string& eventJson) {
    const Json event = ::Platform::ParseBoundedJsonOrDiscarded<Json>(eventJson);
    if (event.is_discarded() || !event.is_object() || !event.contains("id") || !event["id"].is_number_integer())
        throw Core::Utils::ArgumentError("An event is a JSON object with an integer id");
    Json file = Read(path);
    for (auto& existing : file["events"]) {
        // An event without an id yields null here, which equals no integer. The first match is
        // replaced in place, so the event keeps its position in the list.
        if (existing.is_object() && existing.value("id", Json()) == event["id"]) {
            existing = event;
            Write(path, file);
            return;
        }
    }
    file["events"].push_back(event);
    Write(path, file);
}

bool HappeningsFile::Remove(const std::string& path, int32_t id) {
    Json file = Read(path);
    auto& events = file["events"];
    const auto before = events.size();
    for (auto it = events.begin(); it != events.end();) {
        // erase returns the next element, so the iterator is advanced only when nothing was
        // removed; all events of the id go.
        if (it->is_object() && it->value("id", Json()) == Json(id)) it = events.erase(it);
        else ++it;
    }
    // The file is left untouched when nothing matched.
    if (events.size() == before) return false;
    Write(path, file);
    return true;
}

std::vector<std::string> HappeningsFile::Problems(const std::string& path, int64_t startDay) {
    const Json file = ::Platform::ParseBoundedJson<Json>(HappeningsHandler::Expand(ReadText(path), startDay));
    std::vector<std::string> problems;
    for (const auto& event : file["events"]) {
        try {
            // Building the object is the whole test: its exception is the reason reported, and the
            // loop goes on to the next event.
            Model::Happenings::HappeningMeta meta(Core::Utils::JsonHelper::FromJson<Model::Happenings::HappeningMetaDto>(event.dump()));
        } catch (const std::exception& e) {
            problems.push_back(fmt::format("event {}: {}", Text(event, "id"), e.what()));
        }
    }
    return problems;
}

std::optional<int32_t> HappeningsFile::MarathonGroupSize(const std::string& path, int32_t id) {
    Json file;
    try {
        file = Read(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    for (const auto& event : file["events"]) {
        if (!event.is_object() || event.value("id", Json()) != Json(id)) continue;
        const auto marathon = event.find("marathon");
        if (marathon == event.end() || !marathon->is_object()) return std::nullopt;
        const auto size = marathon->find("groupSize");
        if (size == marathon->end() || !size->is_number_integer()) return std::nullopt;
        // Read as 64 bits first so the range check sees the full number: 3000000000 gives none
        // instead of a wrapped int32.
        const int64_t value = size->get<int64_t>();
        if (value < 1 || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(value);
    }
    return std::nullopt;
}

}  // namespace Server
