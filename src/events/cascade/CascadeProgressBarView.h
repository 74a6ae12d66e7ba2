#pragma once
// The hotel view's cascade bar as the cascade controller drives it: the count it
// shows, the slot it shows, and the collection it plays after a won level.

#include <cstdint>

#include "platform/async/Task.h"

namespace Core::AppModule::Happenings::Cascade {

class CascadeInfo;

class CascadeProgressBarView {
public:
    virtual ~CascadeProgressBarView() = default;

    // True while PlaySliderAnimation runs; the controller leaves the bar alone meanwhile.
    virtual bool isSliderAnimation() const = 0;
    virtual int32_t visualScore() const = 0;
    virtual void SetVisualScore(int32_t value) = 0;
    // Shows that slot of the cascade (nothing without one).
    virtual void UpdateProgressBar(const CascadeInfo* cascade, int32_t slot) = 0;
    // Icons fly in, the slider moves to endSliderValue and the count rises by
    // addingTargetCount (at least 1); a filled slot bounces its reward and moves on.
    virtual Platform::Task<void> PlaySliderAnimation(int32_t currentSlotId, float endSliderValue,
                                                     int32_t addingTargetCount, bool currentTargetFilled) = 0;
};

}  // namespace Core::AppModule::Happenings::Cascade
