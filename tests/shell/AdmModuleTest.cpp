// The developer grant of the game server counts only for the loaded player and
// only until it expires by the server's clock; the allow-lists name devices and users.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/PlayerProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "foundation/core/ServerTime.h"
#include "platform/device/Device.h"
#include "shell/AdmModule.h"

namespace {

using Core::AppModule::AdmAllowLists;
using Core::AppModule::AdmModule;
using Core::Managers::Network::DeveloperToolsDto;

TEST(AdmModuleTest, InstantsNeedTheirOffset) {
    struct Case {
        const char* text;
        std::optional<int64_t> millis;
    } cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2026-12-29T10:00:00.250Z", 1798538400250},
        {"2026-12-29T11:00:00+01:00", 1798538400000},
        {"2026-12-29T05:30:00-04:30", 1798538400000},
        {"2026-12-29T10:00:00", std::nullopt},  // no offset: which instant is unknown
        {"2026-02-30T10:00:00Z", std::nullopt},
        {"2026-12-29T24:00:00Z", std::nullopt},
        {"2026-12-29T10:00:00Z junk", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AdmModule::ParseInstant(c.text), c.millis) << c.text;
}

TEST(AdmModuleTest, TheGrantCountsForTheLoadedPlayerUntilItExpiresByServerTime) {
    Model::GameData::DesignTables::Init();
    auto proxy = std::make_shared<Core::AppLifetime::PlayerProxy>();
    proxy->SetPlayer(std::make_shared<Model::Players::Player>("player-1"));
    Core::Utils::ServerTime::RunOnStart();
    Core::Utils::ServerTime::SetTime(1798538400000);  // 2026-12-29T10:00:00Z
    AdmModule adm(proxy);
    EXPECT_FALSE(adm.isAdm());

    struct Case {
        bool eligible;
        std::optional<std::string> playerId, expires;
        bool admin;
    } cases[] = {
        {true, "player-1", "2026-12-29T11:00:00Z", true},
        {true, "player-1", "2026-12-29T12:00:00+01:00", true},
        {false, "player-1", "2026-12-29T11:00:00Z", false},
        {true, "player-2", "2026-12-29T11:00:00Z", false},   // another player's grant
        {true, std::nullopt, "2026-12-29T11:00:00Z", false},
        {true, "player-1", "2026-12-29T09:00:00Z", false},   // expired
        {true, "player-1", "2026-12-29T10:59:00+01:00", false},
        {true, "player-1", std::nullopt, false},
        {true, "player-1", "2026-12-29T11:00:00", false},    // no offset
    };
    for (const Case& c : cases) {
        adm.InitWithoutFile(DeveloperToolsDto{c.eligible, c.playerId, c.expires});
        EXPECT_EQ(adm.isAdm(), c.admin) << c.playerId.value_or("-") << " " << c.expires.value_or("-");
    }
    // A grant that held ends when the server's clock passes it.
    adm.InitWithoutFile(DeveloperToolsDto{true, "player-1", "2026-12-29T10:00:01Z"});
    EXPECT_TRUE(adm.isAdm());
    Core::Utils::ServerTime::SetTime(1798538401000);
    EXPECT_FALSE(adm.isAdm());
    Core::Utils::ServerTime::RunOnStart();
}

TEST(AdmModuleTest, TheAllowListsNameThisDeviceOrTheLoadedUser) {
    Model::GameData::DesignTables::Init();
    auto proxy = std::make_shared<Core::AppLifetime::PlayerProxy>();
    proxy->SetPlayer(std::make_shared<Model::Players::Player>("player-1"));
    Platform::DeviceFacts facts;
    facts.uniqueIdentifier = "device-7";
    Platform::Device::SetFacts(facts);

    struct Case {
        const char* settings;
        bool admin;
    } cases[] = {
        {R"({"deviceIds": ["device-7"]})", true},
        {R"({"userIds": ["player-1"], "deviceIds": []})", true},
        {R"({"userIds": ["player-2"], "deviceIds": ["device-8"]})", false},
        {R"({"deviceIds": "device-7"})", false},  // not a list
        {R"({"deviceIds": [7, ""]})", false},
        {"not json", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AdmModule(proxy, AdmAllowLists::Parse(c.settings)).isAdm(), c.admin) << c.settings;

    // A device without an id of its own is never on the list.
    facts.uniqueIdentifier = "n/a";
    Platform::Device::SetFacts(facts);
    EXPECT_FALSE(AdmModule(proxy, AdmAllowLists::Parse(R"({"deviceIds": ["n/a"]})")).isAdm());
    // Without a loaded player only the device counts.
    EXPECT_FALSE(AdmModule(std::make_shared<Core::AppLifetime::PlayerProxy>(),
                           AdmAllowLists::Parse(R"({"userIds": ["player-1"]})"))
                     .isAdm());
    Platform::Device::ResetFacts();
    // The shipped lists are empty.
    EXPECT_TRUE(AdmAllowLists::Load().deviceIds.empty());
    EXPECT_TRUE(AdmAllowLists::Load().userIds.empty());
}

}  // namespace
