/*
 * Draws one collapsible section per outside service, each with the service's state and buttons
 * that exercise it, and ends with the crash section, which has no title to fold it. Sections that
 * rest on a module of the app draw at most a short note when it is absent. Actions that bring up
 * something of their own, such as an ad, a help page or an update, hide the panel and leave the
 * method at once. Their later outcome reaches the tester through a popup made by ShowResult or
 * ReportOnce, neither of which needs the panel to be open.
 */
#include "admin/tabs/AdmIntegrationsTab.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "admin/gui/GUITools.h"
#include "common/App.h"
#include "common/FacebookModule.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/platform/AndroidSignatures.h"
#include "foundation/core/text/ParseUtils.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "platform/scene/GameObject.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AmdAdsWatchCounterSkipSeconds.h"
#include "platform/time/Clock.h"
#include "services/ads/AdsService.h"
#include "services/ads/FakeAdsProvider.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/SdkManager.h"
#include "services/appupdate/AndroidUpdateManager.h"
#include "services/crash/CrashReporter.h"
#include "services/crash/CrashlyticsTester.h"
#include "services/crash/SentryTester.h"
#include "services/purchasing/PayController.h"
#include "common/InAppProduct.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/log/Log.h"
#include "services/notifications/NotificationModule.h"
#include "services/support/HelpshiftModule.h"
#include "ui/popups/MessagePopups.h"

