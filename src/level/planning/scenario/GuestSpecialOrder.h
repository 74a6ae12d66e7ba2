/*
 * Lists the kinds of special guest and gives each a text name through one table, which EnumNamesOf
 * looks up by type and ToString uses for output.
 */
#pragma once
// The special kind of a guest; each kind gets its own service in the level.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director::Scenario {

enum class GuestSpecialOrder : int32_t {
    taxi = 0,
    frozen = 1,
    valetParking = 2,
    sideGuest = 3,
    souvenirCheckIn = 4,
    sleepCapsule = 5,
    luggage = 6,
    photo = 7
};

// A kind added to the enum needs its own row here to get a name.
inline constexpr auto guestSpecialOrderNames = Core::Utils::MakeEnumNames<GuestSpecialOrder>({
    {GuestSpecialOrder::taxi, "taxi"},
    {GuestSpecialOrder::frozen, "frozen"},
    {GuestSpecialOrder::valetParking, "valetParking"},
    {GuestSpecialOrder::sideGuest, "sideGuest"},
    {GuestSpecialOrder::souvenirCheckIn, "souvenirCheckIn"},
    {GuestSpecialOrder::sleepCapsule, "sleepCapsule"},
    {GuestSpecialOrder::luggage, "luggage"},
    {GuestSpecialOrder::photo, "photo"}
});

// The argument's value is ignored; its type alone selects this overload.
constexpr const auto& EnumNamesOf(GuestSpecialOrder) { return guestSpecialOrderNames; }
inline std::string ToString(GuestSpecialOrder value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Director::Scenario
