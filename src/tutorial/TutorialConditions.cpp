/*
 * Decides whether a lesson may start, from the player's current hotel, the trigger on offer and
 * saved tutorial progress. The base check rejects on the first mismatch and ends with the
 * predecessor rule. Two of the derived conditions replace that check with their own, while the
 * third runs it and adds one more test. Player data is read only after a check that it exists, and
 * the order of the tests depends on this.
 */
#include "tutorial/TutorialConditions.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "services/achievements/AchievementsModule.h"

namespace Core::AppModule::Tutorial {

// Hotel, level and predecessor are not set here, so the base check skips its hotel and level
// tests.
TutorialCondition::TutorialCondition(std::optional<LessonStartTriggerEvent> startEvent,
                                     std::function<bool(Core::App&)> predicate) {
    lessonStartEvent = startEvent;
    customCondition = std::move(predicate);
}

TutorialCondition::TutorialCondition(std::optional<LessonStartTriggerEvent> startEvent, std::optional<int32_t> hotel,
                                     std::optional<int32_t> levelNum, std::optional<LessonId> predecessor,
                                     bool lastRequired, std::function<bool(Core::App&)> predicate) {
    lessonStartEvent = startEvent;
    hotelId = hotel;
    level = levelNum;
    lastCompletedLessonId = predecessor;
    isLastLessonRequired = lastRequired;
    customCondition = std::move(predicate);
}

// Covers both a missing player and a current hotel id without a record. It has to pass before
// GetCurrentPlayerHotel or LastCompleted is used, as the latter dereferences the player unchecked.
bool TutorialCondition::HasCurrentHotel(Core::App& app) {
    const auto* player = app.player();
    return player && player->progress.hotels.HasHotelId(player->progress.hotels.currentHotelId);
}

LessonId TutorialCondition::LastCompleted(Core::App& app) {
    return static_cast<LessonId>(app.player()->tutorial.lastCompletedLessonId);
}

// An unset field matches anything: with hotel 1 set and no level, every level of hotel 1 passes.
// The custom predicate runs after the cheaper tests, so it can count on a player with a current
// hotel.
bool TutorialCondition::IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const {
    if (!HasCurrentHotel(app)) return false;
    const auto& hotel = app.player()->progress.hotels.GetCurrentPlayerHotel();
    if (hotelId && hotel.id != *hotelId) return false;
    if (level && hotel.level != *level) return false;
    if (lessonStartEvent && startTriggerEvent != *lessonStartEvent) return false;
    if (customCondition && !customCondition(app)) return false;
    return LastLessonRequirement(LastCompleted(app));
}

// Hotel, level and trigger stay unset because the override tests them itself; a single stored
// trigger could not express the two it accepts.
Lesson07_NewKitchen_Condition::Lesson07_NewKitchen_Condition(LessonId predecessor)
    : TutorialCondition(std::nullopt, std::nullopt, std::nullopt, predecessor) {}

bool Lesson07_NewKitchen_Condition::IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const {
    if (!HasCurrentHotel(app)) return false;
    const auto& hotel = app.player()->progress.hotels.GetCurrentPlayerHotel();
    if (hotel.id != 1 || hotel.level != 9) return false;
    const auto kitchen = hotel.upgrades.find(Model::Director::Upgrades::UpgradeId::esSandwichMaker);
    // A missing upgrade record and one at tier 0 both count as having no kitchen.
    const bool noKitchen = kitchen == hotel.upgrades.end() || kitchen->second.tier == 0;
    if (!noKitchen || !LastLessonRequirement(LastCompleted(app))) return false;
    return startTriggerEvent == LessonStartTriggerEvent::levelWin || startTriggerEvent == LessonStartTriggerEvent::metaOpened;
}

// Does not call the base check, so hotel, level, predecessor or predicate values given to the
// inherited constructors have no effect here.
bool AchievementBookCondition::IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const {
    const auto* player = app.player();
    const auto* achievements = app.achievementModule.get();
    if (!player || !achievements) return false;
    if (achievements->isAnyAchievementCollected() || player->tutorial.achievementBookComplete) return false;
    using Mode = Core::AppModule::AchievementModule::AchievementsModule::Mode;
    return achievements->isAnyRewardAvailable() && achievements->isUnlockedByLevel() &&
           achievements->mode == Mode::Normal && startTriggerEvent == LessonStartTriggerEvent::metaOpened;
}

SecondChanceCondition::SecondChanceCondition(std::optional<LessonStartTriggerEvent> startEvent,
                                             std::optional<int32_t> hotel, std::optional<int32_t> levelNum,
                                             std::optional<LessonId> predecessor, bool lastRequired)
    : TutorialCondition(startEvent, hotel, levelNum, predecessor, lastRequired) {}

bool SecondChanceCondition::IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const {
    // The base check must stay on the left: it returns false without a player, and the short
    // circuit then keeps the dereference from running.
    return TutorialCondition::IsAvailable(app, startTriggerEvent) && !app.player()->tutorial.secondChanceTutorialComplete;
}

}  // namespace Core::AppModule::Tutorial
