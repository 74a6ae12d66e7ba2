#pragma once
// The upgrade effect as the tiered views play it: a one-shot effect that turns an old
// tier object into a new one (particles shaped like the pictures), reveals a new
// object, or flashes over one picture, and then destroys itself. The scene's effect
// (`UpgradeEntityEffect`, made from "Fx/UpgradeEntityEffect") plays it through
// `TemplateUpgradeEffect`; each change gets a fresh one.

#include <functional>

#include "platform/async/Task.h"
#include "scene/ui/fx/UpgradeEntityEffectConfig.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
}  // namespace Platform

namespace World::Hotel {

// The config goes by value: an effect is a coroutine that outlives the call.
class UpgradeEffect {
public:
    using Config = View::Components::Fx::UpgradeEntityEffectConfig;

    virtual ~UpgradeEffect() = default;
    // Swaps the old object (and its picture) for the new one.
    virtual Platform::Task<void> PlayAndDestroy(Config config, Platform::GameObject* oldObject,
                                                Platform::SpriteRenderer* oldMask, Platform::GameObject* newObject,
                                                Platform::SpriteRenderer* newMask, bool useSmokeDisappear) = 0;
    // Reveals the new object only.
    virtual Platform::Task<void> PlayAndDestroy(Config config, Platform::GameObject* newObject,
                                                Platform::SpriteRenderer* newMask, bool useSmokeDisappear) = 0;
    // A flash of particles over a picture; nothing is shown or hidden.
    virtual Platform::Task<void> PlayAndDestroy(Config config, Platform::SpriteRenderer* newMask) = 0;
};

// Makes a new effect on every call.
using UpgradeEffectFactory = std::function<UpgradeEffect&()>;

}  // namespace World::Hotel
