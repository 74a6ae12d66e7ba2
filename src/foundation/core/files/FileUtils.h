#pragma once
// The one safe writer of the files the game keeps in its data folder (the player
// file, the analytics queue, developer and admin files), and the reader that
// goes with it.
//
// A write replaces the file whole and never leaves a partly written file under
// its name (the content is flushed to a temporary file that is then renamed over
// the target). A failed write shows the disk-full popup and throws to the caller.
// A queued write runs on the writer thread of ::Platform::Files::WriteQueue; its
// failure is reported (logged, the disk-full popup shown) on the frame thread at
// the next queued write or ReportQueuedWriteFailures. A write, a read, the check
// of a file and its deletion first wait for the queued writes of that file, so
// they see every write in the order it was made.

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/WriteQueue.h"

namespace Core::Utils {

class FileUtils {
public:
    static constexpr std::string_view TempFileSuffix = ".tmp";

    static void WriteAllBytes(const std::string& path, std::span<const uint8_t> content);
    // The text's UTF-8 bytes as they are (no byte-order mark is added).
    static void WriteAllText(const std::string& path, std::string_view content);
    // Queues the write of the file whole (see ::Platform::Files::WriteQueue); the
    // failures of earlier queued writes are reported first.
    static ::Platform::Files::WriteQueue::Ticket QueueWrite(
        const std::string& path, ::Platform::Files::WriteQueue::Content content,
        ::Platform::Files::FileAccess access = ::Platform::Files::FileAccess::everyone);
    // Reports the queued writes that failed since the last report; true when there were any.
    static bool ReportQueuedWriteFailures();

    // True when the file, or the complete temporary file an interrupted write
    // left in its place, is there.
    static bool Exists(const std::string& path);
    // The file's bytes, taking such a temporary file when the file is missing;
    // FileNotFoundError when neither is there. The scratch files of interrupted
    // writes that the read did not take are removed.
    static std::vector<uint8_t> ReadAllBytes(const std::string& path);
    static std::string ReadAllText(const std::string& path);
    // Deletes the file and its temporary file; nothing when there is none.
    static void Delete(const std::string& path);

    // An input/output error whose message contains "Disk full", or a
    // file-not-found error.
    static bool IsDiskFullError(const std::exception* exception);

    // Shows the disk-full popup; called after every failed write. Until the popup
    // exists it only logs. An empty handler puts that default back.
    static void SetDiskFullPopupShower(std::function<void()> show);
};

}  // namespace Core::Utils
