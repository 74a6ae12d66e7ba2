/*
 * Carries out one HTTP or HTTPS exchange on the calling thread and turns its result into a
 * WebResponse. The URL is split first; then a client is set up whose sockets are also handed to a
 * watcher thread, which shuts them down once the time is up. The reply's body is gathered piece by
 * piece under a size limit. A transport failure ends as one of the fixed error texts, a status of
 * 400 or more as a protocol error, and the rest as success.
 */
#include "platform/http/HttpExchange.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {
namespace {

// The TLS library starts as the module is loaded, so that its clean-up at the program's
// end is registered before the web requests' wait for their workers (WebRequest.cpp)
// and runs after it, never under a worker still inside an exchange.
[[maybe_unused]] const bool tlsStarted = OPENSSL_init_ssl(0, nullptr) == 1;

struct Address {
    std::string scheme;
    std::string host;
    int port = 80;
    std::string target;  // path and query
};

bool ParseAddress(const std::string& url, Address& address) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return false;
    address.scheme = url.substr(0, schemeEnd);
    const auto hostStart = schemeEnd + 3;
    const auto pathStart = url.find_first_of("/?", hostStart);
    std::string hostPort = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    address.target = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (!address.target.empty() && address.target[0] == '?') address.target = "/" + address.target;
    address.port = address.scheme == "https" ? 443 : 80;
    const auto colon = hostPort.rfind(':');
    if (colon != std::string::npos && hostPort.find(']') == std::string::npos) {
        try {
            address.port = std::stoi(hostPort.substr(colon + 1));
        } catch (const std::exception&) {
            return false;
        }
        hostPort.resize(colon);
    }
    address.host = hostPort;
    return !address.host.empty() && address.port > 0 && address.port < 65536;
}

// A failed read alone does not tell a time-out from a broken connection, so the caller decides
// that by the clock and passes it in as `timedOut`.
const char* ErrorText(httplib::Error error, bool timedOut) {
    switch (error) {
        case httplib::Error::ConnectionTimeout: return WebErrorText::timeout;
        case httplib::Error::Read: return timedOut ? WebErrorText::timeout : WebErrorText::receive;
        case httplib::Error::SSLConnection:
        case httplib::Error::SSLLoadingCerts:
        case httplib::Error::SSLServerVerification: return WebErrorText::tls;
        case httplib::Error::Connection:
        case httplib::Error::BindIPAddress:
        case httplib::Error::Write: return WebErrorText::connect;
        default: return WebErrorText::receive;
    }
}

// Cuts the connection when the exchange outlives its deadline: the library's
// time-outs count each read, so a reply dribbled a byte at a time would never end.
// It keeps a copy of each socket, so the one it cuts is never another's.
class Deadline {
public:
    explicit Deadline(std::chrono::steady_clock::time_point at) : at(at), watcher([this] { Watch(); }) {}
    ~Deadline() {
        {
            // Set under the mutex, so the watcher cannot miss it between testing `done` and going
            // to sleep.
            std::lock_guard lock(mutex);
            done = true;
        }
        changed.notify_all();
        // The watcher must have ended before the copies are closed: it may still be walking
        // `sockets`, and a closed number can be handed out again by the system.
        watcher.join();
        for (int socket : sockets) ::close(socket);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    void Watch(int socket) {
        std::lock_guard lock(mutex);
        // A duplicate refers to the same open connection, so shutting it down also wakes a read
        // blocked on the library's own descriptor.
        const int copy = ::dup(socket);
        if (copy < 0) return;
        sockets.push_back(copy);
        // A socket that arrives after the deadline is cut at once, as the watcher thread has
        // already made its one pass over the list.
        if (passed) ::shutdown(copy, SHUT_RDWR);
    }
    bool Passed() {
        std::lock_guard lock(mutex);
        return passed;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex);
        // Gives true when the destructor set `done` and false when the time ran out; a spurious
        // wake-up tests `done` again and goes on waiting.
        if (changed.wait_until(lock, at, [this] { return done; })) return;
        passed = true;
        for (int socket : sockets) ::shutdown(socket, SHUT_RDWR);
    }

    const std::chrono::steady_clock::time_point at;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> sockets;
    bool done = false;
    // Set once by the watcher and never cleared; the exchange reads it afterwards to report a
    // time-out.
    bool passed = false;
    std::thread watcher;  // last: it starts with everything above in place
};

