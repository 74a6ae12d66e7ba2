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

// The push service: its stand-in keeps the switch and whether a user is set.
class OneSignalAdapter {
public:
    struct Static {
        bool initialized = false;
        bool fake = false;
        bool pushEnabled = false;
        bool hasExternalUserId = false;
        void InitOneSignal(bool notificationsEnabled);
        void SetUserId(const std::optional<std::string>& userId);
        void SetNotificationsEnabled(bool notificationsEnabled);
        void Destroy() { initialized = false; }
    };
    static Static& instance();
};

// The error reporter's choice of warnings to report.
class SentryAdapter {
public:
    static bool ReportsWarning(const std::string& text);
};

}  // namespace Core::Managers::Sdk
