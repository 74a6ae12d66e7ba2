/*
 * Shows one reward on a card and builds the animations that turn tokens into boosters. Init resets
 * the parts, switches on those the item needs and sets `token`, which decides the face shown and
 * whether the Play methods return anything but an empty sequence. Those methods read the player's
 * amount through tokensBefore and add the reward's count to it, so they expect the reward not to
 * be credited yet. PlayTokensAnimation drives both the filling and the rest left after a booster
 * is collected, and SetTokenAmount writes each step's texts.
 */
#include "ui/screens/gift/GiftCard.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/Avatars.h"
#include "data/tables/TextureIdFn.h"
#include "foundation/engine/RemoteImageBuddy.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextId.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/skins/Skins.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/screens/avatar/AvatarImageView.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/gift/GiftCardBoosters.h"

namespace View::Screen::Gift {
namespace {

using Core::Nls::TextId;
using Core::Utils::Engine::TweenKeeper;
using Model::Players::PlayerItemId;

constexpr float flipWait = 0.5f;
constexpr float turnLength = 2.0f;
constexpr float fillTime = 0.8f;
constexpr float tooltipSeconds = 5;

template <class T>
void SetActive(const Platform::Ref<T>& part, bool active) {
    if (auto* each = part.Get()) each->gameObject().SetActive(active);
}

// GameObject has its own overload, since it is switched directly and not through an owner; on an
// equal match the compiler prefers it to the template.
void SetActive(const Platform::Ref<Platform::GameObject>& part, bool active) {
    if (auto* each = part.Get()) each->SetActive(active);
}

void Show(const Platform::Ref<Platform::Text>& part, std::string value) {
    if (auto* text = part.Get()) {
        text->key.clear();
        text->SetText(std::move(value));
    }
}

// Also as the start value: a bar on a face not shown yet takes it when it first wakes.
void SetBar(const Platform::Ref<Platform::Slider>& part, float value) {
    if (auto* slider = part.Get()) {
        slider->startValue = value;
        slider->SetValueWithoutNotify(value);
    }
}

// Anything above tokensPerBooster gives a full bar and a negative amount an empty one. The cast
// comes before the division, which would otherwise be done in whole numbers.
float Fraction(int tokens) {
    return std::clamp(static_cast<float>(std::min(tokens, GiftCard::tokensPerBooster)) / GiftCard::tokensPerBooster,
                      0.0f, 1.0f);
}

// Null means the item has no tooltip, and InitTooltip then disables the button. `tokensComplete`
// matters for the three token items alone.
const Core::Nls::TextId0* TooltipOf(PlayerItemId item, bool tokensComplete) {
    switch (item) {
        case PlayerItemId::gem: return &TextId::Tooltips_gemsGiftScreen;
        case PlayerItemId::confetti: return &TextId::Tooltips_confettiGiftScreen;
        case PlayerItemId::superBloom: return &TextId::Tooltips_superBloomGiftScreen;
        case PlayerItemId::speedBooster: return &TextId::Tooltips_speedBoosterGiftScreen;
        case PlayerItemId::timeBooster: return &TextId::Tooltips_timeBoosterGiftScreen;
        case PlayerItemId::moneyBooster: return &TextId::Tooltips_moneyBoosterGiftScreen;
        case PlayerItemId::unlimitedLives: return &TextId::Tooltips_unlimitedLivesGiftScreen;
        case PlayerItemId::timeBoosterToken:
        case PlayerItemId::speedBoosterToken:
        case PlayerItemId::moneyBoosterToken:
            return tokensComplete ? &TextId::Tooltips_fullTokenSpeedMoneyTimeBoostersGiftScreen
                                  : &TextId::Tooltips_tokenSpeedMoneyTimeBoostersGiftScreen;
        default: return nullptr;
    }
}

std::string ItemSprite(PlayerItemId item) {
    return TextureIdFn::SpriteKeyOf(TextureIdFn::GetItemIdTexturePath(item));
}

// Without an image, a cache or a picture nothing is loaded and the image stays as it is.
void LoadAvatar(Core::App& app, Platform::Image* image, std::shared_ptr<Model::GameData::Avatars::AvatarPic> picture) {
    auto* cache = app.selfAvatarCache();
    if (!image || !cache || !picture) return;
    cache->LoadAvatarTo(std::make_shared<View::Components::AvatarImageView>(image), std::move(picture))
        .Forget(Platform::CancelReport::ignore);
}

}  // namespace

// Read from the player at every call and not remembered by Init, so the answer changes as soon as
// the reward is credited. Without an app or a player it is 0.
int GiftCard::tokensBefore() const {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    return player ? player->items.GetAmount(shown.itemId) : 0;
}

// Can run again for another reward: every optional part is first put in a known state, because the
// cases below switch on just what they need and rely on the rest being off.
void GiftCard::Init(Core::App& owner, const Model::Rewards::Reward& reward, bool isCascadeReward) {
    app = &owner;
    shown = reward;
    // Must be cleared here, as FillToken only ever sets it; a reused card would otherwise keep its
    // token face.
    token = false;
    SetActive(icon, true);
    SetActive(tokenIcon, false);
    SetActive(coinImage, false);
    SetActive(avatarPane, false);
    SetActive(avatarGoldenPane, false);
    SetActive(skinPane, false);

    const std::string count = std::to_string(reward.count);
    SetActive(cascadeValueFlag, isCascadeReward);
    SetActive(valueFlag, !isCascadeReward);
    if (isCascadeReward) {
        SetActive(valueTxt, false);
        Show(cascadeValueTxt, "x" + count);
    } else {
        SetActive(cascadeValueTxt, false);
        Show(valueTxt, count);
    }
    Show(tokensValueTxt, count);
    // The count is in minutes for this item, so it replaces the plain number. Both texts are
    // written, since only the one chosen above is active.
    if (reward.itemId == PlayerItemId::unlimitedLives) {
        const std::string minutes = TextId::Universal_minutesMid.GetText(reward.count);
        Show(valueTxt, minutes);
        Show(cascadeValueTxt, minutes);
    }

    // Guards against a second subscription when Init runs again, which would make one click call
    // ShowTooltip twice.
    if (auto* button = tooltipBtn.Get(); button && !tooltipBound) {
        tooltipBound = true;
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { ShowTooltip(); }));
    }

    switch (reward.itemId) {
        case PlayerItemId::coin1:
        case PlayerItemId::coin2:
        case PlayerItemId::rewardCoin:
            SetActive(icon, false);
            SetActive(coinImage, true);
            if (auto* coin = coinImage.Get()) coin->SetImage(owner);
            break;
        case PlayerItemId::timeBoosterToken:
            // The index picks the slider filler: 0 for time, 1 for speed, 2 for money, so
            // `boostersSliderFiller` must be filled in that order. SetBoosterSpawnIcon has to come
            // second, because FillToken hides `icon`, which it shows again with the booster's
            // sprite.
            FillToken(0);
            SetBoosterSpawnIcon(PlayerItemId::timeBooster);
            break;
        case PlayerItemId::speedBoosterToken:
            FillToken(1);
            SetBoosterSpawnIcon(PlayerItemId::speedBooster);
            break;
        case PlayerItemId::moneyBoosterToken:
            FillToken(2);
            SetBoosterSpawnIcon(PlayerItemId::moneyBooster);
            break;
        case PlayerItemId::skin: {
            SetActive(icon, false);
            SetActive(valueFlag, false);
            SetActive(skinPane, true);
            // The suit's or skin's own picture, where the catalogue has one.
            std::optional<std::string> address;
            // The address stays empty if the reward names no skin, there is no catalogue or the
            // catalogue has no preview; the image is then left alone.
            if (auto name = reward.TrySerializedSkinName())
                if (auto skins = World::Hotel::Skins::Skins::instance()) address = skins->TryGetPreviewAddress(*name);
            if (auto* image = skinImg.Get(); image && address)
                Core::Utils::Engine::RemoteImageBuddy::AddFor(*image, *address);
            break;
        }
        case PlayerItemId::avatar: {
            SetActive(icon, false);
            SetActive(valueFlag, false);
            SetActive(avatarPane, true);
            Model::GameData::Avatars::AvatarMeta meta;
            // An avatar missing from the reward or from the table still shows the pane, only
            // without loading a picture.
            if (reward.avatar && Model::GameData::Avatars::Avatars::instance()->TryGet(*reward.avatar, meta))
                LoadAvatar(owner, avatarImg.Get(), Core::AppModule::PlayerInfos::PlayerInfoManager::GetAvatarPic(meta.id));
            break;
        }
        case PlayerItemId::goldenPassAvatar:
            SetActive(icon, false);
            SetActive(valueFlag, false);
            SetActive(avatarGoldenPane, true);
            if (owner.playerInfoManager) LoadAvatar(owner, avatarGoldenImg.Get(), owner.playerInfoManager->GetSelfAvatar());
            break;
        case PlayerItemId::goldenPassLives:
        case PlayerItemId::goldenPassDelivery:
            // These two keep the ordinary icon but show no value flag.
            SetActive(valueFlag, false);
            if (auto* picture = icon.Get()) picture->sprite = ItemSprite(reward.itemId);
            break;
        default:
            if (auto* picture = icon.Get()) picture->sprite = ItemSprite(reward.itemId);
            break;
    }

    // The two faces exclude each other, so this waits until the switch has settled `token`.
    SetActive(itemRewardSkin, !token);
    SetActive(tokenProgressSkin, token);
    // True once the total reaches tokensPerBooster: holding one less than that and getting 1 is
    // enough. PlayBoosterCollectAnimation applies the same limit.
    readyForCollect = tokensBefore() + reward.count > tokensPerBooster - 1;
    InitTooltip();
}

