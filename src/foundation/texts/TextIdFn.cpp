/*
 * Turns game values into text ids in two ways. Names and descriptions get a key formatted at run
 * time and are returned by value, since the id shares ownership of that key; whether the table has
 * it is not checked here. Goal, marathon and cascade ids are picked from the registry and returned
 * by reference, and a value without a case throws through Fail. GetGoalTooltip goes one step
 * further and returns finished text.
 */
#include "foundation/texts/TextIdFn.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace {

using Core::Nls::TextId;
using Core::Utils::ArgumentError;
using Model::Level::GoalType;

// Being noreturn, it can end the functions that return a reference without a return statement
// after it. League 7, for instance, gives "Invalid league: 7 (argument: leagueNum)".
[[noreturn]] void Fail(const std::string& message, std::string_view argument) {
    throw ArgumentError(fmt::format("{} (argument: {})", message, argument));
}

}  // namespace

// The key contains whatever ToString gives for the value, so a changed spelling there needs the
// table's keys changed with it, or the lookup misses. The booster and achievement keys depend on
// ToString in the same way.
TextIdFn::TextId0 TextIdFn::UpgradeName(Model::Director::Upgrades::UpgradeId upgradeId) {
    return TextId0(fmt::format("Upgrade.{}.name", ToString(upgradeId)));
}

TextIdFn::TextId0 TextIdFn::UpgradeText(Model::Director::Upgrades::UpgradeId upgradeId) {
    return TextId0(fmt::format("Upgrade.{}.text", ToString(upgradeId)));
}

TextIdFn::TextId0 TextIdFn::BoosterName(Model::Players::PlayerItemId boosterId) {
    return TextId0(fmt::format("Booster.{}.name", ToString(boosterId)));
}

TextIdFn::TextId0 TextIdFn::BoosterText(Model::Players::PlayerItemId boosterId) {
    return TextId0(fmt::format("Booster.{}.text", ToString(boosterId)));
}

TextIdFn::TextId0 TextIdFn::SeasonPassTitle(std::string_view seasonPassSkinName) {
    return TextId0(fmt::format("SeasonPassScreen.{}.title", seasonPassSkinName));
}

TextIdFn::TextId0 TextIdFn::SeasonPassSeasonName(std::string_view seasonPassSkinName) {
    return TextId0(fmt::format("SeasonPass.seasonName.{}", seasonPassSkinName));
}

TextIdFn::TextId0 TextIdFn::AchievementTitle(Model::AchievementsModel::AchievementId achievementId) {
    return TextId0(fmt::format("Achievement.{}.title", ToString(achievementId)));
}

// The "$1" ending is a literal part of the key, as fmt treats only braces specially. It goes with
// the TextId1 type, whose GetText fills "{1}" with one value.
TextIdFn::TextId1 TextIdFn::AchievementDescription(Model::AchievementsModel::AchievementId achievementId) {
    return TextId1(fmt::format("Achievement.{}.description$1", ToString(achievementId)));
}

// The number is padded to at least two digits and never cut: 3 becomes "03", 12 stays "12" and 100
// stays "100".
TextIdFn::TextId0 TextIdFn::HotelName(int32_t hotelId) { return TextId0(fmt::format("Hotel.name.{:02}", hotelId)); }

// Keyed by the previous hotel's number, and without the padding of HotelName: 3 gives
// "NextHotelScreen.hotel3".
TextIdFn::TextId0 TextIdFn::GetNextHotelDescription(int32_t prevHotelId) {
    return TextId0(fmt::format("NextHotelScreen.hotel{}", prevHotelId));
}

// With no default label, a compiler's switch warning can point out a goal type added without a
// text. A number outside the cases leaves the switch and reaches Fail.
const TextIdFn::TextId1& TextIdFn::GoalDescription(GoalType goal) {
    switch (goal) {
        case GoalType::guests: return TextId::LevelBriefingStripPopup_goal_guests;
        case GoalType::coins: return TextId::LevelBriefingStripPopup_goal_coins;
        case GoalType::likes: return TextId::LevelBriefingStripPopup_goal_likes;
        case GoalType::smiles: return TextId::LevelBriefingStripPopup_goal_smiles;
        case GoalType::rooms: return TextId::LevelBriefingStripPopup_goal_rooms;
    }
    Fail(fmt::format("No translation for GoalType: {}", static_cast<int32_t>(goal)), "goal");
}

