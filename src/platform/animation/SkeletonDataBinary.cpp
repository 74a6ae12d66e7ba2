/*
 * Writes a SkeletonData as one flat run of bytes and reads it back with checks. Write and Read
 * follow a single field order, Writer appending at the end and Reader consuming from the front, so
 * a change in one needs its match in the other. Read compares the leading tag, version and source
 * hash before it builds anything, then checks counts, indices and ordering as it goes. A failed
 * check throws Cut inside Read and comes out as an empty optional, on which SkeletonData::Load
 * parses the JSON instead.
 */
#include "platform/animation/SkeletonDataBinary.h"

#include "platform/resources/ContentHash.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace Platform {

namespace {

constexpr char magic[4] = {'H', 'S', 'K', 'B'};
// Read accepts this number alone. Raising it with a change of layout makes files of the former
// layout fall back to the JSON instead of being misread.
constexpr uint32_t version = 2;

static_assert(std::endian::native == std::endian::little, "the prepared form is written as the machine holds numbers");
// Keys written and read as blocks: their numbers one after another, nothing between.
static_assert(sizeof(BoneKey) == 3 * sizeof(float) && std::is_trivially_copyable_v<BoneKey>);
static_assert(sizeof(ColorKey) == 5 * sizeof(float) && std::is_trivially_copyable_v<ColorKey>);

class Writer {
public:
    std::string out;

    // T alone sets how many bytes are written, and Reader::Number must be called with a type of
    // the same size at the same place. Going through memcpy keeps the exact bits of a float.
    template <class T> void Number(T value) {
        static_assert(std::is_arithmetic_v<T>);
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        out.append(bytes, sizeof(T));
    }
    void Int(int value) { Number(int32_t(value)); }
    void Count(size_t n) { Number(uint32_t(n)); }
    // The length, then the bytes with no terminator: "head" takes 4 + 4 = 8 bytes and an empty
    // text 4. The minimum sizes that Read passes to Count build on this.
    void Text(const std::string& text) {
        Count(text.size());
        out += text;
    }
    void Colour(const Color& c) {
        Number(c.r);
        Number(c.g);
        Number(c.b);
        Number(c.a);
    }
    // Keys that lie as the machine holds them, written at once.
    template <class Key> void Block(const std::vector<Key>& keys) {
        // Two bone keys take 4 bytes of count and 2 * 12 bytes of numbers.
        Count(keys.size());
        out.append(reinterpret_cast<const char*>(keys.data()), keys.size() * sizeof(Key));
    }
};

// The keys of an animation in the order of its timelines (each timeline's kinds in turn),
// whatever order they are held in: the order the reader lays them out in.
template <class Key, class Timeline, class... Runs>
std::vector<Key> InTimelineOrder(const SkeletonAnimationData& a, const std::vector<Timeline>& lines, Runs Timeline::*... runs) {
    // The file holds only the length of each run, and the reader gets the starts by adding lengths
    // up. Copying run by run makes that sum right even where the runs in memory are in another
    // order or have gaps between them.
    std::vector<Key> keys;
    for (const Timeline& t : lines)
        for (KeyRun<Key> run : {t.*runs...}) {
            const auto some = a.Keys(run);
            keys.insert(keys.end(), some.begin(), some.end());
        }
    return keys;
}

// A type of its own, so that Read's handler takes failed checks and lets other exceptions, such as
// a failed allocation, through.
struct Cut : std::runtime_error {
    Cut() : std::runtime_error("prepared skeleton cut short or inconsistent") {}
};

// Out of line, so the reader's small steps stay small enough to be inlined.
[[noreturn, gnu::cold, gnu::noinline]] void Fail() { throw Cut(); }

// Walks the bytes by shortening `rest` from the front. It owns nothing, so the bytes must outlive
// the reader and the views that Text returns.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <class T> T Number() {
        if (rest.size() < sizeof(T)) Fail();
        T value;
        // Copied rather than read through a cast pointer, as a text of any length may come before
        // and leave the number unaligned.
        std::memcpy(&value, rest.data(), sizeof(T));
        rest.remove_prefix(sizeof(T));
        return value;
    }
    int Int() { return Number<int32_t>(); }
    // A count of items that take at least `itemBytes` each, so a corrupt count cannot
    // ask for more memory than the bytes could hold.
    size_t Count(size_t itemBytes = 1) {
        const size_t n = Number<uint32_t>();
        // With 100 bytes left and items of at least 28, a count of 3 passes (84) and 4 fails
        // (112). The minimum must not exceed what the smallest item really takes, or valid files
        // would be refused.
        if (n * std::max<size_t>(itemBytes, 1) > rest.size()) Fail();
        return n;
    }
    // The text as it lies in the bytes.
    std::string_view Text() {
        // Count has already made sure that n bytes are left, so the two cuts below stay in range.
        const size_t n = Count();
        const std::string_view text = rest.substr(0, n);
        rest.remove_prefix(n);
        return text;
    }
    void TextInto(std::string& text) {
        const std::string_view bytes = Text();
        // Into an empty string (as every one read into is): appended, the shorter way of the library.
        if (text.empty()) text.append(bytes.data(), bytes.size());
        else text.assign(bytes);
    }
    Color Colour() {
        Color c;
        c.r = Number<float>();
        c.g = Number<float>();
        c.b = Number<float>();
        c.a = Number<float>();
        return c;
    }
    // The next run of a timeline's keys of a kind, of which `next` were given out before.
    template <class Key> KeyRun<Key> Run(uint64_t& next) {
        // Braces evaluate from left to right, so `first` is taken before the length is read.
        // Lengths 3, 1 and 1 give starts 0, 3 and 4 and leave `next` at 5. The sum has 64 bits so
        // it cannot wrap; one too big for 32 bits never equals the list's 32-bit count, and the
        // file is refused.
        const KeyRun<Key> run{uint32_t(next), Number<uint32_t>()};
        next += run.count;
        return run;
    }
    // Keys that lie as the machine holds them, copied at once: as many as the runs given
    // out before them hold.
    template <class Key> void Block(std::vector<Key>& keys, uint64_t runsHold) {
        static_assert(std::is_trivially_copyable_v<Key>);
        // Equality here is what keeps each run inside the list: SkeletonAnimationData::Keys cuts
        // its spans without a check.
        if (Count(sizeof(Key)) != runsHold) Fail();
        keys.resize(runsHold);
        // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
        if (!keys.empty()) std::memcpy(keys.data(), rest.data(), keys.size() * sizeof(Key));
        rest.remove_prefix(keys.size() * sizeof(Key));
    }
    // An index into a list of `size` items.
    int Index(size_t size) {
        const int i = Int();
        // The negative case is tested first, since the cast would turn it into a huge unsigned
        // number.
        if (i < 0 || size_t(i) >= size) Fail();
        return i;
    }
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

}  // namespace

uint64_t SkeletonDataBinary::SourceHash(std::string_view json) { return ContentHash(json); }

std::string SkeletonDataBinary::PreparedPath(std::string_view resourcePath) {
    // The ending is appended and nothing is replaced, so "Skeletons/NAME" becomes
    // "Skeletons/NAME.skel".
    return std::string(resourcePath) + ".skel";
}

std::string SkeletonDataBinary::Write(const SkeletonData& d, uint64_t sourceHash) {
    Writer w;
    w.out.append(magic, sizeof(magic));
    w.Number(version);
    w.Number(sourceHash);
    w.Text(d.name);
    w.Text(d.atlasPage);
    w.Int(d.atlasWidth);
    w.Int(d.atlasHeight);
    w.Count(d.regions.size());
    for (const SkeletonRegion& r : d.regions) {
        w.Text(r.name);
        w.Int(r.x);
        w.Int(r.y);
        w.Int(r.width);
        w.Int(r.height);
    }
    w.Count(d.bones.size());
    for (const BoneData& b : d.bones) {
        w.Text(b.name);
        w.Int(b.parent);
        for (float v : {b.x, b.y, b.rotation, b.scaleX, b.scaleY}) w.Number(v);
    }
    w.Count(d.slots.size());
    for (const SlotData& s : d.slots) {
        w.Text(s.name);
        w.Int(s.bone);
        w.Text(s.attachment);
        w.Colour(s.color);
    }
    w.Count(d.skins.size());
    for (const SkinData& skin : d.skins) {
        w.Text(skin.name);
        w.Count(skin.attachments.size());
        // Written in the order held, so the skin must already be sorted by AttachmentKeyLess
        // without duplicates, as Parse leaves it; Read refuses other orders.
        for (const auto& [key, a] : skin.attachments) {
            w.Int(key.first);
            w.Text(key.second);
            w.Text(a.name);
            w.Text(a.region);
            for (float v : {a.x, a.y, a.rotation, a.width, a.height}) w.Number(v);
            w.Colour(a.color);
        }
    }
    w.Count(d.animations.size());
    for (const SkeletonAnimationData& a : d.animations) {
        w.Text(a.name);
        w.Number(a.duration);
        w.Count(a.bones.size());
        for (const BoneTimeline& t : a.bones) {
            w.Int(t.bone);
            // Only lengths go out, in the order rotate, translate, scale. InTimelineOrder below
            // must get the members in that same order, or the reader would give the keys to the
            // wrong kind.
            for (auto run : {t.rotate, t.translate, t.scale}) w.Count(run.count);
        }
        w.Block(InTimelineOrder<BoneKey>(a, a.bones, &BoneTimeline::rotate, &BoneTimeline::translate, &BoneTimeline::scale));
        w.Count(a.slots.size());
        for (const SlotTimeline& t : a.slots) {
            w.Int(t.slot);
            w.Count(t.attachment.count);
            w.Count(t.color.count);
        }
        // These keys may hold a string, so they cannot go out as a block. Each is a time, a flag
        // byte and, only when the flag is 1, the name; a key that hides the slot takes 5 bytes.
        const auto attachmentKeys = InTimelineOrder<AttachmentKey>(a, a.slots, &SlotTimeline::attachment);
        w.Count(attachmentKeys.size());
        for (const AttachmentKey& k : attachmentKeys) {
            w.Number(k.time);
            w.Number(uint8_t(k.name ? 1 : 0));
            if (k.name) w.Text(*k.name);
        }
        w.Block(InTimelineOrder<ColorKey>(a, a.slots, &SlotTimeline::color));
    }
    // `out` is a member of a local, which a plain return would copy.
    return std::move(w.out);
}

std::optional<SkeletonData> SkeletonDataBinary::Read(std::string_view bytes, uint64_t sourceHash) {
    if (bytes.size() < sizeof(magic) || std::memcmp(bytes.data(), magic, sizeof(magic)) != 0) return std::nullopt;
    Reader r(bytes.substr(sizeof(magic)));
    try {
        // A file too short for these numbers throws Cut, which is why the test stands inside the
        // try.
        if (r.Number<uint32_t>() != version || r.Number<uint64_t>() != sourceHash) return std::nullopt;
        SkeletonData d;
        r.TextInto(d.name);
        r.TextInto(d.atlasPage);
        d.atlasWidth = r.Int();
        d.atlasHeight = r.Int();
        // The smallest region: 4 bytes for the length of an empty name and four 4-byte numbers, 20
        // in all. The other literals given to Count are such lower bounds too.
        d.regions.resize(r.Count(20));
        for (SkeletonRegion& region : d.regions) {
            r.TextInto(region.name);
            region.x = r.Int();
            region.y = r.Int();
            region.width = r.Int();
            region.height = r.Int();
        }
        d.bones.resize(r.Count(28));
        for (size_t i = 0; i < d.bones.size(); ++i) {
            BoneData& b = d.bones[i];
            r.TextInto(b.name);
            b.parent = r.Int();
            // For bone 0 only -1 passes; bone 3 may name -1 to 2.
            if (b.parent < -1 || b.parent >= int(i)) Fail();  // parents come first
            b.x = r.Number<float>();
            b.y = r.Number<float>();
            b.rotation = r.Number<float>();
            b.scaleX = r.Number<float>();
            b.scaleY = r.Number<float>();
        }
        if (d.bones.empty()) Fail();
        d.slots.resize(r.Count(28));
        for (SlotData& s : d.slots) {
            r.TextInto(s.name);
            // The range check needs the bones to be read already, just as the attachments and
            // timelines further down need the slots.
            s.bone = r.Index(d.bones.size());
            r.TextInto(s.attachment);
            s.color = r.Colour();
        }
        d.skins.resize(r.Count(8));
        for (SkinData& skin : d.skins) {
            r.TextInto(skin.name);
            // The smallest attachment: the slot index, three text lengths, five floats and a
            // colour, 4 + 12 + 20 + 16 = 52 bytes.
            skin.attachments.resize(r.Count(52));
            for (size_t i = 0; i < skin.attachments.size(); ++i) {
                auto& [key, a] = skin.attachments[i];
                key.first = r.Index(d.slots.size());
                r.TextInto(key.second);
                // Written in their order, each once: found by a binary search.
                if (i > 0 && !AttachmentKeyLess{}(skin.attachments[i - 1].first, key)) Fail();
                r.TextInto(a.name);
                r.TextInto(a.region);
                a.x = r.Number<float>();
                a.y = r.Number<float>();
                a.rotation = r.Number<float>();
                a.width = r.Number<float>();
                a.height = r.Number<float>();
                a.color = r.Colour();
            }
        }
        d.animations.resize(r.Count(16));
        for (SkeletonAnimationData& a : d.animations) {
            r.TextInto(a.name);
            a.duration = r.Number<float>();
            a.bones.resize(r.Count(16));
            // Starts from 0 for each animation, as runs count from the start of that animation's
            // own list.
            uint64_t boneKeys = 0;
            for (BoneTimeline& t : a.bones) {
                t.bone = r.Index(d.bones.size());
                t.rotate = r.Run<BoneKey>(boneKeys);
                t.translate = r.Run<BoneKey>(boneKeys);
                t.scale = r.Run<BoneKey>(boneKeys);
            }
            r.Block(a.boneKeys, boneKeys);
            a.slots.resize(r.Count(12));
            uint64_t attachmentKeys = 0, colorKeys = 0;
            for (SlotTimeline& t : a.slots) {
                t.slot = r.Index(d.slots.size());
                t.attachment = r.Run<AttachmentKey>(attachmentKeys);
                t.color = r.Run<ColorKey>(colorKeys);
            }
            // Five bytes are a time and a flag, the size of a key without a name. The total must
            // match the runs, as in Block.
            if (r.Count(5) != attachmentKeys) Fail();
            a.attachmentKeys.resize(attachmentKeys);
            for (AttachmentKey& k : a.attachmentKeys) {
                k.time = r.Number<float>();
                // Builds a string of its own from the view, so the key does not depend on the
                // bytes afterwards.
                if (r.Number<uint8_t>() != 0) k.name.emplace(r.Text());
            }
            r.Block(a.colorKeys, colorKeys);
        }
        // Bytes left over mean that the content does not fit the layout, so the result is dropped
        // although each field could be read.
        if (!r.AtEnd()) return std::nullopt;
        return d;
    } catch (const Cut&) {
        return std::nullopt;
    }
}

}  // namespace Platform
