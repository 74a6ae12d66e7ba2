/*
 * Keeps the latest exception messages in a process-wide queue, fed by direct calls and, once
 * listening is on, by matching entries of the engine log. A mutex guards the queue for writers and
 * readers alike. The forced crash is separate: it logs its kind, then ends the process by a
 * signal, terminate or abort.
 */
#include "services/crash/CrashReporter.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "platform/Log.h"

namespace Core::Managers::Crash {
namespace {

struct State {
    std::mutex lock;
    std::deque<std::string> reports;
    CrashReporterLogLevel level = CrashReporterLogLevel::Info;
    bool listening = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void CrashReporter::LogException(const std::string& message) {
    std::lock_guard guard(S().lock);
    auto& reports = S().reports;
    reports.push_back(message);
    while (reports.size() > kept) reports.pop_front();
}

// Returns a copy made under the lock, so the caller can walk it while other threads add reports.
std::deque<std::string> CrashReporter::Reports() {
    std::lock_guard guard(S().lock);
    return S().reports;
}

void CrashReporter::ClearReports() {
    std::lock_guard guard(S().lock);
    S().reports.clear();
}

void CrashReporter::ListenToEngineLog() {
    // A second listener would store each exception twice.
    if (S().listening) return;
    S().listening = true;
    ::Platform::AddLogListener([](const ::Platform::LogEntry& entry) {
        // Only errors tagged "Exception" or "Task" are kept; the line ForceCrash logs under
        // "CrashReporter" therefore does not become a report.
        if (entry.level == ::Platform::LogLevel::error && (entry.tag == "Exception" || entry.tag == "Task"))
            LogException(entry.message);
    });
}

CrashReporterLogLevel CrashReporter::logLevel() { return S().level; }

void CrashReporter::SetLogLevel(CrashReporterLogLevel level) { S().level = level; }

const char* CrashReporter::NameOf(ForcedCrashKind kind) {
    switch (kind) {
        case ForcedCrashKind::Abort: return "Abort";
        case ForcedCrashKind::FatalError: return "FatalError";
        case ForcedCrashKind::AccessViolation: return "AccessViolation";
        case ForcedCrashKind::PureVirtualFunction: return "PureVirtualFunction";
    }
    return "Abort";
}

void CrashReporter::ForceCrash(ForcedCrashKind kind) {
    const std::string line = std::string("Forced crash: ") + NameOf(kind);
    ::Platform::LogWrite(::Platform::LogLevel::error, "CrashReporter", line);
    // Also where a console is read when the log's console output is off.
    std::fprintf(stderr, "%s\n", line.c_str());
    // A raised signal in place of a real fault: the same report, no undefined behaviour.
    switch (kind) {
        case ForcedCrashKind::AccessViolation: std::raise(SIGSEGV); break;
        // Needs no break, since terminate does not return.
        case ForcedCrashKind::PureVirtualFunction: std::terminate();
        case ForcedCrashKind::FatalError:
        case ForcedCrashKind::Abort: break;
    }
    // Ends the process for the two kinds that only break, and also for AccessViolation if a
    // SIGSEGV handler returns from the raise.
    std::abort();
}

}  // namespace Core::Managers::Crash
