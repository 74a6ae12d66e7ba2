#pragma once
// What a rewarded advert is watched for, and the moments an interstitial may show;
// both reach the provider and the analytics by name.

#include <cstdint>
#include <string_view>

namespace Core::AppModule {

enum class AdRewardType : int32_t {
    winScreenReward = 0,          // the level-win screen's double reward
    noLivesReward = 1,            // a life from the no-lives popup
    watchPopupReward = 2,         // the ad reel popup
    speedUpUpgradeReward = 3,     // an upgrade delivery sped up
    dailyBonusRecoverReward = 4,  // a missed daily bonus recovered
    generic = 5,
};

enum class AdInterstitialType : int32_t {
    levelWin = 0,
    levelStart = 1,
};

std::string_view NameOf(AdRewardType type);
std::string_view NameOf(AdInterstitialType type);

}  // namespace Core::AppModule
