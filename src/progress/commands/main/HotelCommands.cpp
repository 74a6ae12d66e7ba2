/*
 * Applies changes to the player's hotels: recording chapter progress, collecting or restarting
 * earnings, opening the next hotel and switching the current one. The commands find their hotel by
 * id in the player's progress, and those with a Validate check the id or the unlock state before
 * Execute relies on it. Where a reward belongs to a change, both are made in the same Execute.
 */
#include "progress/commands/main/HotelCommands.h"

#include "common/RewardType.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "progress/RewardUtils.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Main {
namespace {

// The journal gets milliseconds while the commands hold seconds: 5 s is written as 5000.
std::string UnixMillis(std::chrono::sys_seconds time) {
    return ArgText::Of(std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

}  // namespace

void HotelChapterUpdateCommand::Execute(Core::App& app) {
    auto& hotel = PlayerOf(app).progress.hotels.Get(hotelId);
    // Chapter progress catches up with the hotel's level, however many levels lie between:
    // chapterLevel 4 at level 7 becomes 7.
    hotel.chapterLevel = hotel.level;
}

std::vector<Command::Arg> HotelChapterUpdateCommand::Args() const { return {{"hotelId", ArgText::Of(hotelId)}}; }

bool HotelChapterGiftCommand::Validate(Core::App& app) const {
    const auto& hotels = PlayerOf(app).progress.hotels;
    // HasHotelId comes first, so Get is asked just for a hotel the player has.
    return hotels.HasHotelId(hotelId) && hotels.Get(hotelId).IsChapterChanged();
}

void HotelChapterGiftCommand::Execute(Core::App& app) {
    Model::Players::Player& player = PlayerOf(app);
    auto& hotel = player.progress.hotels.Get(hotelId);
    // This is the marker Validate looks at through IsChapterChanged; recording it with the gift is
    // what makes a second gift for the same step fail the check.
    hotel.chapterLevel = hotel.level;
    Model::Rewards::RewardUtils::ApplyRewards(player, app, rewards, RewardType::hotelChapterReward, 0);
}

std::vector<Command::Arg> HotelChapterGiftCommand::Args() const { return {{"hotelId", ArgText::Of(hotelId)}}; }

bool HotelCollectEarningsRewardCommand::Validate(Core::App& app) const {
    const auto& hotels = PlayerOf(app).progress.hotels;
    return hotels.HasHotelId(hotelId) && hotels.Get(hotelId).IsIncomeReady(now);
}

void HotelCollectEarningsRewardCommand::Execute(Core::App& app) {
    Model::Players::Player& player = PlayerOf(app);
    Model::Rewards::RewardUtils::ApplyRewards(player, app, rewards, RewardType::hotelEarningReward);
    // The new period starts at the moment Validate checked, so time passing between building and
    // running the command does not shift it.
    player.progress.hotels.Get(hotelId).lastEarningsCollectTime = now;
}

std::vector<Command::Arg> HotelCollectEarningsRewardCommand::Args() const {
    return {{"hotelId", ArgText::Of(hotelId)}, {"now", UnixMillis(now)}};
}

// The clock is read once here, so the time stored by Execute and the time journalled by Args are
// the same.
HotelResetEarningsTimeCommand::HotelResetEarningsTimeCommand(int32_t hotelId)
    : hotelId(hotelId), now(std::chrono::sys_seconds(std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds()))) {}

void HotelResetEarningsTimeCommand::Execute(Core::App& app) {
    PlayerOf(app).progress.hotels.Get(hotelId).lastEarningsCollectTime = now;
}

std::vector<Command::Arg> HotelResetEarningsTimeCommand::Args() const {
    return {{"hotelId", ArgText::Of(hotelId)}, {"now", UnixMillis(now)}};
}

UnlockNextHotelCommand::UnlockNextHotelCommand(Core::App& app)
    : nextHotelId(PlayerOf(app).progress.hotels.maxHotelId + 1) {}

bool UnlockNextHotelCommand::Validate(Core::App& app) const {
    const auto& hotels = PlayerOf(app).progress.hotels;
    // The id was fixed when the command was built. Built at maxHotelId 3 it holds 4; if hotel 4
    // has been opened since, the check expects 5 and refuses.
    return nextHotelId == hotels.maxHotelId + 1 && hotels.CanUnlockNextHotel();
}

void UnlockNextHotelCommand::Execute(Core::App& app) {
    PlayerOf(app).progress.hotels.CreateNewHotelIfNotExist(nextHotelId);
}

std::vector<Command::Arg> UnlockNextHotelCommand::Args() const { return {{"nextHotelId", ArgText::Of(nextHotelId)}}; }

bool UnlockNextHotelWithRewardCommand::Validate(Core::App& app) const {
    // Borrows the check of the plain unlock through a temporary command, so both ways of opening a
    // hotel follow one rule.
    return UnlockNextHotelCommand(nextHotelId).Validate(app);
}

void UnlockNextHotelWithRewardCommand::Execute(Core::App& app) {
    Model::Players::Player& player = PlayerOf(app);
    // The hotel exists before the reward is applied.
    player.progress.hotels.CreateNewHotelIfNotExist(nextHotelId);
    Model::Rewards::RewardUtils::ApplyRewards(player, app, rewards, rewardType, 0);
}

std::vector<Command::Arg> UnlockNextHotelWithRewardCommand::Args() const {
    return {{"nextHotelId", ArgText::Of(nextHotelId)}, {"rewardType", ArgText::Of(rewardType)}};
}

bool SetCurrentHotelCommand::Validate(Core::App& app) const {
    return PlayerOf(app).progress.hotels.HasHotelId(hotelId);
}

void SetCurrentHotelCommand::Execute(Core::App& app) { PlayerOf(app).progress.hotels.currentHotelId = hotelId; }

std::vector<Command::Arg> SetCurrentHotelCommand::Args() const { return {{"hotelId", ArgText::Of(hotelId)}}; }

}  // namespace Core::Commands::Main
