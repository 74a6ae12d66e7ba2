#pragma once
// The live-event commands the module runs, as the command module (above this
// layer) implements them. Activate and Finish fail when their command is refused
// or fails; CleanOld runs only when there are old records.

#include <cstdint>
#include <memory>

#include "data/player/happenings/ActiveHappening.h"

namespace Core::AppModule::Happenings {

class HappeningModule;

class HappeningCommandRunner {
public:
    virtual ~HappeningCommandRunner() = default;

    // Adds the player's record of the event, activated at server now.
    virtual void Activate(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta) = 0;
    // Marks the player's record finished and tells the event's listeners.
    virtual void Finish(const Model::Happenings::ActiveHappening& happening) = 0;
    // Removes the records activated more than 60 days ago that are no longer active.
    virtual void CleanOld(HappeningModule& module) = 0;
    // The event's popup was shown now, in that state of its controller.
    virtual void PopupShown(int32_t happeningId, int32_t popupState) = 0;
};

}  // namespace Core::AppModule::Happenings
