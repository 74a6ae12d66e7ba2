/*
 * Runs HTTP calls as coroutines: the GET and POST forms fill in a request and hand it to Perform,
 * which numbers, logs, sends and retries it until a reply or an exception ends the task. GetBytes
 * and GetAndSave are layered on GetText and so share its tries and its failures. The number of
 * simulated failures is read once in the constructor and changed afterwards through
 * SimulateNetworkErrors. The request counter is shared by all clients, while the simulation counts
 * per address belong to one client.
 */
#include "progress/sync/HttpClient.h"

#include <fmt/format.h>

#include "foundation/core/Singletons.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/text/ParseUtils.h"
#include "platform/Log.h"
#include "platform/async/Waits.h"
#include "platform/device/DataFolder.h"
#include "progress/sync/LogRedaction.h"
#include "progress/sync/NetworkErrors.h"

namespace Core::Managers::Network {
namespace {

const Core::Utils::Log& clientLog() {
    static const Core::Utils::Log logger("HttpClient");
    return logger;
}

const Core::Utils::Log& behaviorLog() {
    static const Core::Utils::Log logger("HttpClientBehavior");
    return logger;
}

std::string ExceptionFullText(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return Core::Utils::ExceptionText(e);
    } catch (...) {
        return "unknown error";
    }
}

// Needs a non-null pointer, since rethrowing a null one is undefined. LogError meets this by
// calling it only after IsNetworkException, which answers false for null.
std::string ExceptionMessage(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

std::atomic<int32_t> HttpClient::requestCounter{0};

HttpClient::HttpClient(int attempts) : attempts(attempts) {
    const std::string path = simulateNetworkErrorsFilePath();
    if (Core::Utils::FileUtils::Exists(path)) {
        // std::stoi throws on text without a leading number and on a number out of range. Both
        // leave the count at 0, so a bad file turns the simulation off and the client still
        // starts.
        try {
            simulateNetworkErrors = std::stoi(Core::Utils::FileUtils::ReadAllText(path));
        } catch (const std::exception& e) {
            clientLog().warn("The network error simulation file does not hold a number", e);
        }
    }
}

std::shared_ptr<HttpClient> HttpClient::instance() {
    return Core::Utils::Singletons::GetOrCreate<HttpClient>([] { return std::make_shared<HttpClient>(3); });
}

void HttpClient::ResetStatic() { requestCounter = 0; }

std::string HttpClient::simulateNetworkErrorsFilePath() {
    return ::Platform::DataFolder::PathOf(simulateNetworkErrorsFileName);
}

void HttpClient::SimulateNetworkErrors(int simulate) {
    // The file is changed before the field, so when the file operation throws, the count in memory
    // keeps its old value.
    if (simulate < 1) {
        Core::Utils::FileUtils::Delete(simulateNetworkErrorsFilePath());
    } else {
        Core::Utils::FileUtils::WriteAllText(simulateNetworkErrorsFilePath(), std::to_string(simulate));
    }
    simulateNetworkErrors = simulate;
}

bool HttpClient::SimulateNetworkError(const std::string& url) {
    if (simulateNetworkErrors == 0) return false;
    // A new address starts at 0. With a count of 2, its first two requests answer true and the
    // third false; raising the count to 3 later gives that address one more failure. The key is
    // the full address, so another query string is counted separately.
    int& count = networkErrorSimulatedUrls[url];
    // A negative count passes the zero test above but ends here, because 0 is already not below
    // it.
    if (count >= simulateNetworkErrors) return false;
    ++count;
    return true;
}

::Platform::Task<std::string> HttpClient::GetText(std::string url, bool log) {
    ::Platform::WebRequestData request;
    request.url = std::move(url);
    co_return co_await Perform(std::move(request), attempts, log);
}

::Platform::Task<std::vector<uint8_t>> HttpClient::GetBytes(std::string url, bool log) {
    std::string text = co_await GetText(std::move(url), log);
    // The string serves as a byte container, so zero bytes in the reply are kept.
    co_return std::vector<uint8_t>(text.begin(), text.end());
}

::Platform::Task<void> HttpClient::GetAndSave(std::string url, std::string savePath, bool log) {
    // The whole download is awaited before the file is touched; a failed download throws here and
    // Save is not reached.
    const std::vector<uint8_t> bytes = co_await GetBytes(std::move(url), log);
    Save(savePath, bytes);
}

::Platform::Task<std::string> HttpClient::PostString(std::string url, std::string body, bool log) {
    ::Platform::WebRequestData request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", "application/json");
    co_return co_await Perform(std::move(request), attempts, log);
}

void HttpClient::Save(const std::string& filename, const std::string& text) {
    // Only a view of the text's bytes is passed on, without a copy; it has to last just for this
    // call.
    Save(filename, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void HttpClient::Save(const std::string& filename, std::span<const uint8_t> bytes) {
    try {
        Core::Utils::FileUtils::WriteAllBytes(filename, bytes);
    } catch (const std::exception& e) {
        clientLog().error(e.what());
        throw;
    }
}

// One routine per call; each try builds the request anew and takes a new id.
::Platform::Task<std::string> HttpClient::Perform(::Platform::WebRequestData request, int attemptsLeft, bool log) {
    for (;;) {
        request.timeoutSeconds = timeoutSeconds;
        const int32_t requestId = ++requestCounter;
        // For messages only; request.url keeps its query, which the sending and the simulation
        // count need.
        const std::string shownUrl = LogRedaction::Url(request.url);
        if (log) {
            behaviorLog().info(fmt::format("[req] requestId: {0} {1} {2} {3}", requestId, request.method, shownUrl,
                                           LogRedaction::Body(request.body)));
        }
        // A simulated failure is thrown at once and uses no further tries. With 3 attempts and a
        // count of 2, two separate calls fail before the address is really requested.
        if (SimulateNetworkError(request.url)) {
            behaviorLog().info(fmt::format("[req] {0} Network error simulation", requestId));
            throw NetworkException(request.method, request.url, "Network error simulation", "");
        }
        ::Platform::WebResponse response = co_await ::Platform::WebRequest::Send(request);
        // Written even when log is false. It only reports: the outcome test below still decides
        // between a retry, an exception and a result.
        if (response.status == 400) {
            const bool hasUpload = request.method == "POST";
            behaviorLog().warn(fmt::format("Server responded with 400 Bad Request. Url: {0} {1}. Upload decoded: {2} : {3}. Response: {4}",
                                           request.method, shownUrl, hasUpload ? "True" : "False",
                                           hasUpload ? LogRedaction::Body(request.body) : "",
                                           LogRedaction::Body(response.body)));
        }
        // An error status is retried just like a lost connection, and for POST as well, so the
        // same body can be sent once per try.
        if (response.outcome == ::Platform::WebOutcome::connectionError ||
            response.outcome == ::Platform::WebOutcome::protocolError) {
            // With 3 tries the value runs 3, 2, 1 and the third failure throws, after two waits. A
            // value of 0 or less still gives one try.
            if (attemptsLeft <= 1) {
                if (response.outcome == ::Platform::WebOutcome::connectionError) {
                    throw NetworkException(request.method, request.url, response.error, response.body);
                }
                throw HttpException(request.method, request.url, response.status, response.error);
            }
            --attemptsLeft;
            co_await ::Platform::Delay(waitBeforeAttempt);
            continue;
        }
        if (log) behaviorLog().info(fmt::format("resp {0} {1}", requestId, LogRedaction::Body(response.body)));
        co_return std::move(response.body);
    }
}

// A null exception is no network failure, so it goes out as an error line whose text after the
// colon is empty.
void HttpClient::LogError(const std::exception_ptr& exception, const std::string& message,
                          const std::function<void(const std::string&)>& logErrorWriter) {
    if (IsNetworkException(exception)) {
        ::Platform::LogWrite(::Platform::LogLevel::info, "", message + " : " + ExceptionMessage(exception));
        return;
    }
    const std::string text = message + " : " + ExceptionFullText(exception);
    if (logErrorWriter) logErrorWriter(text);
    else ::Platform::LogWrite(::Platform::LogLevel::error, "", text);
}

}  // namespace Core::Managers::Network
