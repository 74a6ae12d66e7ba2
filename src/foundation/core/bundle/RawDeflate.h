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
    // The most bytes one byte of a deflate stream can inflate to.
    static constexpr size_t maxInflateRatio = 1032;

    // IOError when the data is not exactly one complete deflate stream (also when
    // bytes follow its end) or when it inflates to more than maxSize bytes.
    static std::vector<uint8_t> Inflate(std::span<const uint8_t> stream, size_t maxSize);
};

}  // namespace Core::Utils::Secure
