#pragma once
// Placed beside a scroll view in a template: switches the view on and off with the
// input gate (no ignored contexts) for as long as its object lives.

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"

namespace Core::Utils::Engine {

class ScrollBuddy : public ::Platform::Component {
protected:
    void Awake() override;

private:
    ::Platform::Subscription subscription;
};

}  // namespace Core::Utils::Engine
