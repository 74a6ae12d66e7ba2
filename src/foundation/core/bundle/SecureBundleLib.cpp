/*
 * Finds and unpacks single files of the bundle. Open takes the index length from the first two
 * bytes and unpacks the index, IndexReader walks its entries, and ReadBlock unpacks the block an
 * entry points to. Index and file blocks alike go through DecryptBytes. Nothing is kept between
 * calls, so each lookup by name unpacks the index again, whereas ReadEntry works from an entry
 * obtained earlier through ReadIndex.
 */
#include "foundation/core/bundle/SecureBundleLib.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/core/bundle/RawDeflate.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/log/Errors.h"
#include "platform/resources/Resources.h"

namespace Core::Utils::Secure {
namespace {

[[noreturn]] void EndOfIndex() { throw IOError("Unable to read beyond the end of the stream."); }

// Reads the unpacked index one field at a time.
class IndexReader {
public:
    // Only a view is kept, so the index bytes must outlive the reader and the names it returns.
    explicit IndexReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    int32_t ReadCount() {
        const int32_t count = ReadInt32();
        if (count < 0) throw IOError("The bundle index is damaged: it counts " + std::to_string(count) + " entries");
        return count;
    }

    int32_t ReadInt32() {
        // The position never passes the end, so this difference cannot wrap.
        if (bytes.size() - at < 4) EndOfIndex();
        // Put together byte by byte, lowest first, whatever the machine's own byte order: 2C 01 00
        // 00 gives 300.
        uint32_t value = uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
                         uint32_t{bytes[at + 3]} << 24;
        at += 4;
        return static_cast<int32_t>(value);
    }

    std::string_view ReadName() {
        uint32_t length = 0;
        // Each byte gives seven bits, lowest group first, and its top bit says that another
        // follows: AC 02 gives 44 + (2 << 7) = 300. Five bytes, with shifts 0 to 28, are the most
        // allowed.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw IOError("A name length in the bundle index is malformed");
            if (at == bytes.size()) EndOfIndex();
            const uint8_t byte = bytes[at++];
            length |= uint32_t{byte & 0x7fu} << shift;
            if ((byte & 0x80) == 0) break;
        }
        if (bytes.size() - at < length) EndOfIndex();
        std::string_view name(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
        return name;
    }

private:
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

struct Layout {
    size_t dataStart;
    std::vector<uint8_t> index;
};

size_t IndexLength(std::span<const uint8_t> bundle) {
    if (bundle.size() < 2) EndOfIndex();
    // The low byte comes first: 05 01 means an index of 261 bytes, so the data area starts at byte
    // 263.
    return size_t{bundle[0]} | size_t{bundle[1]} << 8;
}

Layout Open(std::span<const uint8_t> bundle) {
    const size_t indexLength = IndexLength(bundle);
    return {2 + indexLength, SecureBundleLib::DecryptBytes(bundle, 2, indexLength)};
}

std::vector<uint8_t> ReadBlock(std::span<const uint8_t> bundle, size_t dataStart, int32_t offset, int32_t length) {
    // Checked while still signed, because converting a negative number to size_t would give a huge
    // position or length.
    if (offset < 0 || length < 0) {
        throw ArgumentOutOfRangeError("A bundle entry has a negative offset or length");
    }
    return SecureBundleLib::DecryptBytes(bundle, dataStart + static_cast<size_t>(offset), static_cast<size_t>(length));
}

}  // namespace

std::vector<uint8_t> SecureBundleLib::ReadFromBundle(const std::string& resourcePath, const std::string& fileName) {
    // Mapped: only the index and the one file's block are read of the whole bundle.
    const auto bundle = Platform::Resources::Map(resourcePath);
    if (!bundle) throw InvalidOperationError("Cannot read bundle " + resourcePath);
    return ReadFromBundleBytes(bundle->bytes(), fileName, resourcePath);
}

std::vector<uint8_t> SecureBundleLib::ReadFromBundleBytes(std::span<const uint8_t> bundle, std::string_view fileName,
                                                          std::string_view bundleName) {
    const Layout layout = Open(bundle);
    IndexReader reader(layout.index);
    const int32_t count = reader.ReadCount();
    for (int32_t i = 0; i < count; ++i) {
        const std::string_view name = reader.ReadName();
        const int32_t offset = reader.ReadInt32();
        const int32_t length = reader.ReadInt32();
        // Returns at the first match, so later entries are not even parsed.
        if (name == fileName) return ReadBlock(bundle, layout.dataStart, offset, length);
    }
    throw InvalidOperationError("File " + std::string(fileName) + " not found in " + std::string(bundleName));
}

std::vector<BundleEntry> SecureBundleLib::ReadIndex(std::span<const uint8_t> bundle) {
    const Layout layout = Open(bundle);
    IndexReader reader(layout.index);
    const int32_t count = reader.ReadCount();
    // Grows only as entries are really read, so an overlarge count ends in an index error rather
    // than a huge allocation.
    std::vector<BundleEntry> entries;
    for (int32_t i = 0; i < count; ++i) {
        BundleEntry entry;
        // Copied into the entry's own string, since the view points into the unpacked index, which
        // is gone after the return.
        entry.name = reader.ReadName();
        entry.offset = reader.ReadInt32();
        entry.length = reader.ReadInt32();
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<uint8_t> SecureBundleLib::ReadEntry(std::span<const uint8_t> bundle, const BundleEntry& entry) {
    // Needs only the length prefix to find the data area, so the index is not unpacked again. The
    // entry must come from this same bundle.
    return ReadBlock(bundle, 2 + IndexLength(bundle), entry.offset, entry.length);
}

std::vector<uint8_t> SecureBundleLib::DecryptBytes(std::span<const uint8_t> encrypted, size_t index, size_t count) {
    using Crypto::EncryptHelper;
    // Undoes the packing in reverse order. Only the first pass selects the range; the second takes
    // the whole result of the first.
    const auto once = EncryptHelper::DecryptOrFail(encrypted, index, count);
    const auto twice = EncryptHelper::DecryptOrFail(once);
    const size_t stream = twice.size();
    // A stream of 1000 bytes may give at most 1,032,000. From 65,028 bytes on, the ratio would
    // allow more than 64 MiB and maxEntrySize becomes the limit.
    return RawDeflate::Inflate(twice, std::min(maxEntrySize, stream * RawDeflate::maxInflateRatio));
}

}  // namespace Core::Utils::Secure
