/*
 * Sends a marathon group request through whichever sync service the supplied function returns at
 * that moment, and hands back the reply body unparsed.
 */
#include "progress/sync/SyncMarathonGroupClient.h"

#include "foundation/core/log/Errors.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/MarathonGroupRecords.h"
#include "progress/sync/SyncService.h"

namespace Core::Managers::Network {

::Platform::Task<std::string> SyncMarathonGroupClient::Post(std::string path, std::string groupId) {
    std::shared_ptr<SyncService> sync = service ? service() : nullptr;
    // Without a service or its authentication the call throws before anything is sent; the caller
    // meets the exception when it awaits the task.
    if (!sync || !sync->Auth()) throw Core::Utils::InvalidOperationError("No game server session for the marathon table");
    CmpGroupReq request;
    request.auth = sync->Auth();
    request.groupId = std::move(groupId);
    const std::string body = WriteJson(request);
    co_return co_await sync->httpClient().PostString(sync->ToUrl(path), body, true);
}

}  // namespace Core::Managers::Network
