#pragma once
// Raw deflate streams (RFC 1951: no zlib or gzip header), as the data bundle
// stores its blocks.

#include <cstdint>
#include <span>
#include <vector>

namespace Core::Utils::Secure {

class RawDeflate {
public:
    // Best compression; the same input always gives the same stream.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
    // IOError when the data is not a complete deflate stream.
    static std::vector<uint8_t> Inflate(std::span<const uint8_t> stream);
};

}  // namespace Core::Utils::Secure