// Shows the state before the reward: holding 3 and getting 2, the progress text starts with "3/"
// and the value text reads "+2". The fill animation later starts from the same amount.
void GiftCard::FillToken(int fillerIdx) {
    token = true;
    SetActive(icon, false);
    SetActive(coinImage, false);
    SetActive(tokenIcon, true);
    if (auto* boosters = boostersCollection.Get()) boosters->SetBooster(shown.itemId);
    const int before = tokensBefore();
    SetBar(progressSlider, Fraction(before));
    Show(progressTxt, std::to_string(before) + "/" + std::to_string(tokensPerBooster));
    Show(progressValueTxt, "+" + std::to_string(shown.count));
    // Every filler is set, so one left on by an earlier reward goes off.
    for (std::size_t i = 0; i < boostersSliderFiller.size(); ++i)
        SetActive(boostersSliderFiller[i], static_cast<int>(i) == fillerIdx);
}

// Shows the whole booster in place of the token, on the same `icon` that ordinary rewards use.
void GiftCard::SetBoosterSpawnIcon(PlayerItemId playerItemId) {
    SetActive(icon, true);
    if (auto* picture = icon.Get()) picture->sprite = ItemSprite(playerItemId);
    SetActive(tokenIcon, false);
    SetActive(coinImage, false);
}

