#pragma once
// The game's analytics events: each operation builds one named event with its data,
// stamps the envelope from the device, the player and the launch's context, and
// queues it (sent at once, or batched in the open batch).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/AchievementId.h"
#include "common/App.h"
#include "platform/json/Json.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/EventContext.h"
#include "services/analytics/StatsModule.h"
#include "services/analytics/StatisticsModule.h"

namespace Core::Managers::Analytics {

// The facts of the envelope and of a few events that other modules know.
struct StatsFacts {
    std::function<bool()> isAdmin;
    std::function<std::optional<int32_t>()> abCohort;  // the cohort of an A/B participant
    std::function<std::optional<std::string>()> socialId;
    std::function<bool()> socialSdkInitialized;
};

// What the running level reports at its start, end and item spends.
struct LevelReport {
    int32_t attempt = 0;
    int32_t hotelId = 0;
    int32_t hotelLevel = 0;
    int32_t levelVer = 0;
    std::map<std::string, int32_t> boosters;  // "speedBooster" = 1 for each booster that is on
    std::string goalType;                     // guests, coins, likes, smiles, rooms
    int32_t goalValue = 0;
    std::vector<std::string> restrictions;     // "noBanish", "noTrash", "noExpire"
    std::map<std::string, int32_t> upgrades;   // upgrade name to tier
    // The result: ticks played, items spent, counters by name (the fail counters
    // under the restriction names) and second chances used.
    int32_t levelTicks = 0;
    std::map<Model::Players::PlayerItemId, int32_t> spentOnLevelCounts;
    std::map<std::string, int32_t> values;
    int32_t continues = 0;
};

class GameStatsModule : public StatsModule {
public:
    static constexpr const char* UnknownUserId = "none";
    static constexpr int32_t abTestId = 11;

    GameStatsModule(std::shared_ptr<Core::App> app, StatsFacts facts, StatisticsModule::Options queueOptions = {});
    ~GameStatsModule() override;

    EventContext& context() { return eventContext; }
    StatisticsModule& queue() { return *statistics; }
    const std::string& lastResultMsg() const { return statistics->lastResultMsg(); }

    void TrackEvent(const std::string& eventType, nlohmann::json data, bool sendImmediately);
    void TrackImportantEvent(const std::string& eventType, nlohmann::json data) { TrackEvent(eventType, std::move(data), true); }
    void TrackCommonEvent(const std::string& eventType, nlohmann::json data) { TrackEvent(eventType, std::move(data), false); }

    void OnLaunch();
    void OnPlayerLoaded();
    void OnLoaded() override;
    void OnSdkStatus() override;
    void OnLevelStart(const LevelReport& level);
    void OnLevelWin(const LevelReport& level);
    void OnLevelLoss(const LevelReport& level);
    void OnLevelItemSpend(const LevelReport& level, const std::map<Model::Players::PlayerItemId, int32_t>& spendableItems,
                          const std::map<Model::Players::PlayerItemId, int32_t>& spendItems);

    void OnReward(const std::vector<Model::Rewards::Reward>& rewards, Core::Commands::Main::RewardType rewardType,
                  std::optional<int32_t> rewardTier, const std::optional<std::string>& rewardId) override;
    void OnReward(const nlohmann::json& items, Core::Commands::Main::RewardType rewardType, int32_t hotelId,
                  int32_t hotelLevel, std::optional<int32_t> rewardTier, const std::optional<std::string>& rewardId);

    void OnAppFocus(bool hasFocus, bool paused) override;
    void OnAppPause(bool hasFocus, bool paused) override;

    void OnVirtualCurrencyPurchase(const std::string& productId, const std::map<std::string, double>& purchase,
                                   const std::map<Model::Players::PlayerItemId, int32_t>& payment,
                                   const std::optional<std::string>& uiContext) override;
    void OnCoinboxAdd(int32_t added, int32_t newCount, Model::Players::PlayerItemId scoreItem) override;
    void OnInAppPurchaseItems(const Core::AppModule::Purchasing::SimpleProduct& product,
                              const std::vector<Model::Rewards::Reward>& rewards) override;
    void OnInAppPurchase(const Core::AppModule::Purchasing::SimpleProduct& product,
                         const std::vector<Model::Rewards::Reward>& rewards) override;
    void OnInAppPurchasePayment(const Core::AppModule::Purchasing::SimpleProduct& product) override;
    void OnInAppPurchaseConfirmed(const Core::AppModule::Purchasing::SimpleProduct& product) override;
    void UpdateAdvertisingParams() override;
    void UpdateFacebookParams() override;

