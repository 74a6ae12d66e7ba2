// Every reader of JSON from outside or from a stored file, given a text nested
// 100,000 deep: each refuses it with an error or its refusal, and nothing
// recurses over it (a crash of the test program is the fault).
#include <functional>
#include <string>

#include "CommandsFixture.h"
#include "common/ServiceSettings.h"
#include "data/player/PlayerFile.h"
#include "events/seasonpass/SeasonPassSkinConfig.h"
#include "foundation/core/crypto/KeySettings.h"
#include "foundation/core/crypto/Sha256.h"
#include "foundation/core/json/JsonHelper.h"
#include "progress/commands/server/ServerCommands.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/LogRedaction.h"
#include "progress/sync/SyncRecords.h"
#include "server/HappeningsHandler.h"
#include "services/analytics/StatEvent.h"
#include "services/appupdate/AppUpdateStandIn.h"
#include "services/purchasing/StoreKeys.h"
#include "services/purchasing/StoreReceipt.h"

using namespace ProgressTest;

namespace {

// The objects are opened and never closed, so Nested(2) gives {"a":{"a": with nothing after it.
// The text is therefore both very deep and cut short.
std::string Nested(size_t levels) {
    std::string text;
    for (size_t i = 0; i < levels; ++i) text += R"({"a":)";
    return text;
}

// True when the reader threw: the refusal of the readers that answer with an error.
bool Throws(const std::function<void()>& read) {
    // Only exceptions derived from std::exception count as a refusal. Anything else thrown leaves
    // this function and fails the test.
    try {
        read();
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

class DeepJsonReadersTest : public CommandsTest {};

// Each reader is wrapped in a lambda that turns its own way of refusing into one bool, so readers
// that throw, return an empty result or set an error code share one loop.
TEST_F(DeepJsonReadersTest, EveryReaderRefusesATextNestedDeeply) {
    using namespace Core::AppModule::Purchasing;
    namespace Network = Core::Managers::Network;
    const std::string deep = Nested(100'000);
    // Arrays nest at one byte a level where the objects above take five, so a reader is tried on
    // both kinds of nesting.
    const std::string deepArray(100'000, '[');
    // The same key signs the receipt below and is handed to the store keys, so the signature check
    // passes and cannot be what refuses that receipt.
    const std::string key(40, 'k');
    // A receipt whose signature holds: only its payload, read again, is deep.
    const std::string deepPayload = nlohmann::json{{"store", "test"},
                                                   {"payload", deep},
                                                   {"signature", Core::Utils::Crypto::HmacSha256Hex(key, deep)}}
                                        .dump();
    // The case for server orders captures this object by reference, so it has to be declared
    // before the table and outlive the loop.
    Core::Commands::ServerCommands orders{appProxy};
    struct Case {
        const char* reader;
        // Gives true when the text was refused, whichever way the reader reports that.
        std::function<bool(const std::string&)> refuses;
    };
    const Case cases[] = {
        {"the JSON records' reader", [](auto& t) { return Throws([&] { Core::Utils::JsonHelper::Parse(t); }); }},
        {"the player file", [](auto& t) { return Throws([&] { Model::Players::PlayerFile::FromJsonText(t); }); }},
        {"a sync reply", [](auto& t) { return Throws([&] { Network::ParseJson<Network::GetResp>(t); }); }},
        {"a server order", [&orders](auto& t) { return Throws([&] { orders.ParseAndExecute(t); }); }},
        {"the log of a body", [](auto& t) { return Network::LogRedaction::Body(t).find('{') == std::string::npos; }},
        {"an analytics batch file", [](auto& t) { return Throws([&] { Core::Managers::Analytics::ReadBatch(t); }); }},
        {"the analytics state file",
         [](auto& t) { return Throws([&] { Core::Managers::Analytics::CurrentState::FromJsonText(t); }); }},
        {"a receipt", [&key](auto& t) { return !StoreReceipt::Open(t, StoreKeys{{{"test", key}}}); }},
        {"the store keys", [](auto& t) { return Throws([&] { StoreKeys::Parse(t); }); }},
        {"the service settings", [](auto& t) { return Throws([&] { Core::ServiceSettings::Parse(t); }); }},
        {"the cipher keys", [](auto& t) { return Throws([&] { Core::Utils::Crypto::KeySettings::Parse(t); }); }},
        {"a season's skins", [](auto& t) { return Throws([&] { Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig::FromJson(t); }); }},
        {"the app-update setting",
         [](auto& t) { return Core::Managers::AppUpdateStandIn::ReadSetting(t).error != 
                              Core::Managers::AppUpdateErrorCode::NoError; }},
        {"the live-event definitions served", [](auto& t) { return Throws([&] { Server::HappeningsHandler::Expand(t, 0); }); }},
    };
    for (const Case& c : cases) {
        // Adds the reader's name to a failure in either check, since the two expectations carry no
        // message of their own.
        SCOPED_TRACE(c.reader);
        EXPECT_TRUE(c.refuses(deep));
        EXPECT_TRUE(c.refuses(deepArray));
    }
    // The outer receipt is a single level: the deep text sits in it as a string value. The nesting
    // shows only when that string is itself parsed, so the depth of the outer text gives no reason
    // to refuse it.
    EXPECT_FALSE(StoreReceipt::Open(deepPayload, StoreKeys{{{"test", key}}})) << "a payload is read with the bound too";
}

}  // namespace
