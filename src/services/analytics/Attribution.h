#pragma once
// The attribution and mobile-analytics services as the game reports to them. Each
// sends through the sink its service installs; without one, nothing is sent.

#include <functional>
#include <map>
#include <string>

namespace Core::Managers::Analytics {

class AppsFlyerAdapter {
public:
    using Sink = std::function<void(const std::string& eventName, const std::map<std::string, std::string>& values)>;
    static void sendEvent(const std::string& eventName, const std::map<std::string, std::string>& values = {}) {
        if (sink()) sink()(eventName, values);
    }
    static void SetSink(Sink installed) { sink() = std::move(installed); }

private:
    static Sink& sink() {
        static Sink installed;
        return installed;
    }
};

class FirebaseAdapter {
public:
    using Sink = std::function<void(const std::string& standardEvent)>;
    static void LogEvent_LevelUp() { Send("level_up"); }
    static void LogEvent_TutorialComplete() { Send("tutorial_complete"); }
    static void SetSink(Sink installed) { sink() = std::move(installed); }

private:
    static void Send(const std::string& standardEvent) {
        if (sink()) sink()(standardEvent);
    }
    static Sink& sink() {
        static Sink installed;
        return installed;
    }
};

}  // namespace Core::Managers::Analytics