namespace View::Adm {
namespace {

using Components::ImmediateGUI::GUISection;
using Core::AppModule::AdInterstitialType;
using Core::AppModule::AdRewardType;
using Core::Managers::Crash::CrashReporter;
using Core::Managers::Crash::CrashReporterLogLevel;
using Core::Managers::Crash::ForcedCrashKind;
using Core::Managers::Sdk::OneSignalAdapter;
using Core::Managers::Sdk::Adapters::Helpers::CrashlyticsTester;
using Core::Managers::Sdk::Adapters::Helpers::SentryTester;
using Platform::Gui;

// The most characters kept in the field for the seconds to skip.
constexpr size_t secondsFieldLength = 10;

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void AdmIntegrationsTab::OnGuiTab() {
    Gui::Text("Device id: " + Platform::Device::UniqueIdentifier());
    if (app.player() && app.player()->userId) Gui::Text("User id: " + *app.player()->userId);
    if (Gui::Button("Close", 80)) {
        hideAdm();
        // Nothing more is drawn once the panel has been told to hide.
        return;
    }
    Gui::Space(10);
    // Title gets the section's flag and tells whether it is open; the body is drawn, and its
    // services are queried, only then.
    if (GUISection::Title("Advertisement", 200, showWatchAds)) GuiAdvertisement();
    if (GUISection::Title("Facebook", 200, showFacebook)) GuiFacebook();
    if (GUISection::Title("In App Purchases", 200, showIAP)) GuiPurchases();
    if (GUISection::Title("Notifications", 200, showNotifications)) GuiNotifications();
    if (GUISection::Title("OneSignal", 200, showOneSignal)) GuiPush();
    if (GUISection::Title("AppsFlyer", 200, showAppsFlyer)) GuiAttribution();
    if (GUISection::Title("Helpshift", 200, showHelpshift)) GuiHelpshift();
    if (GUISection::Title("Sentry", 200, showSentry)) GuiErrorReporting();
    if (GUISection::Title("App Update (Android)", 200, showAppUpdate)) GuiAppUpdate();
    GuiCrashReporting();
}

void AdmIntegrationsTab::GuiFacebook() {
    auto* facebook = app.facebookModule.get();
    Gui::Label("[Facebook]");
    if (!facebook) {
        Gui::Label("no social login");
        return;
    }
    Gui::Label("IsEnabled: " + Bool(facebook->IsEnabled()));
    Gui::Label("IsInitialized: " + Bool(facebook->IsInitialized()));
    Gui::Label("IsConnected: " + Bool(facebook->IsConnected()));
    Gui::Label("IsLoggedIn: " + Bool(facebook->IsLoggedIn()));
    const auto* player = app.player();
    // One branch names an existing object and the other makes a new one, so the expression yields
    // a temporary copy, which the reference keeps alive to the end of the method. Without a player
    // the user is a default one, and an unset field prints as nothing.
    const auto& user = player ? player->facebook.user : Model::Players::SubStates::PlayerFacebookUser{};
    Gui::Label("userId: " + user.id.value_or(""));
    Gui::Label("firstName: " + user.firstName.value_or(""));
    // The state above is shown in any case; the actions are offered only while the module is
    // enabled.
    if (!facebook->IsEnabled()) return;
    if (Gui::Button("Facebook - Init()", 150)) facebook->Init();
    if (facebook->IsConnected()) {
        if (Gui::Button("Facebook - Disconnect", 150)) facebook->Disconnect();
    } else if (Gui::Button("Facebook - Connect", 150)) {
        // The callback takes its own copy of the module's handle instead of this tab, so it does
        // not depend on the tab when the login's answer comes.
        auto module = app.facebookModule;
        facebook->Connect([module] {
            // The callback has no result to look at, so the login state is asked; a login that did
            // not succeed ends here without effect.
            if (module->IsLoggedIn()) module->OnLoggedIn(false, nullptr, nullptr);
        });
    }
    if (Gui::Button("Copy App Hashes For Facebook", 200))
        Core::Utils::Platform::AndroidTools::AndroidSignatures::GetAppSignatureHashKeys(true);
}

void AdmIntegrationsTab::GuiFakeAds() {
    // The cast tells whether the provider in use is the fake one. It gives null for another
    // provider, and null is also taken when there is no ads service, so both end in the same
    // label.
    auto* fake = app.adsService
                     ? dynamic_cast<Core::AppModule::AdsProviders::FakeAdsProvider*>(app.adsService->AdmGetProvider())
                     : nullptr;
    Gui::Label("[FakeAds]", 300);
    if (!fake) {
        Gui::Label("no fake provider", 300);
        return;
    }
    Gui::Label("fakeAdsEnabled : " + Bool(fake->fakeAdsEnabled), 300);
    // The process's switch: nothing is stored.
    if (Gui::Button("Toggle fakeAdsEnabled", 150)) fake->fakeAdsEnabled = !fake->fakeAdsEnabled;
}

void AdmIntegrationsTab::GuiPurchases() {
    auto* pay = app.payController.get();
    Gui::Space(10);
    if (!pay) {
        Gui::Label("[payController] none");
        return;
    }
    // The lines are built once and kept, so prices are not asked for in every pass. A price that
    // arrives later, for example after TryInitialize(), replaces "N/A" only through the refresh
    // button.
    if (iapProductInfos.empty()) RefreshProductInfos();
    Gui::Label("[payController] IsInitialized: " + Bool(pay->IsInitialized()));
    if (Gui::Button("TryInitialize()", 200)) pay->TryInitialize();
    // Rebuilding happens before the loop below, so the list does not change while it is being
    // walked.
    if (Gui::Button("Refresh product infos", 200)) RefreshProductInfos();
    Gui::Label("Products: ");
    for (const auto& [productId, line] : iapProductInfos) {
        // The product id keeps the otherwise equal "Buy" buttons apart.
        Gui::PushId(productId);
        if (Gui::Button("Buy", 40)) pay->BuyProductIdAsync(productId, "adm");
        Gui::SameLine();
        Gui::Label(line);
        Gui::PopId();
    }
}

// The old lines are dropped before the controller is checked, so without one the list ends up
// empty. A line holds the id, the product's shop flag and the price, for example "coins - True -
// 0.99 USD", or "N/A" in place of a price that is not known.
void AdmIntegrationsTab::RefreshProductInfos() {
    iapProductInfos.clear();
    auto* pay = app.payController.get();
    if (!pay) return;
    for (const auto* product : Model::GameData::InAppProducts::products()) {
        const std::string id(product->productId);
        const auto price = pay->GetPrice(id);
        const std::string priceText = price ? price->value + " " + price->currency : "N/A";
        iapProductInfos.emplace_back(id, fmt::format("{0} - {1} - {2}", id, Bool(product->shop), priceText));
    }
}

void AdmIntegrationsTab::GuiPush() {
    // A const view for reading; the prompt below asks for the instance again, since it has to be
    // called on one that is not const.
    const auto& push = OneSignalAdapter::instance();
    Gui::Space(10);
    // One line each: a sized label would keep the line.
    Gui::Label("initialized: " + Bool(push.initialized));
    Gui::Label("PushEnabled: " + Bool(push.pushEnabled));
    Gui::Label("PrivacyConsent: " + Bool(push.privacyConsent));
    Gui::Label("RequiresPrivacyConsent: " + Bool(push.requiresPrivacyConsent));
    Gui::Label(std::string("NotificationPermission: ") + OneSignalAdapter::NameOf(push.permission));
    Gui::Label("PushSubscriptionState: " + push.PushSubscriptionState());
    if (Gui::Button("PromptForPushNotificationsWithUserResponse", 400))
        OneSignalAdapter::instance().PromptForPushNotificationsWithUserResponse();
}

void AdmIntegrationsTab::GuiAttribution() {
    using Core::Managers::Analytics::AppsFlyerAdapter;
    Gui::Space(10);
    Gui::Label("sdkVersion: " + AppsFlyerAdapter::SdkVersion(), 300);
    Gui::Label("appsFlyerId: " + AppsFlyerAdapter::InstallId(), 500);
    Gui::Label("trackingEnabled: " + Bool(AppsFlyerAdapter::trackingEnabled), 300);
}

void AdmIntegrationsTab::GuiErrorReporting() {
    Gui::Space(10);
    if (Gui::Button("Log test error", 200)) {
        // The logger is created at the first click and reused by later ones.
        static const auto log = Core::Utils::Log::create("AdmIntegrationsTab");
        const auto* player = app.player();
        // Written before the error, so that the log already names the user when the error is
        // recorded. Without a player or an id the line is still written, with nothing after the
        // colon.
        log->info("UserId:" + (player && player->userId ? *player->userId : std::string()));
        log->error("TestSentryError");
    }
    // Both testers get the same id, empty when there is no player or no id; the number after it is
    // the time in the button's title.
    const std::string userId = app.player() && app.player()->userId ? *app.player()->userId : std::string();
    if (Gui::Button("SentryTester(30s)", 200)) SentryTester::Init(userId, 30);
    if (Gui::Button("SentryTester(60s)", 200)) SentryTester::Init(userId, 60);
}

// Shows the next text the event delivers in a popup and then stops listening, so one click gives
// at most one popup. The handler holds its title and token but not the tab, and can therefore
// answer after the panel has been hidden.
void AdmIntegrationsTab::ReportOnce(Platform::Signal<std::string>& event, std::string title) {
    // The handler has to end its own subscription, which exists only once Subscribe has returned.
    // The shared token is therefore created empty, captured, and filled by the assignment.
    auto token = std::make_shared<Platform::Subscription>();
    *token = event.Subscribe([token, title = std::move(title)](const std::string& text) {
        if (!token->IsSubscribed()) return;
        // Listening ends before the popup is made, so a further event raised meanwhile cannot open
        // a second one; the check above covers a call that still arrives after that.
        token->Dispose();
        auto& popup = View::Popups::TextMessagePopup::Create();
        popup.Init(title + "\n" + text, View::Popups::TextMessagePopup::Continue, nullptr);
        popup.StartTask();
    });
}

void AdmIntegrationsTab::GuiAppUpdate() {
    const auto manager = Core::Managers::AndroidUpdateManager::instance();
    Gui::Space(10);
    if (!manager) return;
    Gui::Label("IsUpdateAvailable: " + Bool(manager->isUpdateAvailable()));
    Gui::Label("IsFlexibleUpdateSuccess: " + Bool(manager->isFlexibleUpdateSuccess()));
    Gui::Label("Process is Busy: " + Bool(manager->isBusy()));
    // No button is offered while the manager is at work, so a second operation cannot be started
    // from here on top of the first.
    if (manager->isBusy()) return;
    if (Gui::Button("Check App Update", 200)) {
        // Subscribed before the check starts, so an answer given during the call itself is not
        // missed. The other update actions keep the same order.
        ReportOnce(manager->onInfoUpdateCompleted, "Check App Update");
        manager->CheckForUpdate();
    }
    if (!manager->isUpdateAvailable()) return;
    // A flexible update that has succeeded only needs finishing, so the start buttons are left out
    // by the return below. Only the error event is listened to: a popup after this click means
    // that finishing failed.
    if (manager->isFlexibleUpdateSuccess()) {
        if (Gui::Button("FinishFlexibleUpdate", 200)) {
            ReportOnce(manager->onFinishUpdateError, "FinishFlexibleUpdate");
            manager->CompleteFlexibleUpdate();
            hideAdm();
        }
        return;
    }
    // The two loops give four start buttons, each kind of update with and without deletion of
    // asset packs. The kind serves as an id scope, because the "true" and "false" buttons occur in
    // both rows.
    for (const bool flexible : {true, false}) {
        Gui::PushId(flexible ? "Flexible" : "Immediate");
        Gui::Label(flexible ? "Start Flexible Update allowAssetPackDeletion = "
                            : "Start Immediate Update allowAssetPackDeletion = ");
        for (const bool allow : {false, true}) {
            Gui::SameLine();
            if (!Gui::Button(allow ? "true" : "false", 200)) continue;
            const std::string deletion = std::string("(allowAssetPackDeletion = ") + (allow ? "true" : "false") + ")";
            if (flexible) {
                ReportOnce(manager->onFlexibleUpdateCompleted, "Start Flexible Update\n" + deletion);
                manager->StartFlexibleUpdate(allow);
            } else {
                // An immediate update reports here only when it fails, unlike the flexible one,
                // whose completion is announced.
                ReportOnce(manager->onFinishUpdateError, "StartImmediateUpdate\n" + deletion);
                manager->StartImmediateUpdate(allow);
            }
            // The scope opened for this row must be closed by hand, because the return skips the
            // PopId at the end of the loop.
            Gui::PopId();
            hideAdm();
            return;
        }
        Gui::PopId();
    }
}

void AdmIntegrationsTab::GuiCrashReporting() {
    Gui::Space(10);
    const bool initialized = Core::Managers::Analytics::FirebaseAdapter::isInitialized();
    // The crash reporter is asked only once Firebase is initialized; before that the flag reads
    // False without a call.
    Gui::Label("[Firebase] initialized: " + Bool(initialized) +
               ", IsCollectionEnabled:" + Bool(initialized && CrashReporter::IsCollectionEnabled()));
    // Everything below goes through the crash reporter or its tester and is offered only with
    // Firebase running.
    if (!initialized) return;
    Gui::Label("ForceCrash");
    bool first = true;
    for (const auto kind : {ForcedCrashKind::Abort, ForcedCrashKind::FatalError, ForcedCrashKind::AccessViolation,
                            ForcedCrashKind::PureVirtualFunction}) {
        // Placed before every button but the first, which puts the four kinds on one line without
        // joining them to the label above.
        if (!first) Gui::SameLine();
        first = false;
        if (Gui::Button(CrashReporter::NameOf(kind), 80)) CrashReporter::ForceCrash(kind);
    }
    // Neither this method nor OnGuiTab catches the exception, so the rest of the pass is abandoned
    // at this point.
    if (Gui::Button("throw", 80)) throw std::runtime_error("[FirebaseTest] Test exception please ignore");
    Gui::SameLine();
    if (Gui::Button("throw from coroutine", 140)) CrashlyticsTester::DoRoutineCrash();
    Gui::SameLine();
    if (Gui::Button("CrashlyticsTester(60s)", 140)) {
        // Lives until the process ends.
        auto* object = Platform::GameObject::Create(CrashlyticsTester::objectName);
        Platform::GameObject::DontDestroyOnLoad(object);
        // The tester runs as a component, so its work goes on independently of this tab once it
        // has been attached.
        object->AddComponent<CrashlyticsTester>();
    }
    if (Gui::Button("LogException", 140)) CrashReporter::LogException("[FirebaseTest] Test LogException");
    Gui::SameLine();
    if (Gui::Button("Do stack overflow", 140)) CrashlyticsTester::DoStackOverflow();
    // Only two names are shown, so any level other than Debug reads as "Info".
    const bool debug = CrashReporter::logLevel() == CrashReporterLogLevel::Debug;
    Gui::Label(std::string("LogLevel: ") + (debug ? "Debug" : "Info"));
    if (Gui::Button("Info", 120)) CrashReporter::SetLogLevel(CrashReporterLogLevel::Info);
    Gui::SameLine();
    if (Gui::Button("Debug", 120)) CrashReporter::SetLogLevel(CrashReporterLogLevel::Debug);
}

void AdmIntegrationsTab::GuiNotifications() {
    auto* notifications = app.notifications.get();
    if (!notifications) return;
    // The notification takes a point in time, not a delay, in milliseconds of the UTC clock: at
    // 1,000,000 it is set for 1,015,000, which is 15 seconds later.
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
        // Leaves before the second button, so nothing is drawn after the panel has been hidden.
        return;
    }
    if (Gui::Button("OpenConversation", 200)) {
        helpshift->ShowConversation();
        hideAdm();
    }
}

// Called from callbacks that capture nothing, so it has to do without the tab's members. It can
// thus report an ad's result after the panel has gone.
void AdmIntegrationsTab::ShowResult(const std::string& what, bool result) {
    auto& popup = View::Popups::TextMessagePopup::Create();
    popup.Init(fmt::format("{0} result: {1}", what, Bool(result)), View::Popups::TextMessagePopup::Continue, nullptr);
    popup.StartTask();
}

void AdmIntegrationsTab::GuiAdvertisement() {
    // The scope covers the whole section, so each early return below has to pop it first.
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
        // The ad is requested only on a click, and the panel is hidden only if the call returns
        // true. When it returns false the panel stays open and the section is drawn on. The
        // outcome of the viewing comes separately, through the callback.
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
        // The call returns a task that nobody waits for here, so it is let go with Forget();
        // unlike the buttons above, this one neither hides the panel nor shows a result.
        if (Gui::Button("ShowInterstitialIfNeed(levelStart)", 200))
            ads->ShowInterstitialIfNeed(AdInterstitialType::levelStart).Forget();
        if (Gui::Button("ShowInterstitialIfNeed(levelWin)", 200))
            ads->ShowInterstitialIfNeed(AdInterstitialType::levelWin).Forget();
        Gui::Space(10);
        Gui::Label("[AdsProvider - " + ads->AdmGetAdsProviderName() + "]");
        Gui::Label("[Placements Status (unitId - isReady)]");
        for (const std::string& line : ads->AdmGetUnitsStatus()) Gui::Label(line);
        if (Gui::Button("Mediation Debugger", 150)) ads->ShowMediationDebugger();
        // Reached only with an ads service, so inside this section the fake provider is looked up
        // in an existing service.
        GuiFakeAds();
    }
    Gui::Space(10);
    // The counters belong to the player, not to the ads service, and are therefore drawn even when
    // that is missing.
    if (auto player = app.player()) {
        Gui::Label("[Ads Counters]");
        GuiAdsCounter("Movie Theater", player->advWatch.cinema);
        GuiAdsCounter("Upgrades Delivery", player->advWatch.upgrades);
        GuiAdsCounter("Double Reward", player->advWatch.doubleReward);
    }
    Gui::PopId();
}

