/*
 * Carries out the changes to the player's live-event records, from adding a record to removing it,
 * and to the season-pass state kept inside them. Commands find their record in one of three ways:
 * by the event id, by the event's definition, or by asking the live-event module which season pass
 * runs at server time. The helpers at the top do this lookup and mostly throw when something is
 * absent, so a command stops before it writes. Where statistics or game events are involved, the
 * record is changed first and the others are told afterwards.
 */
#include "progress/commands/happenings/HappeningCommands.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/EventsHappenings.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/GameEvents.h"
#include "progress/RewardUtils.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/happenings/SeasonPassCommands.h"
#include "progress/commands/happenings/SeasonPassTokenStats.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::Happenings {
namespace {

using Model::Happenings::HappeningType;
using Model::Players::SubStates::PlayerHappeningSeasonPassState;
using Model::Players::SubStates::StartScreenType;

// Throws instead of returning null, so the callers can use the result unchecked.
Model::Players::Player& PlayerOf(Core::App& app) {
    Model::Players::Player* player = app.player();
    if (!player) throw Core::Utils::NullReferenceError("The player is not loaded");
    return *player;
}

// For commands that hold the definition; a null definition and an absent record give different
// errors. The returned reference points into the player's own record, so writes through it change
// the stored progress, and it must not be kept past the record's removal.
PlayerHappeningSeasonPassState& PassOf(Core::App& app, const MetaPtr& meta) {
    if (!meta) throw Core::Utils::NullReferenceError("The season pass has no definition");
    auto record = PlayerOf(app).happenings.GetOrNull(meta->id);
    if (!record) throw Core::Utils::NullReferenceError(fmt::format("The player has no record of event {0}", meta->id));
    return record->seasonPass;
}

// For commands that know just the id; an id without a record is left to Get to handle.
PlayerHappeningSeasonPassState& PassOf(Core::App& app, int32_t happeningId) {
    return PlayerOf(app).happenings.Get(happeningId).seasonPass;
}

// The running season pass's state, which the commands without a definition change.
PlayerHappeningSeasonPassState& RunningPass(Core::App& app) {
    if (!app.happeningModule) throw Core::Utils::NullReferenceError("No live-event module");
    auto running = app.happeningModule->GetFirstActiveEventMetaByType(HappeningType::seasonPass,
                                                                      Core::Utils::ServerTime::GetTimeUnixSeconds());
    // A pass may be running by the calendar while the player has no record of it yet; both cases
    // end in the same error.
    if (!running || !running->state) throw Core::Utils::InvalidOperationError("No season pass is running");
    return running->state->seasonPass;
}

// Two rewards A and B give "[A, B]", an empty list gives "[]".
std::string RewardsText(const std::vector<Model::Rewards::Reward>& rewards) {
    std::string text;
    for (const auto& reward : rewards) text += (text.empty() ? "" : ", ") + reward.ToString();
    return "[" + text + "]";
}

// Created at first use and kept until the program ends, so the cleaning command shares one logger.
const Core::Utils::Log& cleanLog() {
    static const Core::Utils::Log logger("CleanHappeningsCommand");
    return logger;
}

}  // namespace

void GiveGoldenTicket(Core::App& app, PlayerHappeningSeasonPassState& state) {
    // The ticket is set before the event is fired, so listeners already find it in the state.
    state.SetGoldenTicket(app, true);
    // Without the live-event module nobody tells the screens of the change.
    if (!PlayerHappeningSeasonPassState::changed)
        Model::GameEvents::GameEvents<Model::GameEvents::Events::SeasonPassStateChangeEvent>::Fire(
            Model::GameEvents::Events::SeasonPassStateChangeEvent(state));
}

// The record goes in before the statistics are told, so an activation refused as a duplicate is
// not counted.
void ActivateHappeningCommand::Execute(Core::App& app) {
    PlayerOf(app).happenings.Add(std::make_shared<Model::Players::SubStates::PlayerHappening>(
        meta->id, Core::Utils::ServerTime::GetUtcNow()));
    if (app.stats) app.stats->OnHappeningActivated(Model::Happenings::ToString(meta->tpe), std::to_string(meta->id), meta->name);
}

std::vector<Command::Arg> ActivateHappeningCommand::Args() const {
    return {{"id", ArgText::Of(meta->id)}, {"name", meta->name}};
}

