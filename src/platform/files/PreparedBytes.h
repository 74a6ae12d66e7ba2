#pragma once
// The byte form of the prepared copies that the build writes beside the JSON assets
// (sprite sheet, object clips): numbers as the machine holds them, texts and lists
// after their 32-bit count. The reader never trusts a count beyond the bytes left, so
// a cut or corrupt copy reads as not ok instead of failing.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Platform::PreparedBytes {

static_assert(std::endian::native == std::endian::little, "the prepared form is written as the machine holds numbers");

template <class T> void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

inline void PutText(std::string& out, const std::string& text) {
    Put(out, uint32_t(text.size()));
    out += text;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}
    bool ok = true;

    template <class T> T Take() {
        T value{};
        if (rest.size() < sizeof(T)) {
            ok = false;
            return value;
        }
        std::memcpy(&value, rest.data(), sizeof(T));
        rest.remove_prefix(sizeof(T));
        return value;
    }
    // A count of items of at least `itemBytes` each; a corrupt count cannot ask for
    // more than the bytes hold.
    size_t Count(size_t itemBytes) {
        const size_t n = Take<uint32_t>();
        if (n > rest.size() / itemBytes) {
            ok = false;
            return 0;
        }
        return n;
    }
    std::string Text() { return std::string(TextView()); }
    // The text where it lies in the bytes read.
    std::string_view TextView() {
        const size_t n = Count(1);
        const std::string_view text = rest.substr(0, n);
        rest.remove_prefix(n);
        return text;
    }
    // The next n bytes; none, and not ok, when fewer are left.
    std::string_view Bytes(size_t n) {
        if (rest.size() < n) {
            ok = false;
            return {};
        }
        const std::string_view bytes = rest.substr(0, n);
        rest.remove_prefix(n);
        return bytes;
    }
    bool AtEnd() const { return rest.empty(); }
    // The bytes not read yet.
    std::string_view Rest() const { return rest; }

private:
    std::string_view rest;
};

}  // namespace Platform::PreparedBytes
