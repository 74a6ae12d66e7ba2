#pragma once
// Whole-file replacement that a crash cannot leave half done.
//
// The new content is written to path + ".tmp.part" and flushed to the disk; that
// file is renamed to path + ".tmp" (so a ".tmp" file is always complete) and then
// over the target, and the folder is flushed. A crash leaves the old file, the
// new file, or - only when the target did not exist yet or was removed by an
// older writer - a complete ".tmp" beside a missing target, which the readers
// below take.
//
// Failures are std::system_error carrying the errno of the step that failed.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Files {

inline constexpr std::string_view temporarySuffix = ".tmp";
inline constexpr std::string_view partialSuffix = ".tmp.part";

// Who may read the file: everyone, or its owner alone (a credential), from the
// moment its scratch file is made.
enum class FileAccess { everyone, ownerOnly };

// Creates the missing folders of the path, then replaces the file as above.
// On failure the target is untouched and the scratch files are removed.
void ReplaceAtomically(const std::string& path, std::span<const uint8_t> content,
                       FileAccess access = FileAccess::everyone);

// True when the file or a complete temporary file of it is there.
bool Exists(const std::string& path);

// The file's bytes; when only its complete temporary file is there, that file is
// moved in place first (or read where it lies when it cannot be moved). None
// when neither is there. The scratch files that the read did not take (a partial
// file; a temporary file beside the file) are removed.
std::optional<std::vector<uint8_t>> Read(const std::string& path);

// Removes the file and its temporary file; false when there was none.
bool Remove(const std::string& path);

// A slow disk for tests and benchmarks: every flush of a file or folder takes at
// least that long. Zero, the start, is the disk as it is.
void SetFlushDelayForTests(std::chrono::milliseconds delay);

}  // namespace Platform::Files
