/*
 * Turns a finished level into everything the player gains from a win. One clock reading decides
 * which happenings are active and dates the life given back. The level's own facts come from the
 * summary and its coins from the shared results, while the hotel's counters move on to the next
 * level midway, so steps that need the old values must run before that point. Optional modules are
 * skipped when absent.
 */
#include "progress/commands/level/GameWinCommand.h"

#include <algorithm>
#include <string>

#include "common/App.h"
#include "common/RewardType.h"
#include "data/player/Player.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/CascadeCommands.h"
#include "progress/commands/happenings/SeasonPassTokenStats.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/achievements/AchievementsModule.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::GameLevel {
namespace {

using Model::Happenings::HappeningType;
using Model::Players::PlayerItemId;

// Needs goldKitty to be set on the happening's meta; Execute tests it before calling.
void AddGoldKittyScore(Core::App& app, Model::Players::Player& player, const Model::Happenings::ActiveHappening& kitty,
                       bool hard) {
    const auto& section = *kitty.meta->goldKitty;
    const int32_t added = hard ? section.scorePerHardLevel : section.scorePerLevel;
    // The score stops at the section's maximum: with a maximum of 100, a score of 95 and 10 added,
    // 100 is stored rather than 105.
    const int32_t newCount = std::min(section.maxValue, player.items.GetAmount(section.scoreItem) + added);
    player.items.SetAmount(section.scoreItem, newCount);
    if (app.stats) app.stats->OnCoinboxAdd(added, newCount, section.scoreItem);
}

}  // namespace

void GameWinCommand::Execute(Core::App& app) {
    // Thrown before anything is changed, so a win without results leaves the player untouched.
    if (!results) throw Core::Utils::NullReferenceError("A level win needs the level's results");
    const Core::Utils::DateTimeOffset now = Core::Utils::ServerTime::GetUtcNow();
    // Whole seconds, with the milliseconds cut off: 5999 ms becomes 5.
    const int64_t nowSeconds = now.unixMillis / 1000;
    Model::Players::Player& player = PlayerOf(app);
    auto& shortcuts = ShortcutsOf(app);
    auto& hotel = shortcuts.playerHotel();
    const bool hard = level.hard;
    // Read once, before the level number changes, so the season pass, the marathons and the
    // cascade all go by the same answer. The gold kitty does not depend on it.
    const bool inMaxHotel = shortcuts.isInMaxAvailableHotel();
    auto* happenings = app.happeningModule.get();

    if (inMaxHotel && happenings) {
        const auto seasonPass = happenings->GetFirstActiveEventMetaByType(HappeningType::seasonPass, nowSeconds);
        if (seasonPass && seasonPass->meta && seasonPass->state) {
            // Has to come before the reset below: the token reward depends on the number of
            // attempts, which would otherwise be 0. The counters are sent afterwards so that they
            // carry the new tokens.
            seasonPass->state->seasonPass.ApplyTokensReward(app, *seasonPass->meta, hard, hotel.currentLevelAttempt);
            Core::Commands::Happenings::SendSeasonPassTokenCounters(app, *seasonPass->meta, seasonPass->state->seasonPass);
        }
    }

    hotel.currentLevelAttempt = 0;
    // The played level's number stays available in the summary, which the analytics at the end use
    // instead of this field.
    hotel.level += 1;

    const PlayerItemId coin = shortcuts.hotelCoin();
    // The evaluation happens once per level, so its answer is kept for both the grant here and the
    // analytics below; it must not be asked for again.
    const int32_t coins = results->EvaluateBaseRewards(true);
    player.items.AddAmount(coin, coins);

    if (app.levelWinRoutines) {
        app.levelWinRoutines->MaybeStartWardrobeOffer();
        app.levelWinRoutines->MaybeFirstStartAdvReel();
    }

    if (happenings) {
        const auto kitty = happenings->GetFirstActiveEventMetaByType(HappeningType::goldKitty, nowSeconds);
        if (kitty && kitty->meta && kitty->meta->goldKitty) AddGoldKittyScore(app, player, *kitty, hard);
    }

    if (app.levelWinRoutines) app.levelWinRoutines->ClearMarathonMainPopupShown();
    if (inMaxHotel && happenings) {
        const auto marathons = happenings->GetActiveHappenings(
            nowSeconds, [](const Model::Happenings::HappeningMeta& meta) { return meta.tpe == HappeningType::marathon; });
        for (const auto& marathon : marathons) {
            if (!marathon.meta) continue;
            // A marathon without its own section counts likes. With 12 likes and 7 smiles, a
            // smiles marathon gains 7 and any other gains 12.
            const auto target = marathon.meta->marathon ? marathon.meta->marathon->target
                                                        : Model::Happenings::MarathonTarget::likes;
            // Scores add up over wins, and one win counts for each active marathon separately.
            player.marathons.GetOrAddActive(marathon.meta->id).score += level.GetMarathonScore(target);
        }
    }

    if (inMaxHotel && happenings) {
        const auto cascade = happenings->GetFirstActiveEventMetaByType(HappeningType::cascade, nowSeconds);
        if (cascade && cascade->state) {
            if (const auto target = cascade->state->cascade.GetCurrentTarget(*cascade)) {
                const int32_t count = level.GetCascadeScore(*target);
                // A level that collected nothing for the current target runs no command, so the
                // last collected count keeps its earlier value.
                if (count >= 1) {
                    Happenings::SetCascadeLastCollectedTargetCountCommand command(*cascade, count);
                    app.commands->ExecuteOrFail(command);
                }
            }
        }
    }

    // Gives back the life that GameStartCommand took, so a won level costs none. Tutorial levels
    // took none, and adding one here would be a gain.
    if (!level.tutorialLife) shortcuts.LivesContext(nowSeconds).AddLives(1, true);

    if (app.achievementModule) {
        app.achievementModule->SetResetAfterRestart(Model::AchievementsModel::AchievementType::winLevelsInARow, true);
    }

    if (app.stats) {
        app.stats->OnReward({Model::Rewards::Reward(coin, coins)}, Main::RewardType::levelWinReward, std::nullopt,
                            std::nullopt);
    }

    using Core::Managers::Analytics::AppsFlyerAdapter;
    using Core::Managers::Analytics::FirebaseAdapter;
    // These numbers are matched exactly and refer to the level just won. Winning level 10 sends
    // af_level_10, then af_level_achieved with 11, the level now reached, and then the Firebase
    // level-up; winning level 11 sends only af_level_achieved with 12.
    if (level.levelNum == 5 || level.levelNum == 10 || level.levelNum == 23) {
        AppsFlyerAdapter::sendEvent("af_level_" + std::to_string(level.levelNum));
    }
    AppsFlyerAdapter::sendEvent("af_level_achieved", {{"af_level", std::to_string(level.levelNum + 1)}});
    if (level.levelNum == 10) FirebaseAdapter::LogEvent_LevelUp();
    if (level.levelNum == 5) FirebaseAdapter::LogEvent_TutorialComplete();
}

std::vector<Command::Arg> GameWinCommand::Args() const {
    return {{"hotel", ArgText::Of(level.hotelId)}, {"level", ArgText::Of(level.levelNum)}};
}

}  // namespace Core::Commands::GameLevel
