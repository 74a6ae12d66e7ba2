/*
 * Answers the player sync requests. Handle picks a handler by path; the handlers parse the body,
 * take the player id from its signature, check the secret against the stored hash and then read or
 * write the player store. Most replies carry the player's pending orders as a signed payload. Code
 * at any depth refuses by throwing a Refusal, which Handle turns into the reply, so a handler must
 * finish its checks before it writes.
 */
#include "server/GameServer.h"

#include <nlohmann/json.hpp>

#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "foundation/core/crypto/ConstantTimeEqual.h"
#include "foundation/core/crypto/SignedDataUtils.h"
#include "foundation/core/log/Log.h"
#include "platform/json/BoundedJson.h"
#include "platform/time/Clock.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/LogRedaction.h"
#include "progress/sync/SyncRecords.h"
#include "server/PlayerStore.h"
#include "server/Refusal.h"
#include "server/SocialAccounts.h"
#include "server/Sha256.h"

namespace Server {
namespace {

using namespace Core::Managers::Network;
using Core::Utils::Crypto::ConstantTimeEqual;
using Model::Players::PlayerDto;
using Model::Players::SynchronizedPlayerDto;

const Core::Utils::Log& gameServerLog() {
    static const Core::Utils::Log logger("GameServer");
    return logger;
}

// The reason goes to the client word for word as well as to the log, so it has to be a text fit
// for both.
Reply Refuse(const std::string& path, const Refusal& refusal) {
    gameServerLog().warn("POST " + LogRedaction::Url(path) + " refused: " + refusal.reason);
    return Reply{refusal.status, nlohmann::json{{"error", refusal.reason}}.dump()};
}

template <typename A>
A ReadRequest(const std::string& body) {
    try {
        return ParseJson<A>(body);
    } catch (const std::exception&) {
        // Without this translation a malformed body would reach Handle as a general exception and
        // be answered as a server error, 500, instead of 400.
        throw Refusal{400, "unreadable body"};
    }
}

// The id comes from the signed part of the request, and an empty one is refused like a missing
// one, so later lookups have a real key.
std::string PlayerIdOf(const BaseAuthReq& req) {
    if (!req.auth) throw Refusal{401, "no authentication"};
    auto id = req.auth->SignedPlayerId();
    if (!id || id->empty()) throw Refusal{401, "bad signature"};
    return *id;
}

// Call this after PlayerIdOf, which has made sure that req.auth is set; it is dereferenced here
// without a test. The store is given only the SHA-256 hash of a secret, so the one sent is hashed
// before the two are compared, and an absent secret is refused like a wrong one.
void CheckSecret(const StoredPlayer& player, const BaseAuthReq& req) {
    const std::string secret = req.auth->secret.value_or("");
    if (secret.empty() || !ConstantTimeEqual(Sha256Hex(secret), player.secretHash)) throw Refusal{403, "wrong secret"};
}

// The signature is checked before the text is parsed. Both failures answer 400, so a record that
// cannot be read is not mistaken for a server error.
PlayerDto ReadRecord(const std::optional<SignedDataDto<PlayerDto>>& envelope, const std::string& playerId) {
    if (!envelope || !envelope->IsValid()) throw Refusal{400, "bad signature"};
    PlayerDto dto;
    try {
        dto = Model::Players::PlayerFile::FromJsonText(envelope->data);
    } catch (const std::exception&) {
        throw Refusal{400, "unreadable record"};
    }
    // A record that names no user passes; only one that names a different player is refused.
    if (dto.userId && *dto.userId != playerId) throw Refusal{400, "record of another player"};
    return dto;
}

std::vector<std::string> ExecutedIds(const PlayerDto& dto) {
    return dto.serverCommands ? dto.serverCommands->executed : std::vector<std::string>{};
}

// Lists the pending orders as commands, each a JSON text of its own inside the payload: an order
// with id "a" and data {"n":1} becomes a string holding id, name and data in that order. The data
// is parsed first so that it nests as an object and not as quoted text.
SignedDataDto<ResponsePayloadDto> Payload(PlayerStore& store, const std::string& playerId) {
    ResponsePayloadDto payload;
    // Creates the list even when no order is pending, so the payload then has an empty list and
    // not an absent one.
    payload.commands.emplace();
    for (const QueuedOrder& order : store.PendingOrders(playerId)) {
        nlohmann::ordered_json command{{"id", order.id}, {"name", order.name}};
        command["data"] = ::Platform::ParseBoundedJson<nlohmann::ordered_json>(order.data);
        payload.commands->push_back(command.dump());
    }
    return SignedDataDto<ResponsePayloadDto>::FromString(payload.ToJsonText());
}

SynchronizedPlayerDto SectionsOf(const PlayerDto& dto) { return SynchronizedPlayerDto(dto); }

// How far the player has come: the hotels opened and the levels won in them.
int64_t ProgressMeasure(const Model::Players::ProgressDto& progress) {
    int64_t measure = 0;
    // Each hotel counts 1, plus its level less one; max keeps a level of 0 from subtracting.
    // Levels 0, 1 and 5 give 1 + 1 + 5 = 7.
    for (const auto& hotel : progress.hotels) measure += 1 + std::max(0, hotel.level - 1);
    return measure;
}

}  // namespace

GameServer::GameServer(PlayerStore& store, Clock clock) : store(store), clock(std::move(clock)) {
    // The parameter of the same name has been moved from, so the member must be tested through
    // this.
    if (!this->clock) this->clock = [] { return ::Platform::Clock::UtcNowMillis(); };
}

// The wrapped route runs only once the body has passed authentication; a failure throws a Refusal
// through to Handle. The route gets the whole body again to read its own fields. Adding the same
// path twice keeps the later route.
void GameServer::AddPlayerRoute(const std::string& path, PlayerRoute route) {
    routes[path] = [this, route = std::move(route)](const std::string& body) {
        return route(AuthenticatedPlayer(body), body);
    };
}

// The id of the stored player whose signed id and secret the body carries.
std::string GameServer::AuthenticatedPlayer(const std::string& body) {
    const auto req = ReadRequest<CheckReq>(body);
    const std::string playerId = PlayerIdOf(req);
    const auto player = store.Find(playerId);
    // An unknown player gets the same answer as a wrong secret, so the reply does not tell which
    // it was.
    if (!player) throw Refusal{403, "wrong secret"};
    CheckSecret(*player, req);
    return playerId;
}

// Marks the two sides of a write for an optional hook. An exception thrown by the hook at
// "received" stops the request before the store is written; at "committed" the write has already
// happened.
void GameServer::Reached(WriteStage stage) const {
    if (writeHook) writeHook(stage);
}

Reply GameServer::Handle(const std::string& path, const std::string& body) {
    try {
        // Added routes come first, so one registered under a sync path takes the place of the
        // built-in handler.
        if (const auto route = routes.find(path); route != routes.end()) return route->second(body);
        if (path == SyncPaths::get) return GetOrCreate(path, body);
        if (path == SyncPaths::apply) return Apply(path, body);
        if (path == SyncPaths::update || path == SyncPaths::replace) return Update(path, body);
        if (path == SyncPaths::check) return Check(path, body);
        if (path == SyncPaths::checkProgress) return CheckProgress(path, body);
        if (path == SyncPaths::instantGamesAuth) return Refuse(path, Refusal{501, "instant-games login is not offered"});
        return Refuse(path, Refusal{404, "unknown path"});
    } catch (const Refusal& refusal) {
        return Refuse(path, refusal);
    } catch (const std::exception& e) {
        // The details of an unexpected failure go only to the log, redacted; the client gets a
        // fixed text.
        gameServerLog().error("POST " + LogRedaction::Url(path) + " failed: " + LogRedaction::Text(e.what()));
        return Reply{500, nlohmann::json{{"error", "server error"}}.dump()};
    }
}

// Gives a known player the stored record after the secret check, or creates the player on first
// contact. The new secret is sent in this one reply and only its hash is handed to the store, so
// the client has to keep it.
Reply GameServer::GetOrCreate(const std::string& path, const std::string& body) {
    const auto req = ReadRequest<GetReq>(body);
    const std::string playerId = PlayerIdOf(req);
    GetResp resp;
    auto player = store.Find(playerId);
    if (!player) {
        const std::string secret = NewSecret();
        // Another request may have created the same id since Find; then Create fails, and this
        // caller must not be given a secret that does not match.
        if (!store.Create(playerId, Sha256Hex(secret), std::nullopt, clock())) throw Refusal{409, "player id taken"};
        resp.secret = secret;
        gameServerLog().info("POST " + LogRedaction::Url(path) + ": created a player");
    } else {
        CheckSecret(*player, req);
        // The stored text goes into the envelope as it is, without being parsed. A player created
        // without a record gets a reply without one.
        if (player->record) resp.player = SignedDataDto<PlayerDto>::FromString(*player->record);
    }
    resp.userId = playerId;
    resp.showFbConnect = true;
    resp.payload = Payload(store, playerId);
    resp.time = clock();
    if (const auto grant = developerGrants ? developerGrants(playerId) : std::nullopt)
        resp.developerTools = SignedDataDto<DeveloperToolsDto>(*grant);
    return Reply{200, WriteJson(resp)};
}

Reply GameServer::Apply(const std::string& path, const std::string& body) {
    const auto req = ReadRequest<ApplyReq>(body);
    const std::string playerId = PlayerIdOf(req);
    PlayerDto local = ReadRecord(req.data, playerId);
    // The record may have come without a user id, so the authenticated one is written in before it
    // is stored.
    local.userId = playerId;
    ApplyResp resp;
    // The merge is built from the stored record and written only while that record
    // is still the stored one; one that changed meanwhile is read and merged again.
    for (int attempt = 1;; ++attempt) {
        // Read anew on each attempt, since the version passed to StoreRecord must belong to the
        // very record that was merged.
        auto player = store.Find(playerId);
        if (!player) {
            const std::string secret = NewSecret();
            Reached(WriteStage::received);
            if (!store.Create(playerId, Sha256Hex(secret), Model::Players::PlayerFile::ToJsonText(local), clock()))
                throw Refusal{409, "player id taken"};
            Reached(WriteStage::committed);
            resp.secret = secret;
            gameServerLog().info("POST " + LogRedaction::Url(path) + ": created a player from a local record");
            break;
        }
        CheckSecret(*player, req);
        // Each attempt starts from the device's record again, so nothing of a merge that was not
        // stored carries over.
        PlayerDto merged = local;
        // The server's five sections win; the device's others stay.
        if (player->record) {
            const PlayerDto stored = Model::Players::PlayerFile::FromJsonText(*player->record);
            Model::Players::Player::ApplySynchronized(SectionsOf(stored), merged);
        }
        Reached(WriteStage::received);
        // Passing the version makes the write conditional: if another request stored a record in
        // between, this one is not written and the loop goes round again.
        const auto write = store.StoreRecord(playerId, Model::Players::PlayerFile::ToJsonText(merged),
                                             ExecutedIds(merged), clock(), player->version);
        if (write == PlayerStore::Write::stored) {
            Reached(WriteStage::committed);
            // The reply is built from local, so it has to become the merged record for the client
            // to see what was stored.
            local = std::move(merged);
            break;
        }
        if (write == PlayerStore::Write::unknownPlayer) throw Refusal{403, "wrong secret"};
        if (attempt == maxMergeAttempts) throw Refusal{409, "the record kept changing"};
    }
    resp.player = SignedDataDto<SynchronizedPlayerDto>(SectionsOf(local));
    resp.showFbConnect = true;
    // Runs after the write and before the payload is built, so an order queued by this hook can
    // still go out in the same reply.
    if (beforeReply) beforeReply(playerId);
    resp.payload = Payload(store, playerId);
    resp.time = clock();
    if (const auto grant = developerGrants ? developerGrants(playerId) : std::nullopt)
        resp.developerTools = SignedDataDto<DeveloperToolsDto>(*grant);
    return Reply{200, WriteJson(resp)};
}

// Overwrites the stored record with the one sent, without the merge that Apply makes. It serves
// both the update and the replace path and creates no player.
Reply GameServer::Update(const std::string& path, const std::string& body) {
    (void)path;
    const auto req = ReadRequest<UpdateReq>(body);
    const std::string playerId = PlayerIdOf(req);
    auto player = store.Find(playerId);
    if (!player) throw Refusal{403, "wrong secret"};
    CheckSecret(*player, req);
    // Parsed to prove that it is readable and belongs to this player, and to take out the executed
    // command ids; the parsed form itself is not stored.
    const PlayerDto record = ReadRecord(req.data, playerId);
    // The text is stored as it was signed.
    Reached(WriteStage::received);
    if (store.StoreRecord(playerId, req.data->data, ExecutedIds(record), clock()) != PlayerStore::Write::stored)
        throw Refusal{403, "wrong secret"};
    Reached(WriteStage::committed);
    UpdateResp resp;
    if (beforeReply) beforeReply(playerId);
    resp.payload = Payload(store, playerId);
    resp.time = clock();
    return Reply{200, WriteJson(resp)};
}

// Stores no record: it authenticates the player and hands out the pending orders with the server
// time, so a client can fetch commands without sending its progress.
Reply GameServer::Check(const std::string& path, const std::string& body) {
    (void)path;
    const auto req = ReadRequest<CheckReq>(body);
    const std::string playerId = PlayerIdOf(req);
    auto player = store.Find(playerId);
    if (!player) throw Refusal{403, "wrong secret"};
    CheckSecret(*player, req);
    CheckResp resp;
    if (beforeReply) beforeReply(playerId);
    resp.payload = Payload(store, playerId);
    resp.time = clock();
    return Reply{200, WriteJson(resp)};
}

// Tells the client whether another player linked to the same social account has come further.
// Without a social id or progress in the data the reply keeps its defaults.
Reply GameServer::CheckProgress(const std::string& path, const std::string& body) {
    const auto req = ReadRequest<CheckProgressReq>(body);
    const std::string playerId = PlayerIdOf(req);
    auto player = store.Find(playerId);
    if (!player) throw Refusal{403, "wrong secret"};
    CheckSecret(*player, req);
    if (!req.data || !req.data->IsValid()) throw Refusal{400, "bad signature"};
    CheckProgressData data;
    try {
        data = ParseJson<CheckProgressData>(req.data->data);
    } catch (const std::exception&) {
        throw Refusal{400, "unreadable record"};
    }
    CheckProgressResp resp;
    if (data.facebookUserId && data.progress) {
        // A social id counts only as the provider vouches for it through the player's token.
        const std::optional<std::string> verified =
            social && data.facebookAccessToken ? social->AccountOfToken(*data.facebookAccessToken) : std::nullopt;
        // With no social service or no token, verified stays empty and the request ends here with
        // the default reply, so social is known to be set below.
        if (!verified || *verified != *data.facebookUserId) {
            gameServerLog().warn("POST " + LogRedaction::Url(path) + ": the social id is not vouched for by a token");
            return Reply{200, WriteJson(resp)};
        }
        social->Link(*verified, playerId);
        const int64_t client = ProgressMeasure(*data.progress);
        for (const std::string& otherId : social->LinkedPlayers(*verified)) {
            // The player was linked just above and may be in the list, but is not compared with
            // their own stored record.
            if (otherId == playerId) continue;
            const auto other = store.Find(otherId);
            if (!other || !other->record) continue;
            const PlayerDto record = Model::Players::PlayerFile::FromJsonText(*other->record);
            // Only strictly greater progress counts: against a client at 7, another player at 7
            // changes nothing and one at 8 sets the flag.
            if (record.progress && ProgressMeasure(*record.progress) > client) resp.clientProgressIsOutOfDate = true;
        }
    }
    return Reply{200, WriteJson(resp)};
}

}  // namespace Server
