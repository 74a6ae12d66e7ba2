#include "platform/scene/SceneFileLoader.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

class FileBuild final : public SceneFileBindContext {
public:
    FileBuild(const ComponentRegistry& registry, const SceneFile& file) : registry(registry), file(file) {}

    ~FileBuild() override {
        if (!done)
            for (GameObject* root : roots) GameObject::DestroyImmediate(root);
    }

    std::vector<GameObject*> Run(Transform* parent) {
        for (auto& data : file.objects) {
            GameObject* root = Create(data, parent, noPart);
            // Nothing of the file wakes before every field is set.
            root->SetActive(false);
            roots.push_back(root);
            Children(data, *root, parts.size() - 1);
        }
        for (auto& part : parts) AddComponents(part);
        for (auto& part : parts) BindFields(part);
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
        auto found = objects.find(file.Find(path));
        if (found == objects.end()) throw std::invalid_argument("\"" + path + "\" does not exist");
        return *found->second;
    }

    std::string TypeName(std::type_index type) const override { return registry.NameOf(type); }

private:
    static constexpr size_t noPart = size_t(-1);
    struct Part {
        const SceneFileObject* data;
        GameObject* object;
        size_t parent;  // the part of the parent object, noPart for a root
        std::vector<std::pair<Component*, const ComponentTypeInfo*>> components;
    };

    // "Root/Child/Grandchild", for messages only.
    std::string PathOf(const Part& part) const {
        std::string path = part.data->name;
        for (size_t up = part.parent; up != noPart; up = parts[up].parent) path = parts[up].data->name + "/" + path;
        return path;
    }

    GameObject* Create(const SceneFileObject& data, Transform* parent, size_t parentPart) {
        GameObject* object = GameObject::Create(data.name, parent, data.rect ? TransformKind::rect : TransformKind::plain);
        Transform& transform = object->transform();
        if (data.rect) {
            auto& rect = dynamic_cast<RectTransform&>(transform);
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
        objects.emplace(&data, object);
        parts.push_back({&data, object, parentPart, {}});
        return object;
    }

    void Children(const SceneFileObject& data, GameObject& object, size_t part) {
        for (auto& childData : data.children) {
            GameObject* child = Create(childData, &object.transform(), part);
            child->SetActive(childData.active);
            Children(childData, *child, parts.size() - 1);
        }
    }

    void AddComponents(Part& part) {
        for (auto& component : part.data->components) {
            auto* type = registry.Find(component.type);
            if (!type) throw SceneFileError(file.fileName, PathOf(part), "unknown component type \"" + component.type + "\"");
            if (!type->create)
                throw SceneFileError(file.fileName, PathOf(part), "component type " + type->name + " is abstract");
            part.components.emplace_back(&type->create(*part.object), type);
        }
    }

    void BindFields(const Part& part) {
        for (size_t i = 0; i < part.components.size(); ++i) {
            auto [component, type] = part.components[i];
            for (auto& [name, value] : part.data->components[i].fields) {
                auto* binder = type->FindBinder(name);
                if (!binder) throw SceneFileError(file.fileName, PathOf(part), type->name + " has no field \"" + name + "\"");
                try {
                    (*binder)(*component, value, *this);
                } catch (const std::exception& e) {
                    throw SceneFileError(file.fileName, PathOf(part), type->name + "." + name + ": " + e.what());
                }
            }
        }
    }

    const ComponentRegistry& registry;
    const SceneFile& file;
    std::vector<GameObject*> roots;
    std::vector<Part> parts;  // every object, parents before children
    std::unordered_map<const SceneFileObject*, GameObject*> objects;
    bool done = false;
};

}  // namespace

std::vector<GameObject*> SceneFileLoader::Build(const SceneFile& file, Transform* parent) const {
    return FileBuild(registry, file).Run(parent);
}

void SceneFileLoader::RegisterSceneFile(std::string sceneName, std::filesystem::path file,
                                        const ComponentRegistry& registry) {
    SceneManager::RegisterScene(std::move(sceneName), [file = std::move(file), &registry](Scene&) {
        SceneFileLoader(registry).Build(SceneFile::Load(file));
    });
}

}  // namespace Platform
