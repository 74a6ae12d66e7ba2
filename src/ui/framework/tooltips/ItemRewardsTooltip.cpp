/*
 * Fills a tooltip with reward icons and an optional title, then arms its auto-hide and marks it
 * ready to start. ShowAndHideAt obtains the instance from TooltipWrapper and runs Init before
 * ShowTooltip, an order the life cycle in the base class demands.
 */
#include "ui/framework/tooltips/ItemRewardsTooltip.h"

#include <vector>

#include "common/Reward.h"
#include "foundation/engine/LayoutUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "ui/framework/tooltips/ItemRewardIcon.h"
#include "ui/framework/tooltips/TooltipWrapper.h"

namespace View::Components::Tooltips {

ItemRewardsTooltip& ItemRewardsTooltip::Init(Model::Players::PlayerItemId hotelCoin,
                                             std::span<const Model::Rewards::Reward> rewards, const std::string& title,
                                             float autoHideSeconds) {
    ItemRewardIcon* shown = itemTemplate.Get();
    if (shown) shown->gameObject().SetActive(false);
    if (Platform::Transform* container = itemContainer.Get()) {
        // The old icons are gathered in a list of their own first, because destroying a child at
        // once while walking container->children() would change the sequence being walked. The
        // template icon is left out of the list and so survives.
        std::vector<Platform::GameObject*> earlier;
        for (Platform::Transform* child : container->children())
            if (!shown || &child->gameObject() != &shown->gameObject()) earlier.push_back(&child->gameObject());
        for (Platform::GameObject* old : earlier) Platform::GameObject::DestroyImmediate(old);
        ItemRewardIcon::CreateIcons(hotelCoin, *container, rewards);
    }
    // The rebuild starts from the title when there is a title text, even one just hidden, and
    // otherwise from the container.
    if (Platform::Text* text = titleTxt.Get()) {
        text->key.clear();
        text->SetText(title);
        text->gameObject().SetActive(!title.empty());
        Core::Utils::Engine::LayoutUtil::ForceRebuildLayoutImmediateReverse(text->transform());
    } else if (Platform::Transform* container = itemContainer.Get()) {
        Core::Utils::Engine::LayoutUtil::ForceRebuildLayoutImmediateReverse(*container);
    }
    ScheduleAutoHide(autoHideSeconds);
    // Throws unless the state is still created, so a tooltip takes one Init in its life.
    Initialized();
    return *this;
}

ItemRewardsTooltip* ItemRewardsTooltip::ShowAndHideAt(Model::Players::PlayerItemId hotelCoin,
                                                      const Platform::Transform& anchor,
                                                      std::span<const Model::Rewards::Reward> rewards,
                                                      const std::string& title, std::optional<std::string_view> path,
                                                      float autoHideSeconds) {
    auto* tooltip = Core::UI::Pref::TooltipWrapper::CreateIfNotShownAndHideOthers<ItemRewardsTooltip>(anchor, path);
    // On null there is nothing to fill, and the caller gets the null back.
    if (tooltip) tooltip->Init(hotelCoin, rewards, title, autoHideSeconds).ShowTooltip();
    return tooltip;
}

}  // namespace View::Components::Tooltips
