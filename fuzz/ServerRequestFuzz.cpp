// The reference server's request readers, with every route the program serves:
// the first byte picks the path, the rest is the body. Any input must end in a
// reply (a refusal for what cannot be read), never a crash; the store is in memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "progress/sync/PurchaseRecords.h"
#include "progress/sync/SyncRecords.h"
#include "server/AnalyticsHandler.h"
#include "server/AnalyticsStore.h"
#include "server/GameServer.h"
#include "server/PlayerStore.h"
#include "server/PurchaseReceipts.h"
#include "server/SocialAccounts.h"
#include "server/SupportStore.h"

// Each input becomes one call of GameServer::Handle, with the path chosen by its first byte and
// the rest as the body. The server, its stores and its routes are static: they are set up on the
// first call and keep their contents, so a reply can depend on earlier inputs of the same process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Core::Managers::Network;
    static const bool quiet = (Platform::SetConsoleLogEnabled(false), true);
    (void)quiet;
    static Server::PlayerStore store(":memory:");
    // The function returns a constant, so this value does not vary between runs of the same input.
    static Server::GameServer game(store, [] { return int64_t{1'800'000'000'000}; });
    static Server::AnalyticsStore analytics(":memory:");
    static Server::SupportStore support(":memory:");
    static Server::PurchaseReceipts receipts(store, ":memory:",
                                             Server::ReceiptKeys{{{{"test", std::string(40, 'k')}}}, true});
    static Server::SocialAccounts social(":memory:");
    // A static's initialiser runs once, so the routes are registered on the first input only.
    static const bool routed = [] {
        game.AddRoute(Server::AnalyticsPaths::push,
                      [](const std::string& body) { return Server::HandleAnalyticsPush(analytics, body, 1); });
        Server::AddSupportRoutes(game, support);
        receipts.RegisterWith(game);
        social.RegisterWith(game, "http://127.0.0.1:1");
        game.SetSocialAccounts(&social);
        return true;
    }();
    (void)routed;
    // With 14 paths, byte 16 picks 16 % 14 = 2, the update path. Inserting a path changes which
    // one a saved input reaches.
    static const char* paths[] = {SyncPaths::get,   SyncPaths::apply,         SyncPaths::update,
                                  SyncPaths::replace, SyncPaths::check,     SyncPaths::checkProgress,
                                  SyncPaths::instantGamesAuth, Server::AnalyticsPaths::push, PurchasePaths::verify,
                                  Server::SupportPaths::read, Server::SupportPaths::unread, Server::SocialPaths::login,
                                  Server::SocialPaths::me, "/api/v1/unknown"};
    // Without this check there would be no first byte to read, and size - 1 would wrap around.
    if (size == 0) return 0;
    const std::string path = paths[data[0] % (sizeof paths / sizeof *paths)];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const Server::Reply reply = game.Handle(path, body);
    // The trap ends the process, which the fuzzer reports as a crash.
    if (reply.status < 200 || reply.status > 599) __builtin_trap();
    return 0;
}