    // Adverts: a placement's show, finish, break and error, and an ad unit's events
    // (the placement type is the name of an AdRewardType or AdInterstitialType).
    void OnAdStart(const std::string& placement, const std::string& provider) override;
    void OnAdFinish(const std::string& placement, const std::string& provider) override;
    void OnAdBreak(const std::string& placement, const std::string& provider);
    void OnAdError(const std::string& placement, const std::string& provider, const std::string& error,
                   const std::string& errorCode);
    void OnAdShown(const std::string& adUnitId, const std::string& mediaSource, const std::string& placementType);
    void OnAdLoaded(const std::string& adUnitId, const std::string& mediaSource) override;
    void OnAdClicked(const std::string& adUnitId, const std::string& mediaSource, const std::string& placementType) override;
    void OnAdHidden(const std::string& adUnitId, const std::string& mediaSource, const std::string& placementType) override;
    void OnAdDisplayError(const std::string& adUnitId, const std::string& mediaSource,
                          const std::string& placementType) override;
    // A live event switched on or off: its type name, id and name.
    void OnHappeningActivated(const std::string& happeningType, const std::string& happeningId,
                              const std::string& happeningName) override;
    void OnHappeningDeactivated(const std::string& happeningType, const std::string& happeningId,
                                const std::string& happeningName) override;
    // "show" or "hide" of a lesson step.
    void OnTutorialStep(const std::string& action, int32_t lessonId, const std::string& stepId,
                        std::optional<int32_t> hotelLevel, std::optional<int32_t> levelVer);

    void OnBankEntrance(const std::string& uiContext) override;
    void OnDontGiveUp(const std::string& uiContext);
    void OnLevelUp(int32_t level, int64_t exp);
    void OnClick(ButtonId buttonId, const std::optional<ClickContext>& clickContext = std::nullopt,
                 int32_t count = 1) override;
    void OnCounters(const std::map<std::string, StatCounterState>& counters) override;
    void OnCounter(const std::string& counterId, const StatCounterState& state) { OnCounters({{counterId, state}}); }
    // One "counters" event with the player's progress on each of the achievements.
    void OnAchievementsCounter(const std::vector<Model::AchievementsModel::AchievementId>& achievementIds);
    void OnRateUsShow() override { TrackCommonEvent("rateUsShow", {}); }
    void OnRateUsRate() override { TrackCommonEvent("rateUsRate", {}); }
    void OnPenaltyShow() { TrackCommonEvent("penaltyShow", {}); }
    void OnTestEvent();

    // The device facts of the "sysInfo" event.
    static nlohmann::json SysInfoParams();

private:
    StatEvent CreateStatEvent() const;
    void AddHotelBlock(nlohmann::json& data) const;
    void AddInventory(nlohmann::json& data) const;
    void AddLvlSessionId(nlohmann::json& data) const;
    nlohmann::json LevelBlock(const LevelReport& level) const;
    nlohmann::json LevelResultBlock(const LevelReport& level) const;
    nlohmann::json PurchaseBlock(const Core::AppModule::Purchasing::SimpleProduct& product,
                                 const std::vector<Model::Rewards::Reward>* rewards) const;
    void SendFocus(const char* eventType);
    void SendPlacement(const char* eventType, const std::string& placement, const std::string& provider,
                       nlohmann::json extra = nlohmann::json::object());
    void SendAdUnit(const char* eventType, const std::string& adUnitId, const std::string& mediaSource,
                    const std::optional<std::string>& placementType);
    void SendHappening(const char* eventType, const std::string& type, const std::string& id, const std::string& name);

    std::shared_ptr<Core::App> app;
    StatsFacts facts;
    EventContext eventContext;
    std::unique_ptr<StatisticsModule> statistics;
};

}  // namespace Core::Managers::Analytics
