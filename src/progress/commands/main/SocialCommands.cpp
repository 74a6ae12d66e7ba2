/*
 * Updates the nick, the social login data and the advertising id in the player's record, and tells
 * the rest of the game about it. Login changes are announced by one shared event, fired after the
 * record is written. The advertising id arrives by a callback: the installed requester asks the
 * device, and its answer comes back as a new command run through the command module.
 */
#include "progress/commands/main/SocialCommands.h"

#include "common/App.h"
#include "common/Constants.h"
#include "common/RewardType.h"
#include "data/player/Player.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"
#include "progress/RewardUtils.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/CommandsModule.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::Main {
namespace {

// Used for both disconnecting and a user update; the event carries no data, so a listener has to
// read the record to tell which happened.
void FireConnectChanged() {
    Model::GameEvents::GameEvents<Model::GameEvents::Events::FacebookConnectDisconnectEvent>::Fire(
        Model::GameEvents::Events::FacebookConnectDisconnectEvent());
}

// A function-local static is built on first use, so a requester can be installed even during
// static initialisation of another source file.
SetAdvertiserIdCommand::Requester& InstalledRequester() {
    static SetAdvertiserIdCommand::Requester requester;
    return requester;
}

}  // namespace

void SetSocialNickCommand::Execute(Core::App& app) {
    auto& social = PlayerOf(app).social;
    social.nick = nick;
    if (updatedByUser) social.updatedByUser = true;
}

std::vector<Command::Arg> SetSocialNickCommand::Args() const {
    return {{"nick", ArgText::Of(nick)}, {"updatedByUser", updatedByUser ? "1" : "0"}};
}

void FacebookDisconnectCommand::Execute(Core::App& app) {
    PlayerOf(app).facebook.user.DisconnectFacebook();
    FireConnectChanged();
}

bool FacebookLoginRewardCommand::Validate(Core::App& app) const { return !PlayerOf(app).facebook.loginRewarded; }

void FacebookLoginRewardCommand::Execute(Core::App& app) {
    Model::Players::Player& player = PlayerOf(app);
    Model::Rewards::RewardUtils::ApplyRewards(
        player, app, {Model::Rewards::Reward(Model::Players::PlayerItemId::gem, Core::Constants::fbConnectGemReward)},
        RewardType::facebookConnect);
    // This flag is what Validate reads, so a second run is refused once the reward is given.
    player.facebook.loginRewarded = true;
}

void FacebookUpdateUserCommand::Execute(Core::App& app) {
    Model::Players::Player& player = PlayerOf(app);
    auto& user = player.facebook.user;
    if (auto id = facebookUser.find("id"); id != facebookUser.end()) user.id = id->second;
    if (auto name = facebookUser.find("first_name"); name != facebookUser.end()) user.firstName = name->second;
    // Taken from the record, not from the answer: if "first_name" is missing, the nick becomes the
    // first name stored earlier.
    player.social.nick = user.firstName;
    FireConnectChanged();
}

void SetAdvertiserIdCommand::Execute(Core::App& app) {
    auto& tracking = PlayerOf(app).tracking;
    tracking.advertisingId = advertisingId;
    tracking.trackingEnabled = trackingEnabled;
    // Called without arguments, so the record is written before it.
    if (app.stats) app.stats->UpdateAdvertisingParams();
}

void SetAdvertiserIdCommand::SetRequester(Requester requester) { InstalledRequester() = std::move(requester); }

bool SetAdvertiserIdCommand::RequestAdvertiserId(Core::App& app) {
    const Requester& requester = InstalledRequester();
    // Calling an empty std::function would throw, so a missing requester is answered with false.
    if (!requester) return false;
    // The callback holds app by reference and may run later, so app must outlive the request.
    return requester([&app](const std::string& id, bool trackingEnabled, const std::string& error) {
        if (!error.empty()) {
            Platform::LogWrite(Platform::LogLevel::error, "",
                               "AdvertisingId request failed, trackingEnabled: " + ArgText::Of(trackingEnabled) +
                                   ", error: " + error);
            return;
        }
        Platform::LogWrite(Platform::LogLevel::info, "",
                           "AdvertisingId set, trackingEnabled: " + ArgText::Of(trackingEnabled));
        SetAdvertiserIdCommand command(id, trackingEnabled);
        app.commands->CheckAndExecute(command);
    });
}

}  // namespace Core::Commands::Main
