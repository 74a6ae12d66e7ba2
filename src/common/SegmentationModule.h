#pragma once
// The door to the module that keeps the player's spending figure fresh (the shell
// implements it): one throttled update, and its state for the admin panel.

#include <string>

#include "platform/async/Task.h"

namespace Core {

class SegmentationModule {
public:
    virtual ~SegmentationModule() = default;
    // One throttled update.
    virtual Platform::Task<void> UpdatePeriodically() = 0;
    // The name of the state, for the admin panel.
    virtual std::string AdmGetStatus() const = 0;
};

}  // namespace Core
