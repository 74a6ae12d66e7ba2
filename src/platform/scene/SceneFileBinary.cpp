/*
 * Writes a scene as a compact run of bytes and reads it back. The bytes hold a magic, a version
 * and the hash of the source text, then the walkable area with its mesh tiles if there is one,
 * then the object tree with parents before children. Texts and lists are preceded by their counts
 * and fields carry no tags, so Writer and Reader must handle the same fields in the same order.
 * Read answers any mismatch or inconsistency with an empty result, which lets SceneFile::Load fall
 * back to the text.
 */
#include "platform/scene/SceneFileBinary.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace Platform {

namespace {

constexpr char magic[4] = {'H', 'S', 'F', 'B'};
// Must be raised when the layout changes, including the numbering of SceneFileValue::Kind, so that
// Read refuses bytes written in the earlier layout.
constexpr uint32_t version = 2;
// Values nest (records in lists in records); a corrupt file cannot nest deeper.
constexpr int maxDepth = 64;

static_assert(std::endian::native == std::endian::little, "the prepared form is written as the machine holds numbers");

class Writer {
public:
    std::string out;

    // Copies the raw bytes, so T must be trivially copyable. The argument's type sets the width in
    // the output, which is why callers cast flags to uint8_t and counts to uint32_t.
    template <class T> void Put(T value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        out.append(bytes, sizeof(T));
    }
    // Counts take four bytes, so a text or list must have fewer than 2^32 items.
    void Count(size_t n) { Put(uint32_t(n)); }
    void Text(const std::string& text) {
        Count(text.size());
        out += text;
    }
    void Vec2(Vector2 v) {
        Put(v.x);
        Put(v.y);
    }
    void Vec3(Vector3 v) {
        Put(v.x);
        Put(v.y);
        Put(v.z);
    }
    // The kind goes first as one byte, because the reader needs it to know what follows; a null
    // consists of that byte alone.
    void Value(const SceneFileValue& v) {
        Put(uint8_t(v.GetKind()));
        switch (v.GetKind()) {
            case SceneFileValue::Kind::null: break;
            case SceneFileValue::Kind::boolean: Put(uint8_t(v.AsBool() ? 1 : 0)); break;
            case SceneFileValue::Kind::number: Put(v.AsNumber()); break;
            case SceneFileValue::Kind::text: Text(v.AsText()); break;
            case SceneFileValue::Kind::list:
                Count(v.AsList().size());
                for (const SceneFileValue& item : v.AsList()) Value(item);
                break;
            case SceneFileValue::Kind::record: Record(v.AsRecord()); break;
            case SceneFileValue::Kind::reference: Text(v.ReferencePath()); break;
        }
    }
    void Record(const SceneFileValue::Record& record) {
        Count(record.size());
        for (const auto& [name, value] : record) {
            Text(name);
            Value(value);
        }
    }
    // A flag byte tells whether the five vectors of the rect follow. Children come last, each
    // written whole before the next.
    void Object(const SceneFileObject& o) {
        Text(o.name);
        Put(uint8_t(o.active ? 1 : 0));
        Vec3(o.transform.position);
        Put(o.transform.rotation);
        Vec3(o.transform.scale);
        Put(uint8_t(o.rect ? 1 : 0));
        if (o.rect) {
            Vec2(o.rect->anchorMin);
            Vec2(o.rect->anchorMax);
            Vec2(o.rect->pivot);
            Vec2(o.rect->sizeDelta);
            Vec2(o.rect->anchoredPosition);
        }
        Count(o.components.size());
        for (const SceneFileComponent& c : o.components) {
            Text(c.type);
            Record(c.fields);
        }
        Count(o.children.size());
        for (const SceneFileObject& child : o.children) Object(child);
    }
};

// Thrown at the first inconsistent read and caught in SceneFileBinary::Read, so callers see an
// empty result and not this exception.
struct Cut : std::runtime_error {
    Cut() : std::runtime_error("prepared scene cut short or inconsistent") {}
};

// Out of line, so the reader's small steps stay small enough to be inlined.
[[noreturn, gnu::cold, gnu::noinline]] void Fail() { throw Cut(); }

class Reader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <class T> T Take() {
        if (rest.size() < sizeof(T)) Fail();
        T value;
        // The fields are packed without padding, so a number may start at any address; memcpy
        // reads it without needing alignment.
        std::memcpy(&value, rest.data(), sizeof(T));
        rest.remove_prefix(sizeof(T));
        return value;
    }
    // A count of items of at least `itemBytes` each; a corrupt count cannot ask for
    // more than the bytes hold.
    size_t Count(size_t itemBytes) {
        // The check comes before the caller resizes anything: a count of 1000 items of 8 bytes
        // with 100 bytes left fails, since 8000 > 100.
        const size_t n = Take<uint32_t>();
        if (n * itemBytes > rest.size()) Fail();
        return n;
    }
    // Returns a view into the input, not a copy, so it lasts only as long as those bytes.
    std::string_view Bytes() {
        const size_t n = Count(1);
        const std::string_view bytes = rest.substr(0, n);
        rest.remove_prefix(n);
        return bytes;
    }
    void TextInto(std::string& text) {
        const std::string_view bytes = Bytes();
        // Into an empty string (as every one read into is): appended, the shorter way of the library.
        if (text.empty()) text.append(bytes.data(), bytes.size());
        else text.assign(bytes);
    }
    Vector2 Vec2() {
        Vector2 v;
        v.x = Take<float>();
        v.y = Take<float>();
        return v;
    }
    Vector3 Vec3() {
        Vector3 v;
        v.x = Take<float>();
        v.y = Take<float>();
        v.z = Take<float>();
        return v;
    }
    // Values, objects and records are read into their places in the tree, not built aside
    // and moved there.
    void ReadValue(SceneFileValue& value, int depth) {
        // Each list or record around a value adds one to the depth, so 64 levels pass and the 65th
        // fails before the recursion can exhaust the stack.
        if (depth > maxDepth) Fail();
        // A byte that stands for no kind matches no case and reaches Fail after the switch.
        switch (SceneFileValue::Kind(Take<uint8_t>())) {
            case SceneFileValue::Kind::null: value = {}; return;
            case SceneFileValue::Kind::boolean: value = SceneFileValue(Take<uint8_t>() != 0); return;
            case SceneFileValue::Kind::number: value = SceneFileValue(Take<double>()); return;
            case SceneFileValue::Kind::text: TextInto(value.EmplaceText()); return;
            case SceneFileValue::Kind::list: {
                SceneFileValue::List& items = value.EmplaceList();
                // Even the smallest item, a null, takes its kind byte, hence the minimum of 1.
                items.resize(Count(1));
                for (SceneFileValue& item : items) ReadValue(item, depth + 1);
                return;
            }
            case SceneFileValue::Kind::record: ReadRecord(value.EmplaceRecord(), depth + 1); return;
            case SceneFileValue::Kind::reference: TextInto(value.EmplaceReference().path); return;
        }
        Fail();
    }
    // The depth is passed on unchanged because ReadValue has already added the level for a nested
    // record.
    void ReadRecord(SceneFileValue::Record& record, int depth) {
        // A member takes at least 5 bytes: 4 for the length of its name and 1 for the kind of its
        // value.
        record.resize(Count(5));
        for (auto& [name, value] : record) {
            TextInto(name);
            ReadValue(value, depth);
        }
    }
    void ReadObject(SceneFileObject& o, int depth) {
        // Objects nest on a separate count, up to 4 * 64 = 256 levels below the top.
        if (depth > maxDepth * 4) Fail();
        TextInto(o.name);
        o.active = Take<uint8_t>() != 0;
        o.transform.position = Vec3();
        o.transform.rotation = Take<float>();
        o.transform.scale = Vec3();
        if (Take<uint8_t>() != 0) {
            SceneFileRect rect;
            rect.anchorMin = Vec2();
            rect.anchorMax = Vec2();
            rect.pivot = Vec2();
            rect.sizeDelta = Vec2();
            rect.anchoredPosition = Vec2();
            o.rect = rect;
        }
        // A component takes at least 8 bytes: the length of its type and the count of its fields.
        o.components.resize(Count(8));
        for (SceneFileComponent& c : o.components) {
            TextInto(c.type);
            // Depth starts again at 0, so how deep an object lies does not reduce how deep its
            // fields may nest.
            ReadRecord(c.fields, 0);
        }
        // The minimum here must not exceed the smallest object, or valid scenes would be refused.
        // One with an empty name and no rect, components or children takes 42 bytes, so 35 stays
        // below that.
        o.children.resize(Count(35));
        for (SceneFileObject& child : o.children) ReadObject(child, depth + 1);
    }
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

}  // namespace

