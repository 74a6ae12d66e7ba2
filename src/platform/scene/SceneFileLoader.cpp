#include "platform/scene/SceneFileLoader.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/scene/Transform.h"

namespace Platform {

struct SceneFilePlan {
    static constexpr size_t noPart = size_t(-1);
    struct Component {
        const ComponentTypeInfo* type;  // null: no type of that name
        size_t firstBinder;             // in binders, one per field of the file's component
    };
    static constexpr size_t noBinder = size_t(-1);
    struct Part {
        const SceneFileObject* data;
        size_t parent;  // the part of the parent object, noPart for a top-level one
        size_t firstComponent;  // in components, one per component of the object
        size_t end;  // past the last part below it: its children are the parts from the one after
                     // it to end, each followed by the parts below it
    };

    const SceneFile* file = nullptr;
    const ComponentRegistry* registry = nullptr;
    bool whole = true;  // every type and field found
    std::vector<Part> parts;  // every object, each followed by the objects below it
    std::vector<Component> components;
    // The index of each field's binder in its type's (a type's fields are only ever added
    // to, so it stays), noBinder when the type has no such field.
    std::vector<size_t> binders;
    // The part SceneFile::Find finds: names split at "/", the first of equally named siblings.
    size_t PartAt(std::string_view path) const {
        size_t from = 0, to = parts.size();  // the level searched
        while (true) {
            const size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            size_t found = noPart;
            for (size_t part = from; part < to; part = parts[part].end)
                if (parts[part].data->name == name) {
                    found = part;
                    break;
                }
            if (found == noPart || slash == std::string_view::npos) return found;
            path.remove_prefix(slash + 1);
            from = found + 1;
            to = parts[found].end;
        }
    }
    // Every path SceneFile::Find answers, with the part it finds; for a plan built again.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const noexcept { return std::hash<std::string_view>{}(path); }
    };
    bool pathsKnown = false;
    std::unordered_map<std::string, size_t, PathHash, std::equal_to<>> byPath;
};

namespace {

class ScenePlanMaker {
public:
    ScenePlanMaker(const ComponentRegistry& registry, SceneFilePlan& plan) : registry(registry), plan(plan) {}

    void Add(const SceneFileObject& data, size_t parent) {
        const size_t part = plan.parts.size();
        plan.parts.push_back({&data, parent, plan.components.size(), 0});
        for (const SceneFileComponent& component : data.components) {
            // Most components of a scene are of the kind just before them, their fields
            // named in the same order (a scene is mostly sprites): what was found for
            // that one is taken again.
            const bool sameKind = last && last->type == component.type;
            const ComponentTypeInfo* type = sameKind ? plan.components[lastIndex].type : registry.Find(component.type);
            const size_t firstBinder = plan.binders.size();
            const size_t lastFirstBinder = sameKind ? plan.components[lastIndex].firstBinder : 0;
            plan.components.push_back({type, firstBinder});
            plan.whole = plan.whole && type && type->create;
            for (size_t i = 0; i < component.fields.size(); ++i) {
                const std::string& name = component.fields[i].first;
                size_t binder = SceneFilePlan::noBinder;
                if (sameKind && i < last->fields.size() && last->fields[i].first == name) {
                    binder = plan.binders[lastFirstBinder + i];
                } else if (const SceneFieldBinder* found = type ? type->FindBinder(name) : nullptr) {
                    binder = size_t(found - type->binders.data());
                }
                plan.binders.push_back(binder);
                plan.whole = plan.whole && binder != SceneFilePlan::noBinder;
            }
            last = &component;
            lastIndex = plan.components.size() - 1;
        }
        for (const SceneFileObject& child : data.children) Add(child, part);
        plan.parts[part].end = plan.parts.size();
    }

