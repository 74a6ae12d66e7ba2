/*
 * Checks and stores the avatar choice as one set of four values, then announces it by an event.
 * The static helpers build a complete command from a single choice and run it through the command
 * module.
 */
#include "progress/commands/main/SetAvatarCommand.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/CommandsModule.h"

namespace Core::Commands::Main {

bool SetAvatarCommand::Validate(Core::App& app) const {
    const auto& social = PlayerOf(app).social;
    // A built-in picture that does not exist is no choice.
    if (avatarEmbedded && (*avatarEmbedded < 1 || *avatarEmbedded > social.embeddedAvatarCount)) return false;
    // The choice flag counts as a difference too: picking picture 3 when 3 was set by code still
    // runs, because updatedByUser turns true.
    return social.avatarEmbedded != avatarEmbedded || social.avatarId != avatarId ||
           social.useSocialAvatar != useSocialAvatar || social.updatedByUser != updatedByUser;
}

void SetAvatarCommand::Execute(Core::App& app) {
    auto& social = PlayerOf(app).social;
    social.avatarEmbedded = avatarEmbedded;
    social.avatarId = avatarId;
    social.useSocialAvatar = useSocialAvatar;
    social.updatedByUser = updatedByUser;
    // Fired after all four fields are written, so a listener reads a complete choice.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PlayerAvatarChangedEvent>::Fire(
        Model::GameEvents::Events::PlayerAvatarChangedEvent());
}

bool SetAvatarCommand::SelectSocialAvatarByUser(Core::App& app) {
    const auto& social = PlayerOf(app).social;
    // Keeps the stored picture and id and only turns the social flag on.
    SetAvatarCommand command(social.avatarEmbedded, social.avatarId, true, true);
    return app.commands->CheckAndExecute(command);
}

bool SetAvatarCommand::SelectEmbeddedAvatarByUser(Core::App& app, int32_t number) {
    // Clears the avatar id, so picture and id are not both set.
    SetAvatarCommand command(number, std::nullopt, false, true);
    return app.commands->CheckAndExecute(command);
}

bool SetAvatarCommand::SelectAvatarIdByUser(Core::App& app, std::string avatarId) {
    SetAvatarCommand command(std::nullopt, std::move(avatarId), false, true);
    return app.commands->CheckAndExecute(command);
}

void SetAvatarCommand::FixEmbeddedAvatarByCode(Core::App& app) {
    const auto& social = PlayerOf(app).social;
    // The social flag alone does not count as having an avatar.
    if (social.avatarEmbedded || social.avatarId) return;
    SetAvatarCommand command(1, std::nullopt, Core::Managers::Platform::hasUserAvatar, social.updatedByUser);
    app.commands->ExecuteOrFail(command);
}

}  // namespace Core::Commands::Main
