// Requests meant to hurt the server: connections that send slowly or idle to hold
// its workers and places, bodies nested deeply to blow up the reader, and paths
// that would write lines of their own into the log.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "ServerFixture.h"
#include "TestServers.h"
#include "platform/Log.h"
#include "progress/sync/PurchaseRecords.h"
#include "server/AnalyticsHandler.h"
#include "server/HttpListener.h"
#include "server/SocialAccounts.h"
#include "server/SupportStore.h"

namespace ServerTests {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// A connection to the server from the loopback address `from` (every 127.x.y.z is
// this machine's): clients of different addresses.
int Connect(int port, const char* from = "127.0.0.1") {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from, &source.sin_addr);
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

// Connections that each send their request's head a byte at a time, and never end it.
class SlowClients {
public:
    // From as many addresses as it takes to stay within the server's places for one.
    SlowClients(int port, int count, std::chrono::milliseconds interval) {
        constexpr int perAddress = int(Server::HttpListener::maxReceivingPerAddress);
        for (int i = 0; i < count; ++i) sockets.push_back(Connect(port, ("127.0.1." + std::to_string(1 + i / perAddress)).c_str()));
        sender = std::thread([this, interval] {
            const std::string head = "POST /api/v1/player/check HTTP/1.1\r\nHost: x\r\nX-Slow: ";
            for (size_t at = 0; !stopping; ++at) {
                const char byte = at < head.size() ? head[at] : 'a';
                for (int& fd : sockets)
                    if (fd >= 0 && send(fd, &byte, 1, MSG_NOSIGNAL) != 1) closedByServer += 1, close(fd), fd = -1;
                std::this_thread::sleep_for(interval);
            }
        });
    }
    ~SlowClients() {
        stopping = true;
        sender.join();
        for (int fd : sockets)
            if (fd >= 0) close(fd);
    }
    int open() const { return int(sockets.size()) - closedByServer; }
    std::atomic<int> closedByServer{0};

private:
    std::vector<int> sockets;
    std::atomic<bool> stopping{false};
    std::thread sender;
};

class HostileRequestTest : public ServerTest {
protected:
    void Listen(std::chrono::milliseconds deadline = Server::HttpListener::defaultRequestDeadline) {
        http = std::make_unique<Server::HttpListener>(*game, deadline);
        port = http->Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        runner = std::thread([this] { http->Run(); });
        while (!http->running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        if (http) {
            http->Stop();
            runner.join();
            http.reset();
        }
        ServerTest::TearDown();
    }
    // A normal call and how long its answer took.
    std::chrono::milliseconds TimedCall(int& status) {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(30, 0);
        const auto started = SteadyClock::now();
        const auto result =
            client.Post(SyncPaths::get, GetBody("normal-" + std::to_string(++calls)), "application/json");
        status = result ? result->status : -1;
        return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started);
    }

    std::unique_ptr<Server::HttpListener> http;
    std::thread runner;
    int port = 0;
    int calls = 0;
};

TEST_F(HostileRequestTest, TwoHundredSlowConnectionsLeaveNormalCallsAnswered) {
    Listen();
    SlowClients slow(port, 200, 500ms);
    std::this_thread::sleep_for(1s);  // every worker the library has would be taken by now
    for (int call = 0; call < 3; ++call) {
        int status = 0;
        const auto took = TimedCall(status);
        EXPECT_EQ(status, 200);
        EXPECT_LT(took, 2s);
    }
    EXPECT_EQ(slow.open(), 200) << "within their deadline they are not cut";
}

TEST_F(HostileRequestTest, FiveThousandIdleConnectionsFromOneAddressLeaveOtherClientsAnswered) {
    Listen();
    std::vector<int> idle;
    for (int i = 0; i < 5000; ++i) idle.push_back(Connect(port, "127.0.2.1"));
    EXPECT_EQ(std::count(idle.begin(), idle.end(), -1), 0);
    std::this_thread::sleep_for(200ms);
    for (int call = 0; call < 3; ++call) {
        int status = 0;
        const auto took = TimedCall(status);
        EXPECT_EQ(status, 200);
        EXPECT_LT(took, 1s);
    }
    // The server kept only its places for one address; the others it closed.
    int closed = 0;
    for (int fd : idle) {
        char byte;
        if (recv(fd, &byte, 1, MSG_DONTWAIT) == 0) ++closed;
        close(fd);
    }
    EXPECT_GE(closed, 5000 - int(Server::HttpListener::maxReceivingPerAddress));
}

TEST_F(HostileRequestTest, ARequestNotWholeAtItsDeadlineIsCut) {
    Listen(800ms);
    SlowClients slow(port, 5, 100ms);
    const auto started = SteadyClock::now();
    while (slow.open() > 0 && SteadyClock::now() - started < 5s) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(slow.open(), 0);
    EXPECT_LT(SteadyClock::now() - started, 2500ms);
    int status = 0;
    TimedCall(status);
    EXPECT_EQ(status, 200);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer holds freed memory back on purpose: only the refusals are checked.
constexpr bool measureMemory = false;
#else
constexpr bool measureMemory = true;
#endif

// A client that waits for leave to send its body (as curl does for long bodies)
// gets it once, then its one answer.
TEST_F(HostileRequestTest, AClientAskingLeaveToSendItsBodyGetsItOnce) {
    Listen();
    const int fd = Connect(port);
    ASSERT_GE(fd, 0);
    const std::string body = GetBody("asks-leave");
    const std::string head = "POST " + std::string(SyncPaths::get) + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                             "Expect: 100-continue\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    ASSERT_EQ(send(fd, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
    timeval wait{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char buffer[4096];
    const ssize_t leave = recv(fd, buffer, sizeof buffer, 0);
    ASSERT_GT(leave, 0);
    EXPECT_EQ(std::string(buffer, size_t(leave)), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_EQ(send(fd, body.data(), body.size(), MSG_NOSIGNAL), ssize_t(body.size()));
    std::string reply;
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, size_t(n));
    close(fd);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    EXPECT_EQ(reply.find("100 Continue"), std::string::npos) << "leave is given once";
    EXPECT_NE(reply.find(R"("userId":"asks-leave")"), std::string::npos);
}

// The peak memory of the process, from the system's count.
long PeakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

std::string Nested(size_t levels) {
    std::string text;
    text.reserve(levels * 5 + 1);
    for (size_t i = 0; i < levels; ++i) text += R"({"a":)";
    return text;
}

TEST_F(HostileRequestTest, DeeplyNestedBodiesAreRefusedWithoutTakingMemory) {
    SyncTests::ServerProcess server;
    server.Start((folder / "program.db").string());
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(30, 0);
    ApplyReq apply;
    apply.auth = Auth("p1", std::nullopt);
    apply.data = SignedDataDto<PlayerDto>::FromString(Nested(1'000'000));
    struct Case {
        const char* what;
        std::string path;
        std::string body;
    };
    const Case cases[] = {
        {"a body of 8 MB of {\"a\":", SyncPaths::update, Nested(1'600'000)},
        {"a record nested inside its signed envelope", SyncPaths::apply, WriteJson(apply)},
        {"a deep array", SyncPaths::get, std::string(4'000'000, '[')},
    };
    // Each several times, so that each of the server's workers may have had one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < (measureMemory ? 8 : 1); ++i) {
            const auto result = client.Post(c.path, c.body, "application/json");
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 400);
        }
    }
    if (measureMemory) {
        EXPECT_LT(PeakKilobytes(server.processId()), 100 * 1024) << "the server's peak memory, in kB";
    }
}

