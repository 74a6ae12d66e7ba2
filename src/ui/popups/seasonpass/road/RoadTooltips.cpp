/*
 * Shows the road's text and reward tooltips with one shared display time, so both kinds stay up
 * equally long.
 */
#include "ui/popups/seasonpass/road/RoadTooltips.h"

#include "common/Reward.h"
#include "ui/framework/tooltips/FlexibleTooltipData.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/ItemRewardsTooltip.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"

namespace View::Popups::SeasonPass::RewardRoad {

void ShowRoadTextTooltip(Platform::RectTransform& source, const std::string& text) {
    using namespace Core::UI::Pref::Tooltips;
    FlexibleTooltipData data;
    // The arrow is on the tooltip's lower edge, pointing down at the source beneath it.
    data.arrowDirection = TooltipArrowDirection::Bottom;
    // Creation can return null, in which case nothing is shown; the tooltip must therefore be
    // checked before Init and ShowTooltip.
    if (auto* tooltip = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(
            source, data))
        tooltip->Init(text, roadTooltipSeconds).ShowTooltip();
}

void ShowRoadRewardsTooltip(Model::Players::PlayerItemId hotelCoin, const Platform::Transform& anchor,
                            std::span<const Model::Rewards::Reward> rewards, const std::string& title) {
    // The coin comes from the caller, so this helper needs no access to the app or the player's
    // progress.
    View::Components::Tooltips::ItemRewardsTooltip::ShowAndHideAt(hotelCoin, anchor, rewards, title, std::nullopt,
                                                                   roadTooltipSeconds);
}

}  // namespace View::Popups::SeasonPass::RewardRoad
