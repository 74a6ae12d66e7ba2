/*
 * Loads a whole file either into a heap buffer, when it is small, or as a private read-only
 * mapping. The owned flag records which way Open took, and Release picks the matching way to give
 * the memory back, so pointer, size and flag move together from object to object.
 */
#include "platform/files/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

namespace Platform {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) { return Open(path.c_str()); }

std::optional<MappedFile> MappedFile::Open(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Opening a folder read-only succeeds, so the file type is checked before the size is used.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    // 65536 bytes are read and 65537 are mapped. An empty file takes neither way, since mmap
    // refuses a length of 0, and gives an object with null data.
    if (size > 0 && size <= largestRead) {
        std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[size]);
        std::size_t done = 0;
        while (done < size) {
            // One read may return fewer bytes than asked, so the loop goes on from done.
            const ssize_t got = ::read(fd, buffer.get() + done, size - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += std::size_t(got);
        }
        ::close(fd);
        // A file cut short meanwhile gives nothing, as its mapping would have faulted.
        if (done < size) return std::nullopt;
        return MappedFile(buffer.release(), size, true);
    }
    void* mapped = nullptr;
    if (size > 0) {
        mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED) mapped = nullptr;
    }
    ::close(fd);  // the mapping keeps the file
    if (size > 0 && !mapped) return std::nullopt;
    return MappedFile(static_cast<const std::uint8_t*>(mapped), size, false);
}

// The source keeps null data, so its destructor frees nothing.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data(std::exchange(other.data, nullptr)), size(std::exchange(other.size, 0)), owned(std::exchange(other.owned, false)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        Release();
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
        owned = std::exchange(other.owned, false);
    }
    return *this;
}

MappedFile::~MappedFile() { Release(); }

// The fields stay as they were, so a caller must overwrite them or be the destructor.
void MappedFile::Release() {
    if (!data) return;
    if (owned)
        delete[] data;
    else
        ::munmap(const_cast<std::uint8_t*>(data), size);
}

}  // namespace Platform
