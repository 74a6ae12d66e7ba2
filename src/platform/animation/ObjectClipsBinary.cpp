#include "platform/animation/ObjectClipsBinary.h"

#include <bit>
#include <cstring>

namespace Platform {

namespace {

constexpr char magic[4] = {'H', 'O', 'C', 'B'};
constexpr uint32_t version = 1;

static_assert(std::endian::native == std::endian::little, "the prepared form is written as the machine holds numbers");

template <class T> void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

void PutText(std::string& out, const std::string& text) {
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
    std::string Text() {
        const size_t n = Count(1);
        std::string text(rest.substr(0, n));
        rest.remove_prefix(n);
        return text;
    }
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

}  // namespace

std::string ObjectClipsBinary::PreparedPath(std::string_view resourcePath) {
    return std::string(resourcePath) + ".clips";
}

std::string ObjectClipsBinary::Write(const ObjectClips& clips, uint64_t sourceHash) {
    std::string out(magic, sizeof(magic));
    Put(out, version);
    Put(out, sourceHash);
    Put(out, uint32_t(clips.clips.size()));
    for (const ObjectClip& clip : clips.clips) {
        PutText(out, clip.name);
        Put(out, clip.duration);
        Put(out, uint32_t(clip.curves.size()));
        for (const ObjectClipCurve& curve : clip.curves) {
            PutText(out, curve.path);
            Put(out, uint8_t(curve.property));
            Put(out, uint32_t(curve.keys.size()));
            for (const auto& [time, value] : curve.keys) {
                Put(out, time);
                Put(out, value);
            }
        }
    }
    return out;
}

std::optional<ObjectClips> ObjectClipsBinary::Read(std::string_view bytes, uint64_t sourceHash) {
    if (bytes.size() < sizeof(magic) || std::memcmp(bytes.data(), magic, sizeof(magic)) != 0) return std::nullopt;
    Reader r(bytes.substr(sizeof(magic)));
    if (r.Take<uint32_t>() != version || r.Take<uint64_t>() != sourceHash || !r.ok) return std::nullopt;
    ObjectClips clips;
    clips.clips.resize(r.Count(12));
    for (ObjectClip& clip : clips.clips) {
        clip.name = r.Text();
        clip.duration = r.Take<float>();
        clip.curves.resize(r.Count(9));
        for (ObjectClipCurve& curve : clip.curves) {
            curve.path = r.Text();
            const uint8_t property = r.Take<uint8_t>();
            if (property > uint8_t(ObjectClipProperty::active)) return std::nullopt;
            curve.property = ObjectClipProperty(property);
            curve.keys.resize(r.Count(8));
            for (auto& [time, value] : curve.keys) {
                time = r.Take<float>();
                value = r.Take<float>();
            }
            if (!r.ok) return std::nullopt;
        }
        if (!r.ok) return std::nullopt;
    }
    if (!r.ok || !r.AtEnd()) return std::nullopt;
    return clips;
}

}  // namespace Platform
