/*
 * Gives readable names to selected values of two enumerations declared elsewhere, by casting their
 * numeric ids at compile time.
 */
#pragma once
// The tutorial's triggers the level road fires, by their ids. The enumerations belong
// to the tutorial.

#include <cstdint>

#include "foundation/events/EventRecordTypes.h"

namespace Core::AppLifetime::LevelRoadTriggers {

using Core::AppModule::Tutorial::LessonStartTriggerEvent;
using Core::AppModule::Tutorial::TutorialTriggerId;

// The cast is not checked against the enumeration, so a changed id there must be changed here too.
// The ids have gaps, 2 is followed by 4, so they cannot be renumbered in sequence.
inline constexpr LessonStartTriggerEvent levelStart = static_cast<LessonStartTriggerEvent>(1);
inline constexpr LessonStartTriggerEvent levelStartPopupOpened = static_cast<LessonStartTriggerEvent>(2);
inline constexpr LessonStartTriggerEvent metaOpened = static_cast<LessonStartTriggerEvent>(4);
inline constexpr LessonStartTriggerEvent levelWin = static_cast<LessonStartTriggerEvent>(6);
inline constexpr LessonStartTriggerEvent secondChancePopupOpened = static_cast<LessonStartTriggerEvent>(7);

// These belong to a separate enumeration, and the compiler rejects one where a lesson start event
// is expected.
inline constexpr TutorialTriggerId playerWinLevel = static_cast<TutorialTriggerId>(14);
inline constexpr TutorialTriggerId playerLoseLevel = static_cast<TutorialTriggerId>(15);
inline constexpr TutorialTriggerId levelWinPopupClosed = static_cast<TutorialTriggerId>(23);

}  // namespace Core::AppLifetime::LevelRoadTriggers
