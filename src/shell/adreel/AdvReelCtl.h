#pragma once
// The ad reel: 20 slots of rewards the player fills one rewarded advert at a time,
// open for 12 hours after its activation and closed for the next 12; the first look
// 24 hours or more after the last activation starts a fresh reel (new chest boosters,
// slot 0). The controller keeps the state and the hotel view's icon, starts the reel,
// opens its popup by itself once per player, hands out a chest gift not yet shown,
// and answers the icon's tap. It is a routine of the chain and a step of its periodic
// pass; the first level win at the right level starts it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "foundation/core/ServerTime.h"
#include "platform/async/Task.h"
#include "shell/adreel/AdvReelSlots.h"

namespace Platform {
class Transform;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppFlags;
}

namespace Core::AppModule::Routines::Modules {

enum class AdvReelState : int32_t { inactive = 0, active = 1 };

class AdvReelCtl {
public:
    virtual ~AdvReelCtl() = default;
    virtual bool isIconBtnVisible() const = 0;
    virtual AdvReelState state() const = 0;
    virtual Platform::Task<void> RunRoutineUpdate() = 0;
    virtual void MaybeFirstStartAdvReel() = 0;
    virtual void OnIconBtnClick(Platform::Transform* tooltipAnchor) = 0;
    virtual void SetStateInactive() = 0;
    virtual void SetSkippedCurrentSlotId(int32_t currentSlotId) = 0;
};

// What the controller shows and asks of the rest of the game.
struct AdvReelViews {
    // A gift screen of the rewards (red box, claim button); onClaimed runs when its
    // rewards are claimed; ends when the screen's queue ends.
    std::function<Platform::Task<void>(std::vector<Model::Rewards::Reward> rewards,
                                       std::function<void(const std::vector<Model::Rewards::Reward>&)> onClaimed)>
        showGift;
    // The ad reel popup, queued; ends when its queue ends.
    std::function<Platform::Task<void>(std::vector<AdvReelSlotData> slots)> showPopup;
    // "Tooltops.eventActiveInHotel$1" naming the hotel at the anchor for 2 s, unless shown.
    std::function<void(Platform::Transform* anchor, int32_t hotelId)> showHotelTooltip;
    std::function<bool()> isNetworkReachable;
    std::function<bool()> hasHotelViewScreen;
    std::function<bool()> isLessonRunning;
};

class AdvReelCtlImpl final : public AdvReelCtl {
public:
    AdvReelCtlImpl(std::shared_ptr<AppLifetime::AppProxy> appProxy, std::shared_ptr<AppFlags> appFlags, AdvReelViews views);

    bool isIconBtnVisible() const override { return iconBtnVisible; }
    AdvReelState state() const override { return current; }
    Platform::Task<void> RunRoutineUpdate() override;
    void MaybeFirstStartAdvReel() override;
    void OnIconBtnClick(Platform::Transform* tooltipAnchor) override;
    void SetStateInactive() override { current = AdvReelState::inactive; }
    void SetSkippedCurrentSlotId(int32_t currentSlotId) override;

    bool isCurrentSlotSkipped() const { return currentSlotSkipped; }
    void ClearCurrentSlotSkipped() { currentSlotSkipped = false; }
    // The level from which the reel opens: hotel 1 with 14 levels won, or any later hotel.
    bool IsRightLvl() const;
    void UpdateState();

private:
    Core::App& app() const;
    void StartAdvReel(Core::Utils::DateTimeOffset now);
    void SetState(AdvReelState state);
    Platform::Task<void> MaybeApplyGiftRewards();
    Platform::Task<void> MaybeOpenAdvReelPopup();
    Platform::Task<void> ShowAdvReelPopup();

    std::shared_ptr<AppLifetime::AppProxy> appProxy;
    std::shared_ptr<AppFlags> appFlags;
    AdvReelViews views;
    bool iconBtnVisible = false;
    AdvReelState current = AdvReelState::inactive;
    bool currentSlotSkipped = false;
    bool canShowAdvReelPopup = true;
};

}  // namespace Core::AppModule::Routines::Modules
