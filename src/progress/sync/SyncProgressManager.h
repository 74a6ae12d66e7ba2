#pragma once
// The single sync manager. At start it produces the player the run works on: a
// fresh developer player, the local player file only, or the game server's copy
// (the local file merged into it, or fetched or created). Afterwards it uploads
// every saved record once the player file holds it (a record whose file write
// failed is not uploaded): debounced by 250 ms of scaled frame time, one upload at
// a time, an upload without a reply retried every 5 s until it succeeds or a newer
// one takes its place.
//
// Never uploaded: a record without a user id (empty or "null"), the zero player,
// anything before the first successful load or with no-server-sync on, and nothing
// in a run whose load the server refused for the player's secret.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "data/player/PlayerProgressSync.h"
#include "foundation/core/Either.h"
#include "foundation/engine/DelayedActionExecutor.h"
#include "platform/async/Task.h"
#include "progress/sync/SyncLoadRecords.h"

namespace Core::Utils {
class Log;
}

namespace Core::Managers {

namespace Network {
class SyncService;
}
class ServerCommandRunner;

class SyncProgressManager : public Model::Players::PlayerProgressSync,
                            public std::enable_shared_from_this<SyncProgressManager> {
public:
    static constexpr int32_t waitOnSyncErrorMillis = 5000;
    static constexpr const char* zeroPlayerId = "zeroPlayer";
    static constexpr const char* fakeLocalUserId = "fakeLocalUserId";

    using LoadOutcome = Core::Utils::Either<InitialLoadError, InitialLoadResult>;

    static const Core::Utils::Log& log();

    explicit SyncProgressManager(std::shared_ptr<Network::SyncService> syncService);
    // Makes the single manager.
    static std::shared_ptr<SyncProgressManager> Init(std::shared_ptr<Network::SyncService> syncService);
    static std::shared_ptr<SyncProgressManager> instance() { return single; }
    // The game server's client the manager talks through.
    const std::shared_ptr<Network::SyncService>& service() const { return syncService; }
    // No manager: the engine's start.
    static void RunOnStart() { single.reset(); }

    // The server's orders are run through it; without one a reply with orders fails
    // with "App not initialized".
    void SetServerCommands(std::shared_ptr<ServerCommandRunner> runner) { serverCommands = std::move(runner); }

    // The whole load; every failure becomes the error value.
    ::Platform::Task<LoadOutcome> InitialLoadPlayer(std::optional<InitUserTaskResult> overrideServerResult = {});
    void ProcessResponsePayload(const std::optional<Network::ResponsePayloadDto>& responsePayload);

    bool isCanSyncUser() const;
    bool initialized() const { return initialized_; }
    const std::optional<std::string>& socialUserId() const { return socialUserId_; }
    // The server refused the player's secret at the load: the run plays from the
    // local file and uploads nothing.
    bool secretRefused() const { return secretRefused_; }

    // PlayerProgressSync: the save of the player file submits here.
    bool useZeroPlayer() const override;
    void SyncPlayerProgress(const Model::Players::PlayerDto& dto, bool forceSync, bool replaceProgress) override;
    // The submission itself; it does not look at isCanSyncUser.
    void SyncPlayerProgress(SyncProgress syncProgress);
    // The record as it is uploaded: without the secret.
    static std::string SerializePlayerProgress(const Model::Players::PlayerDto& dto);
    static Model::Players::PlayerDto WithoutSecret(Model::Players::PlayerDto dto);

    // Collects the server's orders and clock; false on any failure.
    ::Platform::Task<bool> Check();
    // Whether the progress stored under the player's social-login account is newer;
    // the login's access token proves the account is the player's.
    ::Platform::Task<CheckProgressResult> CheckProgress(const std::optional<std::string>& facebookUserId,
                                                        std::string accessToken, Model::Players::ProgressDto progress);

    // Sending or waiting to send.
    bool uploadBusy() const { return syncExecutor.runningNow(); }
    int64_t lastSubmissionTime() const { return lastSubmissionTime_; }

    static std::string GenerateNewUserId();

private:
    ::Platform::Task<SyncInfo> SyncUser(std::optional<InitUserTaskResult> overrideServerResult);
    SyncInfo SyncZeroPlayerUser();
    SyncInfo SyncFakeLocalUser();
    ::Platform::Task<SyncInfo> SyncCommonUser(std::optional<InitUserTaskResult> overrideServerResult);
    ::Platform::Task<InitUserTaskResult> InitUserFromServer();
    std::optional<std::string> LoadLocalPlayerStringIfExists();
    std::optional<Model::Players::PlayerDto> DeserializeLocalPlayerDto(const std::optional<std::string>& text);
    void KeepUnreadableLocalFile();
    ::Platform::Task<InitUserTaskResult> GetPlayerFromServer();
    ::Platform::Task<InitUserTaskResult> GetPlayerForSocialNetwork();
    ::Platform::Task<InitUserTaskResult> GetPlayerWithAuth();
    ::Platform::Task<InitUserTaskResult> MergePlayerWithServer(Model::Players::PlayerDto dto);
    // The secret of the file beside the record, else the record's own copy (which then
    // restores the file).
    void SetMobAuth(const std::string& userId, const std::optional<std::string>& recordSecret = std::nullopt);
    void SetWsaAuth(const std::string& userId);
    void KeepIssuedSecret(const std::optional<std::string>& secret, const std::string& userId);
    std::shared_ptr<Model::Players::Player> MakePlayer(const Model::Players::PlayerDto& dto);
    ::Platform::Task<void> SyncProcessor(SyncProgress syncProgress, int64_t submission);
    static ::Platform::Task<void> RunUpload(std::weak_ptr<SyncProgressManager> self, SyncProgress syncProgress,
                                            int64_t submission);

    static std::shared_ptr<SyncProgressManager> single;

    Core::Utils::DelayedActionExecutor syncExecutor{250};
    std::shared_ptr<Network::SyncService> syncService;
    std::shared_ptr<ServerCommandRunner> serverCommands;
    std::optional<std::string> socialUserId_;
    int64_t lastSubmissionTime_ = 0;
    int64_t lastSubmission = 0;  // the count of submissions: identifies the latest one
    bool initialized_ = false;
    bool secretRefused_ = false;
};

}  // namespace Core::Managers
