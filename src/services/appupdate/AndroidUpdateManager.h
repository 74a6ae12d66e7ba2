#pragma once
// Drives the store's in-app update service for the admin panel: checks for a newer
// version, starts a flexible update (downloaded while the game runs, installed on
// request) or an immediate one, and reports every outcome as text through its
// signals. One request at a time: while one runs (isBusy) the others are refused
// with "Busy". The player-facing update notice of the start-up is another road.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "services/appupdate/AppUpdateLibrary.h"

namespace Platform {
class Component;
}

namespace Core::Managers {

class AndroidUpdateManager {
public:
    // The library is made on first need; a factory that throws leaves it absent.
    using LibraryFactory = std::function<std::shared_ptr<AppUpdateLibrary>()>;

    // The one manager of the process (kept in the singletons, whose reset destroys it).
    static std::shared_ptr<AndroidUpdateManager> instance();
    // The library the instance is made with (the stand-in of the reference server by default).
    static void SetLibraryFactory(LibraryFactory factory);

    explicit AndroidUpdateManager(LibraryFactory factory);
    ~AndroidUpdateManager();
    AndroidUpdateManager(const AndroidUpdateManager&) = delete;
    AndroidUpdateManager& operator=(const AndroidUpdateManager&) = delete;

    ::Platform::Signal<std::string> onInfoUpdateCompleted;
    ::Platform::Signal<uint64_t, uint64_t> onProgressBytesDownloaded;
    ::Platform::Signal<std::string> onFlexibleUpdateCompleted;
    ::Platform::Signal<std::string> onFinishUpdateError;

    void CheckForUpdate();
    void StartFlexibleUpdate(bool allowAssetPackDeletion);
    void CompleteFlexibleUpdate();
    void StartImmediateUpdate(bool allowAssetPackDeletion);
    // Destroys the object the routines run on.
    void Destroy();

    bool isBusy() const { return busy; }
    bool isUpdateAvailable() const { return updateAvailable; }
    bool isFlexibleUpdateSuccess() const { return flexibleUpdateSuccess; }
    const std::optional<AppUpdateInfo>& appUpdateInfo() const { return info; }
    AppUpdateErrorCode errorCode() const { return lastError; }
    const std::string& progressInfoText() const { return progressText; }
    bool isImmediateUpdateAllowed() const;
    bool isFlexibleUpdateAllowed() const;

private:
    AppUpdateLibrary* Library();
    ::Platform::Task<void> Check();
    ::Platform::Task<void> FlexibleUpdate(bool allowAssetPackDeletion);
    ::Platform::Task<void> CompleteFlexible();
    ::Platform::Task<void> ImmediateUpdate(bool allowAssetPackDeletion);
    void Run(::Platform::Task<void> routine);
    void Refuse(::Platform::Signal<std::string>& signal, const std::string& reason);
    void FormatProgress(uint64_t downloaded, uint64_t total);

    LibraryFactory factory;
    std::shared_ptr<AppUpdateLibrary> library;
    bool libraryTried = false;
    ::Platform::Ref<::Platform::Component> runner;
    std::string progressAnime;
    std::string progressText;
    bool busy = false;
    bool updateAvailable = false;
    bool flexibleUpdateSuccess = false;
    std::optional<AppUpdateInfo> info;
    AppUpdateErrorCode lastError = AppUpdateErrorCode::NoError;
    ::Platform::Subscription progressFormatter;
};

}  // namespace Core::Managers
