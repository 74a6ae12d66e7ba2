/*
 * Gives each test its own folder, store file and game server, and talks to the server by passing
 * JSON text to Handle, with no network between. A test first calls Create, which registers the
 * player and returns the secret that later update and apply bodies carry. Derived fixtures add
 * their services after this SetUp and drop them before this TearDown.
 */
#pragma once
// The reference server in the test's own process over a store in a temporary
// file, and the bodies of its calls as the game writes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "data/player/PlayerDto.h"
#include "data/player/PlayerFile.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/SyncRecords.h"
#include "server/GameServer.h"
#include "server/PlayerStore.h"

namespace ServerTests {

using namespace Core::Managers::Network;
using Model::Players::PlayerDto;

// A record whose hotel 1 stands at `level` and which holds `gems` gems.
inline PlayerDto Record(const std::string& id, int level, int gems = 0) {
    PlayerDto dto;
    dto.userId = id;
    dto.version = "1.0.0";
    // The progress is optional and starts out absent, so it has to be made before a hotel can be
    // added.
    dto.progress.emplace();
    Model::Players::HotelDto hotel;
    hotel.id = 1;
    hotel.level = level;
    dto.progress->hotels.push_back(hotel);
    dto.items = std::vector<Model::Players::ItemDto>{{"gem", gems}};
    return dto;
}

// Reads the first hotel whatever its id. -1 stands for a record without progress or hotels, so it
// cannot pass for a level a test stored.
inline int HotelLevel(const std::string& recordText) {
    const PlayerDto dto = Model::Players::PlayerFile::FromJsonText(recordText);
    return dto.progress && !dto.progress->hotels.empty() ? dto.progress->hotels[0].level : -1;
}

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded once per process and advanced by each test, so folders differ within a run and
        // between runs side by side.
        static std::mt19937_64 random{std::random_device{}()};
        folder = std::filesystem::temp_directory_path() / ("hotel-server-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        store = std::make_unique<Server::PlayerStore>((folder / "server.db").string());
        game = std::make_unique<Server::GameServer>(*store);
    }
    void TearDown() override {
        // The server was built on *store, so it goes first.
        game.reset();
        store.reset();
        // With an error code, remove_all reports a failed deletion instead of throwing.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static AuthDto Auth(const std::string& id, const std::optional<std::string>& secret) {
        AuthDto auth;
        auth.mobAuth = MobAuthDto(id, "android");
        auth.secret = secret;
        return auth;
    }
    static std::string GetBody(const std::string& id) {
        GetReq req;
        // A first call has no secret to send yet; the reply brings it.
        req.auth = Auth(id, std::nullopt);
        req.clientVersion = "1.0.0";
        return WriteJson(req);
    }
    static std::string UpdateBody(const std::string& id, const std::string& secret, const PlayerDto& dto) {
        UpdateReq req;
        req.auth = Auth(id, secret);
        req.data = SignedDataDto<PlayerDto>::FromString(Model::Players::PlayerFile::ToJsonText(dto));
        return WriteJson(req);
    }
    static std::string ApplyBody(const std::string& id, const std::string& secret, const PlayerDto& dto) {
        ApplyReq req;
        req.auth = Auth(id, secret);
        req.clientVersion = "1.0.0";
        req.data = SignedDataDto<PlayerDto>(dto);
        req.deviceId = "device";
        return WriteJson(req);
    }

    // A new player on the server; its secret.
    std::string Create(const std::string& id) {
        // The ASSERT macros return without a value, so they cannot be used in a function that
        // returns a string; a missing secret becomes "".
        const Server::Reply reply = game->Handle(SyncPaths::get, GetBody(id));
        EXPECT_EQ(reply.status, 200) << reply.body;
        return ParseJson<GetResp>(reply.body).secret.value_or("");
    }

    std::filesystem::path folder;
    std::unique_ptr<Server::PlayerStore> store;
    std::unique_ptr<Server::GameServer> game;
};

}  // namespace ServerTests
