/*
 * Turns a folder of plain files into one enciphered bundle and keeps it in step with its sources.
 * ListSourceFiles settles which files count and in what order, and both the hash and the packing
 * go through it. PackBundle packs each file into a data area, notes its name, offset and length in
 * an index, and puts the packed index in front. MaybeRebuildBundle checks the stored results first
 * and, when they are stale, has the bundle, tables and hash written in that order.
 */
#include "foundation/core/bundle/SecureBundlePacker.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "foundation/core/bundle/BundleTables.h"
#include "foundation/core/bundle/RawDeflate.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/crypto/KeySettings.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Errors.h"

namespace Core::Utils::Secure {
namespace {

namespace fs = std::filesystem;

// Four bytes, lowest first: 258 becomes 02 01 00 00.
void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

// The length in bytes goes first, seven bits to a byte from the lowest up, the top bit meaning
// that more follow: 300 becomes AC 02.
void PutName(std::vector<uint8_t>& out, const std::string& name) {
    auto length = static_cast<uint32_t>(name.size());
    while (length >= 0x80) {
        out.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), name.begin(), name.end());
}

class Fnv1a64 {
public:
    void Add(std::span<const uint8_t> bytes) {
        for (uint8_t b : bytes) {
            hash ^= b;
            hash *= 1099511628211ull;
        }
    }
    void Add(std::string_view text) { Add({reinterpret_cast<const uint8_t*>(text.data()), text.size()}); }
    // Eight bytes, lowest first, so the hash does not depend on the machine's byte order.
    void Add(uint64_t number) {
        uint8_t bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(number >> (8 * i));
        Add(bytes);
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
        return text;
    }

private:
    uint64_t hash = 14695981039346656037ull;
};

// Tests each part, folders too: ".git/config" is hidden, "a.b/c.csv" is not. The path must be
// relative to the source folder, or a dot folder above it would hide everything.
bool IsHidden(const fs::path& relative) {
    return std::any_of(relative.begin(), relative.end(),
                       [](const fs::path& part) { return !part.empty() && part.native()[0] == '.'; });
}

std::string Joined(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

}  // namespace

std::vector<std::string> SecureBundlePacker::ListSourceFiles(const std::string& secureSourceDir) {
    std::vector<std::string> names;
    const fs::path root(secureSourceDir);
    if (!fs::is_directory(root)) throw FileNotFoundError("No source folder " + secureSourceDir);
    for (auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file()) continue;
        const fs::path relative = item.path().lexically_relative(root);
        if (IsHidden(relative)) continue;
        names.push_back(relative.generic_string());
    }
    // The directory iterator promises no order; sorting keeps the hash and the bundle's layout the
    // same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string SecureBundlePacker::CalcSourceFilesHash(const std::string& secureSourceDir) {
    Fnv1a64 hash;
    // A change to this text changes the hash of unchanged sources, which makes existing bundles
    // due for a rebuild.
    hash.Add(std::string_view("bundle-1"));
    hash.Add(std::string_view(Crypto::KeySettings::Current().alienMessage));
    for (auto& name : ListSourceFiles(secureSourceDir)) {
        const auto content = FileUtils::ReadAllBytes(Joined(secureSourceDir, name));
        hash.Add(std::string_view(name));
        // The size marks where the content stops. Without it, a = "x" with an empty bc and a =
        // "xb" with an empty c would both feed axbc.
        hash.Add(uint64_t{content.size()});
        hash.Add(content);
    }
    return hash.Hex();
}

// Each pass puts a tag byte in front, so a block is two bytes longer than its deflate output. The
// second pass also enciphers the first tag, so data byte i meets the key bytes for i and i + 1.
std::vector<uint8_t> SecureBundlePacker::EncryptBytes(std::span<const uint8_t> data) {
    using Crypto::EncryptHelper;
    return EncryptHelper::Encrypt(std::span<const uint8_t>(EncryptHelper::Encrypt(RawDeflate::Compress(data))));
}

