#pragma once
// The overlay canvas ("Components/FxCanvas") that holds the copies of flying slots: made
// on first use, kept across scene loads, and switched off while it holds nothing.

#include "platform/scene/Component.h"

namespace Platform {
class ComponentRegistry;
class Transform;
}  // namespace Platform

namespace View::Components::Fx {

class FxCanvas : public Platform::Component {
public:
    static Platform::Transform& GetFxCanvasTransform();
    static void EraseAll();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace View::Components::Fx
