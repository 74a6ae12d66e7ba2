#pragma once
// The support library's stand-in: it logs what it would open (never the player's
// or the device's ids), as a support screen that opens and closes at once, and asks
// the reference server for the player's unread-reply count, which "hotel-server
// support" sets. Opening the conversation tells the server the replies were read,
// and no count is asked until it has answered, so a read reply does not come back
// as unread. The requests prove the player with the game server's authentication
// record, which the stand-in takes from whoever creates it (the record holds the
// player's secret: it is sent, never logged).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

    // countUrl, readUrl: the server's "/api/v1/support/unread" and "/api/v1/support/read".
    SupportDeskStandIn(std::string countUrl, std::string readUrl, AuthRecord authRecord);

    void Login(const std::string& userId, const std::optional<std::string>& userName) override;
    void SetLanguage(const std::string& language) override;
    void ShowConversation(const nlohmann::json& config) override;
    void ShowFAQs(const nlohmann::json& config) override;
    void RequestUnreadMessageCount() override;

    // The read replies are being reported to the server.
    bool reportingRead() const { return reading; }

private:
    // The request to the address with the player's authentication; none without it.
    std::optional<::Platform::WebRequestData> Request(const std::string& url) const;
    void OpenScreen(const char* what);
    static ::Platform::Task<void> AskCount(std::weak_ptr<SupportDeskStandIn> self, ::Platform::WebRequestData request,
                                           uint64_t askedInRead);
    static ::Platform::Task<void> ReportRead(std::weak_ptr<SupportDeskStandIn> self, ::Platform::WebRequestData request);

    std::string countUrl;
    std::string readUrl;
    AuthRecord authRecord;
    std::string userId;
    bool reading = false;
    // Counts the conversations opened: a count asked before the last one is stale.
    uint64_t reads = 0;
};

}  // namespace Core::AppModule::Helpshift
