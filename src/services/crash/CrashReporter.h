#pragma once
// The crash reporter's client (its stand-in on this machine): the exceptions it was
// given, the ones the engine logs when they leave a frame, a GUI pass or a task
// (once it listens to the log), its log level, and the forced crashes a developer
// starts to see a report arrive.

#include <cstddef>
#include <deque>
#include <string>

namespace Core::Managers::Crash {

enum class ForcedCrashKind { Abort, FatalError, AccessViolation, PureVirtualFunction };
enum class CrashReporterLogLevel { Info, Debug };

class CrashReporter {
public:
    static constexpr std::size_t kept = 20;

    // Reports an exception without throwing it.
    static void LogException(const std::string& message);
    // The latest `kept` exceptions reported, oldest first (any thread may report).
    static std::deque<std::string> Reports();
    static void ClearReports();

    // From now on the engine's logged exceptions (its "Exception" and "Task" error
    // lines) are reported; a second call adds nothing.
    static void ListenToEngineLog();

    // The stand-in always collects.
    static bool IsCollectionEnabled() { return true; }
    static CrashReporterLogLevel logLevel();
    static void SetLogLevel(CrashReporterLogLevel level);

    // Ends the process the way the kind names (a signal the reporter's handler sees),
    // after an error line naming it.
    [[noreturn]] static void ForceCrash(ForcedCrashKind kind);
    static const char* NameOf(ForcedCrashKind kind);
};

}  // namespace Core::Managers::Crash
