#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <thread>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

std::atomic<int64_t> flushDelayMillis{0};

int Flush(int fd) {
    const int result = ::fsync(fd);
    if (const int64_t delay = flushDelayMillis.load(std::memory_order_relaxed); delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    return result;
}

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

void WriteAndFlush(const std::string& path, std::span<const uint8_t> content, FileAccess access) {
    const mode_t mode = access == FileAccess::ownerOnly ? 0600 : 0644;
    Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode)};
    if (file.fd < 0) Fail(errno, "Cannot create " + path);
    // A scratch file left by an interrupted write keeps the mode it was made with.
    if (access == FileAccess::ownerOnly && ::fchmod(file.fd, mode) != 0) Fail(errno, "Cannot set the access of " + path);
    const uint8_t* at = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(file.fd, at, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "Cannot write " + path);
        }
        at += written;
        left -= static_cast<size_t>(written);
    }
    if (Flush(file.fd) != 0) Fail(errno, "Cannot flush " + path);
    if (::close(file.Release()) != 0) Fail(errno, "Cannot close " + path);
}

void Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) Fail(errno, "Cannot move " + from + " to " + to);
}

// Makes a rename in the folder durable; file systems that cannot flush a folder
// are left as they are.
void FlushFolder(const fs::path& folder) {
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    Descriptor dir{::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) Flush(dir.fd);
}

void CreateFolders(const fs::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail(error.value(), "Cannot create the folder " + folder.string());
}

bool IsFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail(errno, "Cannot open " + path);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) Fail(errno, "Cannot read " + path);
    if (S_ISDIR(info.st_mode)) Fail(EISDIR, "Cannot read " + path);
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "Cannot read " + path);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

// Scratch files that no reader will take: removed as far as possible, as a read
// must not fail for what only tidies up.
void RemoveScratch(std::initializer_list<std::string> paths) {
    std::error_code ignored;
    for (const std::string& scratch : paths) fs::remove(scratch, ignored);
}

}  // namespace

void ReplaceAtomically(const std::string& path, std::span<const uint8_t> content, FileAccess access) {
    const std::string partial = path + std::string(partialSuffix);
    const std::string temporary = path + std::string(temporarySuffix);
    const fs::path folder = fs::path(path).parent_path();
    bool temporaryIsOurs = false;
    try {
        CreateFolders(folder);
        WriteAndFlush(partial, content, access);
        Rename(partial, temporary);
        temporaryIsOurs = true;
        Rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        // A temporary file of an earlier, interrupted write stays: it may be the
        // only copy of that content.
        if (temporaryIsOurs) fs::remove(temporary, ignored);
        throw;
    }
    FlushFolder(folder);
}

bool Exists(const std::string& path) {
    return IsFile(path) || IsFile(path + std::string(temporarySuffix));
}

std::optional<std::vector<uint8_t>> Read(const std::string& path) {
    const std::string partial = path + std::string(partialSuffix);
    const std::string temporary = path + std::string(temporarySuffix);
    // A partial file is never complete. A temporary file beside the file is the
    // content of a write cut before its last rename: the file is what was saved.
    if (auto bytes = ReadWhole(path)) {
        RemoveScratch({partial, temporary});
        return bytes;
    }
    RemoveScratch({partial});
    if (!IsFile(temporary)) return std::nullopt;
    if (::rename(temporary.c_str(), path.c_str()) == 0) {
        FlushFolder(fs::path(path).parent_path());
        return ReadWhole(path);
    }
    return ReadWhole(temporary);
}

bool Remove(const std::string& path) {
    std::error_code error;
    bool removed = fs::remove(path, error);
    if (error) Fail(error.value(), "Cannot delete " + path);
    removed = fs::remove(path + std::string(temporarySuffix), error) || removed;
    if (error) Fail(error.value(), "Cannot delete " + path + std::string(temporarySuffix));
    return removed;
}

void SetFlushDelayForTests(std::chrono::milliseconds delay) {
    flushDelayMillis.store(delay.count(), std::memory_order_relaxed);
}

}  // namespace Platform::Files
