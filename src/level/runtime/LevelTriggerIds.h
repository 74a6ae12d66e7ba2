#pragma once
// The tutorial and achievement triggers a running level fires, by their ids. The
// enumerations themselves belong to the tutorial and the achievements.

#include "foundation/events/EventRecordTypes.h"

namespace Model::Game::LevelTriggerIds {

using Core::AppModule::Tutorial::TutorialTriggerId;
using Model::AchievementsModel::AchievementTriggerId;

inline constexpr TutorialTriggerId admFinishLevel = static_cast<TutorialTriggerId>(16);
inline constexpr TutorialTriggerId guestSpawned = static_cast<TutorialTriggerId>(17);

inline constexpr AchievementTriggerId levelWin = static_cast<AchievementTriggerId>(1);
inline constexpr AchievementTriggerId confettiUsed = static_cast<AchievementTriggerId>(2);
inline constexpr AchievementTriggerId levelLose = static_cast<AchievementTriggerId>(6);
inline constexpr AchievementTriggerId superBloomUsed = static_cast<AchievementTriggerId>(10);

}  // namespace Model::Game::LevelTriggerIds
