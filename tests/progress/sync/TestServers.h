#pragma once
// The servers the sync tests talk to, all on loopback: the real hotel-server
// program on a temporary database, and a scripted server that answers each
// request as its script says (a status, a dropped connection, a reply that never
// comes, garbage, a truncated body) and forwards the rest to a real server.

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SyncTests {

// hotel-server as a child process.
class ServerProcess {
public:
    // Starts on a free port (or the given one) and waits for its "listening" line;
    // `killAt` ("received:N", "committed:N") makes it kill itself at that write;
    // `options` go on its command line.
    void Start(const std::string& dbPath, int port = 0, const std::string& killAt = {},
               const std::vector<std::string>& options = {});
    // SIGKILL: no chance to finish anything.
    void Kill();
    // SIGTERM and the exit code.
    int Stop();
    // Waits until the process ends by itself; its exit code (128 + a signal), -1
    // when it still runs after `seconds`.
    int WaitForExit(double seconds = 10);
    pid_t processId() const { return pid; }
    ~ServerProcess();

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    bool running() const { return pid > 0; }

private:
    pid_t pid = -1;
    int port_ = 0;
};

// A loopback port that refuses every connection for as long as it lives: bound
// and never listened on, so no other process can take it meanwhile.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    int socket = -1;
    int port = 0;
};

// Runs "hotel-server order ..." and answers its exit code.
int QueueOrder(const std::string& dbPath, const std::string& playerId, const std::string& kind, const std::string& data);

struct ScriptStep {
    // dribble: the reply of `status` and `body`, one byte every `intervalMs`.
    enum Kind { reply, forward, forwardAndDrop, drop, hang, garbage, truncated, dribble } kind = forward;
    int status = 200;
    std::string body;
    int intervalMs = 0;
};

struct SeenRequest {
    std::string method;
    std::string target;
    std::string body;
};

class ScriptedServer {
public:
    explicit ScriptedServer(std::string forwardTo = {});
    ~ScriptedServer();

    void Push(ScriptStep step);
    void Push(int status, std::string body = "{}") { Push(ScriptStep{ScriptStep::reply, status, std::move(body)}); }
    void ForwardTo(std::string url);
    std::vector<SeenRequest> Seen();
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void Serve(int client);
    void Loop();

    int listener = -1;
    int port_ = 0;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::deque<ScriptStep> script;
    std::vector<SeenRequest> seen;
    std::string forwardUrl;
    std::vector<std::thread> workers;
    std::thread acceptor;
};

}  // namespace SyncTests
