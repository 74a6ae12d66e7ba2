#pragma once
// The small reward icon with its count ("Components/ItemRewardIcon") of the reward
// tooltips: the item's icon (a reward coin shows the current hotel's coin), the token
// badge for booster tokens, and "x5" (unlimited lives: their duration, "1h 30m").

#include <span>
#include <string_view>
#include <vector>

#include "common/PlayerItemId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Image;
class Text;
class Transform;
}  // namespace Platform
namespace Model::Rewards {
class Reward;
}

namespace View::Components {

class ItemRewardIcon : public Platform::Component {
public:
    static constexpr const char* templatePath = "Components/ItemRewardIcon";

    Platform::Ref<Platform::Image> iconImage, tokenIconImage;
    Platform::Ref<Platform::Text> valueText;

    // Throws ArgumentError ("No texture for item: ...") for an item without an icon.
    void Init(Model::Players::PlayerItemId hotelCoin, const Model::Rewards::Reward& reward);

    // One icon from the template at `path` per reward, in order, under the container.
    static std::vector<ItemRewardIcon*> CreateIcons(Model::Players::PlayerItemId hotelCoin, Platform::Transform& container,
                                                    std::span<const Model::Rewards::Reward> rewards,
                                                    std::string_view path = templatePath);
};

}  // namespace View::Components
