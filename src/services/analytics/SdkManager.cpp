/*
 * Starts the analytics, crash and push adapters and passes player facts on to them. The AppsFlyer
 * and Firebase adapters get callbacks that write event names to a per-adapter log, while push
 * state lives in one shared OneSignal object. Order matters for the fake push mode: it has to be
 * switched on before push is initialised, because the flag only stops calls that come after it.
 */
#include "services/analytics/SdkManager.h"

#include "foundation/core/log/Log.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "services/analytics/Attribution.h"
#include "services/crash/CrashReporter.h"

namespace Core::Managers::Sdk {
namespace {

using Core::Managers::Analytics::AppsFlyerAdapter;
using Core::Managers::Analytics::FirebaseAdapter;

const Core::Utils::Log& sdkManagerLog(const char* facility) {
    // Function-local statics are built once, on the first call, so the returned reference stays
    // valid for the rest of the run.
    static const Core::Utils::Log appsFlyer("AppsFlyerAdapter");
    static const Core::Utils::Log firebase("FirebaseAdapter");
    static const Core::Utils::Log oneSignal("OneSignalAdapter");
    static const Core::Utils::Log sentry("SentryAdapter");
    // Copied into a string so that the comparisons below test the text and not the pointers. A
    // name that matches none of the three gets the Sentry log.
    const std::string name = facility;
    if (name == "AppsFlyerAdapter") return appsFlyer;
    if (name == "FirebaseAdapter") return firebase;
    if (name == "OneSignalAdapter") return oneSignal;
    return sentry;
}

// The values' names only: values may carry order and receipt ids.
std::string Keys(const std::map<std::string, std::string>& values) {
    std::string keys;
    // The comma goes in front of each key but the first, and the map gives keys in sorted order:
    // entries "b" and "a" give "a,b", and an empty map gives an empty string.
    for (const auto& [key, value] : values) keys += (keys.empty() ? "" : ",") + key;
    return keys;
}

}  // namespace

void SdkManager::InitSentry() { sdkManagerLog("SentryAdapter").info("error reporting stand-in started"); }

void SdkManager::InitAppsFlyer() {
    sdkManagerLog("AppsFlyerAdapter").info("AppsFlyer.startSDK");
    AppsFlyerAdapter::SetSink([](const std::string& name, const std::map<std::string, std::string>& values) {
        sdkManagerLog("AppsFlyerAdapter").info("would send " + name + (values.empty() ? "" : " with " + Keys(values)));
    });
    // The stand-in's id of this install is the device's.
    const std::string& device = ::Platform::Device::UniqueIdentifier();
    // "n/a" is not an id, so it is replaced by an empty string and not passed on as if it
    // identified a device.
    AppsFlyerAdapter::SetLibrary("stand-in", device == "n/a" ? std::string() : device);
}

void SdkManager::InitFirebase() {
    Core::Managers::Crash::CrashReporter::ListenToEngineLog();
    FirebaseAdapter::Init([](const std::string& event) { sdkManagerLog("FirebaseAdapter").info("would log " + event); },
                          [] { return true; });
}

void SdkManager::InitOneSignal(bool notificationsEnabled) { OneSignalAdapter::instance().InitOneSignal(notificationsEnabled); }

void SdkManager::InitOneSignalFake() { OneSignalAdapter::instance().fake = true; }

void SdkManager::SetTestMode(bool testMode) { AppsFlyerAdapter::trackingEnabled = !testMode; }

// A missing id is logged as an error but still forwarded, so the push state drops its external id
// flag.
void SdkManager::SetUserId(const std::optional<std::string>& newUserId) {
    userId = newUserId;
    if (!newUserId) ::Platform::LogWrite(::Platform::LogLevel::error, "", "User id is null");
    OneSignalAdapter::instance().SetUserId(newUserId);
    FirebaseAdapter::SetUserId(newUserId);
}

// On a first start both events go out, "first_open" ahead of "af_login"; later starts send only
// the login.
void SdkManager::OnPlayerLoaded(bool firstStart) {
    if (firstStart) AppsFlyerAdapter::sendEvent("first_open", {});
    AppsFlyerAdapter::sendEvent("af_login", {});
}

OneSignalAdapter::Static& OneSignalAdapter::instance() {
    static Static state;
    return state;
}

void OneSignalAdapter::Static::InitOneSignal(bool notificationsEnabled) {
    if (fake) return;
    pushEnabled = notificationsEnabled;
    initialized = true;
    sdkManagerLog("OneSignalAdapter").info(std::string("push stand-in started, push ") + (pushEnabled ? "on" : "off"));
}

void OneSignalAdapter::Static::SetUserId(const std::optional<std::string>& userId) {
    if (fake) return;
    // Only the presence of an id is kept, not the id itself.
    hasExternalUserId = userId.has_value();
}

// Works before initialisation too, but a later InitOneSignal overwrites the choice with its own
// argument.
void OneSignalAdapter::Static::SetNotificationsEnabled(bool notificationsEnabled) {
    if (fake) return;
    pushEnabled = notificationsEnabled;
    sdkManagerLog("OneSignalAdapter").info(std::string("push ") + (pushEnabled ? "on" : "off"));
}

void OneSignalAdapter::Static::PromptForPushNotificationsWithUserResponse() {
    if (fake || !initialized) return;
    permission = NotificationPermission::Authorized;
    sdkManagerLog("OneSignalAdapter").info("notification permission prompt answered: Authorized");
}

std::string OneSignalAdapter::Static::PushSubscriptionState() const {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    // Opted in needs both the push switch and the permission: push on with NotDetermined still
    // reads "optedIn: False".
    return std::string("optedIn: ") + flag(pushEnabled && permission == NotificationPermission::Authorized) +
           ", permission: " + NameOf(permission) + ", externalUserId: " + flag(hasExternalUserId);
}

const char* OneSignalAdapter::NameOf(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::NotDetermined: return "NotDetermined";
        case NotificationPermission::Denied: return "Denied";
        case NotificationPermission::Authorized: return "Authorized";
    }
    // Reached only by a value outside the listed enumerators.
    return "NotDetermined";
}

// Matches the phrase anywhere in the text, so a prefix or trailing details don't matter, but case
// does.
bool SentryAdapter::ReportsWarning(const std::string& text) {
    return text.find("An error inside a tween callback was silently taken care of") != std::string::npos;
}

}  // namespace Core::Managers::Sdk
