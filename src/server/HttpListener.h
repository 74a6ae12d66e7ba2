#pragma once
// The reference server's HTTP side: every POST under /api/v1/ goes to the game
// server's handler, GET requests to the static content handlers given. Binds to one address (loopback unless told otherwise), takes
// up to the system's limit of waiting connections, and stops from any thread.

#include <functional>
#include <memory>
#include <string>

namespace Server {

class GameServer;
struct Reply;

class HttpListener {
public:
    explicit HttpListener(GameServer& game);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Answers GET requests of the paths it accepts (static content); others get 404.
    void ServeGet(std::function<bool(const std::string& path)> accepts, std::function<Reply(const std::string& path)> get);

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
