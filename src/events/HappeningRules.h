#pragma once
// The live-event rules that need the module: activation without a second running
// event of one kind, and renewing a running event so a finished one drops out.

#include <cstdint>
#include <optional>

#include "data/player/happenings/ActiveHappening.h"
#include "data/player/happenings/HappeningMeta.h"

namespace Core {
class App;
}

namespace Model::Happenings {

// The refusal of CanActivateNewEvent, else "already have happening with the same
// type ID:NAME" while the module runs another event of that kind, else true.
HappeningMeta::Decision CanActivateNewEventNonDuplicated(const HappeningMeta& meta, Core::App& app, int64_t now);

// The same event afresh at now: none when the module no longer knows it, the
// player has no record, the record is finished or the event has not started.
std::optional<ActiveHappening> Renew(const ActiveHappening& happening, Core::App& app, int64_t now);
// At server now.
std::optional<ActiveHappening> Renew(const ActiveHappening& happening, Core::App& app);

}  // namespace Model::Happenings
