#pragma once
// The game's door to the data bundle: one named file of the resource "Bundle"
// (the design tables and texts), as bytes or as text.

#include <cstdint>
#include <string>
#include <vector>

namespace Core::Utils::Secure {

class SecureBundle {
public:
    static constexpr const char* resourcePath = "Bundle";

    static std::vector<uint8_t> ReadBytes(const std::string& fileName);
    // The bytes as UTF-8 text, a byte-order mark included.
    static std::string ReadString(const std::string& fileName);
};

}  // namespace Core::Utils::Secure
