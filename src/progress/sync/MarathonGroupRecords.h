#pragma once
// The request of the game server's two marathon group calls (scores and players):
// the sync's authentication and the group. The replies are read as untyped maps by
// the score service.

#include <optional>
#include <string>

#include "foundation/core/json/JsonRecord.h"
#include "progress/sync/SyncRecords.h"

namespace Core::Managers::Network {

struct CmpGroupReq : BaseAuthReq {
    std::optional<std::string> groupId;
};

HOTEL_JSON_DECLARE(CmpGroupReq)

}  // namespace Core::Managers::Network
