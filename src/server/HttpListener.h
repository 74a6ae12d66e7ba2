#pragma once
// The reference server's HTTP side: every POST under /api/v1/ goes to the game
// server's handler, GET requests to the static content handlers given. Binds to one address (loopback unless told otherwise), takes
// up to the system's limit of waiting connections, and stops from any thread.
//
// A request is read whole by one receiving thread before a worker takes it, and
// each has one deadline from its connection on: a client that sends slowly (or
// never ends its request) is cut at the deadline and holds no worker meanwhile.
// One request per connection.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Server {

class GameServer;
struct Reply;

class HttpListener {
public:
    static constexpr std::chrono::milliseconds defaultRequestDeadline{10'000};
    static constexpr size_t maxRequestBytes = 8 * 1024 * 1024;
    // Connections still sending their request, in all and from one address, and
    // the bytes they may hold in all; a connection past any limit is closed, so one
    // client holding idle connections cannot take the places of the others.
    static constexpr size_t maxReceiving = 4096;
    static constexpr size_t maxReceivingPerAddress = 256;
    static constexpr size_t maxReceivingBytes = 64 * 1024 * 1024;
    // Bodies over `largeBody` are handled by at most `largeBodyWorkers` workers at
    // once (what a body builds grows with it), and the memory their handling took
    // is handed back to the system when it is done.
    static constexpr size_t largeBody = 64 * 1024;
    static constexpr int largeBodyWorkers = 4;
    // Workers mostly wait for their write's commit; the more wait at once, the
    // more writes one synced commit carries.
    static constexpr int workers = 512;

    explicit HttpListener(GameServer& game, std::chrono::milliseconds requestDeadline = defaultRequestDeadline);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Answers GET requests of the paths it accepts (static content, the analytics
    // API); the first handler that accepts a path answers it; others get 404. Call
    // before Run.
    void ServeGet(std::function<bool(const std::string& path)> accepts, std::function<Reply(const std::string& path)> get);

    // The port bound (a free one for port 0), or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop (one from any thread, before Run too); false when it could not.
    bool Run();
    void Stop();
    bool running() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Server
