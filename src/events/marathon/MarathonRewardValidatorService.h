#pragma once
// The gate before the place reward: after the end of scoring the marathon stays
// unapproved until a check call to the game server succeeds, so that the reward is
// worked out on a state the server has seen. A failed check is tried again 60 s of
// server time after it started; a Reset while a check runs discards its answer.

#include <cstdint>
#include <functional>

#include "platform/async/Task.h"

namespace Core::AppModule::Happenings::Marathon::Service {

class MarathonRewardValidatorService {
public:
    enum class State : int32_t { none = 0, requesting = 1, checkd = 2 };
    static constexpr int64_t reCheckCooldownSeconds = 60;

    struct Hooks {
        std::function<bool()> hasActiveMarathon;
        std::function<bool()> canSyncUser;
        std::function<bool()> isNetworkReachable;
        std::function<Platform::Task<bool>()> check;
        // The controller's UpdateState, after every answer.
        std::function<void()> updateState;
    };

    explicit MarathonRewardValidatorService(Hooks hooks) : hooks(std::move(hooks)) {}

    bool isApproved() const { return state == State::checkd; }
    State rewardValidatorState() const { return state; }
    void OnUnapprovedState();
    void Reset();

private:
    void TryApproveRewardState();
    Platform::Task<void> RunCheck();

    Hooks hooks;
    State state = State::none;
    int64_t lastCheckTime = 0;
};

}  // namespace Core::AppModule::Happenings::Marathon::Service
