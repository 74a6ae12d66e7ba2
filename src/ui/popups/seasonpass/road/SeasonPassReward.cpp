/*
 * Picks one of three looks for a reward slot and keeps that look in step with the slot's state.
 * Init stores the rewards, wires the looks' buttons, then calls ShowSingle for exactly one reward
 * or ShowGiftBox for any other number; both choose the look through SetActiveReward, which records
 * it in the active reference. From then on SetState, OnEnable and the tooltips work on that look,
 * and change nothing on screen while there is none. A click goes to the owner's handler first and
 * may then open the list of a gift box's rewards.
 */
#include "ui/popups/seasonpass/road/SeasonPassReward.h"

#include <memory>
#include <stdexcept>

#include "common/App.h"
#include "data/tables/TextureIdFn.h"
#include "foundation/core/log/Log.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/skins/Skins.h"
#include "services/playerinfo/AvatarCache.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "foundation/engine/RemoteImageBuddy.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/seasonpass/road/FurthestHotelCoin.h"
#include "ui/popups/seasonpass/road/RoadTooltips.h"
#include "ui/popups/seasonpass/road/SeasonPassRewardComponent.h"
#include "ui/screens/avatar/AvatarImageView.h"

namespace View::Popups::SeasonPass::RewardRoad {
namespace {

using Model::Players::PlayerItemId;

// Clears the label's text key first, so that the literal value isn't paired with a key left from
// before.
void SetLookText(SeasonPassRewardComponent& look, const std::string& value) {
    if (auto* label = look.text.Get()) {
        label->key.clear();
        label->SetText(value);
    }
}

}  // namespace

const std::shared_ptr<Core::Utils::Log>& SeasonPassReward::log() {
    static const auto logger = Core::Utils::Log::create("SeasonPassReward");
    return logger;
}

void SeasonPassReward::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassReward>("SeasonPassReward")
        .Field("skinReward", &SeasonPassReward::skinReward)
        .Field("avatarReward", &SeasonPassReward::avatarReward)
        .Field("itemReward", &SeasonPassReward::itemReward);
}

// Collects names from this object up to the root, then joins them in reverse. A slot named Gold
// under Column under Road gives "Road > Column > Gold".
std::string SeasonPassReward::PathText() const {
    std::vector<std::string> names;
    for (const Platform::Transform* at = &transform(); at; at = at->parent()) names.push_back(at->gameObject().name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : " > ") + *it;
    return path;
}

void SeasonPassReward::Init(Core::App& owner, std::vector<Model::Rewards::Reward> list, std::function<void()> click) {
    app = &owner;
    slotRewards = std::move(list);
    onClick = std::move(click);
    // On a repeated Init the look chosen before is put back to locked while active still points to
    // it; the reference is cleared further down.
    if (state != SeasonPassRewardState::locked) {
        state = SeasonPassRewardState::locked;
        UpdateActiveRewardState(false);
    }
    const auto wire = [this](SeasonPassRewardComponent& look) {
        if (auto* button = look.selfBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnLookClick(); });
        if (auto* ready = look.readyToCollectTxt.Get()) ready->key = std::string(Core::Nls::TextId::Universal_collect.key);
    };
    // The skin look may be missing, and ShowSingle checks for that. The other two are required,
    // because ShowSingle and ShowGiftBox dereference them without a check.
    if (auto* look = skinReward.Get()) wire(*look);
    if (!avatarReward.Get()) throw std::logic_error("avatarReward is not defined in " + PathText());
    if (!itemReward.Get()) throw std::logic_error("itemReward is not defined in " + PathText());
    wire(*avatarReward.Get());
    wire(*itemReward.Get());
    for (auto* look : {skinReward.Get(), avatarReward.Get(), itemReward.Get()})
        if (look) look->gameObject().SetActive(false);
    active = {};
    if (slotRewards.size() == 1)
        ShowSingle(slotRewards.front());
    else
        ShowGiftBox();
    inited = true;
}

