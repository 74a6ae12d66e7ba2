/*
 * Binds the generic value pane to a region's coin. The region picks both the item that is counted
 * and the picture that is shown, and Init passes it on in that order: region, base Init, picture.
 * Base Init calls back into InitFlyGroupPaneAnimator when the pane has an animator, which joins
 * the pane to the fly hub's coins.
 */
#include "ui/screens/fly/CoinsPane.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "data/tables/Hotels.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/FlyHub.h"

namespace View::Components {
namespace {

constexpr float tooltipSeconds = 5;
constexpr int coinsPerIcon = 10;

}  // namespace

Model::Players::PlayerItemId CoinsPane::playerItemId() const {
    return Model::GameData::Hotels::GetCoinItemByRegion(regionId);
}

void CoinsPane::Awake() {
    // Subscribed on Awake rather than in Init, so the tooltip doesn't depend on the player's count
    // having been set up.
    if (auto* button = tooltipBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { ShowTooltip(); }));
}

void CoinsPane::ShowTooltip() {
    if (!isTooltipEnabled) return;
    auto* anchor = dynamic_cast<Platform::RectTransform*>(&transform());
    if (!anchor) return;
    Core::UI::Pref::Tooltips::FlexibleTooltipData data;
    data.offset = {0, 12};
    data.showArrow = false;
    using Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip;
    // The wrapper's result is checked because it creates a tooltip only if one isn't shown
    // already.
    if (auto* tooltip =
            Core::UI::Pref::Tooltips::FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(
                *anchor, data))
        tooltip->Init(Core::Nls::TextId::Tooltips_coinsIcon.GetText(), tooltipSeconds).ShowTooltip();
}

void CoinsPane::Init(Core::App& owner) {
    // Shortcuts give the region directly; without them it is worked out from the hotel stored in
    // the player's progress, which is why the player is required only on the second path.
    if (owner.shortcuts) return Init(owner, owner.shortcuts->currentRegionId());
    Model::Players::Player* player = owner.player();
    if (!player) throw Core::Utils::NullReferenceError("The player is not loaded");
    Init(owner, Model::GameData::Hotels::GetRegionIdByHotelId(player->progress.hotels.currentHotelId));
}

void CoinsPane::Init(Core::App& owner, int region) {
    // Must precede the base Init, which reads playerItemId and Count; both go through regionId and
    // would otherwise pick the coin of the previous region.
    regionId = region;
    AbstractValuePane::Init(owner);
    SetCoinImage(regionId);
}

void CoinsPane::SetCoinImage(int region) {
    auto* coins = coinIcon.Get();
    if (!coins) return;
    coins->SetImage(region);
    // Read after SetImage, which is what updates activeCoin. The animator then takes the same
    // picture as landing place, as the icon that swells and as the look of the flying coins.
    icon = coins->activeCoin();
    if (auto* animator = flyGroupPaneAnimator.Get()) {
        animator->targetRect = icon;
        animator->targetIcon = icon;
        animator->spawnIcon = icon;
    }
}

void CoinsPane::InitFlyGroupPaneAnimator() {
    auto& animator = *flyGroupPaneAnimator;
    // Bound to the pane, so the connection to the hub lasts no longer than the pane.
    if (app->flyHub) Platform::ObjectSubscriptions::Bind(*this, app->flyHub->coins.ConnectAnimator(&animator));
    animator.SubscribeToSourceProperty(*numberTxt, Count());
    // Integer division: 37 coins give 3, and 9 give 0.
    animator.itemsFromDelta = [](int value) { return value / coinsPerIcon; };
    animator.slotTag = slotTag;
    // The check keeps a second Init, for instance with another region, from adding a second sound
    // to each landing.
    if (enableSounds && !landingSound.IsSubscribed())
        landingSound =
            animator.onIconReachedDestination.Subscribe([] { Core::Managers::Audio::Sounds::PlayFlyCoinsReward(); });
}

void CoinsPane::OnDestroy() { landingSound.Dispose(); }

void CoinsPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<CoinsPane>("CoinsPane")
        .Extends<AbstractValuePane>()
        .Field("enableSounds", &CoinsPane::enableSounds)
        .Field("tooltipBtn", &CoinsPane::tooltipBtn)
        .Field("selfGroup", &CoinsPane::selfGroup)
        .Field("coinIcon", &CoinsPane::coinIcon)
        .Field("isTooltipEnabled", &CoinsPane::isTooltipEnabled);
}

}  // namespace View::Components
