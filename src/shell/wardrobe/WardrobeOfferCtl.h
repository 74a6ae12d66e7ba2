#pragma once
// The wardrobe offer: after the 2nd and the 42nd level won in any hotel from hotel 2
// on, up to three packs (gems, a booster and a matching suit pair) are offered as one
// store product for 3 hours. The controller starts the offer, keeps its state and the
// hotel view's icon, opens the promo screen by itself once per start, and hands out a
// bought pack on a gift screen. It is a routine of the chain and a step of its
// periodic pass; a level win asks it to start the offer.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "platform/async/Task.h"
#include "shell/wardrobe/WardrobeOfferPacks.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines::Modules {

enum class WardrobeOfferState : int32_t { active = 0, inactive = 1 };

class WardrobeOfferCtl {
public:
    virtual ~WardrobeOfferCtl() = default;
    virtual bool isIconBtnVisible() const = 0;
    virtual std::optional<std::string> productId() const = 0;
    virtual Platform::Task<void> RunRoutineUpdate() = 0;
    virtual void MaybeStartOffer() = 0;
    virtual void OnIconBtnClick() = 0;
    // Ends when the gift screen's queue ends.
    virtual Platform::Task<void> ShowGiftScreen() = 0;
};

struct WardrobeOfferViews {
    // The promo screen, queued; ends when its queue ends.
    std::function<Platform::Task<void>()> showPromo;
    // A gift screen of the rewards (no box skin, claim button), queued; onClaimed runs
    // when they are claimed; ends when its queue ends.
    std::function<Platform::Task<void>(std::vector<Model::Rewards::Reward> rewards, std::function<void()> onClaimed)>
        showGift;
    std::function<bool()> hasHotelViewScreen;
    std::function<bool()> isLessonRunning;
    // The wardrobe catalogue the packs are chosen from.
    std::function<WardrobeOfferPacks::Catalogue()> catalogue;
};

class WardrobeOfferCtlImpl final : public WardrobeOfferCtl {
public:
    static constexpr int64_t offerMillis = 3 * 3'600'000;

    WardrobeOfferCtlImpl(std::shared_ptr<AppLifetime::AppProxy> appProxy, WardrobeOfferViews views);

    bool isIconBtnVisible() const override { return iconBtnVisible; }
    std::optional<std::string> productId() const override;
    Platform::Task<void> RunRoutineUpdate() override;
    void MaybeStartOffer() override;
    void OnIconBtnClick() override;
    Platform::Task<void> ShowGiftScreen() override;

    WardrobeOfferState state() const { return current; }
    // The 2nd or the 42nd level just won, from hotel 2 on.
    bool IsRightLevel() const;
    void UpdateState();
    // The bought pack's gems, booster (3) and the two suits; none without a bought pack.
    std::vector<Model::Rewards::Reward> GetRewards() const;

private:
    Core::App& app() const;
    static bool IsExcludedPlatform();
    void ApplyIconRule();

    std::shared_ptr<AppLifetime::AppProxy> appProxy;
    WardrobeOfferViews views;
    bool iconBtnVisible = false;
    WardrobeOfferState current = WardrobeOfferState::active;
    bool canShowPromoScreen = true;
    bool canShowRewardScreen = true;
};

}  // namespace Core::AppModule::Routines::Modules
