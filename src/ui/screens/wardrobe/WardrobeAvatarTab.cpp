/*
 * Fills the tab's container with a connect button and avatar tiles, and refreshes them on login
 * and avatar events. Init creates the list with a factory that makes one tile per call, builds the
 * content, brings its status up to date and then subscribes. The three events all lead to
 * UpdateAvatarStatus rather than to a rebuild, so the container is not emptied when the player
 * changes avatar.
 */
#include "ui/screens/wardrobe/WardrobeAvatarTab.h"

#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UITemplates.h"
#include "ui/screens/avatar/FacebookBtn.h"
#include "ui/screens/avatar/SocialLoginHooks.h"

namespace View::Screen::Wardrobe {

using Model::GameEvents::GameEventHandler;
using View::Components::AvatarTile;
namespace Events = Model::GameEvents::Events;

void WardrobeAvatarTab::Init(Core::App& owner) {
    app = &owner;
    list = std::make_unique<View::Components::SelfAvatarCollection<AvatarTile>>(owner, [this]() -> AvatarTile* {
        // The container is looked up on each call, and without one the factory returns null
        // instead of a tile.
        if (!tileContainer) return nullptr;
        Platform::GameObject& made = Platform::UITemplates::Instantiate(AvatarTile::templatePath, tileContainer.Get());
        made.SetActive(true);
        return made.GetComponent<AvatarTile>();
    });
    RebuildAvatars();
    // Has to follow the rebuild, which switches the new button on whatever the login state is.
    UpdateAvatarStatus();
    GameEventHandler::AddTo<Events::FacebookConnectDisconnectEvent>(
        gameObject(), [this](const Events::FacebookConnectDisconnectEvent&) { UpdateAvatarStatus(); });
    GameEventHandler::AddTo<Events::FacebookPictureLoadedEvent>(
        gameObject(), [this](const Events::FacebookPictureLoadedEvent&) { UpdateAvatarStatus(); });
    GameEventHandler::AddTo<Events::PlayerAvatarChangedEvent>(
        gameObject(), [this](const Events::PlayerAvatarChangedEvent&) { UpdateAvatarStatus(); });
}

void WardrobeAvatarTab::RebuildAvatars() {
    Platform::RectTransform* container = tileContainer.Get();
    if (!container || !list) return;
    // Immediate destruction takes children out of the container while the loop runs, so the loop
    // walks its own copy of the list. It also means the old content is gone before the new is
    // added.
    const std::vector<Platform::Transform*> old = container->children();
    for (Platform::Transform* child : old) Platform::GameObject::DestroyImmediate(&child->gameObject());
    // Made before the tiles so that it stands ahead of them in the container.
    Platform::GameObject& button = Platform::UITemplates::Instantiate(facebookBtnTemplate, container);
    button.SetActive(true);
    connectBtn = button.GetComponent<Core::Components::Facebook::FacebookBtn>();
    if (auto* connect = connectBtn.Get()) connect->Init(*app);
    list->FillAvatars();
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}

void WardrobeAvatarTab::UpdateFacebookBtn() {
    // Either condition alone hides the button. Both are read again on each call, so a disconnect
    // brings it back where the platform flag is on.
    if (auto* connect = connectBtn.Get())
        connect->gameObject().SetActive(!View::Screen::SocialLoginHooks::Installed().Connected() &&
                                        Core::Managers::Platform::showFacebookConnect);
}

void WardrobeAvatarTab::UpdateAvatarStatus() {
    // Stands before the list check, so the button is brought up to date even when there is no
    // list.
    UpdateFacebookBtn();
    if (!list) return;
    list->UpdateSocialAvatar();
    list->UpdateSelection();
}

void WardrobeAvatarTab::Register(Platform::ComponentRegistry& registry) {
    registry.Add<WardrobeAvatarTab>("WardrobeAvatarTab")
        .Extends<View::Components::Tabs::Tab>()
        .Field("tileContainer", &WardrobeAvatarTab::tileContainer);
}

}  // namespace View::Screen::Wardrobe
