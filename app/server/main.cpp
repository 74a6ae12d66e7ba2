// hotel-server: the reference game server.
//
//   hotel-server --db FILE --port P [--host 127.0.0.1]
//       serves the game-server protocol over HTTP, players kept in the SQLite file.
//       Port 0 takes a free port; the line "listening on HOST:PORT" tells which.
//       Stops cleanly on SIGTERM or SIGINT.
//   hotel-server order --db FILE PLAYER_ID KIND [JSON]
//       queues an order for the player (KIND: inAppPurchase, rewardItems,
//       assignCompetitionGroup, giveGoldenTicket; JSON: its data object, {} by
//       default); the next replies carry it until the player has executed it.
//
// For fault tests, HOTEL_SERVER_KILL_AT=STAGE:N (STAGE "received" or "committed")
// makes the server kill itself when the Nth write of a player reaches that point:
// its request read and checked but not committed, or committed but not answered.
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/time/Clock.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"
#include "server/PlayerStore.h"
#include "server/PurchaseReceipts.h"

namespace {

constexpr std::array<const char*, 4> orderKinds{"inAppPurchase", "rewardItems", "assignCompetitionGroup",
                                                "giveGoldenTicket"};

constexpr const char* usage =
    "usage: hotel-server --db FILE --port P [--host 127.0.0.1]\n"
    "       hotel-server order --db FILE PLAYER_ID KIND [JSON]\n"
    "       hotel-server purchases --db FILE\n";

constexpr const char* help =
    "\n"
    "Serves the game-server protocol over HTTP, the players kept in the SQLite file FILE.\n"
    "Port 0 takes a free port; the line \"listening on HOST:PORT\" tells which. Stops\n"
    "cleanly on SIGTERM or SIGINT.\n"
    "\n"
    "order queues an order for the player: KIND is inAppPurchase, rewardItems,\n"
    "assignCompetitionGroup or giveGoldenTicket, JSON its data object ({} by default).\n"
    "The next replies carry it until the player has executed it; the order's id is printed.\n"
    "\n"
    "purchases lists the store purchases whose receipts the server verified, oldest first:\n"
    "verified time (UTC), order id, player id, product id, store, transaction id, and\n"
    "\"credited\" once the player has run the order that credits it, else \"queued\".\n"
    "\n"
    "Exit code: 0 when done, 1 when the server or the order failed, 2 for wrong arguments.\n";

int Usage(const std::string& message) {
    std::cerr << "hotel-server: " << message << "\n" << usage;
    return 2;
}

bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

struct Options {
    std::string db;
    std::string host = "127.0.0.1";
    int port = -1;
    std::vector<std::string> positional;
};

bool Read(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--db" || arg == "--port" || arg == "--host") {
            if (i + 1 == argc) {
                error = arg + " needs a value";
                return false;
            }
            const std::string value = argv[++i];
            if (arg == "--db") options.db = value;
            else if (arg == "--host") options.host = value;
            else {
                try {
                    options.port = std::stoi(value);
                } catch (const std::exception&) {
                    error = "--port needs a number";
                    return false;
                }
            }
        } else {
            options.positional.push_back(arg);
        }
    }
    return true;
}

int QueueOrder(const Options& options) {
    if (options.db.empty() || options.positional.size() < 3 || options.positional.size() > 4)
        return Usage("order: expected --db FILE PLAYER_ID KIND [JSON]");
    const std::string& playerId = options.positional[1];
    const std::string& kind = options.positional[2];
    if (std::find(orderKinds.begin(), orderKinds.end(), kind) == orderKinds.end())
        return Usage("order: unknown kind " + kind);
    const std::string dataText = options.positional.size() == 4 ? options.positional[3] : "{}";
    const auto data = nlohmann::ordered_json::parse(dataText, nullptr, false);
    if (data.is_discarded() || !data.is_object()) return Usage("order: the data must be a JSON object");
    Server::PlayerStore store(options.db);
    if (!store.Find(playerId)) {
        std::cerr << "hotel-server: order: no player " << playerId << "\n";
        return 1;
    }
    std::cout << store.QueueOrder(playerId, kind, data.dump(), Platform::Clock::UtcNowMillis()) << "\n";
    return 0;
}

std::string UtcText(int64_t unixMs) {
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

int ListPurchases(const Options& options) {
    if (options.db.empty() || options.positional.size() != 1) return Usage("purchases: expected --db FILE");
    Server::PlayerStore store(options.db);
    Server::PurchaseReceipts receipts(store, options.db);
    for (const Server::VerifiedPurchase& p : receipts.List()) {
        std::cout << UtcText(p.verifiedAt) << "\t" << p.orderId << "\t" << p.playerId << "\t" << p.productId << "\t"
                  << p.store << "\t" << p.transactionId << "\t" << (p.credited ? "credited" : "queued") << "\n";
    }
    return 0;
}

// The test-only kill point of HOTEL_SERVER_KILL_AT; false when the setting is malformed.
bool InstallKillPoint(Server::GameServer& game) {
    const char* setting = std::getenv("HOTEL_SERVER_KILL_AT");
    if (!setting || !*setting) return true;
    const std::string text = setting;
    const auto colon = text.find(':');
    const std::string stageName = text.substr(0, colon);
    if (colon == std::string::npos || (stageName != "received" && stageName != "committed")) return false;
    int count = 0;
    try {
        count = std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        return false;
    }
    if (count < 1) return false;
    using Stage = Server::GameServer::WriteStage;
    const Stage stage = stageName == "received" ? Stage::received : Stage::committed;
    auto reached = std::make_shared<std::atomic<int>>(0);
    game.SetWriteHook([stage, count, reached](Stage at) {
        if (at == stage && ++*reached == count) ::kill(::getpid(), SIGKILL);
    });
    return true;
}

int Serve(const Options& options) {
    if (options.db.empty() || options.port < 0 || options.port > 65535) return Usage("expected --db FILE --port P");
    // Request bodies of megabytes are taken from and given back to the system
    // directly: kept in each worker thread's own heap, a few of them held
    // hundreds of megabytes long after they were answered.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The signals are taken by one thread, which stops the listener.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Server::PlayerStore store(options.db);
    Server::GameServer game(store);
    Server::PurchaseReceipts receipts(store, options.db);
    receipts.RegisterWith(game);
    if (!InstallKillPoint(game)) return Usage("HOTEL_SERVER_KILL_AT must be received:N or committed:N");
    Server::HttpListener http(game);
    const int port = http.Bind(options.host, options.port);
    if (port < 0) {
        std::cerr << "hotel-server: cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    std::thread stopper([&http, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        http.Stop();
    });
    std::cout << "listening on " << options.host << ":" << port << std::endl;
    const bool listened = http.Run();
    // Wakes the stopper when the listener ended on its own.
    if (stopper.joinable()) {
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    Platform::LogWrite(Platform::LogLevel::info, "GameServer", "stopped");
    return listened ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (WantsHelp(argc, argv)) {
        std::cout << usage << help;
        return 0;
    }
    if (!Read(argc, argv, options, error)) return Usage(error);
    try {
        if (!options.positional.empty() && options.positional[0] == "order") return QueueOrder(options);
        if (!options.positional.empty() && options.positional[0] == "purchases") return ListPurchases(options);
        if (!options.positional.empty()) return Usage("unknown argument " + options.positional[0]);
        return Serve(options);
    } catch (const std::exception& e) {
        std::cerr << "hotel-server: " << e.what() << "\n";
        return 1;
    }
}
