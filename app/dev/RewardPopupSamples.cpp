/*
 * Fills the advert reel, the achievement book and the achievement banner with sample data, so that
 * they can be shown without a real player. RewardPopupSamples maps a popup's kind to its states
 * and to a filler, which writes the chosen state into one shared sample player and then calls the
 * popup's Init with the app that holds this player. The app is made on first use and kept, so a
 * filler must rewrite the fields its state depends on. StartSampleNotification stands apart: it
 * uses the design tables but not the sample app, and starts the banner itself.
 */
#include "dev/RewardPopupSamples.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/AchievementMeta.h"
#include "data/tables/DesignTables.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/CommandsModule.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/AdsService.h"
#include "services/achievements/AchievementsModule.h"
#include "platform/scene/SceneFile.h"
#include "ui/popups/achievements/AchievementBookPopup.h"
#include "ui/popups/achievements/AchievementNotification.h"
#include "ui/popups/adreel/AdvReelPopup.h"

namespace Dev {
namespace {

using Core::AppModule::Routines::Modules::AdvReelBoosterInfo;
using Core::AppModule::Routines::Modules::AdvReelSlotData;
using Model::Players::PlayerItemId;
using View::Popups::AdvReel::AdvReelSlotType;

// A network that always has a video ready and never plays one.
class ReadyAdverts final : public Core::AppModule::AdsProviders::AdsProvider {
public:
    bool IsRewardedVideoPreloaded() const override { return true; }
    bool IsInterstitialVideoPreloaded() const override { return false; }
    bool IsEnabled() const override { return true; }
    void Init() override {}
    void SetUserId(const std::string&) override {}
    void PreLoadRewardedAd() override {}
    // The result callback is dropped uncalled, so a request ends here with no reward reported.
    bool ShowRewardedVideo(Core::AppModule::AdRewardType, Core::AppModule::AdsProviders::AdResult) override { return false; }
    bool ShowInterstitialVideo(Core::AppModule::AdInterstitialType, Core::AppModule::AdsProviders::AdResult) override {
        return false;
    }
    std::vector<std::string> AdmGetUnitsStatus() const override { return {}; }
    void AdmRemovePreloaded() override {}
    void AdmShowMediationDebugger() override {}
    std::string Name() const override { return "ReadyAdverts"; }
};

struct QuietHost final : Core::AppModule::AdsServiceHost {
    void ShowCover() override {}
    void HideCover() override {}
    bool IsMusicEnabled() const override { return false; }
    void EnableMusic(bool) override {}
    bool HideAdsButtons() const override { return false; }
};

// Built once, on the first call, and never deleted, so the reference handed out holds for the
// whole run. The tables come first, then the player, and one proxy over the app is shared by the
// modules.
Core::App& SampleApp() {
    static Core::App* app = [] {
        Model::GameData::DesignTables::Init();
        auto* made = new Core::App();
        auto player = std::make_shared<Model::Players::Player>("sample");
        player->progress.hotels.GetCurrentPlayerHotel().level = 40;
        player->items.SetAmount(PlayerItemId::gem, 35);
        player->items.SetAmount(PlayerItemId::coin1, 2860);
        made->playerProxy->SetPlayer(player);
        auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(made);
        made->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, made->playerProxy);
        made->commands = std::make_shared<Core::Commands::CommandsModule>(proxy);
        made->achievementModule = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(proxy);
        made->adsService =
            std::make_shared<Core::AppModule::AdsService>(std::make_shared<ReadyAdverts>(), proxy, std::make_shared<QuietHost>());
        return made;
    }();
    return *app;
}

// Twenty slots in rows of five. A chest's first argument is its own index in the list: 4, 9 and 14
// close the first three rows, so moving a chest means changing that number too.
std::vector<AdvReelSlotData> ReelSlots() {
    auto gems = [](int32_t n) { return AdvReelSlotData{AdvReelSlotType::gems, n, std::nullopt}; };
    auto coins = [](int32_t n) { return AdvReelSlotData{AdvReelSlotType::coins, n, std::nullopt}; };
    auto chest = [](int32_t slot, PlayerItemId booster) {
        return AdvReelSlotData{AdvReelSlotType::chest, std::nullopt, AdvReelBoosterInfo(slot, 1, booster)};
    };
    return {gems(1),  coins(100), gems(1),  coins(150), chest(4, PlayerItemId::speedBooster),
            gems(1),  coins(200), gems(1),  coins(250), chest(9, PlayerItemId::timeBooster),
            gems(2),  coins(300), gems(2),  coins(350), chest(14, PlayerItemId::confetti),
            gems(2),  coins(400), gems(2),  coins(500), gems(5)};
}

void AdvReel(Core::UI::Pref::WrappedPopup& popup, const std::string& state) {
    Core::App& app = SampleApp();
    auto& reel = app.player()->advReel;
    const auto now = Core::Utils::ServerTime::GetUtcNow();
    auto ago = [now](int64_t minutes) {
        auto at = now;
        at.unixMillis -= minutes * 60'000;
        return at;
    };
    reel.lastActivation = ago(150);
    // The player is shared between samples, so a cooldown left by an earlier one has to be
    // cleared.
    reel.lastCooldown.reset();
    // A state other than the three named gives slot 7, which is how "current" gets it. 20 is one
    // past the last index, 19.
    reel.currentSlotId = state == "start" ? 0 : state == "cooldown" ? 10 : state == "finished" ? 20 : 7;
    // Integer division, one reward for each full five slots: slot 7 gives 1, slot 10 gives 2 and
    // slot 20 gives 4.
    reel.rewardsReceived = reel.rewardsApplied = reel.currentSlotId / 5;
    if (state == "cooldown") reel.lastCooldown = ago(3);
    static_cast<View::Popups::AdvReel::AdvReelPopup&>(popup).Init(app, {}, ReelSlots());
}

// Achievements at every step: rewards ready, under way, some stages or all done; the
// state "progress" leaves out the ready ones (they sort first), "done" shows every
// achievement finished.
void AchievementBook(Core::UI::Pref::WrappedPopup& popup, const std::string& state) {
    Core::App& app = SampleApp();
    auto& records = app.player()->achievements;
    int32_t n = 0;
    for (auto id : records.GetAllPlayerAchievementIds()) {
        auto* a = records.GetPlayerAchievement(id);
        if (!a->IsVisuallyAvailable(app)) continue;
        const auto* meta = a->achievementMeta;
        // Achievements that are not visible are skipped before n moves, so the six steps go round
        // over the visible ones without gaps.
        int32_t step = n++ % 6;
        if (state == "progress" && (step == 0 || step == 4)) step = 2;
        if (state == "done") step = 5;
        a->stage = meta->FirstStage();
        a->progress = 0;
        // The min keeps a one-stage achievement on its only stage.
        if (step == 1 || step == 4) a->stage = std::min(meta->LastStage(), meta->FirstStage() + 1);
        if (step == 5) a->stage = meta->LastStage() + 1;
        // Asked for once the stage is final, so that the goal belongs to the stage just set.
        const int32_t goal = a->nextGoal();
        // The part-way steps stay below a positive goal: with a goal of 70, steps 1, 2 and 3 give
        // 20, 30 and 40. Steps 0, 4 and 5 reach it.
        a->progress = step == 0 || step == 4 ? goal : step == 5 ? goal : goal * (step + 1) / 7;
    }
    static_cast<View::Popups::AchievementBook::AchievementBookPopup&>(popup).Init(app);
}

}  // namespace

// The key picks the filler, whose unchecked cast relies on the popup being of that kind. The usual
// state comes first in each list.
const std::map<std::string, LevelPopupSample>& RewardPopupSamples() {
    static const std::map<std::string, LevelPopupSample> samples = {
        {"AdvReelPopup", {{"current", "start", "cooldown", "finished"}, AdvReel}},
        {"AchievementBookPopup", {{"mixed", "progress", "done"}, AchievementBook}},
    };
    return samples;
}

Core::UI::Pref::WrappedNotification* StartSampleNotification(const Platform::SceneFile& file) {
    bool banner = false;
    for (const auto& component : file.objects.front().components) banner |= component.type == "AchievementNotification";
    if (!banner) return nullptr;
    Model::GameData::DesignTables::Init();
    // This cast is unchecked too and rests on the component test above, which lets only the
    // banner's template through.
    auto& notification = static_cast<View::Popups::AchievementBook::AchievementNotification&>(
        Core::UI::Pref::NotificationWrapper::InstantiateAndWire(file));
    notification.Init(Model::AchievementsModel::AchievementId::cleanWork, 2, 60);
    notification.StartTask();
    return &notification;
}

}  // namespace Dev
