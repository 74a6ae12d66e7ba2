/*
 * Fetches the file through SecureBundleLib anew on each call, keeping nothing, and turns bytes
 * into text one for one without checking the encoding.
 */
#include "foundation/core/bundle/SecureBundle.h"

#include "foundation/core/bundle/SecureBundleLib.h"

namespace Core::Utils::Secure {

std::vector<uint8_t> SecureBundle::ReadBytes(const std::string& fileName) {
    return SecureBundleLib::ReadFromBundle(resourcePath, fileName);
}

std::string SecureBundle::ReadString(const std::string& fileName) {
    auto bytes = ReadBytes(fileName);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace Core::Utils::Secure
