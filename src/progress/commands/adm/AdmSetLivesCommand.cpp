#include "progress/commands/adm/AdmSetLivesCommand.h"

#include "common/App.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace Core::Commands::Adm {

void AdmSetLivesCommand::Execute(Core::App& app) {
    auto lives = app.shortcuts->LivesContextNow();
    if (addLives != 0) lives.AddLives(addLives, true);
    if (clearUnlimited) {
        lives.ClearUnlimitedLives();
        return;
    }
    // The seconds are a 32-bit count added to a 64-bit end: no overflow.
    if (addUnlimited != 0) lives.AddUnlimitedLives(addUnlimited);
}

}  // namespace Core::Commands::Adm
