/*
 * Writes the values a command carries straight into the part of the player's record that holds
 * them. PlayerOf gives access to the live record, so an assignment takes effect at once. The
 * segment change alone also fires an event, after which listeners can read the new values.
 */
#include "progress/commands/main/SettingsCommands.h"

#include "data/player/Player.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Main {

void SetLangCommand::Execute(Core::App& app) { PlayerOf(app).settings.lang = lang; }

std::vector<Command::Arg> SetLangCommand::Args() const { return {{"lang", std::string(Core::Nls::ToString(lang))}}; }

void MuteMusicCommand::Execute(Core::App& app) { PlayerOf(app).settings.musicMuted = mute; }

void MuteSoundCommand::Execute(Core::App& app) { PlayerOf(app).settings.soundsMuted = mute; }

void MuteNotificationsCommand::Execute(Core::App& app) { PlayerOf(app).settings.notificationsMuted = mute; }

void RateUsCommand::Execute(Core::App& app) { PlayerOf(app).rateUs.SetRated(); }

void SetUserSegmentCommand::Execute(Core::App& app) {
    auto& tracking = PlayerOf(app).tracking;
    tracking.segment = segment;
    tracking.maxGross = maxGross;
    tracking.segmentTime = maxGrossTime;
    // Fired last, so a listener that reads the record finds the segment, gross and time of the
    // same update.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::UserSegmentChangedEvent>::Fire(
        Model::GameEvents::Events::UserSegmentChangedEvent());
}

std::vector<Command::Arg> SetUserSegmentCommand::Args() const {
    return {{"segment", ArgText::Of(segment)},
            {"maxGross", ArgText::Of(maxGross)},
            {"segmentTime", ArgText::Of(maxGrossTime)}};
}

void SetLastVisitTimeCommand::Execute(Core::App& app) { PlayerOf(app).tracking.lastVisit = currentTime; }

void MigrateCommand::Execute(Core::App& app) { PlayerOf(app).version = curVer; }

std::vector<Command::Arg> MigrateCommand::Args() const {
    return {{"oldVer", oldVer.ToString()}, {"curVer", curVer.ToString()}};
}

// The two tabs are handled separately: with both flags false nothing is removed, so items in a tab
// the player did not open stay marked as new.
void ClearNewSkinsAndAvatarsCommand::Execute(Core::App& app) {
    auto& items = PlayerOf(app).items;
    if (skinTabWasOpened) items.newSkins.RemoveAll();
    if (avatarTabWasOpened) items.newAvatars.RemoveAll();
}

// The assignment replaces the former content; an empty vector leaves zevDressed empty.
void ZevSkinCommand::Execute(Core::App& app) {
    PlayerOf(app).skins.zevDressed = {zevDressed.begin(), zevDressed.end()};
}

std::vector<Command::Arg> ZevSkinCommand::Args() const { return {{"zevDressed", ArgText::Of(zevDressed)}}; }

// Touches only zidudiDressed, so the two outfits change independently of each other.
void ZidudiSkinCommand::Execute(Core::App& app) {
    PlayerOf(app).skins.zidudiDressed = {zidudiDressed.begin(), zidudiDressed.end()};
}

std::vector<Command::Arg> ZidudiSkinCommand::Args() const { return {{"zidudiDressed", ArgText::Of(zidudiDressed)}}; }

}  // namespace Core::Commands::Main
