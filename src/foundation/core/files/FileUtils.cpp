/*
 * Puts the game's file calls on top of the platform's atomic files and its write queue. Direct
 * calls wait for the queue to finish with their path before they touch the disk. In most of them a
 * std::system_error is turned into one of the game's own errors. Failed writes, direct or queued,
 * also meet in one replaceable popup handler that the whole process shares.
 */
#include "foundation/core/files/FileUtils.h"

#include <cerrno>
#include <system_error>

#include "platform/files/WriteQueue.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "platform/files/AtomicFile.h"

namespace Core::Utils {
namespace {

static_assert(FileUtils::TempFileSuffix == Platform::Files::temporarySuffix);

const Log& Logger() {
    static const Log log("FileUtils");
    return log;
}

// The handler lives in a function-local static, so it is built on first use, whatever the order of
// static initialization elsewhere. Returning a reference lets the setter and the caller work on
// the same slot.
std::function<void()>& PopupShower() {
    static std::function<void()> show;
    return show;
}

void ShowDiskFullPopup() {
    if (auto& show = PopupShower()) {
        show();
    } else {
        Logger().warn("DiskIsFull popup is not available yet");
    }
}

// The game's error for a failure of the file system.
[[noreturn]] void ThrowAsGameError(const std::system_error& error) {
    const int code = error.code().value();
    // IsDiskFullError searches for the words "Disk full", so the two must change together. A
    // used-up quota (EDQUOT) counts as a full disk.
    if (code == ENOSPC || code == EDQUOT) throw IOError(std::string("Disk full: ") + error.what());
    if (code == ENOENT) throw FileNotFoundError(error.what());
    throw IOError(error.what());
}

}  // namespace

void FileUtils::WriteAllBytes(const std::string& path, std::span<const uint8_t> content) {
    Platform::Files::WriteQueue::Shared().WaitFor(path);
    try {
        // The nesting matters: the inner handler throws the translated error into the outer try,
        // which a second handler on the same try would not catch.
        try {
            Platform::Files::ReplaceAtomically(path, content);
        } catch (const std::system_error& error) {
            ThrowAsGameError(error);
        }
    } catch (const std::exception& error) {
        Logger().info("IOError", error);
        ShowDiskFullPopup();
        // The type tells the caller what happened: ENOSPC becomes an IOError and leaves here as a
        // plain GameError, while EACCES leaves as the IOError itself through the bare throw.
        if (IsDiskFullError(&error)) throw GameError("DiskIsFull popup shown");
        throw;
    }
}

void FileUtils::WriteAllText(const std::string& path, std::string_view content) {
    WriteAllBytes(path, {reinterpret_cast<const uint8_t*>(content.data()), content.size()});
}

Platform::Files::WriteQueue::Ticket FileUtils::QueueWrite(const std::string& path,
                                                         Platform::Files::WriteQueue::Content content,
                                                         Platform::Files::FileAccess access) {
    // The result is ignored, so an earlier failure does not stop this write.
    ReportQueuedWriteFailures();
    return Platform::Files::WriteQueue::Shared().Queue(path, std::move(content), access);
}

bool FileUtils::ReportQueuedWriteFailures() {
    const std::vector<std::exception_ptr> failures = Platform::Files::WriteQueue::Shared().TakeFailures();
    for (const std::exception_ptr& failure : failures) {
        try {
            try {
                // Rethrowing is the way to get at the type behind an exception_ptr. The handlers
                // below keep the error inside the loop, so the remaining failures are still
                // logged.
                std::rethrow_exception(failure);
            } catch (const std::system_error& error) {
                ThrowAsGameError(error);
            }
        } catch (const std::exception& error) {
            Logger().info("IOError", error);
        } catch (...) {
            Logger().info("IOError: a write failed");
        }
    }
    // Once for the batch: three failures give three log entries but one popup.
    if (!failures.empty()) ShowDiskFullPopup();
    return !failures.empty();
}

bool FileUtils::Exists(const std::string& path) {
    Platform::Files::WriteQueue::Shared().WaitFor(path);
    return Platform::Files::Exists(path);
}

std::vector<uint8_t> FileUtils::ReadAllBytes(const std::string& path) {
    Platform::Files::WriteQueue::Shared().WaitFor(path);
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = Platform::Files::Read(path);
    } catch (const std::system_error& error) {
        ThrowAsGameError(error);
    }
    // This tests for a missing result, not for missing content: a file of zero bytes gives an
    // empty vector and passes.
    if (!bytes) throw FileNotFoundError("Could not find file " + path);
    return std::move(*bytes);
}

std::string FileUtils::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void FileUtils::Delete(const std::string& path) {
    Platform::Files::WriteQueue::Shared().WaitFor(path);
    try {
        Platform::Files::Remove(path);
    } catch (const std::system_error& error) {
        ThrowAsGameError(error);
    }
}

bool FileUtils::IsDiskFullError(const std::exception* exception) {
    if (!exception) return false;
    // FileNotFoundError derives from GameError and not from IOError, so it needs a test of its
    // own.
    if (dynamic_cast<const FileNotFoundError*>(exception)) return true;
    if (dynamic_cast<const IOError*>(exception)) {
        return std::string_view(exception->what()).find("Disk full") != std::string_view::npos;
    }
    return false;
}

void FileUtils::SetDiskFullPopupShower(std::function<void()> show) { PopupShower() = std::move(show); }

}  // namespace Core::Utils
