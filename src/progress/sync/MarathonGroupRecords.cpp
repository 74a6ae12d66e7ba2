/*
 * Gives the group request its JSON form, authentication beside group id.
 */
#include "progress/sync/MarathonGroupRecords.h"

#include "foundation/core/json/JsonHelper.h"

namespace Core::Managers::Network {

HOTEL_JSON_RECORD(CmpGroupReq, auth, groupId)

}  // namespace Core::Managers::Network
