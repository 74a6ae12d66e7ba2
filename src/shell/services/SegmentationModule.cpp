/*
 * Fetches the player's max gross and stores it through a command, while a small state machine
 * decides at each UpdatePeriodically call whether to ask. The state becomes loading before the
 * request, so a call that comes meanwhile starts no second one, and it ends as loaded or error. A
 * failed request and a failed store are treated alike: counted, logged, and followed by a time
 * before which no retry starts.
 */
#include "shell/services/SegmentationModule.h"

#include <exception>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SettingsCommands.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/HttpJson.h"

namespace Core {
namespace {

const Core::Utils::Log& segmentationModuleLog() {
    static const Core::Utils::Log logger("SegmentationModuleImpl");
    return logger;
}

struct MaxGrossResponse {
    float maxGross = 0;
};

// at() throws when the key is absent, so a reply without the figure is not taken for a gross of 0.
void from_json(const nlohmann::json& json, MaxGrossResponse& response) { json.at("maxGross").get_to(response.maxGross); }

// For the log line: 75 seconds become 00:01:15 and 30 minutes become 00:30:00.
std::string HoursMinutesSeconds(std::chrono::seconds delay) {
    const auto total = delay.count();
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace

SegmentationModuleImpl::SegmentationModuleImpl(std::shared_ptr<AppLifetime::AppProxy> proxy,
                                               std::shared_ptr<AppModule::AppSignals> appSignals, FetchMaxGross fetcher)
    : appProxy(std::move(proxy)), fetch(std::move(fetcher)) {
    if (!fetch) fetch = HttpFetch(Managers::Network::HttpClient::instance());
    if (appSignals)
        mainReady = appSignals->onAppMainReady.Subscribe([this](Core::Main*) { UpdatePeriodically().Forget(); });
}

SegmentationModuleImpl::FetchMaxGross SegmentationModuleImpl::HttpFetch(
    std::shared_ptr<Managers::Network::HttpClient> client) {
    return [client = std::move(client)](const std::string& userId) -> Platform::Task<float> {
        const auto response =
            co_await Managers::Network::GetJson<MaxGrossResponse>(*client, Constants::MaxGrossBaseUrl(userId), false);
        co_return response.maxGross;
    };
}

// Throws when no player is loaded. Load calls it inside its try blocks, where that counts as a
// failed load; from needDataReload it reaches the caller.
Core::App& SegmentationModuleImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held || !held->player()) throw Core::Utils::InvalidOperationError("The segmentation needs a loaded player");
    return *held;
}

// One failure gives 15 s, five give 75 s, and the sixth jumps to 30 minutes.
std::chrono::seconds SegmentationModuleImpl::RetryDelay(int32_t errorsNum) {
    if (errorsNum > 5) return std::chrono::minutes(30);
    return std::chrono::seconds(15) * errorsNum;
}

// A figure that is missing or has no time is due at once; otherwise it is due when its age reaches
// the refresh period, the exact period included.
bool SegmentationModuleImpl::needDataReload() const {
    const auto& tracking = app().player()->tracking;
    if (!tracking.maxGross || !tracking.segmentTime) return true;
    const std::chrono::sys_seconds now{std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds())};
    return now - *tracking.segmentTime >= Constants::segmentRefreshPeriodMinutes;
}

Platform::Task<void> SegmentationModuleImpl::UpdatePeriodically() {
    // No analytics server this run: nothing to ask, nor to retry.
    if (Constants::MaxGrossBaseUrl("").empty()) co_return;
    switch (current) {
        // The first call loads without looking at the age of the stored figure.
        case State::initial: break;
        case State::loading: co_return;
        case State::loaded:
            if (!needDataReload()) co_return;
            break;
        case State::error:
            // Both conditions must hold: the wait is over and the stored figure is due. After a
            // failure, a figure that is still fresh therefore puts the retry off further.
            if (Core::Utils::ServerTime::GetTimeUnixMillis() <= nextRetryMillis || !needDataReload()) co_return;
            break;
    }
    co_await Load();
}

Platform::Task<void> SegmentationModuleImpl::Load() {
    current = State::loading;
    // The module may go (the app scope ends) while the request runs: then nothing of it
    // is touched after the wait.
    const std::weak_ptr<int> alive = life;
    // The failure is carried out of the handler so that the test for a living module comes before
    // any member is touched, on failure as on success.
    std::exception_ptr failure;
    float maxGross = 0;
    try {
        // Held in this coroutine's frame because fetch takes it by reference and may still read it
        // after suspending. A player without an id is asked for with an empty one.
        const std::string userId = app().player()->userId.value_or("");
        maxGross = co_await fetch(userId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) co_return;
    if (!failure) {
        try {
            Core::App& after = app();  // the fetch waited: read the player again
            const std::chrono::sys_seconds now{std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds())};
            Commands::Main::SetUserSegmentCommand command(after.player()->tracking.segment, maxGross, now);
            after.commands->ExecuteOrFail(command);
            // Set after the command, so one that throws goes on to the error path below and never
            // shows as loaded. Clearing the count makes the next failure start again at 15 s.
            current = State::loaded;
            errors = 0;
            nextRetryMillis = INT64_MIN;
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Counted before the delay is worked out, so the first failure waits 15 s and not 0.
    ++errors;
    current = State::error;
    const std::chrono::seconds delay = RetryDelay(errors);
    const std::string message = fmt::format("User segmentation data loading error. errorsNum: {}, delta: {}", errors,
                                            HoursMinutesSeconds(delay));
    try {
        // Rethrown to learn its type: a std::exception is logged along with the message, anything
        // else leaves the message alone.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        segmentationModuleLog().warn(message, e);
    } catch (...) {
        segmentationModuleLog().warn(message);
    }
    // The wait runs from the moment of the failure, not from the start of the request.
    nextRetryMillis = Core::Utils::ServerTime::GetTimeUnixMillis() +
                      std::chrono::duration_cast<std::chrono::milliseconds>(delay).count();
}

std::string SegmentationModuleImpl::AdmGetStatus() const {
    switch (current) {
        case State::initial: return "initial";
        case State::loading: return "loading";
        case State::loaded: return "loaded";
        case State::error: return "error";
    }
    return "unknown";
}

}  // namespace Core
