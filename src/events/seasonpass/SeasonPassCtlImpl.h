#pragma once
// The season pass controller: finds or activates the running pass, keeps its
// state against the snapshot the player last saw, loads the pass's skin, decides
// in the routine step which popup opens next, chooses the golden ticket's product,
// completes a bought offer pack and runs the end of a season. Views and commands
// are reached through SeasonPassViews and SeasonPassGame.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "events/seasonpass/SeasonPassCtl.h"
#include "events/seasonpass/SeasonPassViews.h"
#include "events/seasonpass/SeasonPassesAssetProvider.h"
#include "platform/reactive/Subscription.h"

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}

namespace Core::AppModule::Happenings::SeasonPass {

class SeasonPassCtlImpl final : public SeasonPassCtl {
public:
    static constexpr const char* slowAssetsFile = "season-pass-slow-assets";
    static constexpr int32_t endSeasonGiftGroupSize = 5;

    SeasonPassCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, SeasonPassGame game,
                      SeasonPassSkinLoader loader, SeasonPassViews views = {});
    ~SeasonPassCtlImpl() override;
    // Hears the ends of seasons once the main controller is ready.
    void ListenForMain(Core::AppModule::AppSignals& signals);
    SeasonPassCtlImpl(const SeasonPassCtlImpl&) = delete;
    SeasonPassCtlImpl& operator=(const SeasonPassCtlImpl&) = delete;

    void SetViews(SeasonPassViews value) { views = std::move(value); }

    const Model::Players::SubStates::PlayerHappeningSeasonPassState& lastPopupScreenState() const override {
        return snapshot;
    }
    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return happening; }
    bool isIconBtnVisible() const override { return iconBtnVisible; }
    State state() const override { return current; }
    const Platform::ReadOnlyReactiveProperty<bool>& hasGoldenTicket() const override { return goldenTicket; }
    bool showGoldenTicketInShop() const override;
    int32_t realTokens() const override;
    int32_t realLevel() const override;
    std::optional<std::string> productId() const override { return GetProductId(); }
    bool slowAssets() const override;
    int32_t iconTokens() const override { return iconTokens0; }
    int32_t iconLevel() const override { return iconLevel0; }
    bool isOfferIconBtnVisible() const override { return offerIconBtnVisible; }
    const SeasonPassSkinConfig* skinConfig() const override { return assets.seasonPassSkinConfig(); }

    Platform::Task<void> RunRoutineUpdate() override;
    void SyncIconDataToReal() override;
    void UpdateState() override;
    bool IsMaxLevelReached() const override;
    bool IsGoldenSafeReached() const override;
    void OnIconBtnClick(Platform::Transform* tooltipAnchor) override;
    void UpdateLastPopupState() override;
    void OnOfferIconBtnClick() override;
    bool CanStartSeasonPassLesson(Model::Happenings::SeasonPassSkin skin) const override;
    bool IsDiscountActive(int64_t now) const override;
    bool IsDoubleWinActive(int64_t now) const override;
    std::optional<std::string> GetCurrentSaleValue() const override;
    std::optional<std::string> GetCurrentFullPrice() const override;
    Platform::Task<void> ShowPopup(bool automatic) override;
    Platform::Task<void> ShowOfferScreen(bool automatic) override;
    Platform::Task<void> AfterOfferBuy() override;

    std::optional<std::string> GetProductId() const;
    // The running pass's player state holds the golden ticket now (read live, for
    // the shortcuts: instant deliveries and the higher lives cap).
    bool HoldsGoldenTicket() const;
    bool IsAssetsLoaded() const;
    const SeasonPassesAssetProvider& assetProvider() const { return assets; }
    // The showing the routine step would open next, queued; none when nothing is due.
    std::optional<Platform::Task<void>> MaybeOpenStartScreen();
    std::optional<Platform::Task<void>> MaybeStartDiscount();
    std::optional<Platform::Task<void>> MaybeStartDoubleWin();
    std::optional<Platform::Task<void>> MaybeOpenPopup();
    std::optional<Platform::Task<void>> MaybeOpenOfferScreen();
    void ShowAfterBuyRewards();
    // A pass's end: its uncollected rewards are credited at once (before the
    // record's end is saved), then shown in groups of five, then the over screen.
    void OnHappeningFinished(const Model::Happenings::ActiveHappening& finished);
    // The same for a season the start-up finished, whatever pass runs now.
    void EndSeason(const Model::Happenings::ActiveHappening& finished, bool finishedAtStart);
    // The rewards a bought offer pack gives, by the product kept in the pass.
    std::vector<Model::Rewards::Reward> GetOfferRewards() const;

private:
    Core::App& app() const;
    State GetState() const;
    void MaybeLoadAssets();
    void UpdateOfferIconBtn(int64_t now);
    bool CommonGate() const;
    Platform::Task<void> ShowStartScreen(StartScreenType type);
    Platform::Task<void> ShowEndOfSeason(std::vector<Model::Rewards::Reward> rewards, Model::Happenings::SeasonPassSkin skin);
    void ApplyOfferBoughtGoldenTicket(const std::string& productId);
    std::string SeasonPassIdText() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    SeasonPassGame game;
    SeasonPassViews views;
    SeasonPassesAssetProvider assets;
    Model::Players::SubStates::PlayerHappeningSeasonPassState snapshot;
    bool snapshotTaken = false;
    std::set<int32_t> endedPassIds;  // seasons whose end ran in this run
    std::vector<Model::Happenings::ActiveHappening> endsAtStart;
    std::optional<Model::Happenings::ActiveHappening> happening;
    bool iconBtnVisible = false;
    State current = State::inactive;
    Platform::ReactiveProperty<bool> goldenTicket{false};
    int32_t iconTokens0 = 0;
    int32_t iconLevel0 = 0;
    bool offerIconBtnVisible = false;
    bool canShowOfferRewardScreen = true;
    std::uint64_t finishedHandler = 0, stateChangeHandler = 0, tutorialActionHandler = 0;
    Platform::Subscription mainReady;
    // Held while the controller lives: the main controller's tutorial handler outlives it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Core::AppModule::Happenings::SeasonPass
