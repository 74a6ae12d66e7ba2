#pragma once
// The scene's upgrade effect as the tiered views play it: a component beside a new
// copy of the "Fx/UpgradeEntityEffect" template that hands each play to it, and goes
// with it when the effect destroys itself.

#include "platform/scene/Component.h"
#include "scene/ui/fx/UpgradeEntityEffect.h"
#include "scene/views/UpgradeEffect.h"

namespace World::Hotel {

class TemplateUpgradeEffect final : public Platform::Component, public UpgradeEffect {
public:
    // A new effect from the template under the parent.
    static UpgradeEffect& Create(Platform::Transform* parent);

    Platform::Task<void> PlayAndDestroy(Config config, Platform::GameObject* oldObject, Platform::SpriteRenderer* oldMask,
                                        Platform::GameObject* newObject, Platform::SpriteRenderer* newMask,
                                        bool useSmokeDisappear) override;
    Platform::Task<void> PlayAndDestroy(Config config, Platform::GameObject* newObject, Platform::SpriteRenderer* newMask,
                                        bool useSmokeDisappear) override;
    // Without a picture nothing plays.
    Platform::Task<void> PlayAndDestroy(Config config, Platform::SpriteRenderer* newMask) override;

private:
    Platform::Ref<View::Components::Fx::UpgradeEntityEffect> effect;
};

}  // namespace World::Hotel
