/*
 * Runs the server operations as coroutines: each stamps the stored authentication on its request
 * where the request has a place for it, posts it through PostJson and returns the decoded reply.
 * The base address and the authentication are shared by the calls, so Init and SetAuth belong
 * before the first one. The saving operations also test the reply for the part that shows the
 * record was stored.
 */
#include "progress/sync/SyncService.h"

#include "foundation/core/Singletons.h"
#include "progress/sync/HttpJson.h"

namespace Core::Managers::Network {

SyncService::SyncService(std::shared_ptr<HttpClient> httpClient) : client(std::move(httpClient)) {}

std::shared_ptr<SyncService> SyncService::instance() {
    return Core::Utils::Singletons::GetOrCreate<SyncService>(
        [] { return std::make_shared<SyncService>(HttpClient::instance()); });
}

// Works before SetAuth too, by starting from an empty AuthDto. A later SetAuth replaces the whole
// value, this secret included.
void SyncService::SetSecret(std::string secret) {
    if (!auth) auth.emplace();
    auth->secret = std::move(secret);
}

::Platform::Task<GetResp> SyncService::DoGet(GetReq req) {
    // WithAuth overwrites whatever auth the caller put in; with none stored, the request goes out
    // with auth unset.
    co_return co_await PostJson<GetReq, GetResp>(*client, ToUrl(SyncPaths::get), WithAuth(std::move(req)), true);
}

// A server that stored the record answers with what it holds now: the merged
// sections for an apply, the orders' payload for an update. A reply of 200
// without them ({} from a proxy or a stand-in) saved nothing.
::Platform::Task<ApplyResp> SyncService::DoApply(ApplyReq req) {
    ApplyResp resp =
        co_await PostJson<ApplyReq, ApplyResp>(*client, ToUrl(SyncPaths::apply), WithAuth(std::move(req)), true);
    if (!resp.player) throw JsonFormatError("The apply reply has no player: the record was not saved");
    co_return resp;
}

::Platform::Task<UpdateResp> SyncService::DoUpdate(UpdateReq req) {
    UpdateResp resp =
        co_await PostJson<UpdateReq, UpdateResp>(*client, ToUrl(SyncPaths::update), WithAuth(std::move(req)), true);
    // Tests that the envelope is present, not that it is valid: OpenPayload checks that when the
    // orders are read.
    if (!resp.payload) throw JsonFormatError("The update reply has no payload: the record was not saved");
    co_return resp;
}

::Platform::Task<UpdateResp> SyncService::DoReplace(UpdateReq req) {
    // Takes the same request and makes the same reply check as DoUpdate, on another path.
    UpdateResp resp =
        co_await PostJson<UpdateReq, UpdateResp>(*client, ToUrl(SyncPaths::replace), WithAuth(std::move(req)), true);
    if (!resp.payload) throw JsonFormatError("The replace reply has no payload: the record was not saved");
    co_return resp;
}

::Platform::Task<CheckResp> SyncService::DoCheck() {
    co_return co_await PostJson<CheckReq, CheckResp>(*client, ToUrl(SyncPaths::check), WithAuth(CheckReq{}), true);
}

::Platform::Task<CheckProgressResp> SyncService::DoCheckProgress(CheckProgressReq req) {
    co_return co_await PostJson<CheckProgressReq, CheckProgressResp>(*client, ToUrl(SyncPaths::checkProgress),
                                                                     WithAuth(std::move(req)), true);
}

::Platform::Task<InstantGamesAuthResp> SyncService::DoInstantGamesAuth(InstantGamesAuthReq req) {
    // InstantGamesAuthReq has no auth member, so it cannot pass through WithAuth.
    co_return co_await PostJson<InstantGamesAuthReq, InstantGamesAuthResp>(*client, ToUrl(SyncPaths::instantGamesAuth),
                                                                           req, true);
}

}  // namespace Core::Managers::Network