    // As SceneFile::Find walks: names split at "/", the first of equally named siblings.
    // The level is the parts from `from` to `to`; above: the path of the level's parent,
    // null for the top level.
    void AddPaths(size_t from, size_t to, const std::string* above) {
        for (size_t part = from; part < to; part = plan.parts[part].end) {
            const std::string& name = plan.parts[part].data->name;
            if (name.find('/') != std::string::npos) continue;  // no path reaches it
            std::string path = above ? *above + "/" + name : name;
            auto [at, added] = plan.byPath.emplace(std::move(path), part);
            if (added) AddPaths(part + 1, plan.parts[part].end, &at->first);  // else an earlier sibling has the name
        }
    }

private:
    const ComponentRegistry& registry;
    SceneFilePlan& plan;
    const SceneFileComponent* last = nullptr;  // the component planned last, at lastIndex
    size_t lastIndex = 0;
};

// The objects, components and fields of a part of a file and everything below it.
struct SceneFileCounts {
    size_t objects = 0, components = 0, fields = 0;
    void Add(const std::vector<SceneFileObject>& level) {
        for (const SceneFileObject& object : level) {
            ++objects;
            components += object.components.size();
            for (const SceneFileComponent& component : object.components) fields += component.fields.size();
            Add(object.children);
        }
    }
};

std::shared_ptr<SceneFilePlan> MakeScenePlan(const ComponentRegistry& registry, const SceneFile& file, bool withPaths) {
    auto plan = std::make_shared<SceneFilePlan>();
    plan->file = &file;
    plan->registry = &registry;
    SceneFileCounts counts;
    counts.Add(file.objects);
    plan->parts.reserve(counts.objects);
    plan->components.reserve(counts.components);
    plan->binders.reserve(counts.fields);
    ScenePlanMaker maker(registry, *plan);
    for (const SceneFileObject& data : file.objects) maker.Add(data, SceneFilePlan::noPart);
    if (withPaths) {
        maker.AddPaths(0, plan->parts.size(), nullptr);
        plan->pathsKnown = true;
    }
    return plan;
}

class FileBuild final : public SceneFileBindContext {
public:
    FileBuild(const ComponentRegistry& registry, const SceneFile& file, const SceneFilePlan& plan)
        : registry(registry), file(file), plan(plan) {}

    ~FileBuild() override {
        if (!done)
            for (GameObject* root : roots) GameObject::DestroyImmediate(root);
    }

