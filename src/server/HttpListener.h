#pragma once
// The reference server's HTTP side: every POST under /api/v1/ goes to the game
// server's handler. Binds to one address (loopback unless told otherwise), takes
// up to the system's limit of waiting connections, and stops from any thread.

#include <memory>
#include <string>

namespace Server {

class GameServer;

class HttpListener {
public:
    explicit HttpListener(GameServer& game);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // The port bound (a free one for port 0), or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when it could not.
    bool Run();
    void Stop();
    bool running() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Server
