#pragma once
// The support library's stand-in: it logs what it would open (never the player's
// or the device's ids) and asks the reference server for the player's unread-reply
// count, which "hotel-server support" sets. The request proves the player with the
// game server's authentication record, which the stand-in takes from whoever
// creates it (the record holds the player's secret: it is sent, never logged).

#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/http/WebRequest.h"
#include "services/support/SupportLibrary.h"

namespace Core::AppModule::Helpshift {

class SupportDeskStandIn : public SupportLibrary, public std::enable_shared_from_this<SupportDeskStandIn> {
public:
    // The game server's authentication record as it is sent ("auth"); null while
    // the player has none.
    using AuthRecord = std::function<nlohmann::json()>;

    // countUrl: the server's "/api/v1/support/unread" address.
    SupportDeskStandIn(std::string countUrl, AuthRecord authRecord);

    void Login(const std::string& userId, const std::optional<std::string>& userName) override;
    void SetLanguage(const std::string& language) override;
    void ShowConversation(const nlohmann::json& config) override;
    void ShowFAQs(const nlohmann::json& config) override;
    void RequestUnreadMessageCount() override;

private:
    static ::Platform::Task<void> AskCount(std::weak_ptr<SupportDeskStandIn> self, ::Platform::WebRequestData request);

    std::string countUrl;
    AuthRecord authRecord;
    std::string userId;
};

}  // namespace Core::AppModule::Helpshift
