#pragma once
// The gift screen as a UI task, made from its template: what the routines, the ad
// reel and the wardrobe offer enqueue. onShown and onClaim of the options are heard
// once each.

#include "ui/framework/tasks/UITask.h"
#include "ui/screens/gift/GiftScreenOptions.h"

namespace Core {
class App;
}

namespace View::Screen::Gift {

Core::UI::UITaskPtr CreateGiftScreenTask(Core::App& app, GiftScreenOptions options);

}  // namespace View::Screen::Gift
