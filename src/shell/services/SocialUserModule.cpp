/*
 * Makes default nicks and keeps the picture that a social platform supplies. SetNickAvatar first
 * fills in a missing nick through a command, then replaces the picture, and fires the avatar event
 * last, so a listener that calls GetSelfAvatar gets the new one.
 */
#include "shell/services/SocialUserModule.h"

#include <random>
#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/AvatarPic.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SocialCommands.h"

namespace Core::AppModule {

SocialUserModule::SocialUserModule(std::shared_ptr<AppLifetime::AppProxy> proxy) : appProxy(std::move(proxy)) {}

void SocialUserModule::Init() {}

std::string SocialUserModule::GenerateInitialNick(const RandomRange& range) {
    constexpr int32_t lowest = 1000, aboveHighest = 9999;
    int32_t number = 0;
    if (range) {
        number = range(lowest, aboveHighest);
    } else {
        static std::mt19937 engine{std::random_device{}()};
        // This distribution includes its upper bound while a supplied range excludes it, hence the
        // minus one: both ways give 1000 to 9998.
        number = std::uniform_int_distribution<int32_t>(lowest, aboveHighest - 1)(engine);
    }
    return "Boss_" + std::to_string(number);
}

void SocialUserModule::SetNickAvatar(const NickAvatar& result) {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->player()) throw Core::Utils::InvalidOperationError("SetNickAvatar needs a loaded player");
    const auto& nick = app->player()->social.nick;
    if (!nick || nick->empty()) {
        Core::Commands::Main::SetSocialNickCommand command(result.firstName, false);
        app->commands->ExecuteOrFail(command);
    }
    // An empty address clears the earlier picture, and the event below is fired for that as well.
    if (result.pictureUrl.empty()) selfAvatar.reset();
    else selfAvatar = std::make_shared<Model::GameData::Avatars::AvatarPicUrl>(result.pictureUrl, false);
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PlayerAvatarChangedEvent>::Fire(
        Model::GameEvents::Events::PlayerAvatarChangedEvent());
}

}  // namespace Core::AppModule
