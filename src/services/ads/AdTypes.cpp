/*
 * Gives the advert enums their text names; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "services/ads/AdTypes.h"

namespace Core::AppModule {

std::string_view NameOf(AdRewardType type) {
    switch (type) {
        case AdRewardType::winScreenReward: return "winScreenReward";
        case AdRewardType::noLivesReward: return "noLivesReward";
        case AdRewardType::watchPopupReward: return "watchPopupReward";
        case AdRewardType::speedUpUpgradeReward: return "speedUpUpgradeReward";
        case AdRewardType::dailyBonusRecoverReward: return "dailyBonusRecoverReward";
        case AdRewardType::generic: return "generic";
    }
    // Reached by a value outside the enumerators, such as 6 cast to AdRewardType, so the caller
    // still gets a printable name.
    return "unknown";
}

std::string_view NameOf(AdInterstitialType type) {
    switch (type) {
        case AdInterstitialType::levelWin: return "levelWin";
        case AdInterstitialType::levelStart: return "levelStart";
    }
    return "unknown";
}

}  // namespace Core::AppModule