// Likes and smiles have tooltip texts of their own; the other goals reuse their briefing
// description. Both kinds take one parameter, so a caller can fill in either without knowing which
// it got.
const TextIdFn::TextId1& TextIdFn::GoalTooltip(GoalType goal) {
    switch (goal) {
        case GoalType::likes: return TextId::Tooltips_likes;
        case GoalType::smiles: return TextId::Tooltips_smiles;
        case GoalType::guests:
        case GoalType::coins:
        case GoalType::rooms: return GoalDescription(goal);
    }
    Fail(fmt::format("No translation for GoalType: {}", static_cast<int32_t>(goal)), "goal");
}

// The comparison is exact, here and in the other functions that take a name: "Likes" or an empty
// name fails.
const TextIdFn::TextId0& TextIdFn::MarathonTitle(std::string_view target) {
    if (target == "likes") return TextId::Marathon_likes_title;
    if (target == "smiles") return TextId::Marathon_smiles_title;
    Fail(fmt::format("No translation for marathon title of: {}", target), "target");
}

const TextIdFn::TextId0& TextIdFn::MarathonGoalTitle(std::string_view target) {
    if (target == "likes") return TextId::Marathon_likes_goalTitle;
    if (target == "smiles") return TextId::Marathon_smiles_goalTitle;
    Fail(fmt::format("No translation for marathon goalTitle of: {}", target), "target");
}

const TextIdFn::TextIdPlural& TextIdFn::MarathonQualificationTask(std::string_view target) {
    if (target == "likes") return TextId::Marathon_likes_qualificationTaskPlural;
    if (target == "smiles") return TextId::Marathon_smiles_qualificationTaskPlural;
    Fail(fmt::format("No translation for marathon qualificationTask of: {}", target), "target");
}

const TextIdFn::TextId0& TextIdFn::MarathonQualificationDone(std::string_view target) {
    if (target == "likes") return TextId::Marathon_likes_qualificationDone;
    if (target == "smiles") return TextId::Marathon_smiles_qualificationDone;
    Fail(fmt::format("No translation for marathon qualificationDone of: {}", target), "target");
}

// Leagues count from 1 to 5, so a zero-based index must be raised by one before the call.
const TextIdFn::TextId0& TextIdFn::MarathonLeague(int32_t leagueNum) {
    switch (leagueNum) {
        case 1: return TextId::Marathon_league_1;
        case 2: return TextId::Marathon_league_2;
        case 3: return TextId::Marathon_league_3;
        case 4: return TextId::Marathon_league_4;
        case 5: return TextId::Marathon_league_5;
        default: Fail(fmt::format("Invalid league: {}", leagueNum), "leagueNum");
    }
}

const TextIdFn::TextId0& TextIdFn::CascadeTitle(std::string_view cascadeType) {
    if (cascadeType == "monoRoomColor") return TextId::CascadePopupGK_title;
    if (cascadeType == "multi") return TextId::CascadePopupAI_title;
    Fail(fmt::format("Invalid cascade type: {}", cascadeType), "cascadeType");
}

const TextIdFn::TextId0& TextIdFn::CascadesTarget(std::string_view goalType) {
    if (goalType == "likes") return TextId::CascadePopup_likesGoal;
    if (goalType == "smiles") return TextId::CascadePopup_smilesGoal;
    if (goalType == "roomColorMatched") return TextId::CascadePopup_colorRoomGoal;
    if (goalType == "foodServed") return TextId::CascadePopup_foodGoal;
    if (goalType == "roomsCleaned") return TextId::CascadePopup_cleanRoomGoal;
    Fail(fmt::format("Invalid goal type: {}", goalType), "goalType");
}

// The value is wrapped in its style tags before it goes in as the parameter, so the tags land
// exactly where the translation puts "{1}", and the translations need no styling of their own.
std::string TextIdFn::GetGoalTooltip(const Model::Level::LevelGoal& metaGoal) {
    return GoalTooltip(metaGoal.type).GetText("<style=condition>" + std::to_string(metaGoal.value) + "</style>");
}
