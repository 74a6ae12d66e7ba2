/*
 * Maps game values to resource paths by fixed tables and turns those paths into sprites. Every
 * sprite getter first builds the path, then cuts it to its last part with SpriteKeyOf() and looks
 * that up in the main sheet, so path and sprite cannot disagree. Item and cascade getters return
 * references and throw on unknown values, while the achievement getters return null.
 */
#include "data/tables/TextureIdFn.h"

#include <fmt/format.h>

#include "data/tables/Achievements.h"
#include "data/tables/cascade/CascadeInfo.h"
#include "foundation/core/log/Errors.h"
#include "platform/render/SpriteSheet.h"

std::string TextureIdFn::GetItemIdTexturePath(PlayerItemId itemId) {
    switch (itemId) {
        case PlayerItemId::coin1: return "UI/PlayerItems/pi_coin1";
        case PlayerItemId::coin2: return "UI/PlayerItems/pi_coin2";
        case PlayerItemId::gem: return "UI/PlayerItems/pi_gem";
        // The file name need not match the item name, here and for superBloom.
        case PlayerItemId::confetti: return "UI/PlayerItems/pi_fireworks";
        case PlayerItemId::superBloom: return "UI/PlayerItems/pi_genie";
        // A booster and its token share one icon.
        case PlayerItemId::speedBooster:
        case PlayerItemId::speedBoosterToken: return "UI/PlayerItems/pi_speedBooster";
        case PlayerItemId::timeBooster:
        case PlayerItemId::timeBoosterToken: return "UI/PlayerItems/pi_timeBooster";
        case PlayerItemId::moneyBooster:
        case PlayerItemId::moneyBoosterToken: return "UI/PlayerItems/pi_moneyBooster";
        case PlayerItemId::unlimitedLives: return "UI/PlayerItems/pi_unlimitedLives";
        case PlayerItemId::goldenPassLives: return "UI/PlayerItems/pi_goldenPassLives";
        case PlayerItemId::goldenPassDelivery: return "UI/PlayerItems/pi_goldenPassDelivery";
        case PlayerItemId::seasonPassTokens: return "UI/PlayerItems/pi_seasonPassToken";
        // rewardCoin also ends here, because its icon depends on the hotel; use the overload that
        // takes hotelCoin. A newly added item compiles without a case and fails only when its icon
        // is asked for.
        default:
            throw Core::Utils::ArgumentError(
                fmt::format("No texture for item: {} (argument: itemId)", Model::Players::ToString(itemId)));
    }
}

std::string TextureIdFn::GetItemIdTexturePath(PlayerItemId itemId, PlayerItemId hotelCoin) {
    // Only rewardCoin is replaced; other items ignore hotelCoin.
    return GetItemIdTexturePath(itemId == PlayerItemId::rewardCoin ? hotelCoin : itemId);
}

std::string TextureIdFn::GetAchievementSpritePath(std::string_view achievementIcon) {
    // Returning an empty path, not the bare folder, lets callers recognise a missing icon.
    if (achievementIcon.empty()) return {};
    return "UI/AchievementIcons/" + std::string(achievementIcon);
}

std::string TextureIdFn::GetAchievementSpritePathById(Model::AchievementsModel::AchievementId achievementId,
                                                      int32_t achievementStage) {
    const auto& meta = Model::GameData::AchievementData::Achievements::Get(achievementId);
    return GetAchievementSpritePath(meta.Get(achievementStage).icon);
}

std::string TextureIdFn::GetCascadeSpritePathByTarget(std::string_view cascadeTarget) {
    if (cascadeTarget == "likes") return "UI/CascadeIcons/goal_icon_likes";
    if (cascadeTarget == "smiles") return "UI/CascadeIcons/goal_icon_smiles";
    if (cascadeTarget == "roomColorMatched") return "UI/CascadeIcons/goal_icon_rooms";
    // The capital G here and in the next path is carried unchanged into the sprite key.
    if (cascadeTarget == "foodServed") return "UI/CascadeIcons/Goal_icon_food";
    if (cascadeTarget == "roomsCleaned") return "UI/CascadeIcons/Goal_icon_clean";
    throw Core::Utils::ArgumentError(
        fmt::format("No texture for cascadeTarget: {} (argument: cascadeTarget)", cascadeTarget));
}

std::string TextureIdFn::GetCascadeTargetSpritePath(const Core::AppModule::Happenings::Cascade::CascadeInfo& currentCascade,
                                                    int32_t currentSlotId) {
    using Core::AppModule::Happenings::Cascade::CascadeType;
    const auto& targets = currentCascade.targets;
    const bool multi = currentCascade.type == CascadeType::multi;
    // Outside a multi cascade the slot is ignored and the first target is used.
    const size_t at = multi ? static_cast<size_t>(currentSlotId) : 0;
    // The sign is tested on the original value, since the cast turns a negative slot into a huge
    // index. The size test also catches a cascade with no targets.
    if ((multi && currentSlotId < 0) || at >= targets.size())
        throw Core::Utils::ArgumentError(
            fmt::format("No cascade target at slot {} (argument: currentSlotId)", currentSlotId));
    return GetCascadeSpritePathByTarget(Core::AppModule::Happenings::Cascade::ToString(targets[at]));
}

const Platform::Sprite& TextureIdFn::GetCascadeTargetSprite(
    const Core::AppModule::Happenings::Cascade::CascadeInfo& currentCascade, int32_t currentSlotId) {
    return Platform::SpriteSheet::Main().Get(SpriteKeyOf(GetCascadeTargetSpritePath(currentCascade, currentSlotId)));
}

// "UI/PlayerItems/pi_gem" gives "pi_gem"; text without a slash is returned whole.
std::string TextureIdFn::SpriteKeyOf(std::string_view resourcePath) {
    auto slash = resourcePath.rfind('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

const Platform::Sprite& TextureIdFn::GetItemIdSprite(PlayerItemId itemId) {
    return Platform::SpriteSheet::Main().Get(SpriteKeyOf(GetItemIdTexturePath(itemId)));
}

const Platform::Sprite& TextureIdFn::GetItemIdSprite(PlayerItemId itemId, PlayerItemId hotelCoin) {
    return Platform::SpriteSheet::Main().Get(SpriteKeyOf(GetItemIdTexturePath(itemId, hotelCoin)));
}

const Platform::Sprite& TextureIdFn::GetCascadeSpriteByTarget(std::string_view cascadeTarget) {
    return Platform::SpriteSheet::Main().Get(SpriteKeyOf(GetCascadeSpritePathByTarget(cascadeTarget)));
}

const Platform::Sprite* TextureIdFn::GetAchievementSprite(std::string_view achievementIcon) {
    if (achievementIcon.empty()) return nullptr;
    // Find is used instead of Get so that an icon the sheet lacks gives null rather than an error.
    return Platform::SpriteSheet::Main().Find(SpriteKeyOf(GetAchievementSpritePath(achievementIcon)));
}

const Platform::Sprite* TextureIdFn::GetAchievementSpriteById(Model::AchievementsModel::AchievementId achievementId,
                                                              int32_t achievementStage) {
    // GetAchievementSprite() expects an icon name, so the path is first cut back to one. An empty
    // path stays empty through SpriteKeyOf() and ends as null.
    return GetAchievementSprite(SpriteKeyOf(GetAchievementSpritePathById(achievementId, achievementStage)));
}
