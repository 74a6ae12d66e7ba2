// Load on the reference game server over loopback: 200 clients at once, each
// creating its player and then uploading 50 records one after the other, as the
// game's upload does (one request in flight per player). Afterwards every player's
// stored record must be its last upload and its version count 50 updates: none
// lost, none applied out of order. Reports the uploads per second and the 99th
// percentile of the upload latency.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "data/player/PlayerFile.h"
#include "platform/Log.h"
#include "platform/http/WebRequest.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/SyncRecords.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"
#include "server/PlayerStore.h"

namespace {

using namespace Core::Managers::Network;

// BM_SyncLoad runs the server on one thread, lets one thread per client send requests through
// Post, and afterwards reads the store directly to compare it with the last upload. Record builds
// both the uploaded and the expected text, so the two can be compared as strings. The client
// threads share three things: each writes its own slot of ids, appends to latencies under a mutex
// and counts failures atomically. The listener must be running before the first request, and it is
// stopped and joined before the store is checked.
constexpr int clients = 200;
constexpr int uploadsPerClient = 50;

Platform::WebResponse Post(const std::string& url, const std::string& body) {
    Platform::WebRequestData request;
    request.method = "POST";
    request.url = url;
    request.body = body;
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeoutSeconds = 30;
    return Platform::WebRequest::SendBlocking(request);
}

// The upload number goes into both item counts, so no two uploads of a player have the same text:
// upload 50 gives 50 gems and 150 coin1. A stale record therefore shows up as a different string.
Model::Players::PlayerDto Record(const std::string& id, int upload) {
    Model::Players::PlayerDto dto;
    dto.userId = id;
    dto.version = "1.0.0";
    dto.items = std::vector<Model::Players::ItemDto>{{"gem", upload}, {"coin1", 100 + upload}};
    return dto;
}

void BM_SyncLoad(benchmark::State& state) {
    Platform::SetConsoleLogEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "hotel-sync-load";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Server::PlayerStore store((folder / "server.db").string());
    Server::GameServer game(store);
    Server::HttpListener http(game);
    // Port 0 lets the system pick a free port; the number returned is what the clients' address is
    // built from.
    const int port = http.Bind("127.0.0.1", 0);
    // The thread holds http by reference, so it has to be joined before http goes out of scope.
    std::thread listener([&http] { http.Run(); });
    while (!http.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    // Sized before the threads start, so the vector never moves while they write and different
    // elements need no lock.
    std::vector<std::string> ids(clients);
    std::vector<double> latencies;
    std::mutex latenciesMutex;
    std::atomic<int> failures{0};
    double seconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            // c is copied because the loop changes it while the threads run; the rest is captured
            // by reference, which holds because the threads are joined within the iteration.
            threads.emplace_back([&, c] {
                const std::string id = "load-" + std::to_string(c) + "-" + Server::NewId();
                // Stored before the first request, so a client whose creation is refused is still
                // looked up at the end and counted as wrong.
                ids[c] = id;
                GetReq get;
                get.auth.emplace();
                get.auth->mobAuth = MobAuthDto(id, "android");
                get.clientVersion = "1.0.0";
                const auto created = Post(base + SyncPaths::get, WriteJson(get));
                if (created.status != 200) {
                    std::fprintf(stderr, "create: %d %s\n", created.status, created.error.c_str());
                    ++failures;
                    return;
                }
                const auto secret = ParseJson<GetResp>(created.body).secret;
                std::vector<double> own;
                for (int u = 1; u <= uploadsPerClient; ++u) {
                    UpdateReq update;
                    update.auth = get.auth;
                    update.auth->secret = secret;
                    update.data = SignedDataDto<Model::Players::PlayerDto>::FromString(
                        Model::Players::PlayerFile::ToJsonText(Record(id, u)));
                    const auto sent = std::chrono::steady_clock::now();
                    const auto reply = Post(base + SyncPaths::update, WriteJson(update));
                    // The time includes writing the request's JSON but not building the signed
                    // record. Refused uploads are counted here too.
                    own.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
                    if (reply.status != 200) {
                        std::fprintf(stderr, "update: %d %s\n", reply.status, reply.error.c_str());
                        ++failures;
                    }
                }
                std::lock_guard lock(latenciesMutex);
                latencies.insert(latencies.end(), own.begin(), own.end());
            });
        }
        for (auto& thread : threads) thread.join();
        // Spans the creation of the players as well as their uploads, so uploads_per_s is a rate
        // over the whole run.
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    http.Stop();
    listener.join();

    int wrong = 0;
    for (const std::string& id : ids) {
        const auto player = store.Find(id);
        if (!player || player->version != uploadsPerClient || !player->record ||
            *player->record != Model::Players::PlayerFile::ToJsonText(Record(id, uploadsPerClient)))
            ++wrong;
    }
    std::sort(latencies.begin(), latencies.end());
    // With all 10000 latencies the index is 9999 * 0.99 = 9899.01, cut to 9899.
    const double p99 = latencies.empty() ? 0 : latencies[size_t(double(latencies.size() - 1) * 0.99)];
    state.counters["uploads"] = double(latencies.size());
    state.counters["uploads_per_s"] = double(latencies.size()) / seconds;
    state.counters["p99_ms"] = p99;
    state.counters["failed_requests"] = failures.load();
    state.counters["players_wrong"] = wrong;
    if (failures > 0 || wrong > 0) state.SkipWithError("updates were lost, refused or out of order");
    std::filesystem::remove_all(folder);
}

// One iteration, because ids and seconds keep only the latest iteration's values while latencies
// add up. Real time, because the work is done on other threads.
BENCHMARK(BM_SyncLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
