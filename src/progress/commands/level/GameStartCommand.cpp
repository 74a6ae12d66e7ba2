/*
 * Lets a level start only with a life in hand, then takes the life and counts the attempt. One
 * timestamp, fixed when the command is built, serves both the check and the deduction, so the two
 * judge the lives at the same moment.
 */
#include "progress/commands/level/GameStartCommand.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/LevelMeta.h"
#include "foundation/core/ServerTime.h"
#include "platform/Log.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/achievements/AchievementsModule.h"

namespace Core::Commands::GameLevel {

GameStartCommand::GameStartCommand(const Model::Level::LevelMeta& levelMeta)
    : GameStartCommand(levelMeta.tutorialLife(), Core::Utils::ServerTime::GetTimeUnixSeconds()) {}

bool GameStartCommand::Validate(Core::App& app) const {
    if (ShortcutsOf(app).LivesContext(now).IsZeroLives()) {
        Platform::LogWrite(Platform::LogLevel::error, "", "Cannot start level with zero lives");
        return false;
    }
    return true;
}

void GameStartCommand::Execute(Core::App& app) {
    auto& shortcuts = ShortcutsOf(app);
    if (!tutorialLife) shortcuts.LivesContext(now).RemoveOneLife();
    if (app.achievementModule) {
        app.achievementModule->SetResetAfterRestart(Model::AchievementsModel::AchievementType::winLevelsInARow, true);
    }
    // GameWinCommand sets this back to 0, so a level won on its third start reaches the season
    // pass with 3.
    shortcuts.playerHotel().currentLevelAttempt += 1;
}

}  // namespace Core::Commands::GameLevel
