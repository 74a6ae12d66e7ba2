#pragma once
// The chain of routines the game runs in the hotel view (gifts, the next hotel, upgrade
// deliveries, the daily bonus, rate-us, achievements, the live events), as the screens
// and the main controller start it (App::appRoutines). The shell's AppRoutinesImpl
// runs it.

#include <cstdint>
#include <optional>

#include "platform/async/Task.h"

namespace Platform {
class Transform;
}
namespace Model::GameData {
struct ChapterTransition;
}
namespace Core::AppModule::Happenings::Cascade {
class CascadeCtl;
}
namespace Core::AppModule::Happenings::GoldKitty {
class GoldKittyCtl;
}
namespace Core::AppModule::Happenings::Marathon {
class MarathonCtl;
}
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace Core::AppModule::Routines {

// The side buttons of the hotel view whose controllers decide when they show.
enum class HotelViewSideButton : int32_t {
    wardrobeOffer = 0,
    goldKitty = 1,
    advReel = 2,
    seasonPassOffer = 3,
    cascadeBar = 4,
};

// The marathon's badge on the play button.
enum class StartButtonBadge : int32_t {
    none = 0,
    likes = 1,
    smiles = 2,
};

// Why the chain runs.
enum class AppRoutinesContext : int32_t {
    appStarted = 0,
    playerSwitchHotel = 1,
    achievementInspectPressed = 2,
    levelWin = 3,
    levelLose = 4,
    periodicallyUpdate = 5,
    admExit = 6,
};

class AppRoutines {
public:
    virtual ~AppRoutines() = default;

    // One run: the full chain, or the periodic pass for periodicallyUpdate.
    virtual Platform::Task<void> RunHotelViewRoutines(AppRoutinesContext context) = 0;
    // The hotel view's pass every 0.5 s; it waits for the run it starts.
    virtual Platform::Task<void> HotelViewPeriodicallyUpdate() = 0;
    virtual void StopPeriodicallyUpdate() = 0;
    virtual bool inRoutineChain() const = 0;
    // The routines of the current pass that have not started yet are skipped (a
    // routine or popup that moves the player on).
    virtual void BreakChain() {}
    // Inside a run: the pass breaks and one more pass follows. Outside: a warning.
    virtual void RestartCurrentChain() {}

    // The player progress routine's pending step of the current hotel's chapter bar,
    // which the hotel view draws; null before it is computed, and where the chain has
    // no such routine (tools, tests).
    virtual const Model::GameData::ChapterTransition* chapterTransition() const { return nullptr; }
    // Has the routine compute it again for the current hotel.
    virtual void UpdateChapterTransition() {}
    // Whether the controller of a side button shows it now; hidden while its feature
    // has no controller.
    virtual bool IsSideButtonVisible(HotelViewSideButton /*button*/) const { return false; }
    // The ad reel button's tap: the reel's popup, or the tooltip at the anchor naming
    // the hotel it runs in.
    virtual void OnAdvReelIconBtnClick(Platform::Transform& /*tooltipAnchor*/) {}
    // The admin panel's reach into the controllers of the ad reel and the daily bonus.
    // The ad reel's controller goes back to its inactive state (the reel was reset).
    virtual void SetAdvReelInactive() {}
    // Whether the ad reel's controller is active; none without the controller.
    virtual std::optional<bool> isAdvReelActive() const { return std::nullopt; }
    // The reel's current slot counts as skipped up to that slot.
    virtual void SetAdvReelSkippedCurrentSlotId(int32_t /*currentSlotId*/) {}
    // Whether the player's level lets the daily bonus show.
    virtual bool isDailyBonusAvailableLevel() const { return false; }
    // Queues the daily bonus popup when a reward is due and the level allows it.
    virtual Platform::Task<void> TryGetDailyBonus() { return Platform::CompletedTask(); }
    // The cascade's controller; null where the chain has none (tools, tests).
    virtual Core::AppModule::Happenings::Cascade::CascadeCtl* cascadeCtl() const { return nullptr; }
    // The marathon's controller; null where the chain has none (tools, tests).
    virtual Core::AppModule::Happenings::Marathon::MarathonCtl* marathonCtl() const { return nullptr; }
    // The season pass's controller; null where the chain has none (tools, tests).
    virtual Core::AppModule::Happenings::SeasonPass::SeasonPassCtl* seasonPassCtl() const { return nullptr; }
    // The gold kitty's controller; null where the chain has none (tools, tests).
    virtual Core::AppModule::Happenings::GoldKitty::GoldKittyCtl* goldKittyCtl() const { return nullptr; }
    // The running marathon's target on the play button; none without one.
    virtual StartButtonBadge startButtonBadge() const { return StartButtonBadge::none; }
};

}  // namespace Core::AppModule::Routines
