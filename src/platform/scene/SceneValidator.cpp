/*
 * Walks a scene file's object tree and gathers what is wrong with it as a list of issues, going on
 * after a problem where it can. The Validate without a mesh builds one from the file's walkable
 * area and hands over to the other, which makes a Checker for that one run. The Checker tests the
 * components against the registry and follows reference fields back into the same scene file.
 * Issues come out in tree order.
 */
#include "platform/scene/SceneValidator.h"

#include <memory>
#include <stdexcept>

#include "platform/math/VectorText.h"

namespace Platform {

std::string SceneIssue::Text() const {
    return objectPath.empty() ? file + ": " + message : file + ": " + objectPath + ": " + message;
}

namespace {

class Checker {
public:
    Checker(const ComponentRegistry& registry, const SceneFile& scene, const NavMesh& mesh,
            std::vector<SceneIssue>& issues)
        : registry(registry), scene(scene), mesh(mesh), issues(issues) {}

    // Parents come before children, and the path grows on the way down: a child Handle of the root
    // Door is checked as "Door/Handle".
    void Object(const SceneFileObject& object, const std::string& path) {
        for (auto& component : object.components) Component(component, path);
        for (auto& child : object.children) Object(child, path + "/" + child.name);
    }

private:
    void Report(const std::string& path, std::string message) {
        issues.push_back({scene.fileName, path, std::move(message)});
    }

    void Component(const SceneFileComponent& component, const std::string& path) {
        auto* type = registry.Find(component.type);
        // Without the type there is no field list to test against, so this component's check ends
        // here. An abstract type has one, so its fields are still tested below.
        if (!type) return Report(path, "unknown component type \"" + component.type + "\"");
        if (!type->create) Report(path, "component type " + type->name + " is abstract");
        for (auto& [name, value] : component.fields) {
            auto* field = type->FindField(name);
            std::string where = type->name + "." + name;
            if (!field) {
                Report(path, type->name + " has no field \"" + name + "\"");
            } else if (field->kind == SceneFieldKind::reference) {
                // A null passes here even for a required field; the loop over the type's fields
                // reports that one. A lone reference in a list field is refused here, although
                // References itself would take it.
                const bool fits = value.IsNull() || (field->list ? value.GetKind() == SceneFileValue::Kind::list
                                                                 : value.IsReference());
                if (!fits || !References(value, [&](const std::string& target) { Reference(*field, where, target, path); }))
                    Report(path, where + (field->list ? " must be a list of references or null"
                                                      : " must be a reference or null"));
            } else if (field->check) {
                // The check reports a bad value by throwing. Catching it here turns the message
                // into an issue and lets the remaining fields be tested.
                try {
                    field->check(value);
                } catch (const std::exception& e) {
                    Report(path, where + ": " + e.what());
                }
            }
        }
        for (auto& field : type->fields) {
            // An abstract type is already reported as such, so its required fields are not asked
            // for as well.
            if (!field.required || !type->create) continue;
            const SceneFileValue* value = nullptr;
            for (auto& [name, given] : component.fields)
                if (name == field.name) value = &given;
            if (!value || value->IsNull()) Report(path, type->name + "." + field.name + " is missing");
        }
    }

    // Calls visit for every reference of a reference field's value; false when the
    // value holds something else.
    template <typename Visit>
    static bool References(const SceneFileValue& value, Visit&& visit) {
        switch (value.GetKind()) {
            case SceneFileValue::Kind::null: return true;
            case SceneFileValue::Kind::reference: visit(value.ReferencePath()); return true;
            case SceneFileValue::Kind::list: {
                // A wrong item does not end the loop: in a list of a reference, a number and a
                // second reference, both references are visited and the result is still false.
                // Null items are passed over.
                bool ok = true;
                for (auto& item : value.AsList()) {
                    if (item.IsReference()) visit(item.ReferencePath());
                    else if (!item.IsNull()) ok = false;
                }
                return ok;
            }
            default: return false;
        }
    }

    // Makes at most one issue per reference, as the tests build on one another: the object exists,
    // it has the wanted component, it stands on the mesh.
    void Reference(const SceneFieldInfo& field, const std::string& where, const std::string& target,
                   const std::string& path) {
        auto* object = scene.Find(target);
        if (!object) return Report(path, where + " refers to \"" + target + "\", which does not exist");
        if (field.wanted != typeid(void) && !HasComponent(*object, field.wanted))
            return Report(path, where + " refers to \"" + target + "\", which has no " + registry.NameOf(field.wanted));
        if (field.walkPoint) {
            Vector3 position = *scene.WorldPosition(target);
            if (!mesh.Contains(position))
                Report(path, where + ": \"" + target + "\" at " + ToString(position) + " is off the walkable area");
        }
    }

    bool HasComponent(const SceneFileObject& object, std::type_index wanted) const {
        for (auto& component : object.components) {
            // A type the registry does not know cannot match; Component reports it when the walk
            // reaches that object.
            auto* type = registry.Find(component.type);
            if (type && type->Is(wanted)) return true;
        }
        return false;
    }

    const ComponentRegistry& registry;
    const SceneFile& scene;
    const NavMesh& mesh;
    std::vector<SceneIssue>& issues;
};

}  // namespace

std::vector<SceneIssue> SceneValidator::Validate(const SceneFile& scene) const {
    std::unique_ptr<NavMesh> mesh;
    std::string meshProblem;
    try {
        mesh = std::make_unique<NavMesh>(scene.walkableArea.value_or(WalkableArea{}));
    } catch (const std::exception& e) {
        // The rest is still checked, with every walk point off the area.
        meshProblem = e.what();
        mesh = std::make_unique<NavMesh>(WalkableArea{});
    }
    auto issues = Validate(scene, *mesh);
    // Put in front, because the walk point issues after it may follow from it. The empty path
    // marks a problem of the file itself, which Text writes without an object part.
    if (!meshProblem.empty()) issues.insert(issues.begin(), {scene.fileName, "", "walkable area: " + meshProblem});
    return issues;
}

std::vector<SceneIssue> SceneValidator::Validate(const SceneFile& scene, const NavMesh& mesh) const {
    std::vector<SceneIssue> issues;
    Checker checker(registry, scene, mesh, issues);
    for (auto& object : scene.objects) checker.Object(object, object.name);
    return issues;
}

}  // namespace Platform
