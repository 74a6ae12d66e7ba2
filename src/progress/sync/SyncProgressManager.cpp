/*
 * Chooses the player for the run and later sends its saved records to the game server.
 * InitialLoadPlayer goes through SyncUser to one of three sources, and each player made on the way
 * passes through MakePlayer, which ties it back to this manager so that its saves arrive in
 * SyncPlayerProgress. The server paths install an authentication on the sync service before their
 * first player request, and store a newly issued secret afterwards. An upload is numbered, queued
 * on the executor and carried out by SyncProcessor. The flags set during the load decide whether
 * saves are accepted for upload at all.
 */
#include "progress/sync/SyncProgressManager.h"

#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/crypto/SignedDataUtils.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "platform/async/Waits.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/NetworkErrors.h"
#include "progress/sync/PlayerSecretFile.h"
#include "progress/sync/ServerCommandRunner.h"
#include "progress/sync/SyncService.h"
#include "progress/sync/SyncSwitches.h"

namespace Core::Managers {
namespace {

using Model::Players::Player;
using Model::Players::PlayerDto;
using Network::AuthDto;
using Network::SignedDataDto;

// An answer of the server that refuses the authentication itself (a secret lost or
// replaced), which no retry changes.
bool RefusesTheSecret(const std::exception_ptr& error) {
    // Rethrowing is how the type behind an exception_ptr is examined. The pointer must not be
    // null, which is why the caller tests it first.
    try {
        std::rethrow_exception(error);
    } catch (const Network::HttpException& e) {
        return e.responseCode == 401 || e.responseCode == 403;
    } catch (...) {
        return false;
    }
}

// The literal text "null" counts as no id, just like a missing or an empty one.
bool IsNullId(const std::optional<std::string>& id) { return !id || id->empty() || *id == "null"; }

// A reply's time moves the server clock; a reply without one (0) leaves it.
void SetServerTime(int64_t time) {
    if (time > 0) Core::Utils::ServerTime::SetTime(time);
}

// The payload of a start-up reply: an envelope that is invalid or holds no readable
// payload counts as none.
std::optional<Network::ResponsePayloadDto> PayloadOrNone(
    const std::optional<SignedDataDto<Network::ResponsePayloadDto>>& envelope) {
    try {
        return Network::OpenPayload(envelope);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Does for the other signed parts what PayloadOrNone does for the payload: one bad envelope costs
// its own part and not the whole load.
template <typename T>
std::optional<T> ValidOrNone(const std::optional<SignedDataDto<T>>& envelope) {
    try {
        return Core::Utils::Crypto::SignedDataUtils::GetIfDefinedAndValid<T>(envelope);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The orders in the payload are only carried along here, not run. Replies to uploads and to Check
// are different: those pass their orders to ProcessResponsePayload at once.
InitLoadData GetInitLoadDataFromResp(const Network::BaseGetApplyResp& resp) {
    InitLoadData data;
    data.responsePayloadDto = PayloadOrNone(resp.payload);
    data.socialUserId = resp.socialUserId;
    data.updatePopup = resp.updatePopup;
    data.afterUpdate = resp.afterUpdate;
    data.developerTools = ValidOrNone(resp.developerTools);
    data.showFbConnect = resp.showFbConnect;
    return data;
}

// Only writes to the log; stopping on a bad id is left to the caller.
void ValidateUserId(const std::optional<std::string>& userId, const std::string& context) {
    if (!userId || userId->empty()) SyncProgressManager::log().error("UserId is null " + context);
    else if (*userId == "null") SyncProgressManager::log().error("UserId is \"null\" " + context);
}

}  // namespace

// A coroutine of its own, so that what it needs lives in its frame and not in the
// runner's action.
::Platform::Task<void> SyncProgressManager::RunUpload(std::weak_ptr<SyncProgressManager> self,
                                                     SyncProgress syncProgress, int64_t submission) {
    // If the manager is gone by the time the queued action starts, the upload is dropped here.
    // Otherwise the locked pointer keeps it alive until the upload ends.
    if (auto manager = self.lock()) co_await manager->SyncProcessor(std::move(syncProgress), submission);
}

// Set by Init and cleared by RunOnStart; empty in between, so instance() can return null.
std::shared_ptr<SyncProgressManager> SyncProgressManager::single;

const Core::Utils::Log& SyncProgressManager::log() {
    static const Core::Utils::Log logger("SyncProgressManager");
    return logger;
}

SyncProgressManager::SyncProgressManager(std::shared_ptr<Network::SyncService> service)
    : syncService(std::move(service)) {
    if (!syncService) throw Core::Utils::ArgumentError("syncService is null");
}

// A second call replaces the shared manager; anyone still holding the earlier one keeps it.
std::shared_ptr<SyncProgressManager> SyncProgressManager::Init(std::shared_ptr<Network::SyncService> syncService) {
    single = std::make_shared<SyncProgressManager>(std::move(syncService));
    return single;
}

// Builds a random id of 32 hex digits with dashes before digits 8, 12, 16 and 20, which gives the
// 8-4-4-4-12 layout and 36 characters in all.
std::string SyncProgressManager::GenerateNewUserId() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        int value = nibble(device);
        if (i == 12) value = 4;                     // version 4
        // Keeps the two low bits and sets the top one, so the digit is 8, 9, a or b: a drawn 13
        // has low bits 1 and becomes 9.
        if (i == 16) value = 8 | (value & 3);       // the variant
        id += digits[value];
    }
    return id;
}

bool SyncProgressManager::useZeroPlayer() const { return SyncSwitches::stat().useZeroPlayer; }

bool SyncProgressManager::isCanSyncUser() const {
    const SyncSwitches& s = SyncSwitches::stat();
    // initialized_ turns true only when a load has succeeded, so a save made during the load is
    // not uploaded.
    return initialized_ && !secretRefused_ && !s.useZeroPlayer && !s.noServerSync && !s.testsNoSync;
}

// --- the initial load -------------------------------------------------------

::Platform::Task<SyncProgressManager::LoadOutcome> SyncProgressManager::InitialLoadPlayer(
    std::optional<InitUserTaskResult> overrideServerResult) {
    std::exception_ptr error;
    try {
        SyncInfo info = co_await SyncUser(std::move(overrideServerResult));
        // A forced client update is a successful load even without a player: SyncCommonUser
        // deliberately leaves the player empty in that case.
        if (info.player || info.data.forceUpdateClient()) {
            if (info.player) {
                log().info("userId: " + info.player->userId.value_or("") + ", socialUserId: " + socialUserId_.value_or(""));
            }
            initialized_ = true;
            co_return InitialLoadResult{info.player, info.firstStart, std::move(info.data)};
        }
        std::string launch;
        if (const auto& userData = Platform::UserData()) launch = userData->platform;
        co_return InitialLoadError{false, "Can't deserialize stored player progress: " + launch};
    } catch (...) {
        error = std::current_exception();
    }
    bool network = false;
    try {
        std::rethrow_exception(error);
    } catch (const Network::NetworkException&) {
        network = true;
    } catch (const Network::HttpException&) {
        // An error status from the server is reported as a network error too, so a 500 that gets
        // this far gives isNetworkError true, while a malformed reply does not unless it is one of
        // these two types.
        network = true;
    } catch (...) {
    }
    co_return InitialLoadError{network, Core::Utils::ExceptionText(error)};
}

::Platform::Task<SyncInfo> SyncProgressManager::SyncUser(std::optional<InitUserTaskResult> overrideServerResult) {
    // The order of the tests matters. The zero player wins over everything, even over a result
    // handed in. A handed-in result in turn wins over the switches that forbid the server, since
    // SyncCommonUser then makes no request of its own.
    const SyncSwitches& s = SyncSwitches::stat();
    if (s.useZeroPlayer) co_return SyncZeroPlayerUser();
    if ((!Platform::isCanSyncUser() || s.noServerSync) && !overrideServerResult) co_return SyncFakeLocalUser();
    co_return co_await SyncCommonUser(std::move(overrideServerResult));
}

std::shared_ptr<Player> SyncProgressManager::MakePlayer(const PlayerDto& dto) {
    auto player = std::make_shared<Player>(dto);
    // The file beside the record holds the latest secret the server issued.
    if (player->userId && !player->userId->empty()) {
        if (auto secret = PlayerSecretFile::Load(*player->userId)) player->serverSecret = std::move(secret);
    }
    // shared_from_this needs the manager to be owned by a shared_ptr, as Init arranges; on an
    // object made any other way it throws.
    player->SetProgressSync(shared_from_this());
    return player;
}

// Neither the local file nor the server is consulted: each run starts from a new record under the
// fixed id.
SyncInfo SyncProgressManager::SyncZeroPlayerUser() {
    SyncInfo info;
    info.player = MakePlayer(Player::NewPlayerDto(zeroPlayerId));
    return info;
}

// Plays from the local file under whatever id it holds; the fixed fake id is used only when no
// usable file is found.
SyncInfo SyncProgressManager::SyncFakeLocalUser() {
    SyncInfo info;
    auto dto = DeserializeLocalPlayerDto(LoadLocalPlayerStringIfExists());
    info.player = MakePlayer(dto ? *dto : Player::NewPlayerDto(fakeLocalUserId));
    return info;
}

::Platform::Task<SyncInfo> SyncProgressManager::SyncCommonUser(std::optional<InitUserTaskResult> overrideServerResult) {
    InitUserTaskResult r;
    if (overrideServerResult) r = std::move(*overrideServerResult);
    else r = co_await InitUserFromServer();
    // Kept before the forced-update test, so the social id is known even when no player is made.
    socialUserId_ = r.data.socialUserId;
    SyncInfo info;
    info.data = r.data;
    if (!r.data.forceUpdateClient()) {
        if (r.dto) {
            // The id of the result replaces the one inside the record. This must precede
            // MakePlayer, which looks up the stored secret by that id.
            r.dto->userId = r.userId;
            info.player = MakePlayer(*r.dto);
        } else {
            info.firstStart = true;
            // No record in the result means a new player under the id the result names, and
            // firstStart tells the caller so.
            info.player = MakePlayer(Player::NewPlayerDto(r.userId));
        }
    }
    co_return info;
}

::Platform::Task<InitUserTaskResult> SyncProgressManager::InitUserFromServer() {
    std::optional<std::string> text;
    // Where the game cannot work without the server, the local file is not even looked at and the
    // player is fetched. Elsewhere a usable file leads to the merge, and a missing or unusable one
    // to the fetch.
    if (Platform::isCanWorkWithoutServer()) text = LoadLocalPlayerStringIfExists();
    std::optional<PlayerDto> dto = DeserializeLocalPlayerDto(text);
    if (dto) co_return co_await MergePlayerWithServer(std::move(*dto));
    co_return co_await GetPlayerFromServer();
}

// A missing file and an unreadable one both give none, but only the unreadable one is set aside,
// because it may still hold progress.
std::optional<std::string> SyncProgressManager::LoadLocalPlayerStringIfExists() {
    const std::string path = Core::Constants::playerPath();
    if (!Core::Utils::FileUtils::Exists(path)) {
        log().info("No local player");
        return std::nullopt;
    }
    try {
        return Model::Players::PlayerFile::ReadText(path);
    } catch (const std::exception& e) {
        log().warn("Error reading local player", e);
        KeepUnreadableLocalFile();
        return std::nullopt;
    }
}

std::optional<PlayerDto> SyncProgressManager::DeserializeLocalPlayerDto(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    try {
        PlayerDto dto = Player::DeserializeToDto(*text);
        log().info(fmt::format("Local player: {0} bytes, version {1}", text->size(), dto.version.value_or("none")));
        // A record without an id is treated like a damaged file. The text "null" passes this test
        // and is dealt with later by MergePlayerWithServer.
        if (!dto.userId || dto.userId->empty()) {
            log().warn("Error deserializing localPlayer: userId is null");
            KeepUnreadableLocalFile();
            return std::nullopt;
        }
        return dto;
    } catch (const std::exception& e) {
        log().warn("Error deserializing local player", e);
        KeepUnreadableLocalFile();
        return std::nullopt;
    }
}

// The first save would replace the file: it is kept aside, named with the time.
void SyncProgressManager::KeepUnreadableLocalFile() {
    const auto kept =
        Model::Players::PlayerFile::KeepAside(Core::Constants::playerPath(), ::Platform::Clock::UtcNowMillis());
    // A failed copy is only logged; the load goes on either way.
    if (kept.error) {
        log().error("Could not keep the unreadable local player file: " + kept.error.message());
        return;
    }
    log().warn("Kept the unreadable local player file as " + std::filesystem::path(kept.path).filename().string());
}

::Platform::Task<InitUserTaskResult> SyncProgressManager::GetPlayerFromServer() {
    // The new id is merely an offer to the server: GetPlayerWithAuth reads the reply to learn
    // which id really applies. The authentication has to be set first, because the request goes
    // out under it.
    log().info("Running GetPlayerFromServer");
    if (Platform::isAndroid || Platform::isIos) {
        SetMobAuth(GenerateNewUserId());
        co_return co_await GetPlayerWithAuth();
    }
    if (Platform::isWsa) {
        SetWsaAuth(GenerateNewUserId());
        co_return co_await GetPlayerWithAuth();
    }
    co_return co_await GetPlayerForSocialNetwork();
}

::Platform::Task<InitUserTaskResult> SyncProgressManager::GetPlayerForSocialNetwork() {
    // A branch needs both the platform's name and its own block of launch data. With platform "vk"
    // but no vk block, for instance, control falls through to the exception at the end.
    const auto& userData = Platform::UserData();
    if (!userData) throw Core::Utils::InvalidOperationError("Unsupported platform: ");
    AuthDto auth;
    const std::string& platform = userData->platform;
    if (platform == "fb" && userData->fb) {
        auth.fbAuth = Network::FbAuthDto{userData->fb->serverSigned};
    } else if (platform == "ig" && userData->ig) {
        Network::InstantGamesAuthReq req;
        req.signedPlayerInfo = userData->ig->fbSignature;
        // This platform takes one more request than the others: the signed player info is first
        // exchanged for a server-signed value, and that value becomes the authentication.
        const Network::InstantGamesAuthResp resp = co_await syncService->DoInstantGamesAuth(req);
        auth.igAuth = Network::IgAuthDto{resp.serverSigned};
    } else if (platform == "vk" && userData->vk) {
        auth.vkAuth = Network::VkAuthDto{userData->vk->viewer_id, userData->vk->auth_key};
    } else if (platform == "ok" && userData->ok) {
        auth.okAuth = Network::OkAuthDto{userData->ok->logged_user_id, userData->ok->session_key, userData->ok->auth_sig};
    } else if (platform == "fs" && userData->fs) {
        auth.fsAuth = Network::FsAuthDto{userData->fs->viewerId, userData->fs->authKey};
    } else if (platform == "mm" && userData->mm) {
        auth.mmAuth = Network::MmAuthDto{userData->mm};
    } else {
        throw Core::Utils::InvalidOperationError("Unsupported platform: " + platform);
    }
    syncService->SetAuth(std::move(auth));
    co_return co_await GetPlayerWithAuth();
}

::Platform::Task<InitUserTaskResult> SyncProgressManager::GetPlayerWithAuth() {
    Network::GetReq req;
    req.clientVersion = Core::Constants::clientVersionText;
    const Network::GetResp resp = co_await syncService->DoGet(std::move(req));
    // A reply without the id is no answer: a player under no id could never sync.
    if (IsNullId(resp.userId)) {
        ValidateUserId(resp.userId, "from SyncService.DoGet");
        throw Network::JsonFormatError("The get-or-create reply names no userId");
    }
    SetServerTime(resp.time);
    const std::string userId = resp.userId.value_or("");
    // The server may settle on another id than the one offered: later calls name it.
    const auto offered = syncService->Auth() ? syncService->Auth()->SignedPlayerId() : std::nullopt;
    if (!userId.empty() && offered && *offered != userId && syncService->Auth()->mobAuth) SetMobAuth(userId);
    // Comes after the possible SetMobAuth above, which replaces the whole authentication; the
    // issued secret has to land on the final one.
    KeepIssuedSecret(resp.secret, userId);
    co_return InitUserTaskResult{userId, ValidOrNone(resp.player), GetInitLoadDataFromResp(resp)};
}

::Platform::Task<InitUserTaskResult> SyncProgressManager::MergePlayerWithServer(PlayerDto dto) {
    log().info("Running MergePlayerWithServer");
    if (IsNullId(dto.userId)) {
        // DeserializeLocalPlayerDto has already turned away missing and empty ids, so a local
        // record reaches this branch only with the text "null".
        dto.userId = GenerateNewUserId();
        log().info("Generated new userId: " + *dto.userId);
        log().error("Local player UserId is null. Regenerated id and continue");
    }
    // A copy, because the record itself is moved into the result at the end while the id is still
    // needed.
    const std::string userId = *dto.userId;
    SetMobAuth(userId, dto.serverSecret);
    Network::ApplyReq req;
    req.clientVersion = Core::Constants::clientVersionText;
    // The record travels without its secret, which SetMobAuth has just put into the authentication
    // instead.
    req.data = SignedDataDto<PlayerDto>(WithoutSecret(dto));
    req.deviceId = ::Platform::Device::UniqueIdentifier();
    std::optional<Network::ApplyResp> resp;
    std::exception_ptr error;
    try {
        resp = co_await syncService->DoApply(std::move(req));
    } catch (...) {
        error = std::current_exception();
    }
    if (error && RefusesTheSecret(error)) {
        // Retrying cannot help: the player plays on from the local file.
        secretRefused_ = true;
        log().error(fmt::format("The game server refused the secret of player {0}: the game plays from the local file "
                                "and uploads nothing until the player's secret (Player.secret) is restored",
                                userId));
        // Clearing the error sends the refusal down the same path as success: the local record is
        // returned, with empty load data because there is no reply.
        error = nullptr;
    }
    if (error) {
        // A lost connection is tolerated, since there is a local record to play from. Any other
        // failure leaves the function and ends up as the error value of InitialLoadPlayer.
        if (!Network::IsNetworkException(error)) std::rethrow_exception(error);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log().info(fmt::format("Connection error in MergePlayerWithServer: {0}", Core::Utils::ExceptionText(e)));
        }
    }
    InitLoadData data;
    if (resp) {
        SetServerTime(resp->time);
        KeepIssuedSecret(resp->secret, userId);
        // Without a valid player in the reply, the local record is returned as it was read.
        if (auto sync = ValidOrNone(resp->player)) Player::ApplySynchronized(*sync, dto);
        data = GetInitLoadDataFromResp(*resp);
    }
    co_return InitUserTaskResult{userId, std::move(dto), std::move(data)};
}

// Builds a complete new authentication, so whatever the sync service held before is replaced, its
// secret included. The stored file is asked first; the copy in the record counts only when the
// file yields nothing.
void SyncProgressManager::SetMobAuth(const std::string& userId, const std::optional<std::string>& recordSecret) {
    AuthDto auth;
    auth.mobAuth = Network::MobAuthDto(userId, Platform::platform);
    auth.secret = PlayerSecretFile::Load(userId);
    if (!auth.secret && recordSecret && !recordSecret->empty()) {
        // The secret file is lost (a restored or copied data folder): the record's copy restores it.
        auth.secret = recordSecret;
        try {
            PlayerSecretFile::Save(userId, *recordSecret);
            log().info("Restored the player's secret from the player file");
        } catch (const std::exception& e) {
            // Failing to restore the file does not stop the load: the authentication already has
            // the secret for this run.
            log().warn("Could not restore the player's secret file", e);
        }
    }
    syncService->SetAuth(std::move(auth));
}

void SyncProgressManager::SetWsaAuth(const std::string& userId) {
    AuthDto auth;
    auth.wsaAuth = Network::WsaAuthDto{Network::SignedText::FromString(userId)};
    auth.secret = PlayerSecretFile::Load(userId);
    syncService->SetAuth(std::move(auth));
}

// Keeps an issued secret in two places: the file serves later launches and MakePlayer, while the
// sync service uses it for the next calls of this run. A reply without a secret leaves both
// untouched.
void SyncProgressManager::KeepIssuedSecret(const std::optional<std::string>& secret, const std::string& userId) {
    if (!secret || secret->empty() || userId.empty()) return;
    PlayerSecretFile::Save(userId, *secret);
    syncService->SetSecret(*secret);
}

void SyncProgressManager::ProcessResponsePayload(const std::optional<Network::ResponsePayloadDto>& responsePayload) {
    if (!responsePayload || !responsePayload->commands || responsePayload->commands->empty()) return;
    // The runner is demanded only once there are orders to run, so replies without orders work
    // before it is set.
    if (!serverCommands) throw Core::Utils::InvalidOperationError("App not initialized");
    // Orders run in the sequence they arrive. One that throws stops the rest and passes its
    // exception to the caller.
    for (const std::string& command : *responsePayload->commands) serverCommands->ParseAndExecute(command);
}

// --- the upload ---------------------------------------------------------------

PlayerDto SyncProgressManager::WithoutSecret(PlayerDto dto) {
    dto.serverSecret.reset();
    return dto;
}

// The player file keeps the secret inside the record; this text leaves it out because it is meant
// for upload.
std::string SyncProgressManager::SerializePlayerProgress(const PlayerDto& dto) {
    return Model::Players::PlayerFile::ToJsonText(WithoutSecret(dto));
}

void SyncProgressManager::SyncPlayerProgress(const PlayerDto& dto, bool forceSync, bool replaceProgress) {
    // A save with neither flag set is not submitted, whatever the state of the manager.
    if (!(forceSync || replaceProgress) || !isCanSyncUser()) return;
    if (IsNullId(dto.userId)) {
        log().error("UserId is null: the progress is not uploaded");
        return;
    }
    // The record is turned into text now, so changes made to the player while the upload waits do
    // not slip into it.
    SyncPlayerProgress(SyncProgress{SerializePlayerProgress(dto), replaceProgress, {}});
}

void SyncProgressManager::SyncPlayerProgress(SyncProgress syncProgress) {
    // What the server hears of is on the disk first: the newest player file queued
    // now holds this record or a newer one.
    syncProgress.written = Model::Players::PlayerFile::LastQueued(Core::Constants::playerPath());
    lastSubmissionTime_ = Core::Utils::ServerTime::GetTimeUnixMillis();
    // The number tells a retry whether it is still wanted: if upload 1 is waiting when a save
    // becomes submission 2, upload 1 finds that 2 differs from its own 1 and gives way.
    const int64_t submission = ++lastSubmission;
    // The executor belongs to the manager, so an action holding a strong pointer to it would form
    // a cycle and keep both alive.
    std::weak_ptr<SyncProgressManager> self = weak_from_this();
    syncExecutor.RunNext([self, syncProgress = std::move(syncProgress), submission] {
        return RunUpload(self, syncProgress, submission);
    });
}

::Platform::Task<void> SyncProgressManager::SyncProcessor(SyncProgress syncProgress, int64_t submission) {
    auto keepAlive = shared_from_this();
    // HasRun only says that the write was attempted; whether it succeeded is asked separately
    // below. Waiting for success alone would never end after a failed write.
    std::function<bool()> writeRan = [written = syncProgress.written] {
        return Model::Players::PlayerFile::HasRun(written);
    };
    auto writeDone = ::Platform::WaitUntil(std::move(writeRan));
    co_await writeDone;
    if (!Model::Players::PlayerFile::IsOnDisk(syncProgress.written)) {
        log().error("The player file was not written: the progress is not uploaded");
        // Not retried from here: the record goes up only with a later submission.
        co_return;
    }
    std::exception_ptr error;
    try {
        Network::UpdateReq req;
        req.data = SignedDataDto<PlayerDto>::FromString(syncProgress.progress);
        Network::UpdateResp resp;
        // A record that replaces the server's progress goes out as a different call from an
        // ordinary update.
        if (syncProgress.replaceProgress) resp = co_await syncService->DoReplace(std::move(req));
        else resp = co_await syncService->DoUpdate(std::move(req));
        log().info("Player progress saved to server");
        SetServerTime(resp.time);
        // Inside the try, so a bad payload or a failing order is handled as an upload error
        // although the server has already answered.
        ProcessResponsePayload(Network::OpenPayload(resp.payload));
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) co_return;
    bool noReply = false;
    // The error is examined outside the handler because co_await is not allowed inside a catch
    // block, and the retry has to wait.
    try {
        std::rethrow_exception(error);
    } catch (const Network::NetworkException&) {
        noReply = true;
    } catch (...) {
    }
    if (noReply) {
        log().info(fmt::format("Waiting for {0} millis to retry sync", waitOnSyncErrorMillis));
        // The delay is given in seconds: 5000 / 1000.0f is 5.
        co_await ::Platform::Delay(waitOnSyncErrorMillis / 1000.0f);
        // The retry is a fresh submission with its own number, and it waits for the newest queued
        // file write, not the one this upload waited for. It goes back through the executor
        // instead of looping here.
        if (lastSubmission == submission) SyncPlayerProgress(std::move(syncProgress));
    }
    // Reached with and without a retry, so after a lost connection the error is logged only once
    // the wait is over.
    Network::HttpClient::LogError(error, "Can't sync to server");
}

::Platform::Task<bool> SyncProgressManager::Check() {
    // The result is true only if the orders in the reply have run as well; an order that throws
    // makes it false, even though the server answered.
    std::exception_ptr error;
    try {
        const Network::CheckResp resp = co_await syncService->DoCheck();
        SetServerTime(resp.time);
        ProcessResponsePayload(Network::OpenPayload(resp.payload));
        co_return true;
    } catch (...) {
        error = std::current_exception();
    }
    Network::HttpClient::LogError(error, "Can't sync to server");
    co_return false;
}

::Platform::Task<CheckProgressResult> SyncProgressManager::CheckProgress(const std::optional<std::string>& facebookUserId,
                                                                        std::string accessToken,
                                                                        Model::Players::ProgressDto progress) {
    // An empty account id is answered with "not out of date" and no request is made. Unlike Check,
    // a failed request is not caught here and reaches the caller as an exception.
    if (!facebookUserId || facebookUserId->empty()) {
        log().warn("Trying to check progress with empty facebook user id");
        co_return CheckProgressResult{false};
    }
    Network::CheckProgressData data;
    data.facebookUserId = facebookUserId;
    data.facebookAccessToken = std::move(accessToken);
    data.progress = std::move(progress);
    Network::CheckProgressReq req;
    req.data = SignedDataDto<Network::CheckProgressData>(data);
    const Network::CheckProgressResp resp = co_await syncService->DoCheckProgress(std::move(req));
    co_return CheckProgressResult{resp.clientProgressIsOutOfDate};
}

}  // namespace Core::Managers