std::vector<uint8_t> SecureBundlePacker::PackBundle(const std::vector<SourceFile>& files) {
    std::vector<uint8_t> dataArea;
    std::vector<uint8_t> index;
    PutInt32(index, static_cast<int32_t>(files.size()));
    for (auto& file : files) {
        const auto block = EncryptBytes(file.content);
        // Checked before the block is added, so the offset and length below both fit a signed
        // 32-bit number.
        if (dataArea.size() + block.size() > size_t{std::numeric_limits<int32_t>::max()}) {
            throw InvalidOperationError("The bundle's data reaches 2 GiB at " + file.name);
        }
        PutName(index, file.name);
        // Offsets count from the start of the data area: blocks of 100 and 50 bytes get 0 and 100,
        // and behind an 80-byte packed index the second starts at bundle byte 182.
        PutInt32(index, static_cast<int32_t>(dataArea.size()));
        PutInt32(index, static_cast<int32_t>(block.size()));
        dataArea.insert(dataArea.end(), block.begin(), block.end());
    }
    const auto packedIndex = EncryptBytes(index);
    if (packedIndex.size() > 0xffff) {
        throw InvalidOperationError("The bundle's packed index has " + std::to_string(packedIndex.size()) +
                                    " bytes; at most 65535 fit");
    }
    std::vector<uint8_t> bundle;
    bundle.reserve(2 + packedIndex.size() + dataArea.size());
    // The packed index's length takes two bytes, lowest first, hence the limit above.
    bundle.push_back(static_cast<uint8_t>(packedIndex.size()));
    bundle.push_back(static_cast<uint8_t>(packedIndex.size() >> 8));
    bundle.insert(bundle.end(), packedIndex.begin(), packedIndex.end());
    bundle.insert(bundle.end(), dataArea.begin(), dataArea.end());
    return bundle;
}

namespace {

std::vector<SecureBundlePacker::SourceFile> ReadSourceFiles(const std::string& secureSourceDir) {
    std::vector<SecureBundlePacker::SourceFile> files;
    for (auto& name : SecureBundlePacker::ListSourceFiles(secureSourceDir)) {
        files.push_back({name, FileUtils::ReadAllBytes(Joined(secureSourceDir, name))});
    }
    return files;
}

}  // namespace

void SecureBundlePacker::MakeSecureBundle(const std::string& secureSourceDir, const std::string& bundlePath) {
    FileUtils::WriteAllBytes(bundlePath, PackBundle(ReadSourceFiles(secureSourceDir)));
}

std::string SecureBundlePacker::PrepareTables(std::span<const uint8_t> bundle, const std::vector<SourceFile>& files) {
    std::vector<BundleTables::Table> tables;
    for (const auto& file : files) {
        if (BundleTables::IsTable(file.name)) tables.push_back({file.name, {file.content.begin(), file.content.end()}});
    }
    return BundleTables::Write(bundle, tables);
}

bool SecureBundlePacker::NeedRebuildBundle(const std::string& secureSourceDir, const std::string& resourcesDir) {
    const std::string bundlePath = Joined(resourcesDir, bundleFileName);
    const std::string hashPath = Joined(resourcesDir, hashFileName);
    if (!FileUtils::Exists(bundlePath) || !FileUtils::Exists(hashPath)) return true;
    const std::string tablesPath = Joined(resourcesDir, BundleTables::fileName);
    // The sources' hash does not cover the table format, so tables of another version are caught
    // here.
    if (!FileUtils::Exists(tablesPath) || !BundleTables::IsThisVersion(FileUtils::ReadAllText(tablesPath))) return true;
    return FileUtils::ReadAllText(hashPath) != CalcSourceFilesHash(secureSourceDir);
}

void SecureBundlePacker::RebuildBundle(const std::string& secureSourceDir, const std::string& resourcesDir) {
    // The hash goes last, so an interrupted rebuild is redone next time.
    const std::string hash = CalcSourceFilesHash(secureSourceDir);
    // Read after the hash is taken: a file edited in between leaves a hash older than the bundle,
    // and the next check rebuilds.
    const auto files = ReadSourceFiles(secureSourceDir);
    const auto bundle = PackBundle(files);
    FileUtils::WriteAllBytes(Joined(resourcesDir, bundleFileName), bundle);
    const std::string tables = PrepareTables(bundle, files);
    FileUtils::WriteAllBytes(Joined(resourcesDir, BundleTables::fileName),
                             {reinterpret_cast<const uint8_t*>(tables.data()), tables.size()});
    FileUtils::WriteAllText(Joined(resourcesDir, hashFileName), hash);
}

bool SecureBundlePacker::MaybeRebuildBundle(const std::string& secureSourceDir, const std::string& resourcesDir) {
    if (!NeedRebuildBundle(secureSourceDir, resourcesDir)) return false;
    RebuildBundle(secureSourceDir, resourcesDir);
    return true;
}

}  // namespace Core::Utils::Secure
