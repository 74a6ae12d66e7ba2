/*
 * Logs the screens a support library would open and exchanges read reports and unread counts with
 * a server. Calls from outside change userId, reads and reading, while the two coroutines pick up
 * the server's answers later. Login must come first, since Request builds nothing without a user
 * id. A count reaches onEvent only when no conversation was opened between question and answer.
 */
#include "services/support/SupportDeskStandIn.h"

#include "foundation/core/log/Log.h"
#include "platform/json/BoundedJson.h"

namespace Core::AppModule::Helpshift {
namespace {

const Core::Utils::Log& supportDeskStandInLog() {
    static const Core::Utils::Log logger("SupportDesk");
    return logger;
}

}  // namespace

SupportDeskStandIn::SupportDeskStandIn(std::string countUrl, std::string readUrl, AuthRecord authRecord)
    : countUrl(std::move(countUrl)), readUrl(std::move(readUrl)), authRecord(std::move(authRecord)) {}

void SupportDeskStandIn::Login(const std::string& id, const std::optional<std::string>& userName) {
    userId = id;
    supportDeskStandInLog().info(std::string("logged in") + (userName ? " with a user name" : ""));
}

void SupportDeskStandIn::SetLanguage(const std::string& language) { supportDeskStandInLog().info("language " + language); }

// Both events fire before this returns, so a handler runs inside the caller's ShowConversation or
// ShowFAQs.
void SupportDeskStandIn::OpenScreen(const char* what) {
    supportDeskStandInLog().info(std::string("would open the ") + what);
    if (onEvent) onEvent("helpshiftSessionStarted", nlohmann::json::object());
    if (onEvent) onEvent("helpshiftSessionEnded", nlohmann::json::object());
}

void SupportDeskStandIn::ShowConversation(const nlohmann::json&) {
    // Raised even when no report can be sent, so a count already under way is dropped in either
    // case.
    ++reads;
    if (auto request = Request(readUrl)) {
        // Set before the task starts: were it set afterwards, a report that finished at once would
        // leave the flag true and block later counts.
        reading = true;
        ReportRead(weak_from_this(), std::move(*request)).Forget(::Platform::CancelReport::ignore);
    }
    // Comes after the report is started, so a handler that asks for the count on the closing event
    // is turned away while the report runs.
    OpenScreen("conversation");
}

void SupportDeskStandIn::ShowFAQs(const nlohmann::json&) { OpenScreen("questions"); }

std::optional<::Platform::WebRequestData> SupportDeskStandIn::Request(const std::string& url) const {
    if (userId.empty() || url.empty() || !authRecord) return std::nullopt;
    nlohmann::json auth = authRecord();
    if (auth.is_null()) return std::nullopt;
    ::Platform::WebRequestData request;
    request.method = "POST";
    request.url = url;
    request.body = nlohmann::json{{"auth", std::move(auth)}}.dump();
    request.headers = {{"Content-Type", "application/json"}};
    return request;
}

void SupportDeskStandIn::RequestUnreadMessageCount() {
    // The skipped question is not kept for later; the caller has to ask again.
    if (reading) return;
    auto request = Request(countUrl);
    if (!request) {
        if (!userId.empty() && !countUrl.empty()) supportDeskStandInLog().info("unread count not asked: no authentication yet");
        return;
    }
    // The coroutine gets the present value of reads. Asked at 0, with one conversation opened
    // meanwhile, reads is 1 and the answer is dropped.
    AskCount(weak_from_this(), std::move(*request), reads).Forget(::Platform::CancelReport::ignore);
}

::Platform::Task<void> SupportDeskStandIn::ReportRead(std::weak_ptr<SupportDeskStandIn> self,
                                                     ::Platform::WebRequestData request) {
    const ::Platform::WebResponse response = co_await ::Platform::WebRequest::Send(std::move(request));
    // The task holds only a weak reference while it waits, so a slow answer does not keep the desk
    // alive.
    const auto desk = self.lock();
    if (!desk) co_return;
    // Cleared before the outcome is looked at, so a failed report does not block counts either.
    desk->reading = false;
    if (response.outcome != ::Platform::WebOutcome::success)
        supportDeskStandInLog().info("read replies not reported: " + std::to_string(response.status));
}

::Platform::Task<void> SupportDeskStandIn::AskCount(std::weak_ptr<SupportDeskStandIn> self,
                                                   ::Platform::WebRequestData request, uint64_t askedInRead) {
    const ::Platform::WebResponse response = co_await ::Platform::WebRequest::Send(std::move(request));
    const auto desk = self.lock();
    if (!desk || !desk->onEvent) co_return;
    // Asked before the conversation was read: the count may still hold what was read.
    if (desk->reads != askedInRead) co_return;
    if (response.outcome != ::Platform::WebOutcome::success) {
        supportDeskStandInLog().info("unread count not available: " + std::to_string(response.status));
        co_return;
    }
    const auto reply = ::Platform::ParseBoundedJsonOrDiscarded(response.body);
    // contains is false for anything but an object, and it has to come before the const
    // operator[], which requires the key to exist.
    if (reply.is_discarded() || !reply.contains("count") || !reply["count"].is_number_integer()) co_return;
    desk->onEvent("receivedUnreadMessageCount", {{"count", reply["count"]}});
}

}  // namespace Core::AppModule::Helpshift
