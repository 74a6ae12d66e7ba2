#pragma once
// The engine log: every line has a level, a tag and optionally the scene object it
// concerns. Lines go to the console and to every listener (crash-report
// breadcrumbs, captures in tests).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class GameObject;

enum class LogLevel { info, warning, error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::info;
    std::string tag;
    std::string message;
    const GameObject* context = nullptr;

    // The line as the engine writes it: the tag, a colon, a blank and the message
    // (the message alone when there is no tag).
    std::string Line() const;
};

using LogListener = std::function<void(const LogEntry&)>;

void LogWrite(LogLevel level, std::string_view tag, std::string_view message,
              const GameObject* context = nullptr);

// Listeners are called in the order they were added; the returned id removes one.
int AddLogListener(LogListener listener);
void RemoveLogListener(int id);

// Console output of the log (stderr); tests and tools may turn it off.
void SetConsoleLogEnabled(bool enabled);
bool IsConsoleLogEnabled();

// Collects every entry written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { entries.clear(); }

private:
    int listenerId;
    std::vector<LogEntry> entries;
};

}  // namespace Platform