void GiftCard::InitTooltip() {
    // Counts this reward in, so the text for a complete set already appears on the card that
    // completes it.
    const Core::Nls::TextId0* text = TooltipOf(shown.itemId, tokensBefore() + shown.count >= tokensPerBooster);
    tooltipTxt = text ? text->GetText() : std::string();
    if (auto* button = tooltipBtn.Get()) button->SetInteractable(text != nullptr);
}

void GiftCard::ShowTooltip() {
    // An empty text is how InitTooltip marks an item without a tooltip.
    if (tooltipTxt.empty()) return;
    auto* anchor = dynamic_cast<Platform::RectTransform*>(&transform());
    if (!anchor) return;
    using namespace Core::UI::Pref::Tooltips;
    FlexibleTooltipData data;
    data.arrowDirection = TooltipArrowDirection::Top;
    data.showArrow = false;
    if (auto* tooltip = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(*anchor, data))
        tooltip->Init(tooltipTxt, tooltipSeconds).ShowTooltip();
}

void GiftCard::CloseAllTooltips() {
    Core::UI::Pref::Tooltips::FlexibleTooltipWrapper::CloseAll<Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip>();
}

// Lasts 2.5 seconds: 0.5 of waiting before the turn is triggered, then 2 for the turn itself. The
// trigger returns at once, so without the second interval whatever follows the sequence would
// start during the turn.
Platform::Sequence GiftCard::PlayFlipAnim() {
    if (!token) return {};
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    sequence.AppendCallback([this] {
        SetActive(itemRewardSkin, false);
        SetActive(tokenProgressSkin, true);
    });
    sequence.AppendInterval(flipWait);
    sequence.AppendCallback([this] {
        if (auto* a = animator.Get()) a->SetTrigger(turnTrigger);
    });
    sequence.AppendInterval(turnLength);
    return sequence;
}

Platform::Sequence GiftCard::PlayFillAnim() {
    if (!token) return {};
    const int before = tokensBefore();
    // The target may exceed tokensPerBooster; the bar and the progress text stop at full, and the
    // surplus is left to PlayBoosterCollectAnimation.
    return PlayTokensAnimation(before, before + shown.count, fillTime, nullptr);
}

// Meant to follow the fill: the bar starts again at 0 and rises to what is left over. A total of
// tokensPerBooster + 3 ends at 3, provided 3 is less than a full set, and an exact multiple ends
// at 0. The trigger fires once, however many sets are complete.
Platform::Sequence GiftCard::PlayBoosterCollectAnimation() {
    if (!token) return {};
    const int total = tokensBefore() + shown.count;
    if (total <= tokensPerBooster - 1) return {};
    return PlayTokensAnimation(0, total % tokensPerBooster, fillTime, [this] {
        if (auto* a = animator.Get()) a->SetTrigger(collectedTrigger);
    });
}

