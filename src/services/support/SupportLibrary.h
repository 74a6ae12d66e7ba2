#pragma once
// The customer-support service's client library as the support module uses it.
// This machine's library is the stand-in (SupportDeskStandIn).

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/json/Json.h"

namespace Core::AppModule::Helpshift {

class SupportLibrary {
public:
    virtual ~SupportLibrary() = default;
    virtual void Login(const std::string& userId, const std::optional<std::string>& userName) = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    virtual void ShowConversation(const nlohmann::json& config) = 0;
    virtual void ShowFAQs(const nlohmann::json& config) = 0;
    // Answers later through the event "receivedUnreadMessageCount".
    virtual void RequestUnreadMessageCount() = 0;
    // The library's events: a name and its data.
    std::function<void(const std::string& eventName, const nlohmann::json& eventData)> onEvent;
};

}  // namespace Core::AppModule::Helpshift
