#include "services/support/SupportDeskStandIn.h"

#include "foundation/core/log/Log.h"

namespace Core::AppModule::Helpshift {
namespace {

const Core::Utils::Log& log() {
    static const Core::Utils::Log logger("SupportDesk");
    return logger;
}

}  // namespace

SupportDeskStandIn::SupportDeskStandIn(std::string countUrl, AuthRecord authRecord)
    : countUrl(std::move(countUrl)), authRecord(std::move(authRecord)) {}

void SupportDeskStandIn::Login(const std::string& id, const std::optional<std::string>& userName) {
    userId = id;
    log().info(std::string("logged in") + (userName ? " with a user name" : ""));
}

void SupportDeskStandIn::SetLanguage(const std::string& language) { log().info("language " + language); }

void SupportDeskStandIn::ShowConversation(const nlohmann::json&) {
    log().info("would open the conversation");
    if (onEvent) onEvent("helpshiftSessionStarted", nlohmann::json::object());
}

void SupportDeskStandIn::ShowFAQs(const nlohmann::json&) {
    log().info("would open the questions");
    if (onEvent) onEvent("helpshiftSessionStarted", nlohmann::json::object());
}

void SupportDeskStandIn::RequestUnreadMessageCount() {
    if (userId.empty() || countUrl.empty() || !authRecord) return;
    nlohmann::json auth = authRecord();
    if (auth.is_null()) {
        log().info("unread count not asked: no authentication yet");
        return;
    }
    ::Platform::WebRequestData request;
    request.method = "POST";
    request.url = countUrl;
    request.body = nlohmann::json{{"auth", std::move(auth)}}.dump();
    request.headers = {{"Content-Type", "application/json"}};
    AskCount(weak_from_this(), std::move(request)).Forget(::Platform::CancelReport::ignore);
}

::Platform::Task<void> SupportDeskStandIn::AskCount(std::weak_ptr<SupportDeskStandIn> self,
                                                   ::Platform::WebRequestData request) {
    const ::Platform::WebResponse response = co_await ::Platform::WebRequest::Send(std::move(request));
    const auto desk = self.lock();
    if (!desk || !desk->onEvent) co_return;
    if (response.outcome != ::Platform::WebOutcome::success) {
        log().info("unread count not available: " + std::to_string(response.status));
        co_return;
    }
    const auto reply = nlohmann::json::parse(response.body, nullptr, false);
    if (reply.is_discarded() || !reply.contains("count") || !reply["count"].is_number_integer()) co_return;
    desk->onEvent("receivedUnreadMessageCount", {{"count", reply["count"]}});
}

}  // namespace Core::AppModule::Helpshift