// Builds the sequence without touching the card; the tweens hold a reference and skip their work
// once the card is gone.
Platform::Sequence GiftCard::PlayTokensAnimation(int startValue, int targetValue, float time,
                                                 std::function<void()> onStart) {
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    const Platform::Ref<GiftCard> self(this);
    // The start values are written when the sequence reaches this point and not when it is built,
    // so a sequence prepared early does not disturb what the card still shows.
    sequence.AppendCallback([self, startValue, targetValue, onStart = std::move(onStart)] {
        if (onStart) onStart();
        if (!self) return;
        self->SetTokenAmount(startValue, targetValue);
        SetBar(self->progressSlider, Fraction(startValue));
    });
    auto& tweens = Platform::TweenManager::Main();
    // The start is the given value and not what the text shows, and SetTokenAmount receives each
    // whole number on the way.
    sequence.Append(tweens
                        .To<int>([startValue] { return startValue; },
                                 [self, targetValue](int amount) {
                                     if (self) self->SetTokenAmount(amount, targetValue);
                                 },
                                 targetValue, time)
                        .SetEase(Platform::Ease::inOutExpo));
    // Joined with the same time and ease, so bar and number start and end together. The bar moves
    // between clamped fractions: from one token short of full to a target beyond it, it spends the
    // whole time on that last token, while the number gets to full earlier.
    sequence.Join(tweens
                      .To<float>([startValue] { return Fraction(startValue); },
                                 [self](float value) {
                                     if (self) SetBar(self->progressSlider, value);
                                 },
                                 Fraction(targetValue), time)
                      .SetEase(Platform::Ease::inOutExpo));
    return sequence;
}

// With 4 of a target of 7 reached, the value text reads "+3", given a set of at least 3; at 7
// nothing is left and it is hidden. The amount shown stops at tokensPerBooster, and so does the
// remainder, however large the reward.
void GiftCard::SetTokenAmount(int amount, int target) {
    Show(progressTxt, std::to_string(std::min(tokensPerBooster, amount)) + "/" + std::to_string(tokensPerBooster));
    const int left = std::clamp(target - amount, 0, tokensPerBooster);
    Show(progressValueTxt, "+" + std::to_string(left));
    SetActive(progressValueTxt, left > 0);
}

void GiftCard::Register(Platform::ComponentRegistry& registry) {
    // The card refers to the boosters collection, so its helper types are registered along with it
    // and a caller needs just this one call.
    GiftCardBooster::Register(registry);
    GiftCardBoostersCollection::Register(registry);
    registry.Add<GiftCard>("GiftCard")
        .Field("iconFlySource", &GiftCard::iconFlySource)
        .Field("itemRewardSkin", &GiftCard::itemRewardSkin)
        .Field("icon", &GiftCard::icon)
        .Field("boostersCollection", &GiftCard::boostersCollection)
        .Field("tokenIcon", &GiftCard::tokenIcon)
        .Field("coinImage", &GiftCard::coinImage)
        .Field("valueTxt", &GiftCard::valueTxt)
        .Field("tokensValueTxt", &GiftCard::tokensValueTxt)
        .Field("valueFlag", &GiftCard::valueFlag)
        .Field("avatarPane", &GiftCard::avatarPane)
        .Field("avatarImg", &GiftCard::avatarImg)
        .Field("avatarGoldenPane", &GiftCard::avatarGoldenPane)
        .Field("avatarGoldenImg", &GiftCard::avatarGoldenImg)
        .Field("skinPane", &GiftCard::skinPane)
        .Field("skinImg", &GiftCard::skinImg)
        .Field("cascadeValueFlag", &GiftCard::cascadeValueFlag)
        .Field("cascadeValueTxt", &GiftCard::cascadeValueTxt)
        .Field("tokenProgressSkin", &GiftCard::tokenProgressSkin)
        .Field("progressSlider", &GiftCard::progressSlider)
        .Field("progressTxt", &GiftCard::progressTxt)
        .Field("progressValueTxt", &GiftCard::progressValueTxt)
        .Field("boostersSliderFiller", &GiftCard::boostersSliderFiller)
        .Field("itemSpawnIcon", &GiftCard::itemSpawnIcon)
        .Field("animator", &GiftCard::animator)
        .Field("tooltipBtn", &GiftCard::tooltipBtn);
}

}  // namespace View::Screen::Gift
