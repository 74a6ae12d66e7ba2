#pragma once
// The animation ends a guest's view can await: the end of the grey wait, of the happy
// jump and of leaving a place.

#include <cstdint>

#include "foundation/core/EnumNames.h"

namespace World::Hotel::Characters::GuestAnim {

enum class GuestAnimTrigger : int32_t { onWaitGreyFinish = 0, onHappyFinish = 1, onLeavePlaceFinish = 2 };

inline constexpr auto guestAnimTriggerNames = ::Core::Utils::MakeEnumNames<GuestAnimTrigger>({
    {GuestAnimTrigger::onWaitGreyFinish, "onWaitGreyFinish"},
    {GuestAnimTrigger::onHappyFinish, "onHappyFinish"},
    {GuestAnimTrigger::onLeavePlaceFinish, "onLeavePlaceFinish"},
});

constexpr const auto& EnumNamesOf(GuestAnimTrigger) { return guestAnimTriggerNames; }

}  // namespace World::Hotel::Characters::GuestAnim
