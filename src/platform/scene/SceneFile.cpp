/*
 * Turns the JSON text of a scene into a tree of objects and answers path queries on that tree.
 * Load first tries the prepared binary form that matches the source's hash and falls back to
 * Parse, where Reader descends through the JSON and stops at the first problem with a
 * SceneFileError naming the object's path. Find and WorldPosition share Walk, which goes down the
 * tree one name at a time; WorldPosition also chains the transforms it passes into a Placement.
 */
#include "platform/scene/SceneFile.h"

#include <cmath>
#include <limits>
#include <fstream>
#include <numbers>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/json/BoundedJson.h"
#include "platform/resources/PreparedSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFileBinary.h"

namespace Platform {

using Json = nlohmann::ordered_json;

namespace {

// An empty object path is left out, so a problem of the whole file reads "file: problem", while
// one at "Room/Door" reads "file: Room/Door: problem".
std::string Describe(const std::string& file, const std::string& objectPath, const std::string& problem) {
    return objectPath.empty() ? file + ": " + problem : file + ": " + objectPath + ": " + problem;
}

// Holds only a reference to the file name, so that string must outlive the reader; Parse passes
// the name stored in the scene it is filling.
class Reader {
public:
    explicit Reader(const std::string& file) : file(file) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw SceneFileError(file, path, problem);
    }

    // Converts lists and records recursively. Integers become doubles like other numbers, so whole
    // numbers beyond 2^53 may lose their last digits.
    SceneFileValue Value(const Json& json) const {
        switch (json.type()) {
            case Json::value_t::null: return {};
            case Json::value_t::boolean: return SceneFileValue(json.get<bool>());
            case Json::value_t::number_integer:
            case Json::value_t::number_unsigned:
            case Json::value_t::number_float: return SceneFileValue(json.get<double>());
            case Json::value_t::string: return SceneFileValue(json.get<std::string>());
            case Json::value_t::array: {
                SceneFileValue::List items;
                items.reserve(json.size());
                for (auto& item : json) items.push_back(Value(item));
                return SceneFileValue(std::move(items));
            }
            case Json::value_t::object: {
                // Only a record whose single member is a textual "ref" is a reference: {"ref":
                // "Room/Door"} is one, but {"ref": 5} or a record with a second member stays a
                // plain record.
                if (json.size() == 1 && json.contains("ref") && json["ref"].is_string())
                    return SceneFileValue(SceneFileValue::Reference{json["ref"].get<std::string>()});
                // The ordered JSON type keeps members in file order, and the record keeps that
                // order in turn.
                SceneFileValue::Record members;
                for (auto& [key, item] : json.items()) members.emplace_back(key, Value(item));
                return SceneFileValue(std::move(members));
            }
            default: return {};
        }
    }

    // A number a float holds (a JSON number may be far larger).
    static bool IsFloat(const Json& json) {
        if (!json.is_number()) return false;
        // The range is tested as a double because converting a value outside the range of a float
        // is undefined. So 1e39 is refused here before get<float>() is reached.
        const double value = json.get<double>();
        return value >= -std::numeric_limits<float>::max() && value <= std::numeric_limits<float>::max();
    }

    Vector3 Vector(const Json& json, const std::string& path, const char* key, float defaultZ) const {
        bool ok = json.is_array() && (json.size() == 2 || json.size() == 3);
        // The test of ok comes first in the condition, so a value that is not a list of the right
        // length is not indexed.
        for (size_t i = 0; ok && i < json.size(); ++i) ok = IsFloat(json[i]);
        if (!ok) Fail(path, std::string("\"") + key + "\" must be a list of 2 or 3 numbers");
        // The third number is optional: a scale of [2, 3] with a defaultZ of 1 becomes (2, 3, 1),
        // and a position without z lies at 0.
        return {json[0].get<float>(), json[1].get<float>(), json.size() == 3 ? json[2].get<float>() : defaultZ};
    }

