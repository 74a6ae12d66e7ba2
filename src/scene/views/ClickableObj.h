#pragma once
// The tap target of anything tappable in a hotel scene: a click on its object (its
// box collider, through the pointer input) raises onClick. The level attaches its
// handlers with Game::AddHandler.

#include "platform/input/PointerHandlers.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"

namespace World::Hotel {

class ClickableObj : public Platform::Component, public Platform::PointerClickHandler {
public:
    Platform::Signal<> onClick;

    void OnPointerClick(const Platform::PointerEventData&) override { onClick(); }
};

}  // namespace World::Hotel
