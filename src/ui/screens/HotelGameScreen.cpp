#include "ui/screens/HotelGameScreen.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/framework/templates/Templates.h"

namespace View::Screen {

HotelGameScreen& HotelGameScreen::Create(Core::Main& main, Model::Game::Game& game) {
    auto& screen = Core::UI::Templates::Create<HotelGameScreen>();
    screen.Init(main, game);
    return screen;
}

void HotelGameScreen::Init(Core::Main& owner, Model::Game::Game& level) {
    main = &owner;
    game = &level;
}

void HotelGameScreen::StartCinematicFadeIn() {}

Platform::Task<void> HotelGameScreen::ShowLevelBriefingStrip() { co_return; }

void HotelGameScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HotelGameScreen>("HotelGameScreen");
}

}  // namespace View::Screen
