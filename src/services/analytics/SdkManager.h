#pragma once
// The start of the outside services and what the player's load tells them. The
// services' libraries are stand-ins on this machine: each logs what it would send
// (never an id) and keeps the adapter's contract.

#include <optional>
#include <string>

namespace Core::Managers::Sdk {

class SdkManager {
public:
    static inline std::optional<std::string> userId;

    static void InitSentry();
    static void InitAppsFlyer();
    static void InitOneSignal(bool notificationsEnabled);
    // No push call reaches the library (automated-test starts).
    static void InitOneSignalFake();
    static void InitFirebase();
    static void SetTestMode(bool testMode);
    static void SetUserId(const std::optional<std::string>& newUserId);
    // "first_open" on the first start, then "af_login".
    static void OnPlayerLoaded(bool firstStart);
};

// The push service: its stand-in keeps the switch, whether a user is set and the
// notification permission, which its prompt grants (this machine has no system prompt).
class OneSignalAdapter {
public:
    enum class NotificationPermission { NotDetermined, Denied, Authorized };

    struct Static {
        bool initialized = false;
        bool fake = false;
        bool pushEnabled = false;
        bool hasExternalUserId = false;
        bool privacyConsent = true;
        bool requiresPrivacyConsent = false;
        NotificationPermission permission = NotificationPermission::NotDetermined;
        // Asks for the system's notification permission.
        void PromptForPushNotificationsWithUserResponse();
        // "optedIn: B, permission: P, externalUserId: B".
        std::string PushSubscriptionState() const;
        void InitOneSignal(bool notificationsEnabled);
        void SetUserId(const std::optional<std::string>& userId);
        void SetNotificationsEnabled(bool notificationsEnabled);
        void Destroy() { initialized = false; }
    };
    static const char* NameOf(NotificationPermission permission);
    static Static& instance();
};

// The error reporter's choice of warnings to report.
class SentryAdapter {
public:
    static bool ReportsWarning(const std::string& text);
};

}  // namespace Core::Managers::Sdk
