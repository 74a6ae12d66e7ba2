/*
 * Keeps two things current on the portrait: the picture with its frame, and the badge count. Init
 * binds game events, the golden ticket and the player's new-item collections to the two update
 * methods, then draws the first state through UpdateState. Later changes call UpdateSocialAvatar
 * or OnNewChanged directly, and enabling the object refreshes both. RunItemsAnim clears
 * updateEnabled for the length of a flight, which holds back the badge and UpdateState but not
 * event-driven picture changes.
 */
#include "ui/screens/avatar/AvatarPane.h"

#include <string>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/PopupOpener.h"
#include "data/player/Player.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/avatar/AvatarImageView.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"

namespace View::Components {

using Model::GameEvents::GameEventHandler;
namespace Events = Model::GameEvents::Events;

void AvatarPane::Init(Core::App& owner, bool passive) {
    app = &owner;
    // Each frame has its own view, so both exist before any update picks one of them by the golden
    // ticket.
    commonView = std::make_shared<AvatarImageView>(commonAvatarImg.Get());
    goldenView = std::make_shared<AvatarImageView>(goldenAvatarImg.Get());
    // Passive only leaves out the tap; the picture and badge of a passive pane still follow every
    // subscription below.
    if (auto* button = selfBtn.Get(); button && !passive)
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] {
            if (app && app->popupOpener) app->popupOpener->OpenWardrobeScreen(std::nullopt);
        }));
    GameEventHandler::AddTo<Events::FacebookConnectDisconnectEvent>(
        gameObject(), [this](const Events::FacebookConnectDisconnectEvent&) { UpdateSocialAvatar(); });
    GameEventHandler::AddTo<Events::FacebookPictureLoadedEvent>(
        gameObject(), [this](const Events::FacebookPictureLoadedEvent&) { UpdateSocialAvatar(); });
    GameEventHandler::AddTo<Events::PlayerAvatarChangedEvent>(
        gameObject(), [this](const Events::PlayerAvatarChangedEvent&) { UpdateSocialAvatar(); });
    // The frame follows the golden ticket as the season pass holds it, also while shown.
    if (auto* pass = app->appRoutines ? app->appRoutines->seasonPassCtl() : nullptr)
        Platform::ObjectSubscriptions::Bind(*this, pass->hasGoldenTicket().SubscribeChanges([this](bool) {
            UpdateSocialAvatar();
        }));
    if (Model::Players::Player* player = app->player()) {
        // Changes only: the current count is shown by UpdateState below.
        auto changed = [this](std::size_t) { OnNewChanged(); };
        // Both collections share one callback that ignores the size it gets, because the badge
        // shows the sum of the two.
        Platform::ObjectSubscriptions::Bind(*this, player->items.newAvatars.reactive().ObserveCountChanged(changed));
        Platform::ObjectSubscriptions::Bind(*this, player->items.newSkins.reactive().ObserveCountChanged(changed));
    }
    UpdateState();
}

void AvatarPane::OnEnable() {
    // The object can be enabled before Init has run; until then there is no app to read, and Init
    // draws the state itself.
    if (app) UpdateState();
}

void AvatarPane::UpdateState() {
    if (!updateEnabled) return;
    UpdateSocialAvatar();
    OnNewChanged();
}

void AvatarPane::UpdateSocialAvatar() {
    if (!app) return;
    const bool golden = app->shortcuts && app->shortcuts->hasGoldenTicket();
    // The frames are switched before the cache is checked, so the right one shows even when no
    // picture can be loaded.
    if (auto* pane = commonPane.Get()) pane->SetActive(!golden);
    if (auto* pane = goldenPane.Get()) pane->SetActive(golden);
    auto* cache = app->selfAvatarCache();
    if (!cache || !app->playerInfoManager) return;
    // Loads only into the view of the visible frame. The other keeps its old picture until the
    // ticket changes, when this method runs again and loads into it. The load is not awaited, and
    // its cancellation is not reported.
    cache->LoadAvatarTo(golden ? goldenView : commonView, app->playerInfoManager->GetSelfAvatar())
        .Forget(Platform::CancelReport::ignore);
}

void AvatarPane::OnNewChanged() {
    if (!updateEnabled || !app) return;
    const Model::Players::Player* player = app->player();
    // Two new avatars and three new skins show 5. With no player the count is 0, which hides the
    // badge and leaves its old text untouched, as the text is set again before a later count is
    // seen.
    const std::size_t count = player ? player->items.newAvatars.count() + player->items.newSkins.count() : 0;
    if (auto* pane = newPane.Get()) pane->SetActive(count > 0);
    if (auto* text = newTxt.Get(); text && count > 0) text->SetText(std::to_string(count));
}

Platform::Task<void> AvatarPane::RunItemsAnim(const Core::Components::Fx::FlyIcons::FlyGroup& flyGroup) {
    // Set before the first suspension, so a reward added to the player during the flight does not
    // raise the count early.
    updateEnabled = false;
    // The pane can be destroyed while the flight is awaited, so after the await it is reached only
    // through this reference and not through this.
    Platform::Ref<AvatarPane> self(this);
    if (auto* animator = flyGroupAnimator.Get()) {
        try {
            co_await animator->RunItemsAnim(flyGroup);
        } catch (...) {
            // A cancelled flight still lets the badge show the count again.
            if (auto* pane = self.Get()) {
                pane->updateEnabled = true;
                pane->OnNewChanged();
            }
            throw;
        }
    }
    // Changes held back during the flight were not queued; one recount picks them all up. Without
    // an animator this point is reached at once.
    if (auto* pane = self.Get()) {
        pane->updateEnabled = true;
        pane->OnNewChanged();
    }
}

void AvatarPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AvatarPane>("AvatarPane")
        .Field("commonPane", &AvatarPane::commonPane)
        .Field("goldenPane", &AvatarPane::goldenPane)
        .Field("commonAvatarImg", &AvatarPane::commonAvatarImg)
        .Field("goldenAvatarImg", &AvatarPane::goldenAvatarImg)
        .Field("selfBtn", &AvatarPane::selfBtn)
        .Field("newPane", &AvatarPane::newPane)
        .Field("newTxt", &AvatarPane::newTxt)
        .Field("flyGroupAnimator", &AvatarPane::flyGroupAnimator);
}

}  // namespace View::Components
