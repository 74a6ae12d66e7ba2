#pragma once
// What the level road keeps between its steps; shared by the start and the end of a
// level (LevelFlow.cpp, LevelEnd.cpp).

#include <memory>
#include <optional>

#include "level/runtime/game/Game.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "platform/async/CancellationToken.h"
#include "platform/scene/Ref.h"
#include "shell/level/LevelFlow.h"
#include "shell/level/LevelRoadUi.h"
#include "shell/level/ShellLevelMain.h"
#include "ui/screens/HotelGameScreen.h"

namespace Core::AppLifetime {

struct LevelFlow::State {
    std::unique_ptr<LevelRoadUi> ui;
    std::unique_ptr<ShellLevelMain> levelMain;
    Platform::Ref<Model::Game::Game> game;
    Platform::Ref<View::Screen::HotelGameScreen> hotelGameScreen;
    // The copy a custom level's pre-level popup starts.
    std::optional<Model::Level::CustomLevelStart> customStart;
    // Cancelled when the road goes: its waits end and its coroutines stop.
    Platform::CancellationSource life;
};

}  // namespace Core::AppLifetime
