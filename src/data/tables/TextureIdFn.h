#pragma once
// Where the icons chosen by a game value live among the built-in resources.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/AchievementId.h"
#include "common/PlayerItemId.h"
#include "platform/render/Sprite.h"

namespace Core::AppModule::Happenings::Cascade {
class CascadeInfo;
}

class TextureIdFn {
public:
    using PlayerItemId = Model::Players::PlayerItemId;

    // "UI/PlayerItems/pi_gem" for gem; items without an icon fail with an
    // argument error.
    static std::string GetItemIdTexturePath(PlayerItemId itemId);
    // The same in a hotel whose region pays in hotelCoin: rewardCoin shows that coin.
    static std::string GetItemIdTexturePath(PlayerItemId itemId, PlayerItemId hotelCoin);

    // "UI/AchievementIcons/" + the icon; empty for no icon.
    static std::string GetAchievementSpritePath(std::string_view achievementIcon);
    // The icon of a stage of an achievement (the achievements table must be loaded).
    static std::string GetAchievementSpritePathById(Model::AchievementsModel::AchievementId achievementId,
                                                    int32_t achievementStage);
    // Cascade targets are named likes, smiles, roomColorMatched, foodServed and
    // roomsCleaned; others fail with an argument error.
    static std::string GetCascadeSpritePathByTarget(std::string_view cascadeTarget);
    // The icon of the cascade's target at that slot: the slot's own in a multi cascade,
    // the one target in any other. A slot outside a multi cascade's targets fails with
    // an argument error.
    static std::string GetCascadeTargetSpritePath(const Core::AppModule::Happenings::Cascade::CascadeInfo& currentCascade,
                                                  int32_t currentSlotId);

    // The icons as sprites of the sprite sheet, whose key is the last part of the
    // path ("pi_gem"). A sheet without the key fails with SpriteNotFoundError naming it.
    static std::string SpriteKeyOf(std::string_view resourcePath);
    static const Platform::Sprite& GetItemIdSprite(PlayerItemId itemId);
    static const Platform::Sprite& GetItemIdSprite(PlayerItemId itemId, PlayerItemId hotelCoin);
    static const Platform::Sprite& GetCascadeSpriteByTarget(std::string_view cascadeTarget);
    static const Platform::Sprite& GetCascadeTargetSprite(const Core::AppModule::Happenings::Cascade::CascadeInfo& currentCascade,
                                                          int32_t currentSlotId);
    // Null for no icon or one the sheet lacks.
    static const Platform::Sprite* GetAchievementSprite(std::string_view achievementIcon);
    static const Platform::Sprite* GetAchievementSpriteById(Model::AchievementsModel::AchievementId achievementId,
                                                            int32_t achievementStage);
};
