#pragma once
// One pack of the wardrobe offer on the promo screen: the two suits' previews, the
// booster and the gems. The booster and the gems (the pack's "table") fade out while
// the pack is at a side and in again when it comes to the centre.

#include <optional>

#include "data/player/wardrobe/WardrobePack.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class Image;
class Text;
}  // namespace Platform

namespace View::Screen::Wardrobe {

class WardrobeScreenPackContainer : public Platform::Component {
public:
    static constexpr float tableFadeDuration = 0.35f;

    Platform::Ref<Platform::Image> zev, zidudi, booster;
    Platform::Ref<Platform::Text> gemsCount;
    // The opacity groups above the gems and the booster.
    Platform::Ref<Platform::CanvasGroup> gemsGroup, boosterGroup;

    void FillData(const WardrobePack& pack);
    void ChangeTableVisibility(bool shouldVisible);

    const std::optional<WardrobePack>& pack() const { return shown; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    std::optional<WardrobePack> shown;
};

}  // namespace View::Screen::Wardrobe
