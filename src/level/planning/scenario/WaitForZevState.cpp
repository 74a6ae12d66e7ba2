/*
 * Checks the length and state of a wait when it is built, so that starting it can mark Zev busy
 * without further tests; a length of 0 is accepted and leaves his state alone.
 */
#include "level/planning/scenario/WaitForZevState.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "level/planning/model/context/MutableContext.h"

namespace Model::Director::Tools {

WaitForZevState::WaitForZevState(int32_t time, ZevState zevState) : time_(time), zevState_(zevState) {
    if (time < 0) throw Core::Utils::ArgumentError(fmt::format("time must be >= 0, got: {0}", time));
    if (zevState == ZevState::idle) throw Core::Utils::ArgumentError("boyState cannot be idle");
}

void WaitForZevState::OnStart(MutableContext& ctx) const {
    if (time_ > 0) ctx.SetZevBusy(zevState_, time_);
}

}  // namespace Model::Director::Tools