// The program as it is deployed, with every route it serves: a body nested 100,000
// deep, as an object, an array, and a record inside its signed envelope, is refused
// with a reason by each, and the server answers on.
TEST_F(HostileRequestTest, EveryRouteRefusesABodyNestedDeeply) {
    SyncTests::ServerProcess server;
    server.Start((folder / "program.db").string());
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(30, 0);
    const std::string paths[] = {SyncPaths::get,         SyncPaths::apply,          SyncPaths::update,
                                 SyncPaths::replace,     SyncPaths::check,          SyncPaths::checkProgress,
                                 Server::AnalyticsPaths::push, PurchasePaths::verify, Server::SupportPaths::read,
                                 Server::SupportPaths::unread, Server::SocialPaths::login, Server::SocialPaths::me};
    UpdateReq update;
    update.auth = Auth("p1", std::nullopt);
    update.data = SignedDataDto<PlayerDto>::FromString(Nested(100'000));
    const std::string envelope = WriteJson(update);
    for (const std::string& path : paths) {
        std::vector<std::string> bodies{Nested(100'000), std::string(100'000, '[')};
        if (path == SyncPaths::apply || path == SyncPaths::update || path == SyncPaths::replace) bodies.push_back(envelope);
        for (const std::string& body : bodies) {
            SCOPED_TRACE(path + " " + body.substr(0, 12));
            const auto result = client.Post(path, body, "application/json");
            ASSERT_TRUE(result) << "the server is gone";
            EXPECT_GE(result->status, 400);
            EXPECT_LT(result->status, 500);
            EXPECT_NE(result->body.find("\"error\""), std::string::npos) << result->body;
        }
    }
    const auto normal = client.Post(SyncPaths::get, GetBody("after"), "application/json");
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->status, 200);
}

TEST_F(HostileRequestTest, ControlCharactersOfAPathAreEscapedInTheLog) {
    ::Platform::LogCapture capture;
    const Server::Reply reply = game->Handle("/api/v1/x\r\n[error] forged line\x1b[31m", "{}");
    EXPECT_EQ(reply.status, 404);
    bool named = false;
    for (const std::string& line : capture.Lines()) {
        for (const char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
        if (line.find(R"(/api/v1/x\r\n[error] forged line\x1b[31m)") != std::string::npos) named = true;
    }
    EXPECT_TRUE(named) << "the refusal names the path, escaped";
}

// A server told to stop as soon as it said it listens (a game closed at once) ends:
// the stop may come before the accept loop has begun, or before Run.
TEST_F(ServerTest, AListenerStoppedAtOnceEnds) {
    for (int round = 0; round < 200; ++round) {
        Server::HttpListener http(*game);
        ASSERT_GT(http.Bind("127.0.0.1", 0), 0);
        std::atomic<bool> ended{false};
        std::thread runner([&] {
            EXPECT_TRUE(http.Run());
            ended = true;
        });
        if (round % 2 == 0) std::this_thread::sleep_for(std::chrono::microseconds(round * 10));
        http.Stop();
        const auto until = SteadyClock::now() + 10s;
        while (!ended && SteadyClock::now() < until) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(ended) << "round " << round;
        runner.join();
    }
    Server::HttpListener never(*game);
    ASSERT_GT(never.Bind("127.0.0.1", 0), 0);
    never.Stop();
    EXPECT_TRUE(never.Run());
}

}  // namespace
}  // namespace ServerTests
