#pragma once
// What the routines show, as UI tasks the routines enqueue and wait for: the gift
// screen, the next-hotel screen, the upgrades popup and the upgrade-ready popup, the
// daily bonus, the rate-us request and the achievement banners; and the hotel view's
// chapter bar and level-number animations. The popups and screens fill it in;
// HeadlessRoutineScreens answers at once (tools, tests, a game without them).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/AchievementId.h"
#include "common/Reward.h"
#include "data/tables/Upgrade.h"
#include "platform/async/Task.h"
#include "ui/framework/tasks/UITask.h"

namespace Core::Commands::Main {
class DailyBonusCollectCommand;
}

namespace Core::AppModule::Routines {

// The gift box: red for the step that completes a chapter, blue for the others.
enum class GiftSkin { blue, red };

struct GiftScreenRequest {
    std::vector<Model::Rewards::Reward> rewards;
    GiftSkin skin = GiftSkin::blue;
    std::function<void()> onShown;
    // The player claimed the rewards; the grant runs here.
    std::function<void()> onClaimed;
};

struct NextHotelScreenRequest {
    std::vector<Model::Rewards::Reward> hotelCompletedReward;
    int32_t curHotelId = 0;
    bool isAvailableNextRegion = false;
    // The player claimed the reward; the unlock runs here.
    std::function<void()> onClaim;
    // The screen has finished: the move to the next hotel starts here.
    std::function<void()> onFinish;
};

class RoutineScreens {
public:
    virtual ~RoutineScreens() = default;

    virtual Core::UI::UITaskPtr CreateGiftScreen(GiftScreenRequest request) = 0;
    virtual Core::UI::UITaskPtr CreateNextHotelScreen(NextHotelScreenRequest request) = 0;
    // The hotel's upgrades shop, as the routine opens it by itself.
    virtual Core::UI::UITaskPtr CreateUpgradesPopup() = 0;
    // One popup for every delivered row.
    virtual Core::UI::UITaskPtr CreateUpgradeReadyPopup(std::vector<Model::GameData::Upgrade> delivered) = 0;
    // The popup collects through the command (built, not run).
    virtual Core::UI::UITaskPtr CreateDailyBonusPopup(std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collect,
                                                      int32_t dayNum, bool lastFailed) = 0;
    virtual Core::UI::UITaskPtr CreateRateUsPopup() = 0;
    virtual Core::UI::UITaskPtr CreateAchievementNotification(Model::AchievementsModel::AchievementId id, int32_t stage,
                                                              float displaySeconds) = 0;

    // The chapter bar's step, its follow-up after a gift, the start pane's level number.
    virtual Platform::Task<void> PlayChapterStep() = 0;
    virtual Platform::Task<void> PlayChapterPostStep() = 0;
    virtual Platform::Task<void> PlayStartLevelNumber() = 0;
    // The black cover over the move to another hotel.
    virtual void ShowFadingCover() = 0;
    virtual void HideFadingCover() = 0;
};

}  // namespace Core::AppModule::Routines
