/*
 * Answers a GET by reading the definitions file, replacing the relative dates of its events with
 * full ones and returning the JSON; failures along the way become a logged 500. Expand does the
 * text work without touching the disk, so it can also be used on its own.
 */
#include "server/HappeningsHandler.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>

#include "data/player/happenings/HappeningMeta.h"
#include "foundation/core/log/Errors.h"
#include "platform/Log.h"
#include "platform/json/BoundedJson.h"
#include "progress/sync/LogRedaction.h"

namespace Server {
namespace {

using Core::Managers::Network::LogRedaction;

constexpr const char* dateKeys[] = {"start", "pass", "end"};

void Log(Platform::LogLevel level, const std::string& message) { Platform::LogWrite(level, "HappeningsHandler", message); }

// Worked case: "day-1T18:30" is startDay - 86400 + 18 * 3600 + 30 * 60, that is 19800 seconds
// before startDay. Without a time part the hour and minute are 0.
std::string ExpandDate(const std::string& text, int64_t startDay) {
    static const std::regex relative(R"(day([+-]\d{1,4})(?:T(\d\d):(\d\d))?)");
    std::smatch match;
    if (!std::regex_match(text, match, relative)) {
        // Text that starts with "day" but does not match is taken for a mistyped relative date and
        // refused; other text passes through as it is.
        if (text.rfind("day", 0) == 0) throw Core::Utils::ArgumentError("Not a relative date: " + text);
        return text;
    }
    const int64_t hours = match[2].matched ? std::stoi(match[2].str()) : 0;
    const int64_t minutes = match[3].matched ? std::stoi(match[3].str()) : 0;
    // The pattern lets in any two digits, so 24:00 or 10:75 is caught here.
    if (hours > 23 || minutes > 59) throw Core::Utils::ArgumentError("Not a relative date: " + text);
    const int64_t seconds = startDay + std::stoll(match[1].str()) * 86400 + hours * 3600 + minutes * 60;
    return Model::Happenings::FormatDateTimeOffset({seconds * 1000, 0});
}

}  // namespace

bool HappeningsHandler::Serves(const std::string& path) {
    static const std::string name = "/events/happenings.json";
    // Only the end of the path is compared, so any prefix before it is accepted.
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
}

std::string HappeningsHandler::Expand(const std::string& text, int64_t startDay) {
    nlohmann::ordered_json file = ::Platform::ParseBoundedJsonOrDiscarded<nlohmann::ordered_json>(text);
    if (file.is_discarded() || !file.is_object() || !file.contains("events") || !file["events"].is_array())
        throw Core::Utils::ArgumentError("Not a definitions file: an object with the list \"events\" is expected");
    for (auto& event : file["events"]) {
        if (!event.is_object()) continue;
        for (const char* key : dateKeys) {
            auto found = event.find(key);
            if (found != event.end() && found->is_string()) *found = ExpandDate(found->get<std::string>(), startDay);
        }
    }
    return file.dump();
}

Reply HappeningsHandler::Get(const std::string& path) const {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        Log(Platform::LogLevel::error, "GET " + LogRedaction::Url(path) + ": cannot read " + filePath);
        return Reply{500, R"({"error":"the definitions cannot be read"})"};
    }
    try {
        std::string body = Expand(std::string(std::istreambuf_iterator<char>(in), {}), startDay);
        Log(Platform::LogLevel::info, "GET " + LogRedaction::Url(path));
        return Reply{200, std::move(body)};
    } catch (const std::exception& e) {
        // The log gets the file name and the reason, the client only a general message.
        Log(Platform::LogLevel::error, "GET " + LogRedaction::Url(path) + ": " + filePath + ": " + e.what());
        return Reply{500, R"({"error":"the definitions cannot be read"})"};
    }
}

}  // namespace Server
