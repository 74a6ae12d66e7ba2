#pragma once
// A whole file mapped read-only into memory, for a reader that looks at a few parts of a
// large file: only the pages it touches are read, with no copy and no zeroed buffer.
// The bytes are valid while the object lives; an empty file maps to no bytes. A file
// cut short by another program while mapped faults the reader, so it is for files no
// one writes meanwhile (the resources), kept mapped only while they are read.
// A small file is read into a buffer instead: one read costs less than a mapping, its
// page faults and its unmapping, which each flushes the translation cache.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Platform {

class MappedFile {
public:
    // The largest file read rather than mapped (below the size malloc maps on its own).
    static constexpr std::size_t largestRead = 64 * 1024;

    // Nothing when the file cannot be opened or mapped.
    static std::optional<MappedFile> Open(const std::filesystem::path& path);
    static std::optional<MappedFile> Open(const char* path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> bytes() const { return {data, size}; }
    std::string_view text() const { return {reinterpret_cast<const char*>(data), size}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size, bool owned) : data(data), size(size), owned(owned) {}
    void Release();

    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    bool owned = false;  // read into a buffer of its own, not mapped
};

}  // namespace Platform
