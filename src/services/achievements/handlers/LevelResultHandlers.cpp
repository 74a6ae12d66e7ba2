/*
 * Turns the facts reported at a level's end into achievement progress. Each handler first filters
 * the trigger, then adds 1 or a count taken from the context; the streak handlers also write 0 to
 * start again. The handlers hold no state of their own: whatever must outlast a level sits in the
 * player's achievement record and changes through the base class helpers.
 */
#include "services/achievements/handlers/LevelResultHandlers.h"

#include <algorithm>

#include "data/player/achievements/PlayerAchievement.h"
#include "foundation/core/ServerTime.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers {

using Trigger = AchievementTriggerId;

void AchievementHandler_Wins::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                          const AchievementTriggerContext&) {
    if (triggerId == Trigger::levelWin) AddProgress(1, app, pa);
}

void AchievementHandler_LikesCount::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                const AchievementTriggerContext& context) {
    // Likes count after a lost level too, unlike in the handlers that test for levelWin alone. A
    // missing count is added as 0.
    if (IsLevelEnd(triggerId)) AddProgress(Count(context.likesCount), app, pa);
}

void AchievementHandler_SmilesCount::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                 const AchievementTriggerContext& context) {
    if (IsLevelEnd(triggerId)) AddProgress(Count(context.smilesCount), app, pa);
}

void AchievementHandler_EarnCoinsOnLevel::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                      AchievementTriggerId triggerId,
                                                      const AchievementTriggerContext& context) {
    if (IsLevelEnd(triggerId)) AddProgress(Count(context.earnedCoins), app, pa);
}

void AchievementHandler_LoseGuest::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                               const AchievementTriggerContext& context) {
    // Guests lost in a won level count as well.
    if (IsLevelEnd(triggerId)) AddProgress(Count(context.loosedGuestsCount), app, pa);
}

void AchievementHandler_MatchKeyCount::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                   const AchievementTriggerContext& context) {
    if (IsLevelEnd(triggerId)) AddProgress(Count(context.roomColorMatched), app, pa);
}

void AchievementHandler_WinLevelWithCleanRooms::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                            AchievementTriggerId triggerId,
                                                            const AchievementTriggerContext& context) {
    // A win without this fact does not count, since an absent flag reads as false.
    if (triggerId == Trigger::levelWin && Flag(context.areCheckinablesClean)) AddProgress(1, app, pa);
}

void AchievementHandler_WinLevelWithoutLoseGuest::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                              AchievementTriggerId triggerId,
                                                              const AchievementTriggerContext& context) {
    // Comparing the optional itself with 0 keeps an absent count apart from a real 0; Count()
    // would turn both into 0 and let the win through.
    if (triggerId == Trigger::levelWin && context.loosedGuestsCount == 0) AddProgress(1, app, pa);
}

void AchievementHandler_DontDropItem::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                  const AchievementTriggerContext& context) {
    // The optional must hold false. Writing !context.isItemDropped would test whether the fact is
    // absent instead.
    if (triggerId == Trigger::levelWin && context.isItemDropped == false) AddProgress(1, app, pa);
}

void AchievementHandler_WinLevelsInARow::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                     AchievementTriggerId triggerId, const AchievementTriggerContext&) {
    if (triggerId == Trigger::levelWin) AddProgress(1, app, pa);
    // A loss ends the row: after wins at 1, 2, 3 it writes 0, and the next win gives 1. A second
    // loss in a row sends no command, as SetProgress finds 0 stored already.
    if (triggerId == Trigger::levelLose) SetProgress(0, app, pa);
}

// The mirror of the winning row: losses add up and a win clears them.
void AchievementHandler_LoseStreak::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                const AchievementTriggerContext&) {
    if (triggerId == Trigger::levelLose) AddProgress(1, app, pa);
    if (triggerId == Trigger::levelWin) SetProgress(0, app, pa);
}

void AchievementHandler_PlayEveryDayStreak::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                        AchievementTriggerId triggerId,
                                                        const AchievementTriggerContext& context) {
    constexpr int64_t day = 86'400;
    if (!IsLevelEnd(triggerId)) return;
    // The level's end facts carry the time; the server clock stands in without it.
    const int64_t now = context.currTime.value_or(Core::Utils::ServerTime::GetTimeUnixSeconds());
    // resetTimeEnd lies 48 hours after the last counted play. If that play was at hour 0, one at
    // hour 10 has 38 hours remaining and returns, one at hour 30 has 18 remaining and counts, and
    // one at hour 50 is past the end and goes to the else branch. Exactly 24 and exactly 48 hours
    // both count.
    if (pa.resetTimeEnd && *pa.resetTimeEnd >= now) {
        const int64_t remaining = std::max<int64_t>(0, *pa.resetTimeEnd - now);
        if (remaining > day) return;  // this day was counted already
    } else {
        // Covers the first play, with no end stored, and a play that came too late. Clearing first
        // makes the AddProgress below start the streak at 1.
        SetProgress(0, app, pa);
    }
    // Reached only by a counted play, so extra plays on the same day do not push the window
    // forward. The new end is sent before AddProgress, which also closes a lapsed window.
    UpdateResetTime(now + 2 * day, app, pa);
    AddProgress(1, app, pa);
}

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers
