/*
 * Writes parsed clips to a flat byte string and reads them back, so that loading can skip the
 * JSON. Write and Read go through the same fields in the same order, and a change to one needs the
 * same change in the other and a new version number. Read gives nothing at the first sign of a
 * mismatch, and ObjectClips::Load then parses the text instead.
 */
#include "platform/animation/ObjectClipsBinary.h"

#include <cstring>

#include "platform/files/PreparedBytes.h"

namespace Platform {

namespace {

using PreparedBytes::Put;
using PreparedBytes::PutText;
using PreparedBytes::Reader;

constexpr char magic[4] = {'H', 'O', 'C', 'B'};
constexpr uint32_t version = 1;

}  // namespace

std::string ObjectClipsBinary::PreparedPath(std::string_view resourcePath) {
    return std::string(resourcePath) + ".clips";
}

// The header takes 4 + 4 + 8 + 4 = 20 bytes. A clip "Open" with one curve on "Leaf" of two keys
// adds 16 bytes for the clip and 29 for the curve, 65 in all.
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
            // The enumerator's position is what gets stored, so reordering ObjectClipProperty
            // changes the meaning of files already written.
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
    // A clip takes at least 12 bytes: its name's length, its duration and its curve count, 4 each.
    // Likewise a curve takes at least 9 (4 + 1 + 4) and a key exactly 8.
    clips.clips.resize(r.Count(12));
    for (ObjectClip& clip : clips.clips) {
        clip.name = r.Text();
        clip.duration = r.Take<float>();
        clip.curves.resize(r.Count(9));
        for (ObjectClipCurve& curve : clip.curves) {
            curve.path = r.Text();
            const uint8_t property = r.Take<uint8_t>();
            // Checked before the cast, with the last enumerator as the bound; a property added
            // after anchoredY must move it.
            if (property > uint8_t(ObjectClipProperty::anchoredY)) return std::nullopt;
            curve.property = ObjectClipProperty(property);
            curve.keys.resize(r.Count(8));
            // The count is within the bytes: the keys are copied out of them without a test each.
            const char* at = r.Bytes(curve.keys.size() * 8).data();
            for (auto& [time, value] : curve.keys) {
                std::memcpy(&time, at, sizeof(float));
                std::memcpy(&value, at + sizeof(float), sizeof(float));
                at += 8;
            }
            if (!r.ok) return std::nullopt;
        }
        if (!r.ok) return std::nullopt;
    }
    // Bytes left over after the last clip also make the whole input invalid.
    if (!r.ok || !r.AtEnd()) return std::nullopt;
    return clips;
}

}  // namespace Platform
