/*
 * Each public method checks its preconditions, then starts a detached coroutine that talks to the
 * lazily built library and reports through the signals. The steps depend on one another: a check
 * must find an update before either kind can start, and a flexible download must succeed before it
 * can be completed. Coroutines hold the busy flag while they wait, and clear it and store the
 * error code before they signal, so a handler sees the finished state and may start the next step
 * at once.
 */
#include "services/appupdate/AndroidUpdateManager.h"

#include <exception>
#include <utility>

#include "foundation/core/Singletons.h"
#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Core::Managers {
namespace {

const Core::Utils::Log& androidUpdateManagerLog() {
    static const Core::Utils::Log logger("AndroidUpdateManager");
    return logger;
}

// The object the manager's routines run on; it only lives.
class UpdateManagerRunner final : public ::Platform::Component {};

// Empty until SetLibraryFactory fills it; an empty factory makes Library() log that there is no
// update service.
AndroidUpdateManager::LibraryFactory& DefaultFactory() {
    static AndroidUpdateManager::LibraryFactory factory;
    return factory;
}

// The prefix goes on whatever the code is, so a successful check is signalled as "Error: NoError";
// errorCode() is the plain way to tell success.
std::string ErrorText(AppUpdateErrorCode code) { return "Error: " + std::string(NameOf(code)); }

}  // namespace

