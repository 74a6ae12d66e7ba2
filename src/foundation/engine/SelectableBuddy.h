#pragma once
// Placed beside a button, toggle or slider in a template: makes it interactable only
// while the input gate is open (no ignored contexts), for as long as its object lives.

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"

namespace Core::Utils::Engine {

class SelectableBuddy : public ::Platform::Component {
protected:
    void Awake() override;

private:
    ::Platform::Subscription subscription;
};

}  // namespace Core::Utils::Engine
