/*
 * Keeps one group's score table up to date from the server's replies. A refresh fetches the
 * scores, fetches the players too if a score belongs to an unknown user, merges both into
 * tableMap, then rebuilds sortedTable and fires the update event. Requests are numbered because
 * refreshes can overlap while they await their replies. MarathonServices hands out one such
 * service per group id.
 */
#include "events/marathon/MarathonServiceImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/player/happenings/HappeningMeta.h"
#include "events/EventsHappenings.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/GameEvents.h"
#include "platform/json/BoundedJson.h"

namespace Core::AppModule::Happenings::Marathon::Service {
namespace {

using Json = nlohmann::json;

const Core::Utils::Log& serviceLog() {
    static const Core::Utils::Log logger("MarathonServiceImpl");
    return logger;
}

// The object under the key of a reply; anything else is an unreadable reply.
Json ReplyObject(const std::string& body, const char* key) {
    Json reply = Platform::ParseBoundedJsonOrDiscarded(body);
    if (reply.is_discarded() || !reply.is_object()) throw Core::Utils::ArgumentError("unreadable marathon reply");
    const auto found = reply.find(key);
    // A missing or null key counts as an empty object, so the refresh goes on without entries; a
    // value of another type throws and fails the refresh.
    if (found == reply.end() || found->is_null()) return Json::object();
    if (!found->is_object()) throw Core::Utils::ArgumentError(std::string("unreadable marathon reply: ") + key);
    return *found;
}

std::optional<std::string> OptionalText(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

bool Flag(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

void SortByScore(std::vector<MarathonTableRow>& rows) {
    // std::sort is not stable, so rows with equal scores may come out in any order.
    std::sort(rows.begin(), rows.end(), [](const MarathonTableRow& x, const MarathonTableRow& y) { return x.score > y.score; });
}

std::map<std::string, int32_t> MarathonServiceImpl::ParseScores(const std::string& body) {
    std::map<std::string, int32_t> scores;
    const Json object = ReplyObject(body, "scores");
    for (const auto& [userId, value] : object.items()) {
        if (!value.is_number()) continue;
        const double number = value.get<double>();
        if (!std::isfinite(number)) continue;
        const double whole = std::trunc(number);
        // The clamp works on the double, before the cast, because casting a value outside
        // int32_t's range is undefined: 12.9 gives 12, -3 gives 0 and 3e9 gives 2147483647.
        scores[userId] = static_cast<int32_t>(std::clamp(whole, 0.0, double(std::numeric_limits<int32_t>::max())));
    }
    return scores;
}

std::map<std::string, MarathonTableRow> MarathonServiceImpl::ParsePlayers(const std::string& body) {
    std::map<std::string, MarathonTableRow> players;
    const Json object = ReplyObject(body, "players");
    for (const auto& [userId, value] : object.items()) {
        if (!value.is_object()) continue;
        MarathonTableRow row;
        row.userId = userId;
        row.nick = OptionalText(value, "nick").value_or("");
        row.fbUserId = OptionalText(value, "fbUserId");
        if (const auto avatar = value.find("avatarEmbedded"); avatar != value.end() && avatar->is_number_integer()) {
            const auto number = avatar->get<int64_t>();
            // A number outside int32_t's range leaves avatarEmbedded at the row's default instead
            // of being cut to fit.
            if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
                row.avatarEmbedded = static_cast<int32_t>(number);
        }
        row.cheater = Flag(value, "c");
        row.hasGoldenTicket = Flag(value, "golden");
        players[userId] = std::move(row);
    }
    return players;
}

Platform::Task<RefreshResult> MarathonServiceImpl::LazyUpdateScoreTable(bool forceUpdate) {
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    if (!forceUpdate && now < nextLazyUpdateTime) co_return RefreshResult::skipped;
    // Moved on before the await, so that unforced calls made while the request runs are skipped.
    nextLazyUpdateTime = now + lazyUpdateTimeoutSeconds;
    bool failed = false;
    try {
        co_await UpdateScoreTable();
    } catch (const std::exception& e) {
        failed = true;
        serviceLog().info("UpdateScoreTable failed", e);
    }
    if (failed) {
        // Lifts the wait after a failure: the next unforced call may ask again at once. A dropped
        // older reply is no failure, as newer rows are already in place.
        nextLazyUpdateTime = 0;
        co_return RefreshResult::failed;
    }
    co_return RefreshResult::refreshed;
}

Platform::Task<bool> MarathonServiceImpl::UpdateScoreTable() {
    serviceLog().info("Run UpdateScoreTable");
    const uint64_t request = ++lastRequest;
    const std::string scoresBody = co_await client->Post(MarathonPaths::scores, groupId);
    const auto scores = ParseScores(scoresBody);
    // If request 2 was applied while request 1 still waited, 1 < 2 drops the older scores, which
    // would otherwise overwrite newer ones.
    if (request < lastApplied) {
        serviceLog().info("Dropped an older UpdateScoreTable reply");
        co_return false;
    }
    // Saves the second call while the group's members stay the same; the price is that known rows
    // keep the nick and avatar they were first loaded with.
    const bool allKnown =
        std::all_of(scores.begin(), scores.end(), [this](const auto& entry) { return tableMap.count(entry.first) > 0; });
    std::map<std::string, MarathonTableRow> players;
    if (!allKnown) {
        const std::string playersBody = co_await client->Post(MarathonPaths::players, groupId);
        players = ParsePlayers(playersBody);
        // Checked again because a newer refresh may have finished during the second await.
        if (request < lastApplied) {
            serviceLog().info("Dropped an older UpdateScoreTable reply");
            co_return false;
        }
    }
    // Applied only once both calls have answered, so a failure leaves the rows as they were.
    for (const auto& [userId, score] : scores) {
        // A known row takes just the new score. Users missing from the reply are not removed and
        // keep their last score.
        if (auto known = tableMap.find(userId); known != tableMap.end()) {
            known->second.score = score;
            continue;
        }
        const auto player = players.find(userId);
        // A score without a player entry adds no row; its user stays unknown, so the next refresh
        // asks for the players again.
        if (player == players.end()) continue;
        MarathonTableRow row = player->second;
        row.score = score;
        tableMap[userId] = std::move(row);
    }
    lastApplied = request;
    UpdateSortedTable();
    serviceLog().info("Finished UpdateScoreTable");
    co_return true;
}

void MarathonServiceImpl::UpdateSortedTable() {
    sortedTable.clear();
    for (const auto& [userId, row] : tableMap) sortedTable.push_back(row);
    SortByScore(sortedTable);
    auto shared = std::make_shared<std::vector<std::shared_ptr<const MarathonTableRow>>>();
    // The event gets its own copies of the rows, since sortedTable is cleared and refilled on the
    // next refresh.
    for (const auto& row : sortedTable) shared->push_back(std::make_shared<const MarathonTableRow>(row));
    Model::GameEvents::GameEvents<Model::GameEvents::Events::MarathonTableUpdatedEvent>::Fire(
        Model::GameEvents::Events::MarathonTableUpdatedEvent(happeningMeta, std::move(shared)));
}

// The first call for a group id creates its service; later calls return the same one, with its
// rows, and ignore their meta. Each service is held by unique_ptr, so a returned reference stays
// valid when the vector grows.
MarathonServiceImpl& MarathonServices::GetInstance(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta,
                                                   const std::optional<std::string>& groupId) {
    if (!groupId) throw Core::Utils::NullReferenceError("groupId cannot be null");
    for (const auto& service : allServices)
        if (service->GroupId() == *groupId) return *service;
    allServices.push_back(std::make_unique<MarathonServiceImpl>(meta, *groupId, client));
    return *allServices.back();
}

}  // namespace Core::AppModule::Happenings::Marathon::Service
