#include "admin/tabs/AdmIntegrationsTab.h"

#include <fmt/format.h>

#include <chrono>

#include "admin/gui/GUITools.h"
#include "common/App.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/text/ParseUtils.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AmdAdsWatchCounterSkipSeconds.h"
#include "platform/time/Clock.h"
#include "services/ads/AdsService.h"
#include "services/appupdate/AndroidUpdateManager.h"
#include "services/notifications/NotificationModule.h"
#include "services/support/HelpshiftModule.h"
#include "ui/popups/MessagePopups.h"

namespace View::Adm {
namespace {

using Components::ImmediateGUI::GUISection;
using Core::AppModule::AdInterstitialType;
using Core::AppModule::AdRewardType;
using Platform::Gui;

constexpr size_t secondsFieldLength = 10;

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void AdmIntegrationsTab::OnGuiTab() {
    Gui::Text("Device id: " + Platform::Device::UniqueIdentifier());
    if (app.player() && app.player()->userId) Gui::Text("User id: " + *app.player()->userId);
    if (Gui::Button("Close", 80)) {
        hideAdm();
        return;
    }
    Gui::Space(10);
    if (GUISection::Title("Advertisement", 200, showWatchAds)) GuiAdvertisement();
    if (GUISection::Title("Notifications", 200, showNotifications)) GuiNotifications();
    if (GUISection::Title("Helpshift", 200, showHelpshift)) GuiHelpshift();
    if (GUISection::Title("App update", 200, showAppUpdate)) GuiAppUpdate();
}

void AdmIntegrationsTab::GuiAppUpdate() {
    if (!appUpdate) {
        appUpdate = Core::Managers::AndroidUpdateManager::instance();
        const auto heard = [this](const std::string& text) { appUpdateResult = text; };
        appUpdateHeard.push_back(appUpdate->onInfoUpdateCompleted.Subscribe(heard));
        appUpdateHeard.push_back(appUpdate->onFlexibleUpdateCompleted.Subscribe(heard));
        appUpdateHeard.push_back(appUpdate->onFinishUpdateError.Subscribe(heard));
    }
    Core::Managers::AndroidUpdateManager& manager = *appUpdate;
    Gui::Label("isBusy: " + Bool(manager.isBusy()));
    Gui::Label("isUpdateAvailable: " + Bool(manager.isUpdateAvailable()));
    Gui::Label("isFlexibleUpdateSuccess: " + Bool(manager.isFlexibleUpdateSuccess()));
    Gui::Label("errorCode: " + std::string(Core::Managers::NameOf(manager.errorCode())));
    Gui::Label("progress: " + manager.progressInfoText());
    Gui::Label("result: " + appUpdateResult);
    if (Gui::Button("CheckForUpdate", 200)) manager.CheckForUpdate();
    if (Gui::Button("StartFlexibleUpdate", 200)) manager.StartFlexibleUpdate(false);
    if (Gui::Button("CompleteFlexibleUpdate", 200)) manager.CompleteFlexibleUpdate();
    if (Gui::Button("StartImmediateUpdate", 200)) manager.StartImmediateUpdate(false);
}

void AdmIntegrationsTab::GuiNotifications() {
    auto* notifications = app.notifications.get();
    if (!notifications) return;
    if (Gui::Button("Send test notification after 15 sec.", 300))
        notifications->ScheduleNotification("Test notification", "A test notification from the admin panel.",
                                            Platform::Clock::UtcNowMillis() + 15'000, std::nullopt, false, "",
                                            "main_small", "main_large");
}

void AdmIntegrationsTab::GuiHelpshift() {
    auto* helpshift = app.helpshiftModule.get();
    if (!helpshift) return;
    Gui::Space(10);
    if (Gui::Button("OpenFAQs", 200)) {
        helpshift->ShowFAQs();
        hideAdm();
        return;
    }
    if (Gui::Button("OpenConversation", 200)) {
        helpshift->ShowConversation();
        hideAdm();
    }
}

void AdmIntegrationsTab::ShowResult(const std::string& what, bool result) {
    auto& popup = View::Popups::TextMessagePopup::Create();
    popup.Init(fmt::format("{0} result: {1}", what, Bool(result)), View::Popups::TextMessagePopup::Continue, nullptr);
    popup.StartTask();
}

void AdmIntegrationsTab::GuiAdvertisement() {
    Gui::PushId("Advertisement");
    auto* ads = app.adsService.get();
    if (!ads) {
        Gui::Label("[AdsService] none");
    } else {
        Gui::Label("[AdsService]");
        Gui::Label("deviceUniqueIdentifier: " + Platform::Device::UniqueIdentifier());
        Gui::Label("IsAdsSupported: " + Bool(ads->IsAdsSupported()));
        Gui::Label("IsRewardedVideoPreloaded: " + Bool(ads->IsRewardedVideoPreloaded()));
        Gui::Label("IsInterstitialVideoPreloaded: " + Bool(ads->IsInterstitialVideoPreloaded()));
        Gui::Label("IsAdsWatchingUnlocked: " + Bool(ads->IsAdsWatchingUnlocked()));
        Gui::Label("IsCinemaBtnVisible: " + Bool(ads->IsCinemaBtnVisible()));
        Gui::Label("IsAdsForDoubleRewardAvailable: " + Bool(ads->IsAdsForDoubleRewardAvailable()));
        Gui::Label("IsAdsForNoLivesPopupAvailable: " + Bool(ads->IsAdsForNoLivesPopupAvailable()));
        Gui::Label("IsAdsForUpgradeSpeedUpAvailable: " + Bool(ads->IsAdsForUpgradeSpeedUpAvailable()));
        if (app.player()) Gui::Label("IsPayer: " + Bool(app.player()->tracking.isPayer));
        Gui::Label("MinInterstitialLevelCond: " + Core::Constants::minInterstitialLevelCond.ToString());
        if (Gui::Button("AdmRemovePreloaded", 150)) ads->AdmRemovePreloaded();
        if (Gui::Button("PreLoadRewardedAd", 150)) ads->PreLoadRewardedAd();
        if (Gui::Button("ShowRewardedVideo", 150) &&
            ads->ShowRewardedVideo(AdRewardType::noLivesReward, [](bool result) { ShowResult("Rewarded video", result); })) {
            Gui::PopId();
            hideAdm();
            return;
        }
        if (Gui::Button("ShowInterstitialVideo", 150) &&
            ads->ShowInterstitialVideo(AdInterstitialType::levelWin,
                                       [](bool result) { ShowResult("Interstitial video", result); })) {
            Gui::PopId();
            hideAdm();
            return;
        }
        if (Gui::Button("ShowInterstitialIfNeed(levelStart)", 200))
            ads->ShowInterstitialIfNeed(AdInterstitialType::levelStart).Forget();
        if (Gui::Button("ShowInterstitialIfNeed(levelWin)", 200))
            ads->ShowInterstitialIfNeed(AdInterstitialType::levelWin).Forget();
        Gui::Space(10);
        Gui::Label("[AdsProvider - " + ads->AdmGetAdsProviderName() + "]");
        Gui::Label("[Placements Status (unitId - isReady)]");
        for (const std::string& line : ads->AdmGetUnitsStatus()) Gui::Label(line);
        if (Gui::Button("Mediation Debugger", 150)) ads->ShowMediationDebugger();
    }
    Gui::Space(10);
    if (auto player = app.player()) {
        Gui::Label("[Ads Counters]");
        GuiAdsCounter("Movie Theater", player->advWatch.cinema);
        GuiAdsCounter("Upgrades Delivery", player->advWatch.upgrades);
        GuiAdsCounter("Double Reward", player->advWatch.doubleReward);
    }
    Gui::PopId();
}

void AdmIntegrationsTab::GuiAdsCounter(const std::string& name, Model::Players::SubStates::AdsWatchCounter& counter) {
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    Gui::PushId(name);
    Gui::Label("[" + name + "]");
    Gui::Label("Available: " + Bool(counter.IsWatchLeft(now)));
    const auto wait = counter.GetSecondsLeftToNextAdvRefill(now);
    Gui::Label(fmt::format("Can watch: {0} times", counter.GetWatchLeft(now)), wait ? 300 : 0);
    if (wait) {
        Gui::Label("Refill in: " + Core::Utils::TimeFormatUtils::FormatMaybeHourMinSec(std::chrono::seconds(*wait)));
        if (Gui::TextField("seconds", secondsToSkip, 300) && secondsToSkip.size() > secondsFieldLength)
            secondsToSkip.resize(secondsFieldLength);
        Gui::SameLine();
        if (Gui::Button("Skip Seconds", 100)) {
            Core::Commands::Adm::AmdAdsWatchCounterSkipSeconds command(
                counter, Core::Utils::ParseUtils::ParseIntSafe(secondsToSkip, 0));
            app.commands->ExecuteOrFail(command);
        }
        if (Gui::Button("Reset", 100)) {
            Core::Commands::Adm::AmdAdsWatchCounterSkipSeconds command(counter, *wait);
            app.commands->ExecuteOrFail(command);
        }
    }
    Gui::PopId();
}

}  // namespace View::Adm
