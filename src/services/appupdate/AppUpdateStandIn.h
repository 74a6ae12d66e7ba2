#pragma once
// The store's update service as the reference server stands in for it: the server's
// setting ("hotel-server app-update") says whether an update is flexible, immediate
// or none. A flexible download runs over about a second of frames; installing, and
// the immediate flow, cannot replace the running program here, so they end with
// ErrorUpdateFailed, as a store does when its installation did not take over.

#include <memory>
#include <string>

#include "services/appupdate/AppUpdateLibrary.h"

namespace Core::Managers {

class AppUpdateStandIn final : public AppUpdateLibrary {
public:
    static constexpr int downloadFrames = 60;
    // Where the reference server answers the setting, below its base address.
    static constexpr const char* settingPath = "/api/v1/stand-in/app-update";

    // settingUrl: the server's "/api/v1/stand-in/app-update" address.
    explicit AppUpdateStandIn(std::string settingUrl);

    ::Platform::Task<AppUpdateInfoAnswer> RequestUpdateInfo() override;
    std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, AppUpdateType type,
                                                  bool allowAssetPackDeletion) override;
    ::Platform::Task<AppUpdateErrorCode> CompleteUpdate() override;

    // The setting's reply as the service's answer; a reply that is no setting is ErrorInternalError.
    static AppUpdateInfoAnswer ReadSetting(const std::string& body);

private:
    std::string settingUrl;
};

}  // namespace Core::Managers
