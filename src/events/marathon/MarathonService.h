#pragma once
// The source of one marathon group's score table: the game server's (MarathonServiceImpl)
// or, for a fake marathon made in the admin panel, the local one (FakeMarathonService).

#include <vector>

#include "events/marathon/MarathonStates.h"
#include "events/marathon/MarathonTableRow.h"
#include "platform/async/Task.h"

namespace Core::AppModule::Happenings::Marathon::Service {

class MarathonService {
public:
    virtual ~MarathonService() = default;
    // Highest score first.
    virtual const std::vector<MarathonTableRow>& SortedTable() const = 0;
    // At most once a minute of server time unless forced.
    virtual Platform::Task<RefreshResult> LazyUpdateScoreTable(bool forceUpdate) = 0;
};

// Sorts by score, highest first.
void SortByScore(std::vector<MarathonTableRow>& rows);

}  // namespace Core::AppModule::Happenings::Marathon::Service