std::string_view NameOf(AppUpdateErrorCode code) {
    switch (code) {
        case AppUpdateErrorCode::NoError: return "NoError";
        case AppUpdateErrorCode::NoErrorPartiallyAllowed: return "NoErrorPartiallyAllowed";
        case AppUpdateErrorCode::ErrorUnknown: return "ErrorUnknown";
        case AppUpdateErrorCode::ErrorApiNotAvailable: return "ErrorApiNotAvailable";
        case AppUpdateErrorCode::ErrorInvalidRequest: return "ErrorInvalidRequest";
        case AppUpdateErrorCode::ErrorUpdateUnavailable: return "ErrorUpdateUnavailable";
        case AppUpdateErrorCode::ErrorUpdateNotAllowed: return "ErrorUpdateNotAllowed";
        case AppUpdateErrorCode::ErrorDownloadNotPresent: return "ErrorDownloadNotPresent";
        case AppUpdateErrorCode::ErrorUpdateInProgress: return "ErrorUpdateInProgress";
        case AppUpdateErrorCode::ErrorInternalError: return "ErrorInternalError";
        case AppUpdateErrorCode::ErrorUserCanceled: return "ErrorUserCanceled";
        case AppUpdateErrorCode::ErrorUpdateFailed: return "ErrorUpdateFailed";
        case AppUpdateErrorCode::ErrorPlayStoreNotFound: return "ErrorPlayStoreNotFound";
        case AppUpdateErrorCode::ErrorAppNotOwned: return "ErrorAppNotOwned";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
    // default, so a compiler can warn when a new code lacks a name.
    return "ErrorUnknown";
}

// The two flags alone decide; the unnamed asset pack argument has no effect on the answer.
bool AppUpdateInfo::IsUpdateTypeAllowed(AppUpdateType type, bool) const {
    return type == AppUpdateType::flexible ? flexibleAllowed : immediateAllowed;
}

std::shared_ptr<AndroidUpdateManager> AndroidUpdateManager::instance() {
    return Core::Utils::Singletons::GetOrCreate<AndroidUpdateManager>(
        [] { return std::make_shared<AndroidUpdateManager>(DefaultFactory()); },
        [](const std::shared_ptr<AndroidUpdateManager>& manager) { manager->Destroy(); });
}

// The constructor takes its own copy of the factory, so a manager that already exists keeps the
// old one. Call this before the first instance().
void AndroidUpdateManager::SetLibraryFactory(LibraryFactory factory) { DefaultFactory() = std::move(factory); }

AndroidUpdateManager::AndroidUpdateManager(LibraryFactory libraryFactory) : factory(std::move(libraryFactory)) {
    auto* object = ::Platform::GameObject::Create("AndroidUpdateManager");
    ::Platform::GameObject::DontDestroyOnLoad(object);
    runner = object->AddComponent<UpdateManagerRunner>();
    // The manager listens to its own progress signal, so progressText follows each report without
    // the download routine knowing about the text.
    progressFormatter =
        onProgressBytesDownloaded.Subscribe([this](uint64_t downloaded, uint64_t total) { FormatProgress(downloaded, total); });
}

AndroidUpdateManager::~AndroidUpdateManager() { Destroy(); }

// May run twice, once from the singletons' reset and again from the destructor; clearing runner
// makes the second call do nothing.
void AndroidUpdateManager::Destroy() {
    if (runner) ::Platform::GameObject::Destroy(&runner->gameObject());
    runner = nullptr;
}

AppUpdateLibrary* AndroidUpdateManager::Library() {
    if (!libraryTried) {
        // Set before the attempt, so a factory that throws counts as tried: later calls return
        // null without another attempt or log line.
        libraryTried = true;
        try {
            if (!factory) throw Core::Utils::InvalidOperationError("no update service on this platform");
            library = factory();
        } catch (const std::exception& e) {
            androidUpdateManagerLog().error(std::string("Can't create AppUpdateManager ") + e.what());
        }
    }
    return library.get();
}

// False before the first successful check and after a failed one, since Check() drops the info
// then. It does not look at updateAvailable, which a failed flexible download clears while the
// info stays.
bool AndroidUpdateManager::isImmediateUpdateAllowed() const {
    return info && info->IsUpdateTypeAllowed(AppUpdateType::immediate, false);
}

bool AndroidUpdateManager::isFlexibleUpdateAllowed() const {
    return info && info->IsUpdateTypeAllowed(AppUpdateType::flexible, false);
}

// Nobody awaits the routine, so its result reaches callers only through the signals and the stored
// fields.
void AndroidUpdateManager::Run(::Platform::Task<void> routine) { std::move(routine).Forget(::Platform::CancelReport::ignore); }

// Sends the bare reason, without the "Error: " prefix, and leaves lastError as the last real
// request set it.
void AndroidUpdateManager::Refuse(::Platform::Signal<std::string>& signal, const std::string& reason) {
    androidUpdateManagerLog().error(reason);
    if (signal.HasSubscribers()) signal.Invoke(reason);
}

void AndroidUpdateManager::CheckForUpdate() {
    // The other requests use library directly. They can because they need updateAvailable, which
    // only Check() turns on, and Check() runs only once this test has passed.
    if (!Library()) {
        lastError = AppUpdateErrorCode::ErrorApiNotAvailable;
        if (onInfoUpdateCompleted.HasSubscribers()) onInfoUpdateCompleted.Invoke("Can't create AppUpdateManager");
        return;
    }
    Run(Check());
}

::Platform::Task<void> AndroidUpdateManager::Check() {
    busy = true;
    const AppUpdateInfoAnswer answer = co_await library->RequestUpdateInfo();
    busy = false;
    lastError = answer.error;
    if (answer.error == AppUpdateErrorCode::NoError && answer.info) {
        info = answer.info;
        androidUpdateManagerLog().info("Update available: availability " + std::to_string(static_cast<int>(info->availability)) +
                   ", version " + std::to_string(info->availableVersionCode) + ", " + std::to_string(info->totalBytes) +
                   " bytes");
    } else {
        // Drops the info of an earlier check, so that updateAvailable below cannot rest on an
        // outdated answer.
        info.reset();
        androidUpdateManagerLog().error("Failed Check Update: " + std::string(NameOf(answer.error)));
    }
    // A successful answer may still mean no update: with UpdateNotAvailable or
    // DeveloperTriggeredUpdateInProgress the info is kept but this is false, and both start
    // methods refuse.
    updateAvailable = info && info->availability == UpdateAvailability::UpdateAvailable;
    if (onInfoUpdateCompleted.HasSubscribers()) onInfoUpdateCompleted.Invoke(ErrorText(lastError));
}

void AndroidUpdateManager::StartFlexibleUpdate(bool allowAssetPackDeletion) {
    if (busy) return Refuse(onFlexibleUpdateCompleted, "Busy");
    if (!updateAvailable) return Refuse(onFlexibleUpdateCompleted, "Can't flexible update if update is not available");
    // A success stays set for the manager's life, so a finished download is not repeated and
    // CompleteFlexibleUpdate can be called again after a failed installation.
    if (flexibleUpdateSuccess) return Refuse(onFlexibleUpdateCompleted, "Flexible update already to install");
    progressText.clear();
    Run(FlexibleUpdate(allowAssetPackDeletion));
}

::Platform::Task<void> AndroidUpdateManager::FlexibleUpdate(bool allowAssetPackDeletion) {
    busy = true;
    const auto token = runner ? runner->RoutineToken() : ::Platform::CancellationToken{};
    // Dereferencing info relies on the updateAvailable test in StartFlexibleUpdate, as that flag
    // is true only while info is set.
    const auto request = library->StartUpdate(*info, AppUpdateType::flexible, allowAssetPackDeletion);
    // A request refused at once is already done, so it skips the loop, reports no progress and
    // goes straight to the error below.
    while (!request->isDone()) {
        if (onProgressBytesDownloaded.HasSubscribers())
            onProgressBytesDownloaded.Invoke(request->bytesDownloaded(), request->totalBytesToDownload());
        co_await ::Platform::NextFrame(token);
    }
    busy = false;
    lastError = request->error();
    const bool success = request->status() == AppUpdateStatus::Downloaded && lastError == AppUpdateErrorCode::NoError;
    flexibleUpdateSuccess = success;
    if (success) {
        const uint64_t total = request->totalBytesToDownload();
        if (onProgressBytesDownloaded.HasSubscribers()) onProgressBytesDownloaded.Invoke(total, total);
        androidUpdateManagerLog().info("Flexible update success downloaded " + std::to_string(total) + " bytes");
    } else {
        // Another attempt, flexible or immediate, now needs a new CheckForUpdate first.
        updateAvailable = false;
        androidUpdateManagerLog().error("Failed Flexible Update: " + std::string(NameOf(lastError)));
    }
    if (onFlexibleUpdateCompleted.HasSubscribers()) onFlexibleUpdateCompleted.Invoke(ErrorText(lastError));
}

void AndroidUpdateManager::CompleteFlexibleUpdate() {
    if (busy) return Refuse(onFinishUpdateError, "Busy");
    if (!flexibleUpdateSuccess) return Refuse(onFinishUpdateError, "Can't complete flexible if downloaded is not available");
    Run(CompleteFlexible());
}

::Platform::Task<void> AndroidUpdateManager::CompleteFlexible() {
    busy = true;
    lastError = co_await library->CompleteUpdate();
    busy = false;
    // Logged as an error whatever the code, because a successful installation restarts the app and
    // gives no answer here.
    androidUpdateManagerLog().error("Failed Complete Flexible: " + std::string(NameOf(lastError)));
    if (onFinishUpdateError.HasSubscribers()) onFinishUpdateError.Invoke(ErrorText(lastError));
}

// A downloaded flexible update does not block this road, and a failure leaves updateAvailable set,
// so it can be tried again without a new check.
void AndroidUpdateManager::StartImmediateUpdate(bool allowAssetPackDeletion) {
    if (busy) return Refuse(onFinishUpdateError, "Busy");
    if (!updateAvailable) return Refuse(onFinishUpdateError, "Can't immediate update if update is not available");
    Run(ImmediateUpdate(allowAssetPackDeletion));
}

::Platform::Task<void> AndroidUpdateManager::ImmediateUpdate(bool allowAssetPackDeletion) {
    busy = true;
    const auto token = runner ? runner->RoutineToken() : ::Platform::CancellationToken{};
    const auto request = library->StartUpdate(*info, AppUpdateType::immediate, allowAssetPackDeletion);
    while (!request->isDone()) co_await ::Platform::NextFrame(token);
    busy = false;
    lastError = request->error();
    androidUpdateManagerLog().error("Failed Immediate Update: " + std::string(NameOf(lastError)));
    if (onFinishUpdateError.HasSubscribers()) onFinishUpdateError.Invoke(ErrorText(lastError));
}

// The text is built before the bar changes. Starting from an empty bar, successive reports show 0,
// 1, 2 up to 11 strokes, then none again: a cycle of 12 that moves even while the byte counts
// stand still.
void AndroidUpdateManager::FormatProgress(uint64_t downloaded, uint64_t total) {
    progressText = std::to_string(downloaded) + "/" + std::to_string(total) + " " + progressAnime;
    if (progressAnime.size() < 11) progressAnime += "|";
    else progressAnime.clear();
}

}  // namespace Core::Managers
