// The reference game server under faults, the long runs of what the server tests
// sample in seconds, over loopback in-process:
// - BM_ApplyRacingUpdate: 2,000 rounds of an apply of an old device record racing
//   an update of the same player to a new level; every round must end with the
//   update's level stored (lost_updates 0) and both calls answered.
// - BM_NormalCallsAmongSlowClients: 200 connections that send a byte every 2 s
//   (reconnecting when the server cuts them) for 30 s, while one client makes
//   normal calls one after the other; reports their p99 and worst latency.
// - BM_NestedBodies: 20 bodies of 8 MB of {"a": ; reports the process's peak
//   memory (client and server), which must stay under 100 MB. Run it alone
//   (--benchmark_filter=Nested): the peak counts from the process's start.
// - BM_HostileRounds: rounds of eight 7 MB analytics pushes nested deeply, then
//   eight 7 MB flat objects of short keys, each beside a valid push, all at once;
//   after each the process's resident memory must come back within 50 MB of its
//   size before the first, every hostile body must be refused and the valid taken.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "data/player/PlayerFile.h"
#include "platform/Log.h"
#include "platform/http/WebRequest.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/SyncRecords.h"
#include "server/AnalyticsHandler.h"
#include "server/AnalyticsStore.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"
#include "server/PlayerStore.h"

namespace {

using namespace Core::Managers::Network;
using namespace std::chrono_literals;
using Model::Players::PlayerDto;
using SteadyClock = std::chrono::steady_clock;

// The server on a fresh store in a temporary folder, listening on a free port.
struct Running {
    explicit Running(const char* name) : folder(std::filesystem::temp_directory_path() / name) {
        Platform::SetConsoleLogEnabled(false);
        // The folder name is fixed for each benchmark, so files left by a run that broke off are
        // removed before the store opens its database.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store = std::make_unique<Server::PlayerStore>((folder / "server.db").string());
        game = std::make_unique<Server::GameServer>(*store);
        http = std::make_unique<Server::HttpListener>(*game);
        // Port 0 lets the system choose a free port, and Bind returns the one it got. The loop
        // after the thread's start holds the constructor back until the listener runs, so the
        // first Post finds it ready.
        port = http->Bind("127.0.0.1", 0);
        listener = std::thread([this] { http->Run(); });
        while (!http->running()) std::this_thread::sleep_for(1ms);
    }
    // Stop lets Run return, so that the join can end. The objects then go in the reverse of their
    // construction, since the listener was built on the game and the game on the store; the folder
    // goes last, once the database is closed.
    ~Running() {
        http->Stop();
        listener.join();
        http.reset();
        game.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }
    // Blocks the calling thread until the answer or the timeout. It reads only port, which is
    // fixed after construction, so several client threads may call it at once.
    Platform::WebResponse Post(const std::string& path, const std::string& body) const {
        Platform::WebRequestData request;
        request.method = "POST";
        request.url = "http://127.0.0.1:" + std::to_string(port) + path;
        request.body = body;
        request.headers.emplace_back("Content-Type", "application/json");
        request.timeoutSeconds = 30;
        return Platform::WebRequest::SendBlocking(request);
    }