// Shows one watch counter and, while it waits for a refill, the ways to shorten the wait. The
// counter is the player's own object, passed on to the command by name of that object rather than
// by an id. One reading of the time serves all values, so they agree with each other within a
// pass.
void AdmIntegrationsTab::GuiAdsCounter(const std::string& name, Model::Players::SubStates::AdsWatchCounter& counter) {
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    Gui::PushId(name);
    Gui::Label("[" + name + "]");
    Gui::Label("Available: " + Bool(counter.IsWatchLeft(now)));
    const auto wait = counter.GetSecondsLeftToNextAdvRefill(now);
    // While a wait is running the label gets a width, which keeps the line open for the refill
    // time that follows.
    Gui::Label(fmt::format("Can watch: {0} times", counter.GetWatchLeft(now)), wait ? 300 : 0);
    if (wait) {
        Gui::Label("Refill in: " + Core::Utils::TimeFormatUtils::FormatMaybeHourMinSec(std::chrono::seconds(*wait)));
        // The text is cut after an edit, so 12 typed characters become 10. It is a single member
        // shared by the counters, so seconds typed for one appear in the fields of the others too.
        if (Gui::TextField("seconds", secondsToSkip, 300) && secondsToSkip.size() > secondsFieldLength)
            secondsToSkip.resize(secondsFieldLength);
        Gui::SameLine();
        if (Gui::Button("Skip Seconds", 100)) {
            // Text that cannot be read as a number counts as 0 seconds.
            Core::Commands::Adm::AmdAdsWatchCounterSkipSeconds command(
                counter, Core::Utils::ParseUtils::ParseIntSafe(secondsToSkip, 0));
            app.commands->ExecuteOrFail(command);
        }
        if (Gui::Button("Reset", 100)) {
            // Skips exactly what is left of the wait: with 340 seconds to the next refill, the
            // command is given 340.
            Core::Commands::Adm::AmdAdsWatchCounterSkipSeconds command(counter, *wait);
            app.commands->ExecuteOrFail(command);
        }
    }
    Gui::PopId();
}

}  // namespace View::Adm
