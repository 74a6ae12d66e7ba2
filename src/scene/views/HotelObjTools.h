#pragma once
// What every tiered scene object (reception desk, stations) does with its tier
// objects: show exactly one of them, and play the upgrade effect from one to another.

#include <memory>
#include <vector>

#include "foundation/core/log/Log.h"
#include "platform/async/Task.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/views/UpgradeEffect.h"

namespace World::Hotel {

class HotelObjTools {
public:
    static const std::shared_ptr<::Core::Utils::Log> log;

    // Each present entry is active exactly when its index is the tier; missing
    // entries are skipped, and a tier outside the list leaves every entry inactive.
    static void SelectTier(const std::vector<Platform::Ref<Platform::GameObject>>& tiers, int tier);

    // Plays the effect from the tier object fromTier to the tier object toTier, each
    // with its mask: the entry of upgradeMasks at that index when there is one, else
    // the tier object's own sprite renderer. The effect starts inside the call. An
    // empty tier list fails the task with "RunUpgradeEffect require not empty tiers!";
    // every error (also a tier outside the list) is logged as "Error in
    // RunUpgradeEffect: " with its text and fails the task.
    static Platform::Task<void> RunUpgradeEffect(UpgradeEffect& effect, UpgradeEffect::Config config,
                                                 const std::vector<Platform::Ref<Platform::GameObject>>& tiers,
                                                 const std::vector<Platform::Ref<Platform::SpriteRenderer>>& upgradeMasks,
                                                 int fromTier, int toTier);
};

}  // namespace World::Hotel
