#pragma once
// When the running cascade ends, as its popups count down and close.

#include <optional>
#include <string>

#include "foundation/core/ServerTime.h"

namespace Core::AppModule::Happenings::Cascade {
class CascadeCtl;
}

namespace View::Popups::Cascade {

// The event meta's end date; none without a running event.
std::optional<Core::Utils::DateTimeOffset> CascadeEndDate(const Core::AppModule::Happenings::Cascade::CascadeCtl& ctl);
// At or after the end date (true without an event).
bool IsCascadeOver(const Core::AppModule::Happenings::Cascade::CascadeCtl& ctl);
// The short countdown to the end; empty once passed or without an event.
std::string CascadeTimeLeft(const Core::AppModule::Happenings::Cascade::CascadeCtl& ctl);

}  // namespace View::Popups::Cascade
