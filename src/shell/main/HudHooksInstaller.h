#pragma once
// Gives the hotel view's buttons what they open, from the shell's popup opener, and the
// avatar's social login button the social login module: the screens sit below the
// popups and the shell, so they call these hooks. Starts the social login library.

namespace Core {
class App;
}

namespace Core::AppLifetime {

void InstallHudHooks(Core::App& app);
// Takes back the hooks that call into `app` (they would outlive it otherwise), unless
// another app has installed its own since.
void RemoveHudHooks(Core::App& app);

}  // namespace Core::AppLifetime
