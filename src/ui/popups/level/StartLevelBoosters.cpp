/*
 * Holds the choice of boosters made before a level and turns it into spent items and start flags.
 * Refresh has to run first, since every slot starts with an owned count of 0 and OnTap would
 * answer notEnough. OnTap then flips slots, and Spend charges for the chosen ones and returns the
 * same flags as Active. Refresh may run again later and keeps the choices that are still possible.
 */
#include "ui/popups/level/StartLevelBoosters.h"

#include <stdexcept>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/Boosters.h"
#include "foundation/core/EnumNames.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "foundation/events/EventsAchievements.h"
#include "services/achievements/AchievementTriggerId.h"
#include "ui/popups/level/LevelPopupHooks.h"

namespace View::Popups {

using Model::Players::PlayerItemId;

namespace {

Model::AchievementsModel::AchievementTriggerId UsedTrigger(PlayerItemId id) {
    using Model::AchievementsModel::AchievementTriggerId;
    switch (id) {
        case PlayerItemId::speedBooster: return AchievementTriggerId::speedBoosterUsed;
        case PlayerItemId::timeBooster: return AchievementTriggerId::timeBoosterUsed;
        // Stands for the money booster, the one id left among the three slots.
        default: return AchievementTriggerId::moneyBoosterUsed;
    }
}

}  // namespace

StartLevelBoosters::Slot& StartLevelBoosters::slot(PlayerItemId id) {
    for (Slot& s : slots)
        if (s.id == id) return s;
    throw std::invalid_argument("Unknown boosterId " + std::string(Core::Utils::EnumName(id)));
}

const StartLevelBoosters::Slot& StartLevelBoosters::slot(PlayerItemId id) const {
    // The cast is sound because the other overload only searches, and the result goes out as const
    // again.
    return const_cast<StartLevelBoosters*>(this)->slot(id);
}

void StartLevelBoosters::Refresh(Core::App& app) {
    const Model::GameData::LevelCond furthest = app.shortcuts->levelCond();
    const LevelPopupHooks& hooks = LevelPopupHooks::Get();
    for (Slot& s : slots) {
        s.locked = !Model::GameData::Boosters::IsBoosterAvailable(s.id, furthest);
        const bool wasFree = s.tutorialFree;
        s.tutorialFree = !s.locked && hooks.TutorialBooster(s.id);
        s.owned = app.player()->items.GetAmount(s.id);
        // Only the change to free switches the booster on. A player who then turns it off keeps it
        // off at the next Refresh.
        if (s.tutorialFree && !wasFree) s.activated = true;
        // Comes last so it has the final word: with 0 owned and a lesson grant the amount is 1 and
        // the choice stands; when the grant ends it is 0 and the booster goes off.
        if (s.locked || s.amount() < 1) s.activated = false;
    }
}

StartLevelBoosters::Tap StartLevelBoosters::OnTap(PlayerItemId id) {
    Slot& s = slot(id);
    if (s.locked) return Tap::ignored;
    if (s.amount() < 1) return Tap::notEnough;
    s.activated = !s.activated;
    return Tap::toggled;
}

Model::Game::ActiveBoosters StartLevelBoosters::Spend(Core::App& app) const {
    for (const Slot& s : slots) {
        // A granted booster costs no item and fires no achievement, yet Active still reports it as
        // on.
        if (!s.shouldSpendItem()) continue;
        Core::Commands::Main::SpendItemCommand spend(s.id, 1);
        app.commands->ExecuteOrFail(spend);
        Model::GameEvents::Events::AchievementTriggerEvent::Fire(UsedTrigger(s.id));
    }
    // The slots are not changed by spending, so their owned counts stay as they were until the
    // next Refresh.
    return Active();
}

Model::Game::ActiveBoosters StartLevelBoosters::Active() const {
    Model::Game::ActiveBoosters active;
    active.speedBooster = slot(PlayerItemId::speedBooster).activated;
    active.timerBooster = slot(PlayerItemId::timeBooster).activated;
    active.moneyBooster = slot(PlayerItemId::moneyBooster).activated;
    return active;
}

}  // namespace View::Popups