void FinishHappeningCommand::Execute(Core::App& app) {
    if (!ah.state) throw Core::Utils::NullReferenceError("The event has no player record");
    // Set before the event below is fired, so its listeners see a finished record. Statistics need
    // the definition for type, id and name and are skipped without it, but the event is fired
    // either way.
    ah.state->finished = true;
    if (app.stats && ah.meta)
        app.stats->OnHappeningDeactivated(Model::Happenings::ToString(ah.meta->tpe), std::to_string(ah.meta->id),
                                          ah.meta->name);
    Model::GameEvents::GameEvents<Model::GameEvents::Events::HappeningFinishedEvent>::Fire(
        Model::GameEvents::Events::HappeningFinishedEvent(ah));
}

std::vector<Command::Arg> FinishHappeningCommand::Args() const {
    // A missing definition is shown as id 0 and an empty name instead of failing.
    return {{"id", ArgText::Of(ah.meta ? ah.meta->id : 0)}, {"name", ah.meta ? ah.meta->name : std::string()}};
}

// Both lists are worked out here, from one reading of server time, and Validate and Execute only
// use them. The command should therefore be run soon after it is built: an event that starts or
// ends in between is not noticed.
CleanHappeningsCommand::CleanHappeningsCommand(Model::Players::Player& player,
                                               Core::AppModule::Happenings::HappeningModule& module) {
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    toRemoveIds = player.happenings.GetOldHappeningIds(daysFromActivate, now);
    // The filter asks the module just about events whose records are old enough to go, so
    // excludeIds ends up as a subset of toRemoveIds.
    for (const auto& running : module.GetActiveHappenings(now, [this](const Model::Happenings::HappeningMeta& meta) {
             return std::find(toRemoveIds.begin(), toRemoveIds.end(), meta.id) != toRemoveIds.end();
         }))
        excludeIds.push_back(running.meta->id);
}

bool CleanHappeningsCommand::Validate(Core::App& app) const {
    (void)app;
    // True even when every old record is still running; Execute then removes nothing but still
    // logs the warnings.
    return !toRemoveIds.empty();
}

void CleanHappeningsCommand::Execute(Core::App& app) {
    for (int32_t id : excludeIds) cleanLog().warn(fmt::format("Active happening {0} is too old but still active", id));
    auto& happenings = PlayerOf(app).happenings;
    // With toRemoveIds 3, 5, 8 and excludeIds 5, records 3 and 8 are removed and 5 stays. The loop
    // runs over the command's own list, so removing records does not disturb it.
    for (int32_t id : toRemoveIds) {
        if (std::find(excludeIds.begin(), excludeIds.end(), id) != excludeIds.end()) continue;
        cleanLog().info(fmt::format("Removed old data for happening {0}", id));
        happenings.Remove(id);
    }
}

void HappeningPopupShownCommand::Execute(Core::App& app) {
    PlayerOf(app).happenings.Get(happeningId).SetLastPopupShownDate(timeShown);
}

std::vector<Command::Arg> HappeningPopupShownCommand::Args() const { return {{"happeningId", ArgText::Of(happeningId)}}; }

void HappeningPopupStoreLastPopupStateCommand::Execute(Core::App& app) {
    // An empty value overwrites the stored state too, which is how it gets cleared.
    PlayerOf(app).happenings.Get(happeningId).lastPopupState = lastPopupState;
}

std::vector<Command::Arg> HappeningPopupStoreLastPopupStateCommand::Args() const {
    return {{"happeningId", ArgText::Of(happeningId)}, {"lastPopupState", ArgText::Of(lastPopupState)}};
}

// A missing definition or record refuses the purchase quietly, whereas Execute would throw. Having
// exactly the price is enough: 50 gems buy a level that costs 50.
bool BuyLevelSeasonPass::Validate(Core::App& app) const {
    Model::Players::Player& player = PlayerOf(app);
    auto record = meta ? player.happenings.GetOrNull(meta->id) : nullptr;
    return record && player.items.GetAmount(Model::Players::PlayerItemId::gem) >= record->seasonPass.GetNextLevelGemPrice();
}

void BuyLevelSeasonPass::Execute(Core::App& app) {
    auto& state = PassOf(app, meta);
    // Read before LevelUp, since the price depends on the pass state: afterwards it would be that
    // of the following level. Gems are not compared again here, so Validate must have passed.
    const int32_t price = state.GetNextLevelGemPrice();
    state.LevelUp(app, *meta, false);
    // Sent after the level-up, so the counters are taken from the new state.
    SendSeasonPassTokenCounters(app, *meta, state);
    PlayerOf(app).items.AddAmount(Model::Players::PlayerItemId::gem, -price);
}

// Marked as collected before the rewards are applied, so an exception from the marking pays
// nothing out. The level index and a text such as "gold:1" go along as the source of the rewards.
void CollectSeasonPassRewardCommand::Execute(Core::App& app) {
    PassOf(app, meta).MarkRewardAsCollected(levelIdx, isGoldReward);
    Model::Rewards::RewardUtils::ApplyRewards(PlayerOf(app), app, rewards,
                                                    Core::Commands::Main::RewardType::collectSeasonPassReward, levelIdx,
                                                    std::string("gold:") + (isGoldReward ? "1" : "0"));
}

