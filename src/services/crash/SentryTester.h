#pragma once
// The error reporter's tester the admin panel starts: a scene object that writes an
// error line for the player every few seconds for as long as it lives (the error
// reporter picks up error-level lines). Each start adds one more.

#include <string>

#include "platform/scene/Component.h"

namespace Core::Managers::Sdk::Adapters::Helpers {

class SentryTester final : public ::Platform::Component {
public:
    static constexpr const char* objectName = "SentryTester";

    // A new object "SentryTester", never destroyed, sending every `delaySeconds`.
    static SentryTester& Init(const std::string& userId, float delaySeconds);
    // Keeps the user id and sends first after the delay, then every delay.
    void Init0(const std::string& userId, float delaySeconds);
    // "UserId:" and the user id at info level, then "TestSentryError" at error level.
    void SendError() const;

    std::string userId;
};

}  // namespace Core::Managers::Sdk::Adapters::Helpers
