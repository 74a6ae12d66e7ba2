#pragma once
// A field's value in a scene file: null, a truth value, a number, a text, a list,
// a record of named values, or a reference to an object of the file's tree by
// its path ("Hotel/Rooms/Room1").

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

class SceneFileValue {
public:
    enum class Kind { null, boolean, number, text, list, record, reference };

    struct Reference {
        std::string path;
    };
    using List = std::vector<SceneFileValue>;
    using Record = std::vector<std::pair<std::string, SceneFileValue>>;  // in file order

    SceneFileValue() = default;
    explicit SceneFileValue(bool value) : data(value) {}
    explicit SceneFileValue(double value) : data(value) {}
    explicit SceneFileValue(std::string value) : data(std::move(value)) {}
    explicit SceneFileValue(List value) : data(std::move(value)) {}
    explicit SceneFileValue(Record value) : data(std::move(value)) {}
    explicit SceneFileValue(Reference value) : data(std::move(value)) {}

    // Made of that kind in place (an empty text, list or record, a reference to no path),
    // for a reader to fill.
    std::string& EmplaceText() { return data.emplace<std::string>(); }
    List& EmplaceList() { return data.emplace<List>(); }
    Record& EmplaceRecord() { return data.emplace<Record>(); }
    Reference& EmplaceReference() { return data.emplace<Reference>(); }

    Kind GetKind() const { return Kind(data.index()); }
    bool IsNull() const { return GetKind() == Kind::null; }
    bool IsReference() const { return GetKind() == Kind::reference; }

    // Each accessor throws std::invalid_argument naming the kinds when the value
    // is of another kind.
    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Record& AsRecord() const;
    const std::string& ReferencePath() const;

    // A member of a record, or null when the record has none of that name.
    const SceneFileValue* Find(std::string_view name) const;

    static const char* KindName(Kind kind);

private:
    std::variant<std::monostate, bool, double, std::string, List, Record, Reference> data;
};

}  // namespace Platform
