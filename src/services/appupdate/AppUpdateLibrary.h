#pragma once
// The store's in-app update service as the game calls it: ask whether a newer
// version exists, start a flexible (downloaded while the game runs) or an immediate
// update, and install a downloaded one. Its answers carry the library's error codes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/async/Task.h"

namespace Core::Managers {

enum class AppUpdateErrorCode : int32_t {
    NoError = 0,
    NoErrorPartiallyAllowed,
    ErrorUnknown,
    ErrorApiNotAvailable,
    ErrorInvalidRequest,
    ErrorUpdateUnavailable,
    ErrorUpdateNotAllowed,
    ErrorDownloadNotPresent,
    ErrorUpdateInProgress,
    ErrorInternalError,
    ErrorUserCanceled,
    ErrorUpdateFailed,
    ErrorPlayStoreNotFound,
    ErrorAppNotOwned,
};
std::string_view NameOf(AppUpdateErrorCode code);

enum class UpdateAvailability : int32_t {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3,
};

enum class AppUpdateType : int32_t { flexible = 0, immediate = 1 };

enum class AppUpdateStatus : int32_t { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int32_t availableVersionCode = 0;
    uint64_t totalBytes = 0;
    bool flexibleAllowed = false;
    bool immediateAllowed = false;
    // Whether the store allows that type; a store that would need to delete asset
    // packs for it allows it only when that is allowed too.
    bool IsUpdateTypeAllowed(AppUpdateType type, bool allowAssetPackDeletion) const;
};

struct AppUpdateInfoAnswer {
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    std::optional<AppUpdateInfo> info;  // with NoError
};

// A running update request: read each frame until done.
class AppUpdateRequest {
public:
    virtual ~AppUpdateRequest() = default;
    virtual bool isDone() const = 0;
    virtual uint64_t bytesDownloaded() const = 0;
    virtual uint64_t totalBytesToDownload() const = 0;
    virtual AppUpdateStatus status() const = 0;
    virtual AppUpdateErrorCode error() const = 0;
};

class AppUpdateLibrary {
public:
    virtual ~AppUpdateLibrary() = default;
    virtual ::Platform::Task<AppUpdateInfoAnswer> RequestUpdateInfo() = 0;
    virtual std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, AppUpdateType type,
                                                          bool allowAssetPackDeletion) = 0;
    // Installs a downloaded flexible update; the store restarts the app when it can,
    // so an answer means it did not.
    virtual ::Platform::Task<AppUpdateErrorCode> CompleteUpdate() = 0;
};

}  // namespace Core::Managers
