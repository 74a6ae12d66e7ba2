#pragma once
// How commands reach the player record and its shortcuts through the app record.

namespace Core {
class App;
}
namespace Core::AppModule {
class PlayerShortcuts;
}
namespace Model::Players {
class Player;
}

namespace Core::Commands {

// Fails with a null-reference error before the player is loaded.
Model::Players::Player& PlayerOf(Core::App& app);
// The app's shortcuts; an app without them (a tool, a test) gets ones over its
// own player.
Core::AppModule::PlayerShortcuts& ShortcutsOf(Core::App& app);

}  // namespace Core::Commands
