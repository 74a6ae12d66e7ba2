#pragma once
// The player's portrait at the corner of the hotel view (and, passive, on the gift
// screen): the chosen picture in a plain frame, or a golden one while the season
// pass's golden ticket is owned; a badge with the count of new avatars and wardrobe
// skins; a tap opens the wardrobe. While a reward flies into it the badge waits for
// the reward to land.

#include <memory>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Core::Components::Fx::FlyIcons {
class FlyGroupAnimatorImpl;
struct FlyGroup;
}  // namespace Core::Components::Fx::FlyIcons

namespace View::Components {

class AvatarImageView;

class AvatarPane : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> commonPane;
    Platform::Ref<Platform::GameObject> goldenPane;
    Platform::Ref<Platform::Image> commonAvatarImg;
    Platform::Ref<Platform::Image> goldenAvatarImg;
    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Platform::GameObject> newPane;
    Platform::Ref<Platform::Text> newTxt;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl> flyGroupAnimator;

    // A passive pane does not react to taps.
    void Init(Core::App& app, bool passive);
    Platform::Task<void> RunItemsAnim(const Core::Components::Fx::FlyIcons::FlyGroup& flyGroup);

    void UpdateState();
    void UpdateSocialAvatar();
    void OnNewChanged();

    bool updateEnabled = true;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;

private:
    Core::App* app = nullptr;
    std::shared_ptr<AvatarImageView> commonView;
    std::shared_ptr<AvatarImageView> goldenView;
};

}  // namespace View::Components