// The suffix is added after the existing extension: "rooms/a.json" becomes "rooms/a.json.scene".
std::string SceneFileBinary::PreparedPath(std::string_view resourcePath) { return std::string(resourcePath) + ".scene"; }

// The file name is not written; Read gets it from its caller. The mesh tiles are written only
// together with a walkable area.
std::string SceneFileBinary::Write(const SceneFile& scene, uint64_t sourceHash) {
    Writer w;
    w.out.append(magic, sizeof(magic));
    w.Put(version);
    w.Put(sourceHash);
    w.Put(uint8_t(scene.walkableArea ? 1 : 0));
    if (scene.walkableArea) {
        w.Count(scene.walkableArea->polygons.size());
        for (const auto& polygon : scene.walkableArea->polygons) {
            w.Count(polygon.size());
            for (Vector2 point : polygon) w.Vec2(point);
        }
        w.Text(std::string(scene.navMeshTiles.begin(), scene.navMeshTiles.end()));
    }
    w.Count(scene.objects.size());
    for (const SceneFileObject& o : scene.objects) w.Object(o);
    // A member of a local object is not moved implicitly on return, so the move is spelled out.
    return std::move(w.out);
}

std::optional<SceneFile> SceneFileBinary::Read(std::string_view bytes, uint64_t sourceHash, std::string fileName) {
    if (bytes.size() < sizeof(magic) || std::memcmp(bytes.data(), magic, sizeof(magic)) != 0) return std::nullopt;
    Reader r(bytes.substr(sizeof(magic)));
    try {
        // The version is taken before the hash, as they were written. A different hash means that
        // the form was made from another text.
        if (r.Take<uint32_t>() != version || r.Take<uint64_t>() != sourceHash) return std::nullopt;
        SceneFile scene;
        scene.fileName = std::move(fileName);
        if (r.Take<uint8_t>() != 0) {
            WalkableArea area;
            area.polygons.resize(r.Count(4));
            for (auto& polygon : area.polygons) {
                polygon.resize(r.Count(8));
                for (Vector2& point : polygon) point = r.Vec2();
            }
            scene.walkableArea = std::move(area);
            const std::string_view tiles = r.Bytes();
            scene.navMeshTiles.assign(tiles.begin(), tiles.end());
        }
        scene.objects.resize(r.Count(35));
        for (SceneFileObject& o : scene.objects) r.ReadObject(o, 0);
        // Leftover bytes mean that the counts did not describe the whole input, so the scene is
        // refused even though each single read succeeded.
        if (!r.AtEnd()) return std::nullopt;
        return scene;
    } catch (const Cut&) {
        return std::nullopt;
    }
}

}  // namespace Platform
