/*
 * Lets the live-event module change the player's records through an interface, without knowing the
 * commands itself. The runner holds no event state, so one instance serves any number of events.
 */
#pragma once
// The live-event module's commands, run through the command module.

#include <memory>

#include "events/HappeningCommandRunner.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::Commands::Happenings {

class CommandsHappeningRunner final : public Core::AppModule::Happenings::HappeningCommandRunner {
public:
    explicit CommandsHappeningRunner(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy)
        : appProxy(std::move(appProxy)) {}

    void Activate(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta) override;
    void Finish(const Model::Happenings::ActiveHappening& happening) override;
    void CleanOld(Core::AppModule::Happenings::HappeningModule& module) override;
    void PopupShown(int32_t happeningId, int32_t popupState) override;

private:
    // Shared with the rest of the game; the app is looked up through it at each call and may be
    // absent.
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
};

}  // namespace Core::Commands::Happenings
