#pragma once
// The gems pane: counts the player's gems, takes the gem groups of the fly hub while
// it lives, and hides its buy button where the platform has no payments.

#include "ui/screens/fly/AbstractValuePane.h"

namespace Platform {
class GameObject;
}

namespace View::Components {

class GemsPane : public AbstractValuePane {
public:
    static constexpr const char* templatePath = "Components/Panes/GemsPane";

    Platform::Ref<Platform::GameObject> addBtn;

    Model::Players::PlayerItemId playerItemId() const override { return Model::Players::PlayerItemId::gem; }
    void Init(Core::App& app) override;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitFlyGroupPaneAnimator() override;
};

}  // namespace View::Components