    std::filesystem::path folder;
    std::unique_ptr<Server::PlayerStore> store;
    std::unique_ptr<Server::GameServer> game;
    std::unique_ptr<Server::HttpListener> http;
    std::thread listener;
    int port = 0;
};

AuthDto Auth(const std::string& id, const std::optional<std::string>& secret) {
    AuthDto auth;
    auth.mobAuth = MobAuthDto(id, "android");
    auth.secret = secret;
    return auth;
}

// The smallest record the tests need: one hotel with the given level. The race reads
// hotels[0].level back, so this hotel must stay the first.
PlayerDto Record(const std::string& id, int level) {
    PlayerDto dto;
    dto.userId = id;
    dto.version = "1.0.0";
    dto.progress.emplace();
    Model::Players::HotelDto hotel;
    hotel.id = 1;
    hotel.level = level;
    dto.progress->hotels.push_back(hotel);
    return dto;
}

// Sent without a secret, as a client does that has none yet; the race takes its secret from the
// answer to this call.
std::string Get(const std::string& id) {
    GetReq req;
    req.auth = Auth(id, std::nullopt);
    req.clientVersion = "1.0.0";
    return WriteJson(req);
}

std::string Update(const std::string& id, const std::string& secret, int level) {
    UpdateReq req;
    req.auth = Auth(id, secret);
    req.data = SignedDataDto<PlayerDto>::FromString(Model::Players::PlayerFile::ToJsonText(Record(id, level)));
    return WriteJson(req);
}

std::string Apply(const std::string& id, const std::string& secret, int level) {
    ApplyReq req;
    req.auth = Auth(id, secret);
    req.clientVersion = "1.0.0";
    req.data = SignedDataDto<PlayerDto>(Record(id, level));
    req.deviceId = "device";
    return WriteJson(req);
}

// Each round first stores level 1, then lets an apply of level 1 run against an update to round +
// 2. Round 0 aims at level 2 and round 1999 at 2001, never at 1, so a record put back by the apply
// always shows as lost.
void BM_ApplyRacingUpdate(benchmark::State& state) {
    Running server("hotel-server-race");
    const std::string id = "racer";
    const std::string secret = ParseJson<GetResp>(server.Post(SyncPaths::get, Get(id)).body).secret.value_or("");
    constexpr int rounds = 2000;
    int lost = 0;
    int failed = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            if (server.Post(SyncPaths::update, Update(id, secret, 1)).status != 200) ++failed;
            // Both threads wait here and leave together, so that the two requests overlap as
            // closely as possible. Without it the thread's start-up time would mostly let the
            // update go first.
            std::barrier start(2);
            int applied = 0;
            std::thread applier([&] {
                start.arrive_and_wait();
                applied = server.Post(SyncPaths::apply, Apply(id, secret, 1)).status;
            });
            start.arrive_and_wait();
            const int updated = server.Post(SyncPaths::update, Update(id, secret, round + 2)).status;
            // The join comes before applied is read, which is why a plain int is enough, and it
            // makes sure that both calls have been answered before the store is examined.
            applier.join();
            if (applied != 200 || updated != 200) ++failed;
            // Read straight from the store, so the check sees what was kept and not what an answer
            // claimed.
            const auto stored = server.store->Find(id);
            const PlayerDto dto = Model::Players::PlayerFile::FromJsonText(*stored->record);
            if (dto.progress->hotels[0].level != round + 2) ++lost;
        }
    }
    state.counters["rounds"] = rounds;
    state.counters["lost_updates"] = lost;
    state.counters["failed_requests"] = failed;
    if (lost > 0 || failed > 0) state.SkipWithError("updates were lost or calls refused");
}

// A connection from the loopback address `from`: the slow clients come from
// addresses of their own, as many as the server's places for one address ask.
int Connect(int port, const std::string& from) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
        close(fd);
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void BM_NormalCallsAmongSlowClients(benchmark::State& state) {
    Running server("hotel-server-slow");
    constexpr int slowClients = 200;
    std::atomic<bool> stopping{false};
    std::atomic<int> cut{0};
    // Works on this function's variables by reference, so it has to be joined before they or the
    // server go away.
    std::thread slow([&] {
        std::vector<int> sockets(slowClients, -1);
        const std::string head = "POST /api/v1/player/check HTTP/1.1\r\nHost: x\r\nX-Slow: ";
        std::vector<size_t> sent(slowClients, 0);
        while (!stopping) {
            for (int i = 0; i < slowClients; ++i) {
                if (sockets[i] < 0) {
                    sockets[i] = Connect(server.port, "127.0.1." + std::to_string(1 + i / int(Server::HttpListener::maxReceivingPerAddress)));
                    sent[i] = 0;
                }
                // The head has no blank line at its end and any further bytes only lengthen the
                // X-Slow value, so the request never becomes complete and the server is kept
                // receiving.
                const char byte = sent[i] < head.size() ? head[sent[i]] : 'a';
                // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise
                // SIGPIPE would end the process. A failed Connect lands here too, with -1, and
                // counts as a cut. The slot is tried again on the next pass.
                if (send(sockets[i], &byte, 1, MSG_NOSIGNAL) != 1) {
                    close(sockets[i]);
                    sockets[i] = -1;
                    ++cut;
                } else {
                    ++sent[i];
                }
            }
            // The two seconds are slept in 20 slices, so that stopping is noticed within about 100
            // ms.
            for (int t = 0; t < 20 && !stopping; ++t) std::this_thread::sleep_for(100ms);
        }
        for (int fd : sockets)
            if (fd >= 0) close(fd);
    });
    // Gives the slow clients time to connect and occupy the server before the first latency is
    // taken.
    std::this_thread::sleep_for(2s);
    std::vector<double> latencies;
    int failed = 0;
    for (auto _ : state) {
        const auto end = SteadyClock::now() + 30s;
        for (int call = 0; SteadyClock::now() < end; ++call) {
            const auto started = SteadyClock::now();
            // A new id for each call, so each get is for a player that has not been asked for
            // before.
            if (server.Post(SyncPaths::get, Get("normal-" + std::to_string(call))).status != 200) ++failed;
            latencies.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count());
            std::this_thread::sleep_for(50ms);
        }
    }
    stopping = true;
    slow.join();
    std::sort(latencies.begin(), latencies.end());
    state.counters["calls"] = double(latencies.size());
    // The index is rounded down: with 600 calls, 599 * 0.99 is 593.01, so the value at index 593
    // is reported. The list must be sorted first.
    state.counters["p99_ms"] = latencies.empty() ? 0 : latencies[size_t(double(latencies.size() - 1) * 0.99)];
    state.counters["max_ms"] = latencies.empty() ? 0 : latencies.back();
    state.counters["slow_connections_cut"] = cut.load();
    state.counters["failed_requests"] = failed;
    if (failed > 0) state.SkipWithError("normal calls failed");
}

