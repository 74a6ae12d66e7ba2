#pragma once
// Starts a screen effect over: its object switched off and on, and every particle
// system under it emptied and played from the start.

namespace Platform {
class GameObject;
}

namespace View::Screen::LevelWin {

void PlayEffectOnce(Platform::GameObject& effect);

}  // namespace View::Screen::LevelWin
