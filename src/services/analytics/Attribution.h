#pragma once
// The attribution and mobile-analytics services as the game reports to them. Each
// sends through the library its service installs (SetSink); this build installs
// the stand-ins of SdkManager, which log what they would send, without ids.
//
// Mobile analytics waits for its library's dependency check (Init), which ends on
// a worker thread: until then up to 30 events wait in a buffer and later ones are
// dropped; after a failed check no event is ever logged. The buffer, its count and
// the two flags are guarded by one lock, so that no event is appended after the
// buffer has run. A library installed with SetSink needs no check.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Core::Managers::Analytics {

class AppsFlyerAdapter {
public:
    using Sink = std::function<void(const std::string& eventName, const std::map<std::string, std::string>& values)>;
    // False in test mode: no event is sent.
    static inline bool trackingEnabled = true;

    static void sendEvent(const std::string& eventName, const std::map<std::string, std::string>& values = {});
    static void SetSink(Sink installed);
    // What the installed library says of itself: its version and its id of this
    // install (both empty until a library is installed).
    static void SetLibrary(std::string version, std::string installId);
    static std::string SdkVersion();
    static std::string InstallId();
};

class FirebaseAdapter {
public:
    using Sink = std::function<void(const std::string& standardEvent)>;
    static constexpr size_t EventBufferLimit = 30;

    enum class EventEntryType { Simple = 0, Int = 1 };
    struct EventEntry {
        EventEntryType type = EventEntryType::Simple;
        std::string name;
        std::string parameter;
        std::optional<int> intValue;
    };
    using EventProducer = std::function<EventEntry()>;

    static void LogEvent_LevelUp();
    static void LogEvent_TutorialComplete();
    static void LogEvent_EarnVirtualCurrency(int count);
    static void LogEvent_SpendVirtualCurrency(int count);
    static void LogEvent(EventProducer producer);

    // Installs the library and starts its dependency check on a worker thread;
    // events wait in the buffer until the check ends.
    static void Init(Sink library, std::function<bool()> dependencyCheck);
    // Waits for the check started by Init to end.
    static void WaitForInit();
    static void SetUserId(const std::optional<std::string>& localUserId);
    // A ready library (an empty one: none, back to the state before Init).
    static void SetSink(Sink installed);
    // What the crash reporter was given: its user id and its "deviceId" key.
    struct CrashKeys {
        std::optional<std::string> userId;
        std::optional<std::string> deviceId;
    };
    static CrashKeys crashKeys();
    static bool isInitialized();
    static bool isError();
};

}  // namespace Core::Managers::Analytics
