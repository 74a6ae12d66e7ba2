#pragma once
// The analytics module as the player's rules report to it.

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "common/RewardType.h"

namespace Core::AppModule::Purchasing {
class SimpleProduct;
}

namespace Core::Managers::Analytics {

enum class ButtonId : int32_t;
struct ClickContext;
struct StatCounterState;

class StatsModule {
public:
    virtual ~StatsModule() = default;

    // One grant of rewards, with its cause.
    virtual void OnReward(const std::vector<Model::Rewards::Reward>& rewards, Core::Commands::Main::RewardType rewardType,
                          std::optional<int32_t> rewardTier, const std::optional<std::string>& rewardId) = 0;

    // What a purchase with gems or coins bought ("purchase": name to count) and what
    // it cost ("payment": item to count).
    virtual void OnVirtualCurrencyPurchase(const std::string& productId, const std::map<std::string, double>& purchase,
                                           const std::map<Model::Players::PlayerItemId, int32_t>& payment,
                                           const std::optional<std::string>& uiContext) {
        (void)productId, (void)purchase, (void)payment, (void)uiContext;
    }
    // Gold-kitty score gained by a level win.
    virtual void OnCoinboxAdd(int32_t added, int32_t newCount, Model::Players::PlayerItemId scoreItem) {
        (void)added, (void)newCount, (void)scoreItem;
    }
    // The items a store purchase credited.
    virtual void OnInAppPurchaseItems(const Core::AppModule::Purchasing::SimpleProduct& product,
                                      const std::vector<Model::Rewards::Reward>& rewards) {
        (void)product, (void)rewards;
    }
    // A credited store purchase; a purchase kept for later crediting is reported as
    // a payment only.
    virtual void OnInAppPurchase(const Core::AppModule::Purchasing::SimpleProduct& product,
                                 const std::vector<Model::Rewards::Reward>& rewards) {
        (void)product, (void)rewards;
    }
    virtual void OnInAppPurchasePayment(const Core::AppModule::Purchasing::SimpleProduct& product) { (void)product; }
    // The bank opened; uiContext names the place it was opened from.
    virtual void OnBankEntrance(const std::string& uiContext) { (void)uiContext; }
    virtual void OnInAppPurchaseConfirmed(const Core::AppModule::Purchasing::SimpleProduct& product) { (void)product; }
    // Copies the player's advertising id and tracking switch into the analytics context.
    virtual void UpdateAdvertisingParams() {}
    // Copies the social login's state into the analytics context.
    virtual void UpdateFacebookParams() {}
    // The event of the social login library's state.
    virtual void OnSdkStatus() {}
    // The hotel view is up after the start.
    virtual void OnLoaded() {}
    virtual void OnAppFocus(bool hasFocus, bool paused) { (void)hasFocus, (void)paused; }
    virtual void OnAppPause(bool hasFocus, bool paused) { (void)hasFocus, (void)paused; }
    virtual void OnClick(ButtonId buttonId, const std::optional<ClickContext>& clickContext, int32_t count);
    // A live event switched on for the player or finished: its kind's name, id and name.
    virtual void OnHappeningActivated(const std::string& happeningType, const std::string& happeningId,
                                      const std::string& happeningName) {
        (void)happeningType, (void)happeningId, (void)happeningName;
    }
    virtual void OnHappeningDeactivated(const std::string& happeningType, const std::string& happeningId,
                                        const std::string& happeningName) {
        (void)happeningType, (void)happeningId, (void)happeningName;
    }
    // Progress counters by counter id, in one event.
    virtual void OnCounters(const std::map<std::string, StatCounterState>& counters) { (void)counters; }
    // The rate-us popup came up; the player chose to rate.
    virtual void OnRateUsShow() {}
    virtual void OnRateUsRate() {}

    // What the advert provider reports: a placement's show and finish, and an ad unit's
    // load, click, close and display error (the placement type is the name of an
    // AdRewardType or AdInterstitialType).
    virtual void OnAdStart(const std::string& placement, const std::string& provider) { (void)placement, (void)provider; }
    virtual void OnAdFinish(const std::string& placement, const std::string& provider) { (void)placement, (void)provider; }
    virtual void OnAdLoaded(const std::string& adUnitId, const std::string& mediaSource) { (void)adUnitId, (void)mediaSource; }
    virtual void OnAdClicked(const std::string& adUnitId, const std::string& mediaSource, const std::string& placementType) {
        (void)adUnitId, (void)mediaSource, (void)placementType;
    }
    virtual void OnAdHidden(const std::string& adUnitId, const std::string& mediaSource, const std::string& placementType) {
        (void)adUnitId, (void)mediaSource, (void)placementType;
    }
    virtual void OnAdDisplayError(const std::string& adUnitId, const std::string& mediaSource,
                                  const std::string& placementType) {
        (void)adUnitId, (void)mediaSource, (void)placementType;
    }
};

}  // namespace Core::Managers::Analytics
