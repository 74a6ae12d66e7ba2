#pragma once
// A wait of a number of ticks, nothing more.

#include <cstdint>

#include "level/planning/model/guests/WaitState.h"

namespace Model::Director::Tools {

class WaitForTime final : public WaitState {
public:
    explicit WaitForTime(int32_t time) : time_(time) {}

    int32_t time() const override { return time_; }
    void OnStart(MutableContext&) const override {}
    void OnFinish(MutableContext&) const override {}

private:
    int32_t time_;
};

}  // namespace Model::Director::Tools