    SceneFileObject Object(const Json& json, const std::string& parentPath, size_t index) const {
        // Until the name has been read, messages identify the object by its index among its
        // siblings: the third child of "Room" is "Room/[2]".
        std::string path = parentPath.empty() ? "[" + std::to_string(index) + "]"
                                              : parentPath + "/[" + std::to_string(index) + "]";
        if (!json.is_object()) Fail(path, "an object must be a record");
        SceneFileObject object;
        auto name = json.find("name");
        if (name == json.end() || !name->is_string() || name->get<std::string>().empty())
            Fail(path, "an object needs a \"name\"");
        object.name = name->get<std::string>();
        // Walk splits paths at "/", so an object with a slash in its name could not be reached by
        // path.
        if (object.name.find('/') != std::string::npos) Fail(path, "an object name may not contain \"/\"");
        path = parentPath.empty() ? object.name : parentPath + "/" + object.name;

        // Keys may come in any order, and absent ones leave the defaults of SceneFileObject in
        // place.
        for (auto& [key, value] : json.items()) {
            if (key == "name") continue;
            if (key == "active") {
                if (!value.is_boolean()) Fail(path, "\"active\" must be true or false");
                object.active = value.get<bool>();
            } else if (key == "position") {
                object.transform.position = Vector(value, path, "position", 0);
            } else if (key == "rotation") {
                if (!IsFloat(value)) Fail(path, "\"rotation\" must be a number of degrees");
                object.transform.rotation = value.get<float>();
            } else if (key == "scale") {
                object.transform.scale = Vector(value, path, "scale", 1);
            } else if (key == "rect") {
                object.rect = Rect(value, path);
            } else if (key == "components") {
                if (!value.is_array()) Fail(path, "\"components\" must be a list");
                for (auto& component : value) object.components.push_back(Component(component, path));
            } else if (key == "children") {
                if (!value.is_array()) Fail(path, "\"children\" must be a list");
                for (size_t i = 0; i < value.size(); ++i) object.children.push_back(Object(value[i], path, i));
            } else {
                // An unknown key is an error, so a misspelt "postion" is reported instead of
                // leaving the object silently at the default.
                Fail(path, "unknown key \"" + key + "\"");
            }
        }
        // This waits until the loop is done because "rect" may come before or after "position" in
        // the file.
        if (object.rect && json.contains("position"))
            Fail(path, "a UI object is placed by \"rect\", not by \"position\"");
        // WorldPosition looks only at transforms, so the anchored position is copied there to give
        // a UI object its place.
        if (object.rect) object.transform.position = object.rect->anchoredPosition;
        return object;
    }

    SceneFileRect Rect(const Json& json, const std::string& path) const {
        if (!json.is_object()) Fail(path, "\"rect\" must be a record");
        SceneFileRect rect;
        for (auto& [key, value] : json.items()) {
            // Picks the member to fill by key, so one check of the value serves all five. Members
            // not named in the file keep their defaults, such as anchors at 0.5.
            Vector2* target = key == "anchorMin"          ? &rect.anchorMin
                              : key == "anchorMax"        ? &rect.anchorMax
                              : key == "pivot"            ? &rect.pivot
                              : key == "sizeDelta"        ? &rect.sizeDelta
                              : key == "anchoredPosition" ? &rect.anchoredPosition
                                                          : nullptr;
            if (!target) Fail(path, "unknown key \"rect." + key + "\"");
            if (!value.is_array() || value.size() != 2 || !IsFloat(value[0]) || !IsFloat(value[1]))
                Fail(path, "\"rect." + key + "\" must be a list of 2 numbers");
            *target = {value[0].get<float>(), value[1].get<float>()};
        }
        return rect;
    }

    SceneFileComponent Component(const Json& json, const std::string& path) const {
        if (!json.is_object()) Fail(path, "a component must be a record");
        auto type = json.find("type");
        if (type == json.end() || !type->is_string() || type->get<std::string>().empty())
            Fail(path, "a component needs a \"type\"");
        SceneFileComponent component;
        component.type = type->get<std::string>();
        // The remaining keys become fields without a check of their names, unlike the keys of
        // objects and rects; their order in the file is kept.
        for (auto& [key, value] : json.items())
            if (key != "type") component.fields.emplace_back(key, Value(value));
        return component;
    }

