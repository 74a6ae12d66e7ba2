#pragma once
// The in-level HUD ("Screen/HotelGameScreen"): the timer, the goal bar, Zev's hands,
// the boosters and the briefing strip. The main controller opens it when a prepared
// level starts and closes it when the level is destroyed.

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class ComponentRegistry;
}
namespace Core {
class Main;
}
namespace Model::Game {
class Game;
}

namespace View::Screen {

class HotelGameScreen : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/HotelGameScreen"};

    static HotelGameScreen& Create(Core::Main& main, Model::Game::Game& game);
    virtual void Init(Core::Main& main, Model::Game::Game& game);
    // The cinematic camera's fade-in of the first run.
    virtual void StartCinematicFadeIn();
    // Ends when the briefing strip has been shown (it waits for the tutorial).
    virtual Platform::Task<void> ShowLevelBriefingStrip();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    Core::Main* main = nullptr;
    Model::Game::Game* game = nullptr;
};

}  // namespace View::Screen
