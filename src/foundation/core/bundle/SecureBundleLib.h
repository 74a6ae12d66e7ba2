#pragma once
// The layout of the data bundle: an archive of named files, each compressed as
// raw deflate and enciphered twice into the stored form of EncryptHelper, after
// an index packed the same way.
//
//   bytes 0-1   d: length of the packed index, unsigned 16-bit little-endian
//   2 .. 2+d    the packed index
//   2+d ..      the data area: the packed files, where the index says
//
// The unpacked index: a 32-bit signed little-endian count, then per file its
// name (7-bit-group length prefix, UTF-8), the offset of its packed block in the
// data area and the block's length (both 32-bit signed little-endian). Names
// compare exactly; the first entry with a name wins.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Utils::Secure {

struct BundleEntry {
    std::string name;
    int32_t offset = 0;  // in the data area
    int32_t length = 0;  // of the packed block
};

class SecureBundleLib {
public:
    // The unpacked bytes of one file of the bundle resource. InvalidOperationError
    // "Cannot read bundle " + resourcePath without the resource, and
    // "File " + fileName + " not found in " + resourcePath without the file.
    static std::vector<uint8_t> ReadFromBundle(const std::string& resourcePath, const std::string& fileName);

    // The same over bundle bytes at hand; bundleName names them in the error.
    static std::vector<uint8_t> ReadFromBundleBytes(std::span<const uint8_t> bundle, std::string_view fileName,
                                                    std::string_view bundleName);

    // Every entry of the index, in order.
    static std::vector<BundleEntry> ReadIndex(std::span<const uint8_t> bundle);
    // The unpacked bytes of one entry of that index.
    static std::vector<uint8_t> ReadEntry(std::span<const uint8_t> bundle, const BundleEntry& entry);

    // No file of the bundle inflates to more: the design tables and texts are far
    // smaller, and a damaged or crafted block must not fill the memory.
    static constexpr size_t maxEntrySize = size_t{64} << 20;

    // Unpacks the block at [index, index + count): deciphered twice, then inflated
    // to at most what a deflate stream of that length can hold, and at most
    // maxEntrySize bytes. A damaged block is an IOError.
    static std::vector<uint8_t> DecryptBytes(std::span<const uint8_t> encrypted, size_t index, size_t count);
};

}  // namespace Core::Utils::Secure
