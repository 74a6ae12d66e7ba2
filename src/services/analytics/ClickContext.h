/*
 * Declares the button ids, the names they are reported under, and two plain records that turn
 * themselves into JSON. A click pairs a ButtonId with an optional ClickContext, while counters are
 * reported as a map from id to StatCounterState.
 */
#pragma once
// The clicks the game reports, and the optional details of one click: only the
// fields that are set are written, under their own names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/AchievementId.h"
#include "foundation/core/EnumNames.h"
#include "platform/json/Json.h"

namespace Core::Managers::Analytics {

// The values count up from 0 in the order written, so inserting one in the middle renumbers those
// after it. GameStatsModule::OnClick reports the text from EnumToString, not the number.
enum class ButtonId : int32_t {
    goldKittyUserOpen,
    goldKittyAutoOpen,
    goldKittyBuy,
    achievementsUserOpen,
    achievementsPlay,
    achievementsReward,
    levelStartPopupOpen,
    levelStartPopupUpgradePopupClick,
    seasonPassUserOpen,
    seasonPassAutoOpen,
    seasonPassGoldTicketClick,
    seasonPassGoldTicketBuy,
    wardrobeOfferBuy,
    seasonPassGoldTicketDiscountClick,
    seasonPassDoubleWinClick,
    seasonPassOfferClick,
    seasonPassOfferAuto,
    seasonPassOfferBuy,
    cascadeUserOpen,
    cascadeAutoOpen,
};

// Each enumerator needs a row here, so add the row together with a new button. The texts are what
// analytics receives; changing one splits the button's history.
inline constexpr auto buttonIdNames = Core::Utils::MakeEnumNames<ButtonId>({
    {ButtonId::goldKittyUserOpen, "goldKittyUserOpen"},
    {ButtonId::goldKittyAutoOpen, "goldKittyAutoOpen"},
    {ButtonId::goldKittyBuy, "goldKittyBuy"},
    {ButtonId::achievementsUserOpen, "achievementsUserOpen"},
    {ButtonId::achievementsPlay, "achievementsPlay"},
    {ButtonId::achievementsReward, "achievementsReward"},
    {ButtonId::levelStartPopupOpen, "levelStartPopupOpen"},
    {ButtonId::levelStartPopupUpgradePopupClick, "levelStartPopupUpgradePopupClick"},
    {ButtonId::seasonPassUserOpen, "seasonPassUserOpen"},
    {ButtonId::seasonPassAutoOpen, "seasonPassAutoOpen"},
    {ButtonId::seasonPassGoldTicketClick, "seasonPassGoldTicketClick"},
    {ButtonId::seasonPassGoldTicketBuy, "seasonPassGoldTicketBuy"},
    {ButtonId::wardrobeOfferBuy, "wardrobeOfferBuy"},
    {ButtonId::seasonPassGoldTicketDiscountClick, "seasonPassGoldTicketDiscountClick"},
    {ButtonId::seasonPassDoubleWinClick, "seasonPassDoubleWinClick"},
    {ButtonId::seasonPassOfferClick, "seasonPassOfferClick"},
    {ButtonId::seasonPassOfferAuto, "seasonPassOfferAuto"},
    {ButtonId::seasonPassOfferBuy, "seasonPassOfferBuy"},
    {ButtonId::cascadeUserOpen, "cascadeUserOpen"},
    {ButtonId::cascadeAutoOpen, "cascadeAutoOpen"},
});
// The parameter is unnamed because only its type matters: it selects this table among the
// overloads for other enums.
constexpr const auto& EnumNamesOf(ButtonId) { return buttonIdNames; }

// Fill only what applies to the click. A field set to 0 or to empty text still counts as set and
// is written.
struct ClickContext {
    std::optional<std::string> productId;
    std::optional<std::string> priceValue;
    std::optional<std::string> priceCurrency;
    std::optional<int32_t> value;
    std::optional<int32_t> goal;
    std::optional<int32_t> maxGoal;
    std::optional<Model::AchievementsModel::AchievementId> achievementId;
    std::optional<std::string> rewardItem;
    std::optional<int32_t> rewardValue;
    std::optional<int32_t> tier;
    std::optional<std::string> cause;
    std::optional<std::vector<std::string>> tooltips;
    std::optional<std::string> seasonPassId;
    std::optional<std::string> wardrobeOfferSkin;
    std::optional<std::string> wardrobeOfferBoosterId;
    std::optional<std::string> wardrobeOfferGems;

    // "{skin}_{definition id}" of a season pass.
    ClickContext& SetSeasonPassId(const std::string& skinName, const std::string& happeningId) {
        // Skin "winter" and id "42" give "winter_42". The object itself is returned, so calls can
        // be chained.
        seasonPassId = skinName + "_" + happeningId;
        return *this;
    }
    // The set fields; an empty object when none is set.
    nlohmann::json ToJson() const;
};

// One analytics counter; fields without a value are left out.
struct StatCounterState {
    // The only field that is written without a condition, 0 included.
    int64_t value = 0;
    std::optional<int32_t> tier;
    std::optional<int64_t> goal;
    std::optional<int64_t> startTime;   // Unix ms
    std::optional<int64_t> timeWindow;  // ms
    nlohmann::json ToJson() const;
};

}  // namespace Core::Managers::Analytics
