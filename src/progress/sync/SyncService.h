#pragma once
// The client of the game server: each operation is one POST of a JSON record to
// the base address plus a fixed path, with the current authentication put in.
// It keeps no state per call and retries nothing beyond the HTTP client's tries.

#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "progress/sync/SyncRecords.h"

namespace Core::Managers::Network {

class HttpClient;

class SyncService {
public:
    explicit SyncService(std::shared_ptr<HttpClient> httpClient);
    // Over HttpClient::instance().
    static std::shared_ptr<SyncService> instance();

    void Init(std::string baseUrl) { this->baseUrl = std::move(baseUrl); }
    const std::string& BaseUrl() const { return baseUrl; }
    void SetAuth(AuthDto auth) { this->auth = std::move(auth); }
    const std::optional<AuthDto>& Auth() const { return auth; }
    // Sets the secret of the current authentication (the server issued it).
    void SetSecret(std::string secret);
    std::string ToUrl(const std::string& path) const { return baseUrl + path; }

    ::Platform::Task<GetResp> DoGet(GetReq req);
    ::Platform::Task<ApplyResp> DoApply(ApplyReq req);
    ::Platform::Task<UpdateResp> DoUpdate(UpdateReq req);
    ::Platform::Task<UpdateResp> DoReplace(UpdateReq req);
    ::Platform::Task<CheckResp> DoCheck();
    ::Platform::Task<CheckProgressResp> DoCheckProgress(CheckProgressReq req);
    ::Platform::Task<InstantGamesAuthResp> DoInstantGamesAuth(InstantGamesAuthReq req);

    HttpClient& httpClient() { return *client; }

private:
    template <typename A>
    A WithAuth(A request) const {
        request.auth = auth;
        return request;
    }

    std::shared_ptr<HttpClient> client;
    std::string baseUrl;
    std::optional<AuthDto> auth;
};

}  // namespace Core::Managers::Network
