/*
 * Posts the closed batch files to the analytics server and deletes them once they are accepted or
 * refused for good. A periodic loop and a short delayed trigger both start the same send pass, and
 * a shared flag keeps a second pass from starting while one runs. Each pass asks the module for
 * batches until none are left, the address is unusable or the network fails. The coroutines hold
 * their state through a shared pointer, so they may outlive this object and must check that it is
 * alive after each wait.
 */
#include "services/analytics/WebUtility.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "platform/async/Waits.h"

namespace Core::Managers::Analytics {
namespace {

const Core::Utils::Log& webUtilityLog() {
    static const Core::Utils::Log logger("StatisticsModule");
    return logger;
}

}  // namespace

bool WebUtility::IsLoopbackHttp(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme)) return false;
    std::string_view rest = url.substr(scheme.size());
    std::string_view host;
    if (rest.starts_with("[")) {
        // An IPv6 host contains colons itself, so it is cut at the closing bracket, not at the
        // first colon; the brackets stay part of the host for the comparison below.
        const size_t close = rest.find(']');
        if (close == std::string_view::npos) return false;
        host = rest.substr(0, close + 1);
        rest = rest.substr(close + 1);
    } else {
        const size_t end = rest.find_first_of(":/?#");
        host = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    if (!rest.empty() && rest.front() != ':' && rest.front() != '/') return false;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// Developer builds accept any address; other builds need https, or plain http to this machine.
bool WebUtility::MaySendTo(std::string_view url) {
    return Core::Managers::Platform::isDev || url.starts_with("https://") || IsLoopbackHttp(url);
}

namespace {

}  // namespace

// The state the coroutines share with the sender. The module pointer may be used only while alive
// is true.
struct WebUtility::Shared {
    StatisticsModule* module = nullptr;
    StatisticsModule::Transport transport;
    ::Platform::CancellationSource stop;
    bool sending = false;
    bool alive = true;
};

WebUtility::WebUtility(StatisticsModule& module, StatisticsModule::Transport transport)
    : shared(std::make_shared<Shared>()) {
    shared->module = &module;
    shared->transport = transport ? std::move(transport)
                                  : [](::Platform::WebRequestData request) { return ::Platform::WebRequest::Send(std::move(request)); };
}

// The flag and the pointer change before the cancel, so a coroutine that resumes because of it
// already sees the sender as gone.
WebUtility::~WebUtility() {
    shared->alive = false;
    shared->module = nullptr;
    shared->stop.Cancel();
}

void WebUtility::Start() { Periodic(shared).Forget(::Platform::CancelReport::ignore); }

void WebUtility::RunSchedule() { Later(shared).Forget(::Platform::CancelReport::ignore); }

void WebUtility::RunScheduleNow() {
    if (shared->sending || !shared->alive) return;
    Pass(shared).Forget(::Platform::CancelReport::ignore);
}

bool WebUtility::sending() const { return shared->sending; }

// The wait is 20 to the power of the attempt, capped at 1800 s: attempt 1 waits 20 s, attempt 2
// waits 400 s, and attempt 3 would be 8000 s and gets 1800 s. An attempt below 1 counts as 1.
float WebUtility::BackOffSeconds(int attempt) {
    const double wait = std::pow(double(StatisticsModule::sleepOnErrorBeforeResend), std::max(attempt, 1));
    return float(std::min(wait, double(StatisticsModule::sleepOnErrorBeforeResendMax)));
}

// These statuses refuse the request's content, so sending the same events again would not help;
// Pass drops them, and they do not hold up later batches.
bool WebUtility::IsRejected(int status) { return status == 400 || status == 413 || status == 422; }

::Platform::Task<void> WebUtility::Periodic(std::shared_ptr<Shared> shared) {
    const auto token = shared->stop.Token();
    while (shared->alive) {
        // The pass is not awaited, so a long back-off inside it does not stall this loop; the loop
        // just skips its turn while sending is set.
        if (!shared->sending) Pass(shared).Forget(::Platform::CancelReport::ignore);
        co_await ::Platform::Delay(StatisticsModule::sendingInterval, token);
    }
}

::Platform::Task<void> WebUtility::Later(std::shared_ptr<Shared> shared) {
    co_await ::Platform::Delay(StatisticsModule::quietPeriod, shared->stop.Token());
    // Checked after the wait, since the sender may have gone or another pass may have started
    // meanwhile. When several batches close within the quiet second, the first trigger to wake
    // starts the pass.
    if (shared->alive && !shared->sending) Pass(shared).Forget(::Platform::CancelReport::ignore);
}

::Platform::Task<void> WebUtility::Pass(std::shared_ptr<Shared> shared) {
    shared->sending = true;
    // Clears the flag on every way out, exceptions and early returns included; a flag left set
    // would block all later passes.
    struct Clear {
        Shared& shared;
        ~Clear() { shared.sending = false; }
    } clear{*shared};
    const auto token = shared->stop.Token();
    int attempt = 0;
    try {
        while (shared->alive) {
            StatisticsModule& module = *shared->module;
            auto taken = module.GetNextBatchesToSend();
            // The list can also be present but empty, when every file found was unreadable and got
            // moved or deleted.
            if (!taken || taken->empty()) break;
            std::vector<const Batch*> batches;
            std::vector<std::string> names;
            size_t events = 0;
            for (const auto& one : *taken) {
                // These pointers lead into taken, so it must stay unchanged until the body is
                // built.
                batches.push_back(&one.batch);
                names.push_back(one.fileName);
                events += one.batch.events.size();
            }
            // Counts the tries since the last accepted or dropped request. A retry reads the
            // folder again, so batches closed during the wait may join it.
            ++attempt;
            ::Platform::WebRequestData request;
            request.method = "POST";
            request.url = module.url();
            request.body = StatMessageText(batches, attempt);
            request.headers = {{"Content-Type", "application/json"}};
            if (request.url.empty()) {
                // No analytics server this run: the batches wait on disk for one.
                module.SetLastResultMsg("not sent: no analytics server");
                break;
            }
            if (!WebUtility::MaySendTo(request.url)) {
                module.SetLastResultMsg("not sent: the push address is not https");
                webUtilityLog().warn("not sent: the push address is not https");
                break;
            }
            module.SetLastResultMsg("requesting..");
            const ::Platform::WebResponse response = co_await shared->transport(std::move(request));
            // The module may have been destroyed during the request, so this check must come
            // before any use of it.
            if (!shared->alive) co_return;
            // The files stay on disk and the pass ends without a back-off; a later pass tries them
            // again.
            if (response.outcome == ::Platform::WebOutcome::connectionError || response.status == 0) {
                const std::string text = "network error " + std::to_string(response.status);
                webUtilityLog().info(text);
                shared->module->SetLastResultMsg(text);
                break;
            }
            // A redirect (or any answer outside 2xx) has not taken the events.
            if (response.status >= 300 || response.status < 200) {
                const std::string text = "http error " + std::to_string(response.status);
                webUtilityLog().info(text);
                shared->module->SetLastResultMsg(text);
                // For example, a 500 waits and retries with the files kept, while a 413 falls
                // through to the deletion below.
                if (!IsRejected(response.status)) {
                    co_await ::Platform::Delay(BackOffSeconds(attempt), token);
                    continue;
                }
                const std::string dropped =
                    "dropped " + std::to_string(events) + " events: http " + std::to_string(response.status);
                webUtilityLog().warn(dropped);
                shared->module->SetLastResultMsg(dropped);
            } else {
                shared->module->SetLastResultMsg("success");
            }
            // Reached after a success or a final refusal. A stop before this point leaves the
            // files, and the next launch sends them again.
            shared->module->DeleteBatchFiles(names);
            attempt = 0;
        }
    } catch (const ::Platform::OperationCanceledError&) {
    } catch (const std::exception& e) {
        webUtilityLog().error("the send pass ended", e);
        // After destruction the module pointer is null, so the message is set only while alive.
        if (shared->alive) shared->module->SetLastResultMsg(std::string("error: ") + e.what());
    }
}

}  // namespace Core::Managers::Analytics