    // The area belongs to the file and not to an object, so problems are reported with an empty
    // object path and the polygon is named by its index in the message.
    WalkableArea Area(const Json& json) const {
        WalkableArea area;
        if (!json.is_array()) Fail("", "\"walkableArea\" must be a list of polygons");
        for (size_t i = 0; i < json.size(); ++i) {
            auto& polygon = json[i];
            std::string where = "walkable polygon " + std::to_string(i);
            if (!polygon.is_array() || polygon.size() < 3) Fail("", where + " needs at least 3 points");
            auto& points = area.polygons.emplace_back();
            for (auto& point : polygon) {
                if (!point.is_array() || point.size() != 2 || !IsFloat(point[0]) || !IsFloat(point[1]))
                    Fail("", where + ": a point must be a list of 2 numbers");
                points.emplace_back(point[0].get<float>(), point[1].get<float>());
            }
        }
        return area;
    }

private:
    const std::string& file;
};

// The affine map of an object's transform into the scene: x-y turned and scaled,
// z scaled and shifted.
struct Placement {
    // The defaults are the identity map, so the placement of a top-level object is just its own
    // transform.
    float xx = 1, xy = 0, yx = 0, yy = 1, zz = 1;
    Vector3 origin;

    Vector3 Apply(Vector3 p) const {
        return {origin.x + xx * p.x + xy * p.y, origin.y + yx * p.x + yy * p.y, origin.z + zz * p.z};
    }
    // Composes this map, the parent's, with a child's transform, in that order. With a parent at
    // (10, 0) turned by 90 degrees, a child at (2, 0) lands at (10, 2). A full 2 x 2 matrix is
    // kept instead of an angle and a scale because an uneven scale above a turned child produces a
    // shear, which those two cannot express.
    Placement Then(const SceneFileTransform& t) const {
        float radians = t.rotation * std::numbers::pi_v<float> / 180.0f;
        float c = std::cos(radians), s = std::sin(radians);
        // local columns: rotation times scale
        float lxx = c * t.scale.x, lxy = -s * t.scale.y, lyx = s * t.scale.x, lyy = c * t.scale.y;
        Placement r;
        r.xx = xx * lxx + xy * lyx;
        r.xy = xx * lxy + xy * lyy;
        r.yx = yx * lxx + yy * lyx;
        r.yy = yx * lxy + yy * lyy;
        r.zz = zz * t.scale.z;
        // The child's position is given in the parent's space, so it goes through this map and not
        // through the new one.
        r.origin = Apply(t.position);
        return r;
    }
};

}  // namespace

// The base class is initialised first, so Describe reads the three strings before the members
// below move them away.
SceneFileError::SceneFileError(std::string file, std::string objectPath, std::string problem)
    : std::runtime_error(Describe(file, objectPath, problem)),
      file(std::move(file)),
      objectPath(std::move(objectPath)),
      problem(std::move(problem)) {}