// The reason phrase of a status, ours rather than the server's (whose text may
// carry anything).
const char* ReasonOf(int status) {
    // Each text brings its own leading space, so a status not listed leaves no trailing blank: 404
    // ends as "HTTP/1.1 404 Not Found", 418 as "HTTP/1.1 418".
    switch (status) {
        case 400: return " Bad Request";
        case 401: return " Unauthorized";
        case 403: return " Forbidden";
        case 404: return " Not Found";
        case 405: return " Method Not Allowed";
        case 408: return " Request Timeout";
        case 409: return " Conflict";
        case 413: return " Payload Too Large";
        case 429: return " Too Many Requests";
        case 500: return " Internal Server Error";
        case 501: return " Not Implemented";
        case 502: return " Bad Gateway";
        case 503: return " Service Unavailable";
        case 504: return " Gateway Timeout";
        default: return "";
    }
}

// A fresh lookup, made only after a connection failed, to tell an unknown name from a host that
// does not answer. It accepts IPv4 and IPv6 and blocks the calling thread while it runs.
bool Resolves(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &result);
    if (result) freeaddrinfo(result);
    return rc == 0;
}

}  // namespace

WebResponse ExchangeOverHttp(const WebRequestData& request) {
    WebResponse response;
    Address address;
    if (!ParseAddress(request.url, address)) {
        // `outcome` starts as connectionError, so the early returns here and below need to set
        // only the text.
        response.error = WebErrorText::resolve;
        return response;
    }
    if (address.scheme != "http" && address.scheme != "https") {
        response.error = WebErrorText::connect;
        return response;
    }
    httplib::Client client(address.scheme + "://" + address.host + ":" + std::to_string(address.port));
    // Zero or a negative time-out becomes one second.
    const int timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : 1;
    const auto started = std::chrono::steady_clock::now();
    // Counted from before connecting, so connecting, sending and receiving share one budget; the
    // library's time-outs below each get the full span again for a single step.
    Deadline deadline(started + std::chrono::seconds(timeout));
    client.set_connection_timeout(timeout, 0);
    client.set_read_timeout(timeout, 0);
    client.set_write_timeout(timeout, 0);
    client.set_keep_alive(false);
    client.set_socket_options([&deadline](int socket) { deadline.Watch(socket); });
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    client.enable_server_certificate_verification(true);
#endif
    httplib::Request exchange;
    // Anything but exactly "POST" goes out as a GET, and its body is then not sent.
    exchange.method = request.method == "POST" ? "POST" : "GET";
    exchange.path = address.target;
    std::string contentType = "application/octet-stream";
    for (const auto& [name, value] : request.headers) {
        // Held back because only a POST sends it. The name must match in this exact case, and the
        // last of several wins.
        if (name == "Content-Type") contentType = value;
        else exchange.headers.emplace(name, value);
    }
    if (exchange.method == "POST") {
        exchange.headers.emplace("Content-Type", contentType);
        exchange.body = request.body;
    }
    bool tooLarge = false;
    std::string body;
    exchange.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t total) {
        // `total` is the announced length, or 0 when there is none, so a reply known to be too
        // long stops at its first piece and the running sum catches the others. A body of exactly
        // maxReplyBytes still passes.
        if (total > request.maxReplyBytes || body.size() + length > request.maxReplyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    };
    httplib::Response reply;
    httplib::Error error = httplib::Error::Success;
    if (!client.send(exchange, reply, error)) {
        // Refusing a piece makes `send` fail as well, so this has to be tested before the
        // library's error is read.
        if (tooLarge) {
            response.error = WebErrorText::tooLarge;
            return response;
        }
        // The library's own read time-out is as long as the deadline and may fire just before the
        // watcher does, hence the second look at the clock.
        const bool timedOut =
            deadline.Passed() || std::chrono::steady_clock::now() - started >= std::chrono::seconds(timeout);
        response.error = error == httplib::Error::Connection && !Resolves(address.host) ? WebErrorText::resolve
                                                                                         : ErrorText(error, timedOut);
        return response;
    }
    response.status = reply.status;
    response.body = std::move(body);
    // The status and body are kept for an error status too. Redirects count as success, since the
    // client is not told to follow them: a 302 reaches the caller as it came.
    if (reply.status >= 400) {
        response.outcome = WebOutcome::protocolError;
        response.error = "HTTP/1.1 " + std::to_string(reply.status) + ReasonOf(reply.status);
    } else {
        response.outcome = WebOutcome::success;
    }
    return response;
}

}  // namespace Platform

// C linkage keeps the symbol's name unmangled, which a lookup by plain text needs.
extern "C" void hotel_http_exchange(const Platform::WebRequestData& request, Platform::WebResponse& response) {
    response = Platform::ExchangeOverHttp(request);
}
