#pragma once
// The running cascade as the rest of the game sees it (App::appRoutines's
// cascadeCtl): the event and its built-in cascade, the player's slot and
// progress, the hotel-view bar's visibility, the routine step, the start popup
// and the tap on the bar.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/AppRoutines.h"
#include "data/player/happenings/ActiveHappening.h"
#include "data/tables/cascade/CascadeInfo.h"
#include "foundation/core/EnumNames.h"
#include "platform/async/Task.h"

namespace Platform {
class Transform;
}
namespace Core::UI {
class UITask;
}

namespace Core::AppModule::Happenings::Cascade {

// inProgress while a cascade runs for the player in the highest unlocked hotel.
enum class CascadeState : int32_t { inactive = 0, inProgress = 1 };

inline constexpr auto cascadeStateNames = Core::Utils::MakeEnumNames<CascadeState>({
    {CascadeState::inactive, "inactive"},
    {CascadeState::inProgress, "inProgress"}
});

constexpr const auto& EnumNamesOf(CascadeState) { return cascadeStateNames; }
inline std::string ToString(CascadeState value) { return Core::Utils::EnumToString(value); }

class CascadeCtl {
public:
    virtual ~CascadeCtl() = default;

    // The running cascade event, or none.
    virtual const std::optional<Model::Happenings::ActiveHappening>& ah() const = 0;
    // The built-in cascade the event runs; null without event or section.
    virtual const CascadeInfo* currentCascade() const = 0;
    // What the current slot counts; none without event or past the last slot.
    virtual std::optional<CascadeTarget> currentTarget() const = 0;
    // The player's values; 0 without event.
    virtual int32_t currentSlotId() const = 0;
    virtual int32_t lastSavedTargetCount() const = 0;
    virtual bool isProgressBarVisible() const = 0;
    // The routine chain's step; the context is not used.
    virtual Platform::Task<void> RunRoutineUpdate(Core::AppModule::Routines::AppRoutinesContext context) = 0;
    // The current cascade's start popup, made and set up but not queued.
    virtual std::shared_ptr<Core::UI::UITask> CreateCascadeStartPopup(bool isAutoOpen) = 0;
    // Outside the highest unlocked hotel a tooltip at the anchor; else the start popup
    // at slot 0 and the main popup later.
    virtual void OnProgressBarClick(Platform::Transform* tooltipAnchor) = 0;
};

}  // namespace Core::AppModule::Happenings::Cascade
