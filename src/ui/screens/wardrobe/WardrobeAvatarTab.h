#pragma once
// The wardrobe's avatar tab: the social login's connect button (only while the
// account is not connected and the platform offers it), then the avatar tiles of the
// shared list (the social picture, the 16 built-ins, the owned ones). A tap on a tile
// makes it the player's avatar; the tiles follow the connection, the social picture
// and the avatar as they change.

#include <memory>

#include "platform/scene/Ref.h"
#include "ui/screens/avatar/FacebookBtn.h"
#include "ui/framework/tabs/TabView.h"
#include "ui/screens/avatar/AvatarTile.h"
#include "ui/screens/avatar/SelfAvatarCollection.h"

namespace Platform {
class ComponentRegistry;
class RectTransform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Facebook {
class FacebookBtn;
}

namespace View::Screen::Wardrobe {

class WardrobeAvatarTab : public View::Components::Tabs::Tab {
public:
    static constexpr const char* facebookBtnTemplate = "Components/Avatar/FacebookBtn";

    Platform::Ref<Platform::RectTransform> tileContainer;

    void Init(Core::App& app);
    void RebuildAvatars();
    void UpdateAvatarStatus();
    void UpdateFacebookBtn();

    const View::Components::SelfAvatarCollection<View::Components::AvatarTile>* avatars() const { return list.get(); }
    Core::Components::Facebook::FacebookBtn* facebookBtn() const { return connectBtn.Get(); }

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    std::unique_ptr<View::Components::SelfAvatarCollection<View::Components::AvatarTile>> list;
    Platform::Ref<Core::Components::Facebook::FacebookBtn> connectBtn;
};

}  // namespace View::Screen::Wardrobe
