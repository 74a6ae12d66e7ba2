/*
 * Numbers each kind of event the achievements can react to and keeps a matching table of their
 * names. A reporter puts one of these ids into an AchievementTriggerEvent, and
 * AchievementsModule::Dispatch hands it to the handlers. The name table and the two functions at
 * the end turn an id back into text.
 */
#pragma once
// What happened, as gameplay, popups and routines report it to the achievements.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::AchievementsModel {

// The values run from 0 to 22 without a gap. AchievementsModule.h declares this enum ahead with
// int32_t as its underlying type, so changing the type here alone would stop the build.
enum class AchievementTriggerId : int32_t {
    refreshHotelAtStart = 0,
    levelWin = 1,
    confettiUsed = 2,
    upgradeBought = 3,
    upgradeSpeedUpBought = 4,
    upgradesActivated = 5,
    levelLose = 6,
    speedBoosterUsed = 7,
    timeBoosterUsed = 8,
    moneyBoosterUsed = 9,
    superBloomUsed = 10,
    presentReceived = 11,
    guestReceivedOrder = 12,
    secondChanceUsed = 13,
    taxiOrdered = 14,
    fireplaceOut = 15,
    guestJustThawed = 16,
    guestCheckedIn = 17,
    guestCheckedOut = 18,
    valetParkingCarAccepted = 19,
    finalShow = 20,
    dropItem = 21,
    photoAreaOrdered = 22
};

// Each enumerator has one row spelled exactly like it. A new trigger needs a row here as well as a
// value above.
inline constexpr auto achievementTriggerIdNames = Core::Utils::MakeEnumNames<AchievementTriggerId>({
    {AchievementTriggerId::refreshHotelAtStart, "refreshHotelAtStart"},
    {AchievementTriggerId::levelWin, "levelWin"},
    {AchievementTriggerId::confettiUsed, "confettiUsed"},
    {AchievementTriggerId::upgradeBought, "upgradeBought"},
    {AchievementTriggerId::upgradeSpeedUpBought, "upgradeSpeedUpBought"},
    {AchievementTriggerId::upgradesActivated, "upgradesActivated"},
    {AchievementTriggerId::levelLose, "levelLose"},
    {AchievementTriggerId::speedBoosterUsed, "speedBoosterUsed"},
    {AchievementTriggerId::timeBoosterUsed, "timeBoosterUsed"},
    {AchievementTriggerId::moneyBoosterUsed, "moneyBoosterUsed"},
    {AchievementTriggerId::superBloomUsed, "superBloomUsed"},
    {AchievementTriggerId::presentReceived, "presentReceived"},
    {AchievementTriggerId::guestReceivedOrder, "guestReceivedOrder"},
    {AchievementTriggerId::secondChanceUsed, "secondChanceUsed"},
    {AchievementTriggerId::taxiOrdered, "taxiOrdered"},
    {AchievementTriggerId::fireplaceOut, "fireplaceOut"},
    {AchievementTriggerId::guestJustThawed, "guestJustThawed"},
    {AchievementTriggerId::guestCheckedIn, "guestCheckedIn"},
    {AchievementTriggerId::guestCheckedOut, "guestCheckedOut"},
    {AchievementTriggerId::valetParkingCarAccepted, "valetParkingCarAccepted"},
    {AchievementTriggerId::finalShow, "finalShow"},
    {AchievementTriggerId::dropItem, "dropItem"},
    {AchievementTriggerId::photoAreaOrdered, "photoAreaOrdered"}
});

// The argument picks the table by its type alone; its value is not read.
constexpr const auto& EnumNamesOf(AchievementTriggerId) { return achievementTriggerIdNames; }
inline std::string ToString(AchievementTriggerId value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::AchievementsModel
