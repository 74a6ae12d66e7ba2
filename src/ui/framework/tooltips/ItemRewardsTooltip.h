#pragma once
// The anchored tooltip listing reward icons under an optional title (marathon places,
// cascade slots; "Components/Tooltips/MarathonUserLineRewardsTooltip"). A second call
// for the same anchor closes it; a call for another anchor moves it there.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/PlayerItemId.h"
#include "platform/scene/Ref.h"
#include "ui/framework/tooltips/WrappedTooltip.h"

namespace Platform {
class Text;
class Transform;
}  // namespace Platform
namespace Model::Rewards {
class Reward;
}

namespace View::Components {
class ItemRewardIcon;
}

namespace View::Components::Tooltips {

class ItemRewardsTooltip : public Core::UI::Pref::WrappedTooltip {
public:
    static constexpr const char* templatePath = "Components/Tooltips/MarathonUserLineRewardsTooltip";

    Platform::Ref<Platform::Transform> itemContainer;
    // The icon the template shows in its container; kept hidden, the rewards get icons
    // of its kind.
    Platform::Ref<ItemRewardIcon> itemTemplate;
    Platform::Ref<Platform::Text> titleTxt;

    // Replaces the icons of the container by one per reward; an empty title hides the
    // title line. Sized at once, so it shows at its final size.
    ItemRewardsTooltip& Init(Model::Players::PlayerItemId hotelCoin, std::span<const Model::Rewards::Reward> rewards,
                             const std::string& title, float autoHideSeconds);

    static ItemRewardsTooltip* ShowAndHideAt(Model::Players::PlayerItemId hotelCoin, const Platform::Transform& anchor,
                                             std::span<const Model::Rewards::Reward> rewards, const std::string& title,
                                             std::optional<std::string_view> path, float autoHideSeconds);
};

}  // namespace View::Components::Tooltips
