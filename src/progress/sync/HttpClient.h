#pragma once
// The application's only HTTP layer: GET of text or bytes, GET with saving, and
// POST of a body, each an awaitable task over the engine's web request. Every
// request has a time-out (for each try as a whole, however slowly the reply
// comes) and a bounded number of tries, 0.5 s of scaled frame time apart; a reply
// above the engine's size limit is a try without a reply. A failure ends the task
// with a NetworkException (no reply) or an HttpException (an error status). The
// JSON forms are in HttpJson.h.
//
// A developer switch file "simulate-network-errors" in the data folder holds a
// count N: the first N requests to each exact address fail as network failures
// without being sent.
//
// Log lines never hold a query string, a credential or a player record
// (LogRedaction).

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/http/WebRequest.h"

namespace Core::Managers::Network {

class HttpClient {
public:
    static constexpr const char* simulateNetworkErrorsFileName = "simulate-network-errors";

    // Reads the simulation file when it is there.
    explicit HttpClient(int attempts);

    // The process-wide client with 3 tries.
    static std::shared_ptr<HttpClient> instance();
    // The counter of request ids back to 0 (the engine's start).
    static void ResetStatic();
    static int32_t lastRequestId() { return requestCounter.load(); }

    ::Platform::Task<std::string> GetText(std::string url, bool log);
    ::Platform::Task<std::vector<uint8_t>> GetBytes(std::string url, bool log);
    // Fails, and the file stays as it was, when the download or the write fails.
    ::Platform::Task<void> GetAndSave(std::string url, std::string savePath, bool log);
    // POSTs the body as "application/json" and answers the reply text.
    ::Platform::Task<std::string> PostString(std::string url, std::string body, bool log);

    // Through the safe write; a failure is logged and thrown to the caller.
    static void Save(const std::string& filename, const std::string& text);
    static void Save(const std::string& filename, std::span<const uint8_t> bytes);

    int GetSimulateNetworkErrors() const { return simulateNetworkErrors; }
    // Below 1 deletes the file, else writes the count into it; the per-address counts stay.
    void SimulateNetworkErrors(int simulate);
    static std::string simulateNetworkErrorsFilePath();

    // A network failure as one info line "message : what", anything else as an
    // error line with the exception's full text (to the writer when one is given).
    static void LogError(const std::exception_ptr& exception, const std::string& message,
                         const std::function<void(const std::string&)>& logErrorWriter = {});

    int attempts = 1;
    int timeoutSeconds = 10;
    float waitBeforeAttempt = 0.5f;

private:
    ::Platform::Task<std::string> Perform(::Platform::WebRequestData request, int attemptsLeft, bool log);
    bool SimulateNetworkError(const std::string& url);

    static std::atomic<int32_t> requestCounter;
    int simulateNetworkErrors = 0;
    std::map<std::string, int> networkErrorSimulatedUrls;
};

}  // namespace Core::Managers::Network
