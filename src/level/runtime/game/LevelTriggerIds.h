/*
 * Gives names to the numeric ids of two separate enumerations, so level code can fire a trigger
 * without spelling out a number. The first block holds tutorial triggers and the second
 * achievement triggers, each with its own numbering. The same number may therefore appear in both
 * blocks with unrelated meanings, and the constant's type tells them apart.
 */
#pragma once
// The tutorial and achievement triggers a running level fires, by their ids. The
// enumerations themselves belong to the tutorial and the achievements.

#include "foundation/events/EventRecordTypes.h"

namespace Model::Game::LevelTriggerIds {

using Core::AppModule::Tutorial::TutorialTriggerId;
using Model::AchievementsModel::AchievementTriggerId;

// The cast is needed because an integer does not convert to an enumeration by itself. It also
// means the compiler cannot notice a wrong number, so each value has to agree with the enumeration
// it is cast to.
inline constexpr TutorialTriggerId guestWaitForCheckIn = static_cast<TutorialTriggerId>(2);
inline constexpr TutorialTriggerId guestWaitForTaxiOrder = static_cast<TutorialTriggerId>(3);
inline constexpr TutorialTriggerId guestGoingToTaxi = static_cast<TutorialTriggerId>(4);
inline constexpr TutorialTriggerId guestCheckingIn = static_cast<TutorialTriggerId>(5);
inline constexpr TutorialTriggerId guestLeftLuggage = static_cast<TutorialTriggerId>(6);
inline constexpr TutorialTriggerId guestOccupyPlace = static_cast<TutorialTriggerId>(7);
inline constexpr TutorialTriggerId guestMoveToCheckOut = static_cast<TutorialTriggerId>(8);
inline constexpr TutorialTriggerId guestWaitForCheckOut = static_cast<TutorialTriggerId>(9);
inline constexpr TutorialTriggerId guestWaitForPhotoAreaOrder = static_cast<TutorialTriggerId>(10);
inline constexpr TutorialTriggerId zevTookItem = static_cast<TutorialTriggerId>(11);
inline constexpr TutorialTriggerId roomCleaned = static_cast<TutorialTriggerId>(12);
// Ids are not consecutive: this one follows 12 directly. Don't renumber to close such gaps, since
// the value, not the position in the list, identifies the trigger.
inline constexpr TutorialTriggerId admFinishLevel = static_cast<TutorialTriggerId>(16);
inline constexpr TutorialTriggerId guestSpawned = static_cast<TutorialTriggerId>(17);
inline constexpr TutorialTriggerId guestMadeOrder = static_cast<TutorialTriggerId>(18);
inline constexpr TutorialTriggerId guestReceiveOrder = static_cast<TutorialTriggerId>(19);
inline constexpr TutorialTriggerId factoryProduced = static_cast<TutorialTriggerId>(26);
inline constexpr TutorialTriggerId zidudiInteractShow = static_cast<TutorialTriggerId>(27);
inline constexpr TutorialTriggerId showOrderCreated = static_cast<TutorialTriggerId>(28);
inline constexpr TutorialTriggerId finalShow = static_cast<TutorialTriggerId>(29);
inline constexpr TutorialTriggerId guestWaitingForThaw = static_cast<TutorialTriggerId>(30);
inline constexpr TutorialTriggerId zevEntityTransformationEnd = static_cast<TutorialTriggerId>(31);
inline constexpr TutorialTriggerId fireplaceFired = static_cast<TutorialTriggerId>(32);
inline constexpr TutorialTriggerId fireBoxInteracted = static_cast<TutorialTriggerId>(33);
inline constexpr TutorialTriggerId guestWaitForValetParking = static_cast<TutorialTriggerId>(37);
inline constexpr TutorialTriggerId valetParkingCarAccepted = static_cast<TutorialTriggerId>(38);
inline constexpr TutorialTriggerId guestStartCapsuleSleep = static_cast<TutorialTriggerId>(41);
inline constexpr TutorialTriggerId guestGoingToExitFromPhotoArea = static_cast<TutorialTriggerId>(42);

// Numbering starts afresh here: 2 is confettiUsed as an achievement trigger but
// guestWaitForCheckIn as a tutorial trigger.
inline constexpr AchievementTriggerId levelWin = static_cast<AchievementTriggerId>(1);
inline constexpr AchievementTriggerId confettiUsed = static_cast<AchievementTriggerId>(2);
inline constexpr AchievementTriggerId levelLose = static_cast<AchievementTriggerId>(6);
inline constexpr AchievementTriggerId superBloomUsed = static_cast<AchievementTriggerId>(10);
// Differs from the tutorial trigger guestReceiveOrder by a single letter, and in value too, 12
// against 19. As the two types don't convert to each other, passing the wrong one where a specific
// type is expected fails to compile.
inline constexpr AchievementTriggerId guestReceivedOrder = static_cast<AchievementTriggerId>(12);
inline constexpr AchievementTriggerId taxiOrdered = static_cast<AchievementTriggerId>(14);
inline constexpr AchievementTriggerId fireplaceOut = static_cast<AchievementTriggerId>(15);
inline constexpr AchievementTriggerId guestJustThawed = static_cast<AchievementTriggerId>(16);
inline constexpr AchievementTriggerId guestCheckedIn = static_cast<AchievementTriggerId>(17);
inline constexpr AchievementTriggerId guestCheckedOut = static_cast<AchievementTriggerId>(18);
// Carries the suffix because valetParkingCarAccepted is already taken in this namespace by the
// tutorial trigger, with id 38, and one name cannot be declared twice with different types.
inline constexpr AchievementTriggerId valetParkingCarAcceptedAchievement = static_cast<AchievementTriggerId>(19);
// Named apart from the tutorial trigger of the same name.
inline constexpr AchievementTriggerId achievementFinalShow = static_cast<AchievementTriggerId>(20);
inline constexpr AchievementTriggerId dropItem = static_cast<AchievementTriggerId>(21);
inline constexpr AchievementTriggerId photoAreaOrdered = static_cast<AchievementTriggerId>(22);

}  // namespace Model::Game::LevelTriggerIds
