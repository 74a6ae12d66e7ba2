#pragma once
// A wait during which Zev is busy in the given state.

#include <cstdint>

#include "level/planning/model/ZevState.h"
#include "level/planning/model/guests/WaitState.h"

namespace Model::Director::Tools {

class WaitForZevState final : public WaitState {
public:
    // Fails with an argument error for a negative time or an idle state.
    WaitForZevState(int32_t time, ZevState zevState);

    int32_t time() const override { return time_; }
    ZevState zevState() const { return zevState_; }
    // Zev is busy for the whole wait; a wait of 0 ticks leaves him as he is.
    void OnStart(MutableContext& ctx) const override;
    void OnFinish(MutableContext&) const override {}

private:
    int32_t time_;
    ZevState zevState_;
};

}  // namespace Model::Director::Tools
