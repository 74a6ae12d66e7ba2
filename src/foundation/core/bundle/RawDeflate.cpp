/*
 * Wraps zlib for raw streams held wholly in memory. Compress sizes its output for the worst case
 * and finishes in one call, while Inflate grows its buffer step by step up to a limit. Failures
 * are thrown as IOError.
 */
#include "foundation/core/bundle/RawDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <string>

#include "foundation/core/log/Errors.h"

namespace Core::Utils::Secure {
namespace {

// A negative value tells zlib to use no header or checksum trailer; 15 stands for a 32 KiB window.
// Both directions must agree on the raw format.
constexpr int rawWindowBits = -15;

[[noreturn]] void Fail(const char* what, const z_stream& stream) {
    throw IOError(std::string(what) + (stream.msg ? std::string(": ") + stream.msg : std::string()));
}

}  // namespace

std::vector<uint8_t> RawDeflate::Compress(std::span<const uint8_t> data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, rawWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        Fail("Cannot start compressing", stream);
    }
    // deflateBound gives the largest possible output, so a single deflate call with Z_FINISH can
    // reach the end of the stream.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const size_t produced = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw IOError("Cannot compress the data");
    out.resize(produced);
    return out;
}

std::vector<uint8_t> RawDeflate::Inflate(std::span<const uint8_t> input, size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, rawWindowBits) != Z_OK) Fail("Cannot start inflating", stream);
    // One byte more than allowed shows an overlong stream.
    const size_t limit = maxSize + 1;
    // For 100 input bytes and maxSize 1000 the limit is 1001, and the buffer grows from 464 to 928
    // and then to 1001.
    std::vector<uint8_t> out(std::min(limit, input.size() * 4 + 64));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    int result = Z_OK;
    // The message is already a string of its own when this runs, so text taken from stream.msg
    // outlasts inflateEnd.
    const auto failWith = [&stream](const std::string& message) {
        inflateEnd(&stream);
        throw IOError(message);
    };
    while (result != Z_STREAM_END) {
        // A full buffer at the limit already holds maxSize + 1 bytes, which is too many. Otherwise
        // it grows, and as resizing may move it, next_out is worked out again below.
        if (stream.total_out == out.size()) {
            if (out.size() == limit) failWith("The bundle data inflates to more than " + std::to_string(maxSize) + " bytes");
            out.resize(std::min(limit, out.size() * 2));
        }
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) break;
        // Without input left, no progress means a cut-off stream. With input left, the loop goes
        // on.
        if (result == Z_BUF_ERROR && stream.avail_in == 0) failWith("The bundle data ends inside its deflate stream");
        if (result != Z_OK && result != Z_BUF_ERROR) {
            failWith(std::string("The bundle data does not inflate") +
                     (stream.msg ? std::string(": ") + stream.msg : std::string()));
        }
    }
    // Catches a stream that ends exactly on the one extra byte, where the loop stops before its
    // own limit test.
    if (stream.total_out > maxSize) failWith("The bundle data inflates to more than " + std::to_string(maxSize) + " bytes");
    if (stream.avail_in != 0) failWith("The bundle data goes on after the end of its deflate stream");
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

}  // namespace Core::Utils::Secure
