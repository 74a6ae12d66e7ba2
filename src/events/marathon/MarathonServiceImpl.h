#pragma once
// A group's table from the game server: the scores asked at every refresh, the
// players' display data only when the scores name someone not known yet, merged into
// rows that are added and updated, never removed. A refresh that is not forced is
// skipped within 60 s of server time of the last one; a failed one lets the next
// call ask at once. Requests are numbered: a reply older than one already applied is
// dropped, so a slow answer never overwrites a newer table.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/marathon/MarathonGroupClient.h"
#include "events/marathon/MarathonService.h"

namespace Model::Happenings {
class HappeningMeta;
}

namespace Core::AppModule::Happenings::Marathon::Service {

class MarathonServiceImpl final : public MarathonService {
public:
    static constexpr int64_t lazyUpdateTimeoutSeconds = 60;

    MarathonServiceImpl(std::shared_ptr<const Model::Happenings::HappeningMeta> happeningMeta, std::string groupId,
                        std::shared_ptr<MarathonGroupClient> client)
        : happeningMeta(std::move(happeningMeta)), groupId(std::move(groupId)), client(std::move(client)) {}

    const std::string& GroupId() const { return groupId; }
    const std::vector<MarathonTableRow>& SortedTable() const override { return sortedTable; }
    Platform::Task<RefreshResult> LazyUpdateScoreTable(bool forceUpdate) override;
    // The full refresh; fails when a call fails or a reply cannot be read. False when
    // a newer refresh was applied meanwhile and this one's answer was dropped.
    Platform::Task<bool> UpdateScoreTable();

    // The scores reply: user id -> score (numbers only, whole part, within 0..int32 max).
    static std::map<std::string, int32_t> ParseScores(const std::string& body);
    // The players reply: user id -> the row's display fields (score 0).
    static std::map<std::string, MarathonTableRow> ParsePlayers(const std::string& body);

private:
    void UpdateSortedTable();

    std::shared_ptr<const Model::Happenings::HappeningMeta> happeningMeta;
    std::string groupId;
    std::shared_ptr<MarathonGroupClient> client;
    std::map<std::string, MarathonTableRow> tableMap;
    std::vector<MarathonTableRow> sortedTable;
    int64_t nextLazyUpdateTime = 0;
    uint64_t lastRequest = 0;
    uint64_t lastApplied = 0;
};

// One service per group id for the run.
class MarathonServices {
public:
    explicit MarathonServices(std::shared_ptr<MarathonGroupClient> client) : client(std::move(client)) {}
    // Fails with "groupId cannot be null" without a group.
    MarathonServiceImpl& GetInstance(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta,
                                     const std::optional<std::string>& groupId);

private:
    std::shared_ptr<MarathonGroupClient> client;
    std::vector<std::unique_ptr<MarathonServiceImpl>> allServices;
};

}  // namespace Core::AppModule::Happenings::Marathon::Service
