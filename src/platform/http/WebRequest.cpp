#include "platform/http/WebRequest.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/async/CompletionSource.h"
#include "platform/time/FrameLoop.h"

namespace Platform {
namespace {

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

bool Resolves(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &result);
    if (result) freeaddrinfo(result);
    return rc == 0;
}

WebResponse Exchange(const WebRequestData& request) {
    WebResponse response;
    Address address;
    if (!ParseAddress(request.url, address)) {
        response.error = WebErrorText::resolve;
        return response;
    }
    if (address.scheme != "http" && address.scheme != "https") {
        response.error = WebErrorText::connect;
        return response;
    }
    httplib::Client client(address.scheme + "://" + address.host + ":" + std::to_string(address.port));
    const int timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : 1;
    client.set_connection_timeout(timeout, 0);
    client.set_read_timeout(timeout, 0);
    client.set_write_timeout(timeout, 0);
    client.set_keep_alive(false);
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    client.enable_server_certificate_verification(true);
#endif
    httplib::Headers headers;
    std::string contentType = "application/octet-stream";
    for (const auto& [name, value] : request.headers) {
        if (name == "Content-Type") contentType = value;
        else headers.emplace(name, value);
    }
    const auto started = std::chrono::steady_clock::now();
    httplib::Result result = request.method == "POST"
                                 ? client.Post(address.target, headers, request.body, contentType)
                                 : client.Get(address.target, headers);
    if (!result) {
        const bool timedOut = std::chrono::steady_clock::now() - started >= std::chrono::seconds(timeout);
        const httplib::Error error = result.error();
        response.error = error == httplib::Error::Connection && !Resolves(address.host) ? WebErrorText::resolve
                                                                                         : ErrorText(error, timedOut);
        return response;
    }
    response.status = result->status;
    response.body = std::move(result->body);
    if (result->status >= 400) {
        response.outcome = WebOutcome::protocolError;
        response.error = "HTTP/1.1 " + std::to_string(result->status) + " " + result->reason;
    } else {
        response.outcome = WebOutcome::success;
    }
    return response;
}

// Worker threads and the completions they hand to the main thread.
class WebRequestSystem final : public FrameSystem {
public:
    struct Job {
        std::thread worker;
        CompletionSource<WebResponse> completion;
        WebResponse response;
        bool finished = false;  // guarded by the mutex
    };

    ~WebRequestSystem() override {
        std::map<int, std::shared_ptr<Job>> left;
        {
            std::lock_guard lock(mutex);
            left.swap(jobs);
        }
        for (auto& [id, job] : left)
            if (job->worker.joinable()) job->worker.join();
    }

    Task<WebResponse> Start(WebRequestData request) {
        Register();
        auto job = std::make_shared<Job>();
        Task<WebResponse> task = job->completion.task();
        std::lock_guard lock(mutex);
        const int id = nextId++;
        jobs.emplace(id, job);
        job->worker = std::thread([this, id, request = std::move(request)] {
            WebResponse response = Exchange(request);
            std::lock_guard lock(mutex);
            auto it = jobs.find(id);
            if (it == jobs.end()) return;
            it->second->response = std::move(response);
            it->second->finished = true;
        });
        return task;
    }

    int InFlight() {
        std::lock_guard lock(mutex);
        return int(jobs.size());
    }

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::async) return;
        std::vector<std::shared_ptr<Job>> done;
        {
            std::lock_guard lock(mutex);
            for (auto it = jobs.begin(); it != jobs.end();) {
                if (it->second->finished) {
                    done.push_back(it->second);
                    it = jobs.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto& job : done) {
            job->worker.join();
            job->completion.TrySetResult(std::move(job->response));
        }
    }

    void Reset() override {
        std::vector<std::shared_ptr<Job>> pending;
        {
            std::lock_guard lock(mutex);
            for (auto& [id, job] : jobs) pending.push_back(job);
        }
        for (auto& job : pending) job->completion.TrySetCanceled();
    }

private:
    void Register() {
        static const bool registered = (FrameLoop::AddSystem(*this, 1), true);
        (void)registered;
    }

    std::mutex mutex;
    std::map<int, std::shared_ptr<Job>> jobs;
    int nextId = 1;
};

WebRequestSystem& System() {
    static WebRequestSystem system;
    return system;
}

}  // namespace

Task<WebResponse> WebRequest::Send(WebRequestData request) { return System().Start(std::move(request)); }

WebResponse WebRequest::SendBlocking(const WebRequestData& request) { return Exchange(request); }

int WebRequest::InFlight() { return System().InFlight(); }

}  // namespace Platform
