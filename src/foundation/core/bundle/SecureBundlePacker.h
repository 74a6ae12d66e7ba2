#pragma once
// Build tooling: packs the plain files of a source folder (content/secure) into
// the data bundle that SecureBundleLib reads, and decides when it must be
// packed again. The game itself never packs.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Core::Utils::Secure {

class SecureBundlePacker {
public:
    static constexpr const char* bundleFileName = "Bundle.bytes";
    static constexpr const char* hashFileName = "Bundle.hash";

    struct SourceFile {
        std::string name;  // as the bundle lists it: the path in the folder, "/"-separated
        std::vector<uint8_t> content;
    };

    // The files under the folder, sub-folders included, by name; hidden files
    // (a name part beginning with ".") are left out.
    static std::vector<std::string> ListSourceFiles(const std::string& secureSourceDir);
    // A hash of the files' names and contents and of the cipher key, as hex text.
    static std::string CalcSourceFilesHash(const std::string& secureSourceDir);

    // One packed block: raw deflate, then enciphered twice.
    static std::vector<uint8_t> EncryptBytes(std::span<const uint8_t> data);
    // The whole bundle, files in the given order. InvalidOperationError when the
    // packed index reaches 65,536 bytes or the data area 2 GiB.
    static std::vector<uint8_t> PackBundle(const std::vector<SourceFile>& files);

    // The prepared form of the files' CSV tables (BundleTables) for the bundle packed
    // from them.
    static std::string PrepareTables(std::span<const uint8_t> bundle, const std::vector<SourceFile>& files);
    // Packs the folder into the bundle file.
    static void MakeSecureBundle(const std::string& secureSourceDir, const std::string& bundlePath);

    // Whether Bundle.bytes or the prepared tables (of this format version) in the
    // resources folder are missing or Bundle.hash differs from the sources' hash.
    static bool NeedRebuildBundle(const std::string& secureSourceDir, const std::string& resourcesDir);
    // Writes Bundle.bytes, its prepared tables (BundleTables) and then Bundle.hash.
    static void RebuildBundle(const std::string& secureSourceDir, const std::string& resourcesDir);
    // Rebuilds when needed; true when it did.
    static bool MaybeRebuildBundle(const std::string& secureSourceDir, const std::string& resourcesDir);
};

}  // namespace Core::Utils::Secure
