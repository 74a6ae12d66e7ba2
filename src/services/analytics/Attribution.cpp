/*
 * Sends game events to two analytics services through sinks that are installed at run time.
 * AppsFlyerAdapter passes an event straight to its sink, or drops it when tracking is off or no
 * sink is set. FirebaseAdapter keeps its state in one Firebase object: LogEvent takes a producer,
 * which runs at once when the adapter is initialised and otherwise waits in the buffer. Init
 * starts the check thread, which sets one of the two flags and then empties the buffer through
 * LogNow. SetSink skips the check and sets the flags itself.
 */
#include "services/analytics/Attribution.h"

#include <mutex>
#include <thread>
#include <vector>

#include "foundation/core/log/Log.h"
#include "platform/device/Device.h"

namespace Core::Managers::Analytics {
namespace {

// The sink is a function-local static, so it exists from the first call on, whichever static
// initialiser makes that call. It has no lock, so install it before other threads send events.
AppsFlyerAdapter::Sink& attributionLibrary() {
    static AppsFlyerAdapter::Sink installed;
    return installed;
}

const Core::Utils::Log& firebaseLog() {
    static const Core::Utils::Log logger("FirebaseAdapter");
    return logger;
}

struct Firebase {
    std::mutex bufferLock;
    bool initialized = false;
    bool error = false;
    std::vector<FirebaseAdapter::EventProducer> buffer;
    FirebaseAdapter::Sink library;
    std::optional<std::string> userId;
    FirebaseAdapter::CrashKeys crashKeys;
    std::thread check;

    // The dependency check still running at the program's end is waited for.
    ~Firebase() {
        // Destroying a std::thread that is still joinable ends the program. The join also keeps
        // the other members alive for as long as the worker uses them.
        if (check.joinable()) check.join();
    }
};

Firebase& firebase() {
    static Firebase state;
    return state;
}

// Logs one event; the lock is held or the adapter is initialised.
void LogNow(Firebase& state, const FirebaseAdapter::EventEntry& entry) {
    // After a failed check RunBuffer still passes the waiting events here, and this return drops
    // them without a log line each.
    if (state.error) return;
    if (!state.initialized) {
        firebaseLog().warn("Trying to log event with uninitialized Firebase");
        return;
    }
    std::string event;
    switch (entry.type) {
        case FirebaseAdapter::EventEntryType::Simple: event = entry.name; break;
        case FirebaseAdapter::EventEntryType::Int:
            // An Int event becomes one line of text: earn_virtual_currency with parameter value
            // and count 25 gives "earn_virtual_currency value=25". A missing number is written as
            // 0.
            event = entry.name + " " + entry.parameter + "=" + std::to_string(entry.intValue.value_or(0));
            break;
        default: firebaseLog().error("Unknown firebase event type: " + std::to_string(int(entry.type))); return;
    }
    // Init accepts an empty sink, so the adapter can be initialised with nothing to call; the
    // event is then dropped.
    if (state.library) state.library(event);
}

void RunBuffer(Firebase& state) {
    // The producers run here with the lock held, so a producer must not call back into
    // FirebaseAdapter: the mutex is not recursive.
    for (const auto& producer : state.buffer) LogNow(state, producer());
    state.buffer.clear();
}

// Sets the reporter's keys once initialised; the lock is held.
void ApplyUserId(Firebase& state) {
    // Before initialisation the id only stays in state.userId; the check thread calls this again
    // once it succeeds.
    if (!state.initialized) return;
    if (state.userId) state.crashKeys.userId = state.userId;
    const std::string& device = ::Platform::Device::UniqueIdentifier();
    if (!device.empty() && device != "n/a") state.crashKeys.deviceId = device;
}

}  // namespace

void AppsFlyerAdapter::sendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
    if (trackingEnabled && attributionLibrary()) attributionLibrary()(eventName, values);
}

void AppsFlyerAdapter::SetSink(Sink installed) { attributionLibrary() = std::move(installed); }

namespace {
struct AttributionAbout {
    std::mutex lock;
    std::string version;
    std::string installId;
};
AttributionAbout& attributionAbout() {
    static AttributionAbout about;
    return about;
}
}  // namespace

void AppsFlyerAdapter::SetLibrary(std::string version, std::string installId) {
    auto& about = attributionAbout();
    std::lock_guard lock(about.lock);
    about.version = std::move(version);
    about.installId = std::move(installId);
}

std::string AppsFlyerAdapter::SdkVersion() {
    auto& about = attributionAbout();
    std::lock_guard lock(about.lock);
    return about.version;
}

