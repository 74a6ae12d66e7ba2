#pragma once
// Text ids chosen by a game value: the names and texts of upgrades, boosters,
// achievements and hotels, and the goal and event titles of the screens.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/AchievementId.h"
#include "common/GoalType.h"
#include "common/LevelGoal.h"
#include "common/PlayerItemId.h"
#include "common/UpgradeId.h"
#include "foundation/texts/TextId.h"

class TextIdFn {
public:
    using TextId0 = Core::Nls::TextId0;
    using TextId1 = Core::Nls::TextId1;
    using TextIdPlural = Core::Nls::TextIdPlural;

    // Built from the value; the key may be missing from the texts table, which
    // then shows "undefined".
    static TextId0 UpgradeName(Model::Director::Upgrades::UpgradeId upgradeId);
    static TextId0 UpgradeText(Model::Director::Upgrades::UpgradeId upgradeId);
    static TextId0 BoosterName(Model::Players::PlayerItemId boosterId);
    static TextId0 BoosterText(Model::Players::PlayerItemId boosterId);
    // The season-pass skins are named none, halloween and cabaret.
    static TextId0 SeasonPassTitle(std::string_view seasonPassSkinName);
    static TextId0 SeasonPassSeasonName(std::string_view seasonPassSkinName);
    static TextId0 AchievementTitle(Model::AchievementsModel::AchievementId achievementId);
    static TextId1 AchievementDescription(Model::AchievementsModel::AchievementId achievementId);
    // "Hotel.name.03" for hotel 3.
    static TextId0 HotelName(int32_t hotelId);
    static TextId0 GetNextHotelDescription(int32_t prevHotelId);

    // Members of the registry; other values fail with an argument error.
    static const TextId1& GoalDescription(Model::Level::GoalType goal);
    static const TextId1& GoalTooltip(Model::Level::GoalType goal);
    // Marathon targets are named likes and smiles.
    static const TextId0& MarathonTitle(std::string_view target);
    static const TextId0& MarathonGoalTitle(std::string_view target);
    static const TextIdPlural& MarathonQualificationTask(std::string_view target);
    static const TextId0& MarathonQualificationDone(std::string_view target);
    static const TextId0& MarathonLeague(int32_t leagueNum);
    // Cascade kinds are named monoRoomColor and multi.
    static const TextId0& CascadeTitle(std::string_view cascadeType);
    // Cascade targets are named likes, smiles, roomColorMatched, foodServed and roomsCleaned.
    static const TextId0& CascadesTarget(std::string_view goalType);

    // The goal's tooltip with its value styled as a condition.
    static std::string GetGoalTooltip(const Model::Level::LevelGoal& metaGoal);
};
