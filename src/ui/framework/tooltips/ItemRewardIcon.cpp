/*
 * Makes one icon per reward and fills in its picture, token badge and value text. CreateIcons
 * copies the template under the container and calls Init on each copy with the same coin item,
 * which takes part in choosing the texture. The returned pointers do not own the icons: they
 * belong to the scene and are valid only while their objects exist.
 */
#include "ui/framework/tooltips/ItemRewardIcon.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "common/Reward.h"
#include "data/tables/TextureIdFn.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/WidgetComponents.h"

namespace View::Components {
namespace {

using Model::Players::PlayerItemId;

// A new kind of booster token must be added here to get the badge.
bool IsToken(PlayerItemId item) {
    return item == PlayerItemId::timeBoosterToken || item == PlayerItemId::speedBoosterToken ||
           item == PlayerItemId::moneyBoosterToken;
}

std::string ValueText(const Model::Rewards::Reward& reward) {
    // For unlimited lives the count is a number of minutes, so 90 is formatted as an hour and a
    // half and not as "x90". For other items a count of 5 gives "x5".
    if (reward.itemId == PlayerItemId::unlimitedLives)
        return Core::Utils::TimeFormatUtils::GetTimerTextShort(std::chrono::minutes(reward.count));
    return "x" + std::to_string(reward.count);
}

}  // namespace

void ItemRewardIcon::Init(PlayerItemId hotelCoin, const Model::Rewards::Reward& reward) {
    // Worked out before any view is touched, so an item without a texture throws while the icon
    // still shows what it did before.
    const std::string sprite = TextureIdFn::SpriteKeyOf(TextureIdFn::GetItemIdTexturePath(reward.itemId, hotelCoin));
    // Each view is optional: a template variant may leave one out, and the others are still
    // filled.
    if (auto* icon = iconImage.Get()) {
        icon->SetEnabled(true);
        icon->sprite = sprite;
    }
    // Set both ways, so an icon initialised again with an ordinary item loses the badge of an
    // earlier token.
    if (auto* token = tokenIconImage.Get()) token->gameObject().SetActive(IsToken(reward.itemId));
    if (auto* value = valueText.Get()) {
        value->SetEnabled(true);
        value->key.clear();
        value->SetText(ValueText(reward));
    }
}

std::vector<ItemRewardIcon*> ItemRewardIcon::CreateIcons(PlayerItemId hotelCoin, Platform::Transform& container,
                                                         std::span<const Model::Rewards::Reward> rewards,
                                                         std::string_view path) {
    Core::UI::WidgetComponents::EnsureRegistered();
    // Without rewards the list stays empty and the template is not instantiated.
    std::vector<ItemRewardIcon*> icons;
    for (const auto& reward : rewards) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(path, &container);
        auto* icon = made.GetComponent<ItemRewardIcon>();
        if (!icon) {
            // The unusable copy is removed before the throw, so it does not stay in the container.
            Platform::GameObject::DestroyImmediate(&made);
            throw std::logic_error("the template " + std::string(path) + " has no ItemRewardIcon");
        }
        // The copy is switched on here, so a template saved as inactive still gives visible icons.
        made.SetActive(true);
        icon->Init(hotelCoin, reward);
        icons.push_back(icon);
    }
    return icons;
}

}  // namespace View::Components
