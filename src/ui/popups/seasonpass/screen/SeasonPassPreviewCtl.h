#pragma once
// A season pass controller over one given pass, for the developer's pictures and the
// tests: the pass and the player's state of it are plain fields, the snapshot the
// screen compares against is set by hand, and the calls the screens make are counted.
// SamplePass gives a twenty-level pass of a skin with rewards of every kind.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"

namespace View::Popups::SeasonPass {

class SeasonPassPreviewCtl final : public Core::AppModule::Happenings::SeasonPass::SeasonPassCtl {
public:
    using PassState = Model::Players::SubStates::PlayerHappeningSeasonPassState;
    using SeasonPassState = Core::AppModule::Happenings::SeasonPass::State;

    // Started a day before now (Unix seconds), for 30 days; a promo window of two days.
    static std::shared_ptr<Model::Happenings::HappeningMeta> SamplePass(Model::Happenings::SeasonPassSkin skin,
                                                                        int64_t now);
    // The skin's templates at "SeasonPass/<Skin>Season/<View>".
    static Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig SkinTemplates(Model::Happenings::SeasonPassSkin skin);

    SeasonPassPreviewCtl(std::shared_ptr<const Model::Happenings::HappeningMeta> meta, int64_t activatedSeconds);
    // Over the player's own record of the pass, so that the commands change it.
    SeasonPassPreviewCtl(std::shared_ptr<const Model::Happenings::HappeningMeta> meta,
                         std::shared_ptr<Model::Players::SubStates::PlayerHappening> record);

    // The live state (what the commands change) and the one the screen saw last.
    PassState& live() { return happening->state->seasonPass; }
    PassState snapshot;
    std::optional<std::string> product = std::string("qv.golden_ticket_6");
    std::optional<std::string> saleValue, fullPrice;
    int updateLastPopupStateCalls = 0, syncIconCalls = 0, updateStateCalls = 0, afterOfferBuyCalls = 0;

    const PassState& lastPopupScreenState() const override { return snapshot; }
    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return happening; }
    bool isIconBtnVisible() const override { return true; }
    SeasonPassState state() const override { return SeasonPassState::inProgress; }
    const Platform::ReadOnlyReactiveProperty<bool>& hasGoldenTicket() const override;
    bool showGoldenTicketInShop() const override { return !ticket.Value(); }
    int32_t realTokens() const override;
    int32_t realLevel() const override;
    std::optional<std::string> productId() const override { return product; }
    bool slowAssets() const override { return false; }
    int32_t iconTokens() const override { return realTokens(); }
    int32_t iconLevel() const override { return realLevel(); }
    bool isOfferIconBtnVisible() const override { return false; }
    const Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig* skinConfig() const override { return &config; }
    Platform::Task<void> RunRoutineUpdate() override;
    void SyncIconDataToReal() override { ++syncIconCalls; }
    void UpdateState() override;
    bool IsMaxLevelReached() const override;
    bool IsGoldenSafeReached() const override;
    void OnIconBtnClick(Platform::Transform*) override {}
    void UpdateLastPopupState() override;
    void OnOfferIconBtnClick() override {}
    bool CanStartSeasonPassLesson(Model::Happenings::SeasonPassSkin) const override { return false; }
    bool IsDiscountActive(int64_t now) const override;
    bool IsDoubleWinActive(int64_t now) const override;
    std::optional<std::string> GetCurrentSaleValue() const override { return saleValue; }
    std::optional<std::string> GetCurrentFullPrice() const override { return fullPrice; }
    Platform::Task<void> ShowPopup(bool automatic) override;
    Platform::Task<void> ShowOfferScreen(bool automatic) override;
    Platform::Task<void> AfterOfferBuy() override;

    // Drops the pass, as when it is over and gone.
    void EndPass() { happening.reset(); }

private:
    std::optional<Model::Happenings::ActiveHappening> happening;
    Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig config;
    mutable Platform::ReactiveProperty<bool> ticket{false};
};

}  // namespace View::Popups::SeasonPass