// VmHWM is the largest resident size since the process began and never falls between two reads.
// stol skips the blanks after the label and stops before the unit, kB. The result is -1 if the
// line is not found.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void BM_NestedBodies(benchmark::State& state) {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // as hotel-server runs
    Running server("hotel-server-nested");
    std::string body;
    // Five bytes 1.6 million times make 8,000,000 bytes. No object is ever closed, so the body is
    // both extremely deep and invalid JSON.
    for (int i = 0; i < 1'600'000; ++i) body += R"({"a":)";
    int refused = 0;
    // The bodies go one after the other, so the peak reflects one at a time, and each status of
    // 400 adds one to refused.
    for (auto _ : state)
        for (int i = 0; i < 20; ++i) refused += server.Post(SyncPaths::update, body).status == 400;
    state.counters["refused"] = refused;
    state.counters["peak_mb"] = double(PeakKilobytes()) / 1024;
    if (refused != 20 || PeakKilobytes() > 100 * 1024) state.SkipWithError("nested bodies were not refused cheaply");
}

// Unlike the peak, VmRSS falls when memory is given back, so it can show what is still held after
// a round.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void BM_HostileRounds(benchmark::State& state) {
    // From 1 MiB up, glibc then maps each block on its own and returns it to the system when
    // freed. Setting the threshold also stops glibc from raising it by itself, which would let
    // large freed blocks stay in the heap and count as resident.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // as hotel-server runs
    Running server("hotel-server-hostile-rounds");
    Server::AnalyticsStore analytics((server.folder / "server.db").string());
    // The route holds a reference to analytics, so all pushes must have been answered before this
    // function returns.
    server.game->AddRoute(Server::AnalyticsPaths::push, [&analytics](const std::string& body) {
        return Server::HandleAnalyticsPush(analytics, body, 1);
    });
    const std::string event = R"({"uuid":"u1","eventType":"levelWin","deviceId":"d1","eventId":1})";
    std::string nested = R"({"batchId":1,"events":[)";
    while (nested.size() < 7'000'000) nested += R"({"a":)";
    std::string flat = R"({"batchId":2,"events":[)" + event + "]";
    // Keys run from 0 to 99 over and over, about a million members in all. Unlike nested, this
    // body is closed properly and is well-formed JSON, so it tests width where the other tests
    // depth.
    for (int key = 0; flat.size() < 7'000'000; ++key) flat += ",\"" + std::to_string(key % 100) + "\":1";
    flat += "}";
    const std::string valid = R"({"batchId":3,"events":[)" + event + "]}";
    // One valid push before the baseline, so that what the route allocates on first use is not
    // counted as kept memory.
    server.Post(Server::AnalyticsPaths::push, valid);
    const long idle = ResidentKilobytes();
    long worst = 0;
    int refused = 0;
    int answered = 0;
    constexpr int rounds = 3;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (const std::string* hostile : {&nested, &flat}) {
                std::vector<std::thread> clients;
                std::atomic<int> roundRefused{0};
                std::atomic<int> roundAnswered{0};
                for (int i = 0; i < 8; ++i)
                    clients.emplace_back([&] { roundRefused += server.Post(Server::AnalyticsPaths::push, *hostile).status == 400; });
                clients.emplace_back([&] { roundAnswered += server.Post(Server::AnalyticsPaths::push, valid).status == 200; });
                // With all nine clients joined, their threads and request copies are gone before
                // the resident size is read.
                for (auto& client : clients) client.join();
                refused += roundRefused;
                answered += roundAnswered;
                // Taken after each batch, six times in all, and the largest growth is kept: from
                // 40 MB idle, sizes of 55 and 48 MB would give 15.
                worst = std::max(worst, ResidentKilobytes() - idle);
            }
        }
    }
    state.counters["refused"] = refused;
    state.counters["valid_answered"] = answered;
    state.counters["idle_mb"] = double(idle) / 1024;
    state.counters["kept_mb"] = double(worst) / 1024;
    state.counters["peak_mb"] = double(PeakKilobytes()) / 1024;
    // Three rounds of two kinds with eight clients make 48 refusals, and one valid push beside
    // each batch makes 6 answers.
    if (refused != rounds * 16 || answered != rounds * 2) state.SkipWithError("hostile pushes were taken or the valid one refused");
    else if (worst > 50 * 1024) state.SkipWithError("the server kept more than 50 MB after a hostile round");
}

// One iteration each, since the rounds and time limits are inside the functions and the expected
// totals, such as 20 refusals, hold for a single pass. Real time is used because the work is done
// on other threads.
BENCHMARK(BM_ApplyRacingUpdate)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_NormalCallsAmongSlowClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_NestedBodies)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_HostileRounds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
