#include "platform/Log.h"
#include "platform/LogHeard.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Platform {
namespace {

struct Listener {
    int id;
    LogListener fn;
};

// Lines come from worker threads too: the listeners are heard one line at a time, and a
// listener removed is not heard any more once its removal returns. A listener may add or
// remove listeners and log while it runs.
struct LogState {
    std::recursive_mutex mutex;
    std::vector<Listener> listeners;
    int nextId = 1;
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::info: return "info";
        case LogLevel::warning: return "warning";
        case LogLevel::error: return "error";
    }
    return "info";
}

std::string LogEntry::Line() const {
    if (tag.empty()) return message;
    std::string line;
    line.reserve(tag.size() + 2 + message.size());
    line.append(tag).append(": ").append(message);
    return line;
}

void LogWrite(LogLevel level, std::string_view tag, std::string_view message, const GameObject* context) {
    LogEntry entry{level, std::string(tag), std::string(message), context};
    auto& state = State();
    if (state.console) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), entry.Line().c_str());
    }
    std::lock_guard lock(state.mutex);
    // A snapshot, so a listener may add or remove listeners while it runs.
    auto listeners = state.listeners;
    for (auto& l : listeners) l.fn(entry);
}

int AddLogListener(LogListener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.push_back({id, std::move(listener)});
    return id;
}

void RemoveLogListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& ls = State().listeners;
    ls.erase(std::remove_if(ls.begin(), ls.end(), [id](const Listener& l) { return l.id == id; }), ls.end());
}

void SetConsoleLogEnabled(bool enabled) { State().console = enabled; }
bool IsConsoleLogEnabled() { return State().console; }

bool IsLogHeard() {
    auto& state = State();
    if (state.console) return true;
    std::lock_guard lock(state.mutex);
    return !state.listeners.empty();
}

LogCapture::LogCapture() {
    listenerId = AddLogListener([this](const LogEntry& e) { entries.push_back(e); });
}

LogCapture::~LogCapture() { RemoveLogListener(listenerId); }

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    for (auto& e : entries) lines.push_back(e.Line());
    return lines;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (auto& e : entries)
        if (e.level == level) lines.push_back(e.Line());
    return lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.Line().find(fragment) != std::string::npos; });
}

}  // namespace Platform
