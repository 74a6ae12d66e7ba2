#pragma once
// The main scene controller as a running level reaches it: the level flow it hands
// the end of a level to, and the application's parts the level reports to or reads.
// The shell's main controller implements it; tests and tools use a headless one.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "common/PlayerItemId.h"
#include "data/tables/cascade/CascadeTarget.h"
#include "data/player/happenings/MarathonTarget.h"
#include "platform/async/Task.h"

namespace Platform {
class GameObject;
}
namespace World::Hotel::Skins {
class ActiveSkins;
}

namespace Model::Game {

class FlyIndicators;
class LevelAnalytics;
class LevelCommandRunner;
class LevelPopup;
struct LevelTutorialSwitches;

class LevelMain {
public:
    virtual ~LevelMain() = default;

    // --- The level flow
    // The goal is met: the win animation, the clock paused, the win command and the
    // win statistics (not for a custom level), the level-win screen. Not awaited.
    virtual void LevelWin() = 0;
    // The level is lost: the clock paused, then the fail or second-chance popup; an
    // accepted second chance applies it, otherwise the lose animation and command.
    virtual void LevelLoseButMayRecover() = 0;
    // No replacement plan could be made: the level is destroyed and the error popup shown.
    virtual void ScenarioCreationFailed() = 0;
    // Ends the level and returns to the hotel view (admin).
    virtual Platform::Task<void> AdmFinishLevelAndExitToViewScreen() = 0;
    // The admin level-start panel of the hotel view.
    virtual void OpenAdmStartLevel() = 0;
    // The controller's scene object, whose tweens the level pause stops; none headless.
    virtual Platform::GameObject* sceneObject() = 0;

    // --- What the level reports to
    virtual LevelCommandRunner& commands() = 0;
    virtual LevelAnalytics& stats() = 0;
    virtual FlyIndicators& indicators() = 0;
    // The buy-booster popup for the item, with its source text; onBought runs once
    // it was bought.
    virtual std::shared_ptr<LevelPopup> CreateBuyBoosterPopup(Model::Players::PlayerItemId item, const char* source,
                                                              std::function<void()> onBought) = 0;
    // The application flag that asks for the cinematic camera at the next level start.
    virtual void ClearUseCinematicCameraForNextLevel() = 0;

    // --- What the level reads of the player and the application
    virtual int32_t PlayerItemAmount(Model::Players::PlayerItemId item) const = 0;
    virtual std::map<Model::Players::PlayerItemId, int32_t> PlayerSpendStats() const = 0;
    virtual int32_t CurrentLevelAttempt() const = 0;
    virtual int32_t CurrentHotelId() const = 0;
    // The player's level in the first hotel.
    virtual int32_t FirstHotelLevel() const = 0;
    // The current hotel is the highest unlocked.
    virtual bool IsInMaxAvailableHotel() const = 0;
    virtual void SetHoldSyncFlag(bool value) = 0;
    virtual std::optional<Core::AppModule::Happenings::Marathon::MarathonTarget> MarathonTarget() const = 0;
    virtual std::optional<Core::AppModule::Happenings::Cascade::CascadeTarget> CascadeTarget() const = 0;
    virtual const LevelTutorialSwitches& TutorialSwitches() const = 0;
    // What Zev and Zidudi wear (the player's wardrobe); none: their own look.
    virtual World::Hotel::Skins::ActiveSkins* HeroSkins() const = 0;
};

}  // namespace Model::Game