SceneFile SceneFile::Parse(std::string_view text, std::string fileName) {
    SceneFile scene;
    scene.fileName = std::move(fileName);
    Reader reader(scene.fileName);
    Json json;
    // parse_error derives from the library's general exception, so its handler has to come first
    // for the byte position to be reported.
    try {
        json = Platform::ParseBoundedJson<Json>(text, Platform::JsonBounds::Content());
    } catch (const Json::parse_error& e) {
        // Only the place: the library's message quotes the text read last.
        reader.Fail("", "not valid JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const Json::exception&) {
        reader.Fail("", "not valid JSON (a number beyond the range of a double)");
    }
    if (!json.is_object()) reader.Fail("", "a scene file must be a record");
    // Both keys are optional: an empty record gives a scene without objects and without a walkable
    // area.
    for (auto& [key, value] : json.items()) {
        if (key == "objects") {
            if (!value.is_array()) reader.Fail("", "\"objects\" must be a list");
            for (size_t i = 0; i < value.size(); ++i) scene.objects.push_back(reader.Object(value[i], "", i));
        } else if (key == "walkableArea") {
            scene.walkableArea = reader.Area(value);
        } else {
            reader.Fail("", "unknown key \"" + key + "\"");
        }
    }
    return scene;
}

namespace {

// The file's path below a folder of the resources, if it lies in one.
std::optional<std::string> ResourcePathOf(const std::filesystem::path& path) {
    // The comparison works on the spelling of the paths and does not ask the disk, so links are
    // not resolved, and a relative path is not matched with an absolute folder.
    const std::filesystem::path file = path.lexically_normal();
    for (const auto& folder : Resources::SearchPath()) {
        const std::filesystem::path relative = file.lexically_relative(folder.lexically_normal());
        // Below the folder "assets", "assets/rooms/a.json" gives "rooms/a.json". "other/a.json"
        // gives "../other/a.json", which lies outside and is passed over. The first folder that
        // contains the file decides.
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return std::nullopt;
}

}  // namespace

SceneFile SceneFile::Load(const std::filesystem::path& path) {
    // A scene of the resources is taken from the build's prepared form when it was
    // made from this very text: then the text is not read when the build's record
    // knows its hash, and only hashed (mapped) otherwise.
    PreparedSource source(path.string());
    // Each step may come up empty: the file lies outside the resources, has no hash, has no
    // prepared form, or that form does not match. In all these cases control falls through to the
    // text below.
    if (auto resourcePath = ResourcePathOf(path)) {
        if (const auto hash = source.Hash()) {
            if (auto bytes = Resources::Map(SceneFileBinary::PreparedPath(*resourcePath))) {
                // Read copies what it needs into the scene, so the result does not depend on the
                // mapped bytes. The move spares a copy of the whole tree.
                if (auto prepared = SceneFileBinary::Read(bytes->text(), *hash, path.string())) return std::move(*prepared);
            }
        }
    }
    const auto text = source.Text();
    if (!text) throw SceneFileError(path.string(), "", "cannot be read");
    return Parse(*text, path.string());
}

namespace {

// Calls visit on each object along the path from the top-level one down to the target, also when a
// later name is then not found. An empty path or a trailing slash asks for an object with an empty
// name, which Parse does not admit, so the result is null.
template <typename Visit>
const SceneFileObject* Walk(const std::vector<SceneFileObject>& roots, std::string_view path, Visit&& visit) {
    const std::vector<SceneFileObject>* level = &roots;
    const SceneFileObject* found = nullptr;
    while (true) {
        size_t slash = path.find('/');
        // Without a slash the position is npos, and substr then yields the whole remainder as the
        // last name.
        std::string_view name = path.substr(0, slash);
        found = nullptr;
        for (auto& object : *level)
            if (object.name == name) {
                // The first sibling of that name is final, without going back: if two siblings are
                // called "A" and only the second has a child "B", then "A/B" is not found.
                found = &object;
                break;
            }
        if (!found) return nullptr;
        visit(*found);
        if (slash == std::string_view::npos) return found;
        path.remove_prefix(slash + 1);
        level = &found->children;
    }
}

}  // namespace

// The pointer leads into the scene's own tree, so it holds only while the scene lives and its
// object lists are not changed.
const SceneFileObject* SceneFile::Find(std::string_view path) const {
    return Walk(objects, path, [](const SceneFileObject&) {});
}

std::optional<Vector3> SceneFile::WorldPosition(std::string_view path) const {
    Placement placement;
    // Relies on Walk visiting parents before children, since each step extends the placement of
    // the one before. When the path breaks off, the placement gathered so far is dropped.
    if (!Walk(objects, path, [&](const SceneFileObject& o) { placement = placement.Then(o.transform); }))
        return std::nullopt;
    return placement.origin;
}

}  // namespace Platform
