/*
 * Decides whether the developer's rights apply, and reads the allow-lists and the expiry that
 * decide it. isAdm tries the device id, then the loaded player's user id, then the stored grant,
 * and stops at the first that counts. Nothing is remembered between calls, so a change of player
 * or the passing of time takes effect at the next one. Input that cannot be parsed gives empty
 * lists or no instant, and so no rights.
 */
#include "shell/AdmModule.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "common/PlayerProxy.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "platform/device/Device.h"
#include "platform/json/BoundedJson.h"
#include "platform/resources/Resources.h"

namespace Core::AppModule {
namespace {

// The digits at [at, at + count) as a number; none when one is no digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
    // This bounds check also covers ParseInstant, which indexes the text only after its digits
    // were found.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::vector<std::string> Texts(const nlohmann::json& json, const char* name) {
    std::vector<std::string> texts;
    const auto it = json.find(name);
    // A wrong type counts as an empty list, and empty texts are left out below, so an empty id
    // finds no match in a parsed list.
    if (it == json.end() || !it->is_array()) return texts;
    for (const auto& item : *it)
        if (item.is_string() && !item.get<std::string>().empty()) texts.push_back(item.get<std::string>());
    return texts;
}

bool Holds(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

AdmAllowLists AdmAllowLists::Parse(const std::string& text) {
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded(text);
    if (!json.is_object()) return {};
    return {Texts(json, "deviceIds"), Texts(json, "userIds")};
}

AdmAllowLists AdmAllowLists::Load() {
    const auto text = Platform::Resources::LoadText(resourcePath);
    return text ? Parse(*text) : AdmAllowLists{};
}

std::optional<int64_t> AdmModule::ParseInstant(std::string_view text) {
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // The digit tests must stay first: seconds at 17 and 18 prove at least 19 characters, which
    // makes the separator indexes valid.
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    // Refuses days the calendar lacks, such as 2023-02-30, which pass the digit tests.
    if (!date.ok()) return std::nullopt;
    size_t at = 19;
    int64_t millis = 0;
    if (at < text.size() && text[at] == '.') {
        size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == at + 1) return std::nullopt;
        // Padding makes the fraction at least three digits long, and the rest is cut, not rounded:
        // ".5" gives 500 and ".1239" gives 123.
        const std::string fraction = std::string(text.substr(at + 1, end - at - 1)) + "00";
        millis = std::stoi(fraction.substr(0, 3));
        at = end;
    }
    int offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z' && at + 1 == text.size()) {
        offsetMinutes = 0;
    } else if (at + 6 == text.size() && (text[at] == '+' || text[at] == '-') && text[at + 3] == ':') {
        const auto h = Digits(text, at + 1, 2), m = Digits(text, at + 4, 2);
        if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
        // Minutes ahead of UTC, negative for "-": "-01:30" gives -90.
        offsetMinutes = (*h * 60 + *m) * (text[at] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    const int64_t wallSeconds = int64_t(days) * 86400 + *hour * 3600 + *minute * 60 + *second;
    // The offset is subtracted to reach UTC. For "1970-01-02T00:30:00+01:00" the wall time is
    // 88200 s, less 3600 s gives 84600 s, so the result is 84600000.
    return (wallSeconds - int64_t(offsetMinutes) * 60) * 1000 + millis;
}

void AdmModule::InitWithoutFile(std::optional<Core::Managers::Network::DeveloperToolsDto> developerTools) {
    // Replaces any earlier grant, so passing none takes it away.
    grant = std::move(developerTools);
}

bool AdmModule::isAdm() const {
    // A device without an id of its own ("n/a") is never on the list.
    const std::string& device = Platform::Device::UniqueIdentifier();
    if (device != "n/a" && Holds(allowLists.deviceIds, device)) return true;
    const Model::Players::Player* loaded = playerProxy ? playerProxy->player.get() : nullptr;
    if (loaded && loaded->userId && Holds(allowLists.userIds, *loaded->userId)) return true;
    if (!grant || !grant->eligible || !grant->playerId || !grant->expires) return false;
    const Model::Players::Player* player = playerProxy ? playerProxy->player.get() : nullptr;
    // The grant stays stored when another player is loaded, so the ids are compared at each call.
    if (!player || !player->userId || *player->userId != *grant->playerId) return false;
    const auto expires = ParseInstant(*grant->expires);
    // An unreadable expiry refuses the grant, and so does one equal to the server's present time.
    return expires && *expires > Core::Utils::ServerTime::GetTimeUnixMillis();
}

}  // namespace Core::AppModule