void SeasonPassReward::ShowSingle(const Model::Rewards::Reward& reward) {
    if (reward.itemId == PlayerItemId::skin) {
        // The address stays empty when the reward has no skin name, no Skins instance exists or
        // the skin has no preview. The reward then falls through to the item look, as does an
        // avatar reward without avatar data.
        std::optional<std::string> address;
        if (auto name = reward.TrySerializedSkinName())
            if (auto skins = World::Hotel::Skins::Skins::instance()) address = skins->TryGetPreviewAddress(*name);
        if (address) {
            SeasonPassRewardComponent* look = skinReward.Get();
            if (!look) {
                // active stays empty here, so the slot shows no look and later state changes are
                // only stored.
                log()->error("skinReward is not defined in prefab");
                return;
            }
            SetActiveReward(*look);
            if (auto* image = look->img.Get()) Core::Utils::Engine::RemoteImageBuddy::AddFor(*image, *address);
            return;
        }
    }
    if (reward.itemId == PlayerItemId::avatar && reward.avatar) {
        SeasonPassRewardComponent& look = *avatarReward.Get();
        SetActiveReward(look);
        if (auto* image = look.img.Get(); image && app && app->selfAvatarCache())
            app->selfAvatarCache()
                ->LoadAvatarTo(std::make_shared<View::Components::AvatarImageView>(image),
                               Core::AppModule::PlayerInfos::PlayerInfoManager::GetAvatarPic(*reward.avatar))
                .Forget(Platform::CancelReport::ignore);
        return;
    }
    SeasonPassRewardComponent& look = *itemReward.Get();
    SetActiveReward(look);
    // The item look also serves as the gift box, so a repeated Init may find the box icon on and
    // the picture off; both are set explicitly.
    if (auto* box = look.boxIcon.Get()) box->SetActive(false);
    if (auto* image = look.img.Get()) {
        const PlayerItemId coin = app ? FurthestHotelCoin(*app) : PlayerItemId::coin1;
        // A coin reward is drawn with the coin FurthestHotelCoin gives, whichever coin it names;
        // without an app that is coin1.
        const PlayerItemId shown = Model::Players::PlayerItemIdExtensions::IsCoin(reward.itemId) ? coin : reward.itemId;
        image->gameObject().SetActive(true);
        image->sprite = TextureIdFn::SpriteKeyOf(TextureIdFn::GetItemIdTexturePath(shown, coin));
    }
    SetLookText(look, reward.itemId == PlayerItemId::unlimitedLives
                          ? Core::Nls::TextId::Universal_minutesMid.GetText(std::to_string(reward.count))
                          : "x" + std::to_string(reward.count));
}

void SeasonPassReward::ShowGiftBox() {
    SeasonPassRewardComponent& look = *itemReward.Get();
    SetActiveReward(look);
    if (auto* image = look.img.Get()) image->gameObject().SetActive(false);
    if (auto* box = look.boxIcon.Get()) box->SetActive(true);
    SetLookText(look, Core::Nls::TextId::Universal_gift.GetText());
}

void SeasonPassReward::OnLookClick() {
    // The handler runs before the state is read, so a state change made inside it decides whether
    // the tooltip opens.
    if (onClick) onClick();
    if (IsGiftBox() && (state == SeasonPassRewardState::readyToCollect || state == SeasonPassRewardState::collected))
        if (auto* look = active.Get(); look && look->tooltipAnchor.Get() && app)
            ShowRoadRewardsTooltip(FurthestHotelCoin(*app), *look->tooltipAnchor.Get(), slotRewards, "");
}

void SeasonPassReward::SetActiveReward(SeasonPassRewardComponent& look) {
    for (auto* each : {skinReward.Get(), avatarReward.Get(), itemReward.Get()})
        if (each) each->gameObject().SetActive(false);
    active = Platform::Ref<SeasonPassRewardComponent>(&look);
    // Needs active to be set already. The look is still hidden, so its animator values are only
    // remembered and reach the animator in its OnEnable, when the next line shows it.
    UpdateActiveRewardState(false);
    look.gameObject().SetActive(true);
}

void SeasonPassReward::SetState(SeasonPassRewardState value, bool withAnim) {
    if (value == state) return;
    state = value;
    UpdateActiveRewardState(withAnim);
}

void SeasonPassReward::UpdateActiveRewardState(bool withAnims) {
    SeasonPassRewardComponent* look = active.Get();
    if (!look) return;
    if (state != SeasonPassRewardState::locked) {
        // With animation the lock object is left alone and the animator gets the change; without
        // it the object is switched off directly.
        if (withAnims)
            look->SetAnimUnlocked(true);
        else if (auto* lock = look->lockObj.Get())
            lock->SetActive(false);
    } else {
        if (auto* lock = look->lockObj.Get()) lock->SetActive(true);
        look->SetAnimUnlocked(false);
    }
    if (state == SeasonPassRewardState::collected) {
        if (withAnims)
            look->SetAnimCollected(true);
        else
            look->SetAnimCollectedInstantTrigger();
    }
    look->SetAnimReadyToCollect(state == SeasonPassRewardState::readyToCollect);
    if (auto* button = look->selfBtn.Get()) button->SetInteractable(state != SeasonPassRewardState::collected);
}

void SeasonPassReward::OnEnable() {
    if (inited) UpdateActiveRewardState(false);
}

void SeasonPassReward::ShowTooltip(const std::string& title) {
    SeasonPassRewardComponent* look = active.Get();
    if (!look || !look->tooltipAnchor.Get()) return;
    // The reward list opens for two or more rewards; one reward, or none, gets the title as plain
    // text.
    if (slotRewards.size() > 1 && app)
        ShowRoadRewardsTooltip(FurthestHotelCoin(*app), *look->tooltipAnchor.Get(), slotRewards, title);
    else
        ShowRoadTextTooltip(*look->tooltipAnchor.Get(), title);
}

}  // namespace View::Popups::SeasonPass::RewardRoad
