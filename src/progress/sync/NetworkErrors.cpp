/*
 * Builds the messages of the two HTTP failures and decides which failures count as a lost
 * connection. The plain-pointer overload of IsNetworkException holds the rules; the exception_ptr
 * overload rethrows to reach the object and passes it on. An HttpException is judged partly by its
 * message, so changing that wording can change the decision.
 */
#include "progress/sync/NetworkErrors.h"

#include <array>
#include <string_view>

#include "progress/sync/LogRedaction.h"

namespace Core::Managers::Network {
namespace {

constexpr std::array<std::string_view, 5> networkExceptionMessages{
    "Failed to receive data", "Cannot resolve destination host", "Cannot connect to destination host",
    "Request timeout", "Unable to complete SSL connection"};

}  // namespace

// The address in a message is the one of a log line: its query is left out. Of
// the reply only its size is told: it may carry a credential.
NetworkException::NetworkException(const std::string& method, const std::string& url, const std::string& error,
                                   const std::string& reply)
    : GameError("Cannot perform " + method + " " + LogRedaction::Url(url) + " " + error + "  " + error + " " +
                (reply.empty() ? std::string() : "[" + std::to_string(reply.size()) + " bytes]")) {}

HttpException::HttpException(const std::string& method, const std::string& url, int64_t code, const std::string& error)
    : GameError("NOT OK: " + method + " " + LogRedaction::Url(url) + " - code " + std::to_string(code) + " " + error),
      responseCode(code) {}

bool IsNetworkException(const std::exception* exception) {
    if (!exception) return false;
    if (const auto* http = dynamic_cast<const HttpException*>(exception)) {
        if (http->responseCode == 0) return true;
        const std::string_view message = http->what();
        // The search is case-sensitive and applies to any status: code 503 with "Request timeout"
        // counts as a network failure, code 503 without a listed text does not.
        for (std::string_view text : networkExceptionMessages)
            if (message.find(text) != std::string_view::npos) return true;
        return false;
    }
    return dynamic_cast<const NetworkException*>(exception) != nullptr;
}

bool IsNetworkException(const std::exception_ptr& exception) {
    if (!exception) return false;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        // Caught by reference, so the object keeps its real type for the casts in the other
        // overload.
        return IsNetworkException(&e);
    } catch (...) {
        return false;
    }
}

}  // namespace Core::Managers::Network
