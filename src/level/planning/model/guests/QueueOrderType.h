/*
 * Defines the queue kinds together with their text names, which ToString looks up through
 * EnumNamesOf.
 */
#pragma once
// The queues in which guests wait for a service.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director {

enum class QueueOrderType : int32_t {
    checkIn = 0,
    checkOut = 1,
    llTaxi = 2,
    bcFireplace = 3,
    rpParking = 4,
    riSouvenirRack = 5,
    trCamera = 6
};

// A new enumerator needs its own entry here, as the table is written by hand.
inline constexpr auto queueOrderTypeNames = Core::Utils::MakeEnumNames<QueueOrderType>({
    {QueueOrderType::checkIn, "checkIn"},
    {QueueOrderType::checkOut, "checkOut"},
    {QueueOrderType::llTaxi, "llTaxi"},
    {QueueOrderType::bcFireplace, "bcFireplace"},
    {QueueOrderType::rpParking, "rpParking"},
    {QueueOrderType::riSouvenirRack, "riSouvenirRack"},
    {QueueOrderType::trCamera, "trCamera"}
});

// The argument's value is ignored; its type alone selects this overload.
constexpr const auto& EnumNamesOf(QueueOrderType) { return queueOrderTypeNames; }
inline std::string ToString(QueueOrderType value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Director
