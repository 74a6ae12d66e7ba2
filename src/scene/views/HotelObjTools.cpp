/*
 * Switches between tier objects held in a list indexed by tier, at once in SelectTier or through
 * the upgrade effect in RunUpgradeEffect. The latter is a coroutine: it checks both tiers, looks
 * up their masks with MaskOf and hands objects and masks to the effect.
 */
#include "scene/views/HotelObjTools.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace World::Hotel {

using Platform::GameObject;
using Platform::Ref;
using Platform::SpriteRenderer;

const std::shared_ptr<::Core::Utils::Log> HotelObjTools::log = ::Core::Utils::Log::create("HotelObjTools");

void HotelObjTools::SelectTier(const std::vector<Ref<GameObject>>& tiers, int tier) {
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (GameObject* object = tiers[i].Get()) object->SetActive(int(i) == tier);
    }
}

namespace {

SpriteRenderer* MaskOf(const std::vector<Ref<GameObject>>& tiers, const std::vector<Ref<SpriteRenderer>>& masks,
                       int tier) {
    // A mask list shorter than the tiers, or an empty entry in it, falls through to the tier
    // object. The index into tiers below is not checked, so the caller has to test the range
    // first.
    if (tier >= 0 && size_t(tier) < masks.size()) {
        if (SpriteRenderer* mask = masks[size_t(tier)].Get()) return mask;
    }
    GameObject* object = tiers[size_t(tier)].Get();
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

Platform::Task<void> HotelObjTools::RunUpgradeEffect(UpgradeEffect& effect, UpgradeEffect::Config config,
                                                    const std::vector<Ref<GameObject>>& tiers,
                                                    const std::vector<Ref<SpriteRenderer>>& upgradeMasks, int fromTier,
                                                    int toTier) {
    // The lists are read before the first wait only: the views that own them may go.
    try {
        if (tiers.empty()) throw ::Core::Utils::InvalidOperationError("RunUpgradeEffect require not empty tiers!");
        // With 3 tier objects, 0 to 2 pass and 3 throws, before anything plays.
        for (int tier : {fromTier, toTier}) {
            if (tier < 0 || size_t(tier) >= tiers.size()) {
                throw std::out_of_range(fmt::format("tier {0} is outside the {1} tier objects", tier, tiers.size()));
            }
        }
        co_await effect.PlayAndDestroy(config, tiers[size_t(fromTier)].Get(), MaskOf(tiers, upgradeMasks, fromTier),
                                       tiers[size_t(toTier)].Get(), MaskOf(tiers, upgradeMasks, toTier), false);
    } catch (const std::exception& e) {
        // Also reached when the effect fails during the wait; the rethrow makes the returned task
        // fail as well.
        log->error(std::string("Error in RunUpgradeEffect: ") + e.what());
        throw;
    }
}

}  // namespace World::Hotel
