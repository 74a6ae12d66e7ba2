#pragma once
// The game's start: the server it plays against (the one named, else hotel-server
// started beside it on loopback and waited for in the loading screen's frames, not
// before the window's first, else none: the local file alone), the shell's app
// loader under a root scope (the hotel's scene through the hotel scene loader, the
// main controller's start on it), and, once the hotel view is up, the player's
// session over the loaded application. The loader's steps are printed to the
// console ("AppLoader: StaticInit started", ...).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hotel/EmbeddedServer.h"

namespace Core {
class App;
class Main;
}
namespace Core::AppLifetime {
class AppLoader;
}
namespace Platform {
class LifetimeScope;
}

namespace HotelApp {

class PlayerSession;

class Startup {
public:
    struct Options {
        std::optional<std::string> serverUrl;  // --server URL
        bool offline = false;                  // --offline: the local file alone
        // The hotel view is built; play goes on from the session.
        std::function<void(PlayerSession& session, Core::Main& main)> startGame;
        // The app is made, before the player loads and the routines first run.
        std::function<void(Core::App& app)> appCreated;
        std::function<void(Core::App& app)> playerLoaded;
        // Before the hotel loads: the hook may change the player and the hotel to load.
        std::function<void(Core::App& app, int32_t& hotelId)> playerReady;
        // The server is chosen (how, for the console): at once, or, for hotel-server
        // started beside the game, once it listens or failed to.
        std::function<void(const std::string& note)> serverChosen;
    };

    explicit Startup(Options options);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // Starts the loader; it runs on in the frames that follow.
    void Begin();
    bool started() const { return session_ != nullptr; }
    PlayerSession* session() const { return session_.get(); }
    const Core::AppLifetime::AppLoader& loader() const { return *loader_; }
    // The error that stopped the start-up, when one did.
    std::optional<std::string> failure() const;
    // Where the game syncs, or empty when it plays from the local file alone (or the
    // server started beside it does not listen yet).
    const std::string& serverUrl() const { return serverUrl_; }
    // How the server was chosen, for the console.
    const std::string& serverNote() const { return serverNote_; }

private:
    // Once the server is known: the app's services are pointed at it (or at none).
    bool ServerChosen();
    void NoServer(const std::string& reason);

    Options options;
    bool launching = false;
    bool chosen = false;
    EmbeddedServer embedded;
    std::string serverUrl_;
    std::string serverNote_;
    std::shared_ptr<Platform::LifetimeScope> root;
    std::unique_ptr<Core::AppLifetime::AppLoader> loader_;
    std::unique_ptr<PlayerSession> session_;
    int logListener = -1;
};

}  // namespace HotelApp
