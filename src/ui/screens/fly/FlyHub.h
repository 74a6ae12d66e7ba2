#pragma once
// The app's meeting point of flying coins and gems and the HUD panes (App::flyHub):
// every coins or gems pane connects to its connector while it lives, and every reward
// animation that flies coins or gems to the HUD goes through them.

#include "ui/screens/fly/FlyGroupConnector.h"

namespace Core::AppModule {

class FlyHub {
public:
    Components::Fx::FlyIcons::FlyGroupConnector coins;
    Components::Fx::FlyIcons::FlyGroupConnector gems;
};

}  // namespace Core::AppModule
