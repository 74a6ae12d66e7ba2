/*
 * Runs the check that unlocks the place reward, moving through none, requesting and checkd.
 * OnUnapprovedState starts a check when none is running, and RunCheck settles the state before it
 * calls updateState, so that the hook sees the result.
 */
#include "events/marathon/MarathonRewardValidatorService.h"

#include <fmt/format.h>

#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Log.h"

namespace Core::AppModule::Happenings::Marathon::Service {
namespace {

const Core::Utils::Log& validatorLog() {
    static const Core::Utils::Log logger("MarathonRewardValidatorService");
    return logger;
}

}  // namespace

// A call in checkd just drops the approval; the next call, from none, may start a new check. While
// requesting, nothing happens.
void MarathonRewardValidatorService::OnUnapprovedState() {
    if (state == State::checkd) state = State::none;
    else if (state == State::none) TryApproveRewardState();
}

void MarathonRewardValidatorService::Reset() {
    state = State::none;
    lastCheckTime = 0;
}

void MarathonRewardValidatorService::TryApproveRewardState() {
    if (!hooks.hasActiveMarathon || !hooks.hasActiveMarathon()) return;
    // With syncing ruled out the state becomes approved without a check call.
    if (hooks.canSyncUser && !hooks.canSyncUser()) {
        state = State::checkd;
        return;
    }
    if ((hooks.isNetworkReachable && !hooks.isNetworkReachable()) || state != State::none) return;
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    // Counted from the start of the last check: one begun at 1000 that fails at 1010 allows the
    // next at 1060. Zero means no wait.
    if (lastCheckTime != 0 && now < lastCheckTime + reCheckCooldownSeconds) return;
    lastCheckTime = now;
    state = State::requesting;
    RunCheck().Forget();
}

Platform::Task<void> MarathonRewardValidatorService::RunCheck() {
    bool ok = false;
    bool threw = false;
    try {
        if (hooks.check) ok = co_await hooks.check();
    } catch (const std::exception& e) {
        threw = true;
        validatorLog().info("The check failed", e);
    }
    if (state != State::requesting) {
        validatorLog().info("Reset was called, aborting the check");
    } else if (ok && !threw) {
        state = State::checkd;
        lastCheckTime = 0;
    } else {
        state = State::none;
        if (!threw) validatorLog().info(fmt::format("Wait for cooldown before recheck next time {0} seconds", reCheckCooldownSeconds));
    }
    if (hooks.updateState) hooks.updateState();
}

}  // namespace Core::AppModule::Happenings::Marathon::Service
