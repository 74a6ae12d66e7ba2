#pragma once
// What the cascade controller reaches above its layer: the commands that change
// the player's cascade, the analytics, the tutorial, and its views (the hotel
// view's bar, the popups, the gift screen, the tooltip). The game fills both in;
// an unset view does nothing and an unset question answers no.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/GiftSkin.h"
#include "common/Reward.h"
#include "data/player/happenings/ActiveHappening.h"
#include "data/tables/cascade/CascadeReward.h"
#include "foundation/core/ServerTime.h"
#include "platform/async/Task.h"

namespace Platform {
class Transform;
}
namespace Core::UI {
class UITask;
}

namespace Core::AppModule::Happenings::Cascade {

class CascadeProgressBarView;

struct CascadeGame {
    using Ah = Model::Happenings::ActiveHappening;

    std::function<void(const Ah&, const CascadeReward&)> addReward;
    std::function<void(const Ah&)> clearRewards;
    std::function<void(const Ah&, int32_t)> setCurrentSlotId;
    std::function<void(const Ah&, std::optional<int32_t>)> setLastCollectedTargetCount;
    std::function<void(const Ah&, int32_t)> setLastSavedTargetCount;
    std::function<void(const Ah&, Core::Utils::DateTimeOffset)> setStartPopupShownDate;
    // The event's popup was shown now, with the controller's state.
    std::function<void(int32_t happeningId, int32_t state)> popupShown;
    // Grants a handed-out slot's rewards.
    std::function<void(const CascadeReward&)> grantSlotReward;
    // The analytics click of the main popup, opened by itself or by the player.
    std::function<void(bool automatic)> mainPopupClick;
    std::function<bool()> isLessonRunning;
};

struct CascadeViews {
    using TaskPtr = std::shared_ptr<Core::UI::UITask>;

    std::function<bool()> hasHotelViewScreen;
    // The hotel view's bar; null without one.
    std::function<CascadeProgressBarView*()> progressBar;
    std::function<TaskPtr(bool isAutoOpen)> createStartPopup;
    std::function<TaskPtr()> createMainPopup;
    // onClaim when the rewards are claimed; onEnd when the screen has ended, whatever ended it.
    std::function<TaskPtr(std::vector<Model::Rewards::Reward>, Model::Rewards::GiftSkin, std::function<void()> onClaim,
                          std::function<void()> onEnd)>
        createGiftScreen;
    // Onto the main UI queue.
    std::function<void(TaskPtr)> enqueue;
    // Queued by the routine chain: its input is given back and the step waits for the
    // end of the task's chain.
    std::function<Platform::Task<void>(TaskPtr)> open;
    // "The event runs in hotel N" at the anchor for 2 s.
    std::function<void(Platform::Transform* anchor, int32_t hotelId)> showHotelTooltip;
};

}  // namespace Core::AppModule::Happenings::Cascade