std::string AppsFlyerAdapter::InstallId() {
    auto& about = attributionAbout();
    std::lock_guard lock(about.lock);
    return about.installId;
}

void FirebaseAdapter::LogEvent(EventProducer producer) {
    Firebase& state = firebase();
    std::unique_lock lock(state.bufferLock);
    if (state.initialized) {
        // Once initialised, the producer runs on the caller's thread. A buffered one runs later on
        // the check thread, so it must own what it captures.
        LogNow(state, producer());
        return;
    }
    if (state.error) {
        firebaseLog().info("Can't log event - Firebase initialization error");
        return;
    }
    // The producer is stored, not its entry, so the event's content is made when the buffer runs.
    // With 30 waiting, the 31st is dropped silently.
    if (state.buffer.size() < EventBufferLimit) state.buffer.push_back(std::move(producer));
}

void FirebaseAdapter::LogEvent_LevelUp() {
    LogEvent([] { return EventEntry{EventEntryType::Simple, "level_up", "", std::nullopt}; });
}
void FirebaseAdapter::LogEvent_TutorialComplete() {
    LogEvent([] { return EventEntry{EventEntryType::Simple, "tutorial_complete", "", std::nullopt}; });
}
void FirebaseAdapter::LogEvent_EarnVirtualCurrency(int count) {
    // The count is captured by value because the lambda may run after this call has returned.
    LogEvent([count] { return EventEntry{EventEntryType::Int, "earn_virtual_currency", "value", count}; });
}
void FirebaseAdapter::LogEvent_SpendVirtualCurrency(int count) {
    LogEvent([count] { return EventEntry{EventEntryType::Int, "spend_virtual_currency", "value", count}; });
}

void FirebaseAdapter::Init(Sink library, std::function<bool()> dependencyCheck) {
    Firebase& state = firebase();
    // An earlier check must end first: assigning to a joinable std::thread terminates the program.
    // Wait before taking the lock, since the worker needs that lock to finish.
    WaitForInit();
    {
        std::lock_guard lock(state.bufferLock);
        state.library = std::move(library);
        state.initialized = false;
        state.error = false;
        state.buffer.clear();
        state.crashKeys = {};
    }
    state.check = std::thread([&state, check = std::move(dependencyCheck)] {
        // No check at all counts as passed. The check runs outside the lock, so LogEvent can go on
        // filling the buffer meanwhile.
        const bool ok = !check || check();
        std::lock_guard lock(state.bufferLock);
        if (ok) {
            firebaseLog().info("Firebase initialized");
            state.initialized = true;
            ApplyUserId(state);
        } else {
            firebaseLog().error("Could not resolve all Firebase dependencies: failed");
            state.error = true;
        }
        // The flag is set and the buffer emptied under the same lock, so a concurrent LogEvent
        // either lands in the buffer before this or logs directly after it.
        RunBuffer(state);
    });
}

void FirebaseAdapter::WaitForInit() {
    Firebase& state = firebase();
    // The thread handle is not guarded by the lock, so Init, SetSink and this must not run at the
    // same time, nor be called from the check itself.
    if (state.check.joinable()) state.check.join();
}

void FirebaseAdapter::SetUserId(const std::optional<std::string>& localUserId) {
    Firebase& state = firebase();
    std::lock_guard lock(state.bufferLock);
    state.userId = localUserId;
    ApplyUserId(state);
}

void FirebaseAdapter::SetSink(Sink installed) {
    Firebase& state = firebase();
    WaitForInit();
    std::lock_guard lock(state.bufferLock);
    state.library = std::move(installed);
    // An empty sink leaves both flags false, so later events are buffered again until Init or
    // another SetSink.
    state.initialized = static_cast<bool>(state.library);
    state.error = false;
    state.buffer.clear();
    state.crashKeys = {};
    if (state.initialized) ApplyUserId(state);
}

FirebaseAdapter::CrashKeys FirebaseAdapter::crashKeys() {
    Firebase& state = firebase();
    std::lock_guard lock(state.bufferLock);
    return state.crashKeys;
}

bool FirebaseAdapter::isInitialized() {
    Firebase& state = firebase();
    std::lock_guard lock(state.bufferLock);
    return state.initialized;
}

bool FirebaseAdapter::isError() {
    Firebase& state = firebase();
    std::lock_guard lock(state.bufferLock);
    return state.error;
}

}  // namespace Core::Managers::Analytics