    std::vector<GameObject*> Run(Transform* parent) {
        built.reserve(plan.parts.size());
        for (const SceneFilePlan::Part& part : plan.parts) {
            if (part.parent == SceneFilePlan::noPart) {
                GameObject* root = Create(part, parent);
                // Nothing of the file wakes before every field is set.
                root->SetActive(false);
                roots.push_back(root);
            } else {
                Create(part, &built[part.parent]->transform())->SetActive(part.data->active);
            }
        }
        made.reserve(plan.components.size());
        for (const SceneFilePlan::Part& part : plan.parts) AddComponents(part);
        for (const SceneFilePlan::Part& part : plan.parts) BindFields(part);
        if (file.walkableArea && !roots.empty()) {
            auto* navigation = roots.front()->AddComponent<SceneNavMesh>();
            try {
                if (file.navMeshTiles.empty()) navigation->SetMesh(std::make_shared<NavMesh>(*file.walkableArea));
                else navigation->SetMesh(NavMesh::FromTileData(file.navMeshTiles));
            } catch (const std::exception& e) {
                throw SceneFileError(file.fileName, "", std::string("walkable area: ") + e.what());
            }
        }
        for (size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(file.objects[i].active);
        done = true;
        return roots;
    }

    GameObject& Resolve(const std::string& path) override {
        if (plan.pathsKnown) {
            if (auto found = plan.byPath.find(path); found != plan.byPath.end()) return *built[found->second];
        } else if (const size_t part = plan.PartAt(path); part != SceneFilePlan::noPart) {
            return *built[part];
        }
        throw std::invalid_argument("\"" + path + "\" does not exist");
    }

    std::string TypeName(std::type_index type) const override { return registry.NameOf(type); }

private:
    // "Root/Child/Grandchild", for messages only.
    std::string PathOf(const SceneFilePlan::Part& part) const {
        std::string path = part.data->name;
        for (size_t up = part.parent; up != SceneFilePlan::noPart; up = plan.parts[up].parent)
            path = plan.parts[up].data->name + "/" + path;
        return path;
    }

    GameObject* Create(const SceneFilePlan::Part& part, Transform* parent) {
        const SceneFileObject& data = *part.data;
        GameObject* object = GameObject::Create(data.name, parent, data.rect ? TransformKind::rect : TransformKind::plain);
        Transform& transform = object->transform();
        if (data.rect) {
            auto& rect = static_cast<RectTransform&>(transform);
            rect.SetAnchorMin(data.rect->anchorMin);
            rect.SetAnchorMax(data.rect->anchorMax);
            rect.SetPivot(data.rect->pivot);
            rect.SetSizeDelta(data.rect->sizeDelta);
            rect.SetAnchoredPosition(data.rect->anchoredPosition);
        } else {
            transform.SetLocalPosition(data.transform.position);
        }
        transform.SetLocalRotationZ(data.transform.rotation);
        transform.SetLocalScale(data.transform.scale);
        transform.ReserveChildren(data.children.size());
        built.push_back(object);
        return object;
    }

    void AddComponents(const SceneFilePlan::Part& part) {
        GameObject& object = *built[size_t(&part - plan.parts.data())];
        const auto& components = part.data->components;
        for (size_t i = 0; i < components.size(); ++i) {
            const ComponentTypeInfo* type = plan.components[part.firstComponent + i].type;
            if (!type)
                throw SceneFileError(file.fileName, PathOf(part), "unknown component type \"" + components[i].type + "\"");
            if (!type->create)
                throw SceneFileError(file.fileName, PathOf(part), "component type " + type->name + " is abstract");
            made.push_back(&type->create(object));
        }
    }

    void BindFields(const SceneFilePlan::Part& part) {
        const auto& components = part.data->components;
        for (size_t i = 0; i < components.size(); ++i) {
            const SceneFilePlan::Component& planned = plan.components[part.firstComponent + i];
            Component& component = *made[part.firstComponent + i];
            const ComponentTypeInfo& type = *planned.type;
            size_t at = planned.firstBinder;
            for (auto& [name, value] : components[i].fields) {
                const size_t binder = plan.binders[at++];
                if (binder == SceneFilePlan::noBinder) throw SceneFileError(file.fileName, PathOf(part), type.name + " has no field \"" + name + "\"");
                try {
                    type.binders[binder](component, value, *this);
                } catch (const std::exception& e) {
                    throw SceneFileError(file.fileName, PathOf(part), type.name + "." + name + ": " + e.what());
                }
            }
        }
    }

    const ComponentRegistry& registry;
    const SceneFile& file;
    const SceneFilePlan& plan;
    std::vector<GameObject*> roots;
    std::vector<GameObject*> built;  // one per part of the plan
    std::vector<Component*> made;    // one per component of the plan, in its order
    bool done = false;
};

}  // namespace

std::vector<GameObject*> SceneFileLoader::Build(const SceneFile& file, Transform* parent) const {
    auto plan = MakeScenePlan(registry, file, false);
    return FileBuild(registry, file, *plan).Run(parent);
}

std::shared_ptr<const SceneFilePlan> SceneFileLoader::Prepare(const SceneFile& file) const {
    return MakeScenePlan(registry, file, true);
}

bool SceneFileLoader::Fits(const SceneFilePlan& plan, const SceneFile& file) const {
    return plan.file == &file && plan.registry == &registry;
}

bool SceneFileLoader::IsWhole(const SceneFilePlan& plan) { return plan.whole; }

std::vector<GameObject*> SceneFileLoader::Build(const SceneFile& file, const SceneFilePlan& plan,
                                                Transform* parent) const {
    if (!Fits(plan, file)) throw std::logic_error("the plan of " + file.fileName + " does not fit it");
    return FileBuild(registry, file, plan).Run(parent);
}

void SceneFileLoader::RegisterSceneFile(std::string sceneName, std::filesystem::path file,
                                        const ComponentRegistry& registry) {
    SceneManager::RegisterScene(std::move(sceneName), [file = std::move(file), &registry](Scene&) {
        SceneFileLoader(registry).Build(SceneFile::Load(file));
    });
}

}  // namespace Platform