std::vector<Command::Arg> CollectSeasonPassRewardCommand::Args() const {
    return {{"id", ArgText::Of(meta->id)},
            {"name", meta->name},
            {"levelIdx", ArgText::Of(levelIdx)},
            {"isGoldReward", ArgText::Of(isGoldReward)},
            {"rewards", RewardsText(rewards)}};
}

void CollectSeasonPassGoldenSafeCommand::Execute(Core::App& app) {
    // Same order as for a level reward: the safe is closed off in the state first, then its
    // rewards are paid.
    PassOf(app, meta).CollectGoldenSafe();
    Model::Rewards::RewardUtils::ApplyRewards(PlayerOf(app), app, rewards,
                                                    Core::Commands::Main::RewardType::collectSeasonPassGoldenSafe);
}

std::vector<Command::Arg> CollectSeasonPassGoldenSafeCommand::Args() const {
    return {{"id", ArgText::Of(meta->id)}, {"name", meta->name}, {"rewards", RewardsText(rewards)}};
}

void SavePlayerPayingStatusCommand::Execute(Core::App& app) { RunningPass(app).values.savedPlayerPayingStatus = isPayer; }

std::vector<Command::Arg> SavePlayerPayingStatusCommand::Args() const {
    return {{"savedPlayerPayingStatus", ArgText::Of(isPayer)}};
}

void SeasonPassDiscountStartedCommand::Execute(Core::App& app) {
    auto& values = PassOf(app, happeningId).values;
    // Skipped popups count as shown, plus one for this start. With nothing stored and 2 skipped
    // the count becomes 3; a next start with none skipped makes it 4.
    values.discountShownCount = values.discountShownCount.value_or(0) + skippedPopupCount + 1;
    // The season pass keeps its dates as Unix milliseconds, not as date objects.
    values.discountLastStartDate = startingDate.unixMillis;
}

std::vector<Command::Arg> SeasonPassDiscountStartedCommand::Args() const {
    return {{"happeningId", ArgText::Of(happeningId)},
            {"startingDate", ArgText::Of(startingDate)},
            {"skippedPopupCount", ArgText::Of(skippedPopupCount)}};
}

void SeasonPassDoubleWinStartedCommand::Execute(Core::App& app) {
    PassOf(app, happeningId).values.doubleWinLastStartDate = startingDate.unixMillis;
}

std::vector<Command::Arg> SeasonPassDoubleWinStartedCommand::Args() const {
    return {{"happeningId", ArgText::Of(happeningId)}, {"startingDate", ArgText::Of(startingDate)}};
}

void SeasonPassOfferScreenShownCommand::Execute(Core::App& app) {
    PassOf(app, happeningId).values.lastOfferShownDate = startingDate.unixMillis;
}

std::vector<Command::Arg> SeasonPassOfferScreenShownCommand::Args() const {
    return {{"happeningId", ArgText::Of(happeningId)}, {"startingDate", ArgText::Of(startingDate)}};
}

// This and the season-over command below differ only in the screen type, which tells the state
// which of the two dates to set.
void SeasonPassStartScreenShownCommand::Execute(Core::App& app) {
    PassOf(app, happeningId).SetLastStartScreenShownDate(timeShown, StartScreenType::start);
}

std::vector<Command::Arg> SeasonPassStartScreenShownCommand::Args() const {
    return {{"happeningId", ArgText::Of(happeningId)}};
}

void SeasonPassStartScreenOverShownCommand::Execute(Core::App& app) {
    PassOf(app, happeningId).SetLastStartScreenShownDate(timeShown, StartScreenType::over);
}

std::vector<Command::Arg> SeasonPassStartScreenOverShownCommand::Args() const {
    return {{"happeningId", ArgText::Of(happeningId)}};
}

// Repeats the lookup of RunningPass without its exceptions: a purchase can arrive when no pass is
// running, and that must not fail.
void SetLastBoughtSeasonPassOfferProductIdCommand::Execute(Core::App& app) {
    if (!app.happeningModule) return;
    auto seasonPass = app.happeningModule->GetFirstActiveEventMetaByType(
        HappeningType::seasonPass, Core::Utils::ServerTime::GetTimeUnixSeconds());
    if (!seasonPass || !seasonPass->state) return;
    seasonPass->state->seasonPass.values.lastBoughtOfferPackProductId = productId;
}

}  // namespace Core::Commands::Happenings
