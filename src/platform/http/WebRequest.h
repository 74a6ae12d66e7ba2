#pragma once
// The engine's web request: one HTTP exchange run on a worker thread, whose task
// completes on the main thread in the frame loop's async phase. Any number may run
// at once. Addresses are http or https (the system's certificates are checked).
// The time-out bounds the whole exchange, however slowly the server sends, and a
// reply longer than the limit is no reply.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"

namespace Platform {

enum class WebOutcome {
    success,
    connectionError,      // no reply: connection, name, TLS, time-out or receive failure
    protocolError,        // the server answered with an error status (4xx, 5xx)
    dataProcessingError,  // the reply could not be processed
};

struct WebRequestData {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // "http://host[:port]/path[?query]"
    std::string body;            // sent raw with a POST
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 10;
    size_t maxReplyBytes = 8 * 1024 * 1024;
};

struct WebResponse {
    WebOutcome outcome = WebOutcome::connectionError;
    int status = 0;     // 0 without a reply
    std::string body;   // the downloaded bytes
    std::string error;  // the transport error text, or "HTTP/1.1 503 Service Unavailable" (our reason phrase)
};

// The transport error texts.
namespace WebErrorText {
inline constexpr const char* receive = "Failed to receive data";
inline constexpr const char* resolve = "Cannot resolve destination host";
inline constexpr const char* connect = "Cannot connect to destination host";
inline constexpr const char* timeout = "Request timeout";
inline constexpr const char* tls = "Unable to complete SSL connection";
inline constexpr const char* tooLarge = "Reply too large";
}  // namespace WebErrorText

class WebRequest {
public:
    // Starts the exchange at once. A frame loop reset cancels the pending tasks (the
    // worker finishes on its own and is joined later; one still running when the
    // program ends is not waited for).
    static Task<WebResponse> Send(WebRequestData request);
    // Runs the exchange on the calling thread: for tools and load tests that have no
    // frame loop.
    static WebResponse SendBlocking(const WebRequestData& request);

    // Exchanges started and not yet handed to the main thread.
    static int InFlight();
};

}  // namespace Platform
