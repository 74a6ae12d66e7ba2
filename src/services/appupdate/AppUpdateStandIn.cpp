/*
 * Answers the update interface without a store: the availability comes from a setting fetched over
 * HTTP, and the download is only a counter advanced frame by frame. StartUpdate hands back a
 * request object that a detached coroutine keeps changing while the caller polls it. Refusals use
 * the same object, already finished, so callers need no separate path for them.
 */
#include "services/appupdate/AppUpdateStandIn.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"
#include "platform/http/WebRequest.h"
#include "platform/json/BoundedJson.h"

namespace Core::Managers {
namespace {

const Core::Utils::Log& appUpdateStandInLog() {
    static const Core::Utils::Log logger("AppUpdateStandIn");
    return logger;
}

class StandInRequest final : public AppUpdateRequest {
public:
    StandInRequest(uint64_t total, AppUpdateType type) : total(total), type(type) {}

    bool isDone() const override { return done; }
    uint64_t bytesDownloaded() const override { return downloaded; }
    uint64_t totalBytesToDownload() const override { return total; }
    AppUpdateStatus status() const override { return state; }
    AppUpdateErrorCode error() const override { return code; }

    // Takes the shared pointer by value so that the coroutine keeps the request alive even if the
    // caller drops it before the last frame.
    static ::Platform::Task<void> Download(std::shared_ptr<StandInRequest> self) {
        self->state = AppUpdateStatus::Downloading;
        for (int frame = 1; frame <= AppUpdateStandIn::downloadFrames; ++frame) {
            co_await ::Platform::NextFrame();
            // Multiplying before dividing keeps small totals moving and makes the last step exact:
            // for 1000 bytes frame 1 gives 16, frame 30 gives 500 and frame 60 gives 1000. With 30
            // bytes, dividing first would give 0 throughout.
            self->downloaded = self->total * static_cast<uint64_t>(frame) / AppUpdateStandIn::downloadFrames;
        }
        if (self->type == AppUpdateType::flexible) {
            self->state = AppUpdateStatus::Downloaded;
        } else {
            appUpdateStandInLog().info("the stand-in cannot replace the running program: the immediate update ends here");
            self->state = AppUpdateStatus::Failed;
            self->code = AppUpdateErrorCode::ErrorUpdateFailed;
        }
        // Set last, after status and code, so whoever sees isDone() also reads the final outcome.
        self->done = true;
    }

    // Never enters Download: it is done on return, with zero bytes, and the type passed here plays
    // no part.
    static std::shared_ptr<StandInRequest> Refused(AppUpdateErrorCode code) {
        auto request = std::make_shared<StandInRequest>(0, AppUpdateType::flexible);
        request->state = AppUpdateStatus::Failed;
        request->code = code;
        request->done = true;
        return request;
    }

private:
    uint64_t total = 0;
    uint64_t downloaded = 0;
    AppUpdateType type;
    AppUpdateStatus state = AppUpdateStatus::Pending;
    AppUpdateErrorCode code = AppUpdateErrorCode::NoError;
    bool done = false;
};

}  // namespace

AppUpdateStandIn::AppUpdateStandIn(std::string url) : settingUrl(std::move(url)) {}

AppUpdateInfoAnswer AppUpdateStandIn::ReadSetting(const std::string& body) {
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded(body);
    // The order matters: a const json may be indexed only by a key it holds, so the object and
    // contains tests must come before the lookups.
    if (json.is_discarded() || !json.is_object() || !json.contains("update") || !json["update"].is_string())
        return {AppUpdateErrorCode::ErrorInternalError, std::nullopt};
    const std::string update = json["update"].get<std::string>();
    if (update != "none" && update != "flexible" && update != "immediate")
        return {AppUpdateErrorCode::ErrorInternalError, std::nullopt};
    AppUpdateInfo info;
    // "none" is a valid answer with NoError, not a failure; the caller learns it from the
    // availability.
    info.availability = update == "none" ? UpdateAvailability::UpdateNotAvailable : UpdateAvailability::UpdateAvailable;
    // A missing versionCode or totalBytes becomes 0 and does not reject the setting; a download of
    // 0 bytes still takes its 60 frames.
    info.availableVersionCode = json.value("versionCode", 0);
    info.totalBytes = json.value("totalBytes", uint64_t{0});
    // At most one flag is set, so under "flexible" an immediate start is refused with
    // ErrorUpdateNotAllowed, and the other way round.
    info.flexibleAllowed = update == "flexible";
    info.immediateAllowed = update == "immediate";
    return {AppUpdateErrorCode::NoError, info};
}

::Platform::Task<AppUpdateInfoAnswer> AppUpdateStandIn::RequestUpdateInfo() {
    ::Platform::WebRequestData request;
    request.method = "GET";
    request.url = settingUrl;
    const ::Platform::WebResponse response = co_await ::Platform::WebRequest::Send(std::move(request));
    // A failed request is told apart from a bad reply: this gives ErrorApiNotAvailable, while an
    // unreadable body gives ErrorInternalError from ReadSetting.
    if (response.outcome != ::Platform::WebOutcome::success) co_return AppUpdateInfoAnswer{AppUpdateErrorCode::ErrorApiNotAvailable, {}};
    co_return ReadSetting(response.body);
}

std::shared_ptr<AppUpdateRequest> AppUpdateStandIn::StartUpdate(const AppUpdateInfo& info, AppUpdateType type, bool) {
    // Tested before the type: "none" leaves both flags false and would otherwise be reported as
    // ErrorUpdateNotAllowed.
    if (info.availability != UpdateAvailability::UpdateAvailable) return StandInRequest::Refused(AppUpdateErrorCode::ErrorUpdateUnavailable);
    if (!info.IsUpdateTypeAllowed(type, false)) return StandInRequest::Refused(AppUpdateErrorCode::ErrorUpdateNotAllowed);
    auto request = std::make_shared<StandInRequest>(info.totalBytes, type);
    StandInRequest::Download(request).Forget(::Platform::CancelReport::ignore);
    return request;
}

::Platform::Task<AppUpdateErrorCode> AppUpdateStandIn::CompleteUpdate() {
    appUpdateStandInLog().info("the stand-in cannot install over the running program");
    co_return AppUpdateErrorCode::ErrorUpdateFailed;
}

}  // namespace Core::Managers
