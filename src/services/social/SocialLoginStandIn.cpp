/*
 * Answers the game's social login calls through two POST requests to a server, one to log in and
 * one for the profile. Login reads the credentials file, sends it and keeps the token from the
 * reply; Me then sends that token. The token is the whole login state: IsLoggedIn is true exactly
 * while it is not empty, and LogOut clears it. App events and purchases are only logged.
 */
#include "services/social/SocialLoginStandIn.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"
#include "platform/device/DataFolder.h"
#include "platform/http/WebRequest.h"
#include "platform/json/BoundedJson.h"

namespace Core::Managers::SN {
namespace {

const Core::Utils::Log& socialLoginStandInLog() {
    static const Core::Utils::Log logger("SocialLoginStandIn");
    return logger;
}

::Platform::WebRequestData Post(std::string url, const nlohmann::json& body) {
    ::Platform::WebRequestData request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = body.dump();
    request.headers = {{"Content-Type", "application/json"}};
    return request;
}

// Built outside the coroutines: a braced list held across a wait trips the compiler.
::Platform::WebRequestData LoginRequest(const std::string& serverUrl, const nlohmann::json& credentials) {
    // Both keys must exist, which ReadCredentials has checked: reading a missing key from a const
    // JSON object is not allowed. Other keys in the file are not sent.
    return Post(serverUrl + "/api/v1/stand-in/social/login",
                nlohmann::json{{"account", credentials["account"]}, {"password", credentials["password"]}});
}

::Platform::WebRequestData MeRequest(const std::string& serverUrl, const std::string& token) {
    return Post(serverUrl + "/api/v1/stand-in/social/me", nlohmann::json{{"token", token}});
}

// A status of 404 becomes {"error": {"code": 404}}.
nlohmann::json ErrorReply(int status) { return nlohmann::json{{"error", {{"code", status}}}}; }

// The developer's account and password, or a discarded value.
nlohmann::json ReadCredentials() {
    // A missing file is not a separate case: it reads as empty text, which is no valid JSON, and
    // so ends in the same log line as a malformed one.
    std::ifstream in(::Platform::DataFolder::PathOf(SocialLoginStandIn::credentialsFileName));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto credentials = ::Platform::ParseBoundedJsonOrDiscarded(text);
    if (credentials.is_discarded() || !credentials.is_object() || !credentials.contains("account") ||
        !credentials["account"].is_string() || !credentials.contains("password") || !credentials["password"].is_string()) {
        socialLoginStandInLog().info(std::string("no login: the developer's ") + SocialLoginStandIn::credentialsFileName +
                   " names no account (make one with hotel-server social-account)");
        // Login tests for exactly this discarded value.
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return credentials;
}

}  // namespace

SocialLoginStandIn::SocialLoginStandIn(std::string url) : serverUrl(std::move(url)) {}

void SocialLoginStandIn::Init(std::function<void()> onInitComplete) {
    // Set first, so that the callback already sees IsInitialized as true.
    initialized = true;
    if (onInitComplete) onInitComplete();
}

void SocialLoginStandIn::LogIn(const std::vector<std::string>&, std::function<void()> done) {
    // The task is not awaited, so LogIn returns without a result and the end is told through the
    // callback. The permissions asked for are ignored.
    Login(std::move(done)).Forget(::Platform::CancelReport::ignore);
}

::Platform::Task<void> SocialLoginStandIn::Login(std::function<void()> done) {
    const nlohmann::json credentials = ReadCredentials();
    if (credentials.is_discarded()) {
        // Waits a frame so that the callback does not run inside the caller's own LogIn call.
        co_await ::Platform::NextFrame();
        if (done) done();
        co_return;
    }
    ::Platform::WebRequestData request = LoginRequest(serverUrl, credentials);
    const auto response = co_await ::Platform::WebRequest::Send(std::move(request));
    const auto reply = ::Platform::ParseBoundedJsonOrDiscarded(response.body);
    // The token changes only on a successful reply that holds one as a string; a refused attempt
    // leaves the earlier value.
    if (response.outcome == ::Platform::WebOutcome::success && reply.is_object() && reply.contains("token") &&
        reply["token"].is_string()) {
        token = reply["token"].get<std::string>();
        socialLoginStandInLog().info("logged in");
    } else {
        socialLoginStandInLog().info("login refused: " + std::to_string(response.status));
    }
    // Runs after success and refusal alike, so the caller must look at IsLoggedIn or AccessToken
    // for the outcome.
    if (done) done();
}

::Platform::Task<nlohmann::json> SocialLoginStandIn::Me() {
    ::Platform::WebRequestData request = MeRequest(serverUrl, token);
    const auto response = co_await ::Platform::WebRequest::Send(std::move(request));
    auto reply = ::Platform::ParseBoundedJsonOrDiscarded(response.body);
    // A successful request with an unreadable body also counts as an error, and then carries its
    // own status: a 200 gives the code 200.
    if (response.outcome != ::Platform::WebOutcome::success || reply.is_discarded())
        co_return ErrorReply(response.status);
    co_return reply;
}

void SocialLoginStandIn::LogAppEvent(const std::string& name, float value,
                                     const std::map<std::string, std::string>& parameters) {
    // The value is written with six decimals, so 1.5 appears as 1.500000; the parameters follow in
    // key order, as the map sorts them.
    std::string line = "app event " + name + " " + std::to_string(value);
    for (const auto& [key, text] : parameters) line += " " + key + "=" + text;
    socialLoginStandInLog().info(line);
}

void SocialLoginStandIn::LogPurchase(float amount, const std::string& currency) {
    socialLoginStandInLog().info("purchase " + std::to_string(amount) + " " + currency);
}

}  // namespace Core::Managers::SN
