#pragma once
// A named object of the scene: an active flag, a transform (parent and ordered
// children), and its components. Destroy is deferred to the end of the frame; the
// object is disabled first, so every component hears OnDisable before OnDestroy.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Transform;
class Scene;
class CancellationToken;

enum class TransformKind { plain, rect };

class GameObject final : public Object {
public:
    // A new active object, a child of `parent` (keeping its local placement) or, without
    // a parent, a root of the active scene. A rect object carries a RectTransform.
    static GameObject* Create(std::string name, Transform* parent = nullptr,
                              TransformKind kind = TransformKind::plain);

    // Destroys the object (with its children) at the end of the frame; outside a frame,
    // at the end of the next one. Destroying twice is harmless.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys at once: OnDisable and OnDestroy run inside the call.
    static void DestroyImmediate(GameObject* object);
    // Keeps the object's root through scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    // An object and its transform share one block: the transform is made in it after
    // the object and ends with the object.
    static void* operator new(std::size_t size, TransformKind kind);
    static void operator delete(void* block, TransformKind kind);  // for a constructor that throws
    static void operator delete(void* block);

    const std::string& name() const { return objectName; }
    void SetName(std::string value);

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const { return activeInTree; }
    void SetActive(bool value);

    // Destroy was asked for and has not happened yet.
    bool IsPendingDestroy() const { return pendingDestroy; }

    Transform& transform() const { return *objectTransform; }
    // The scene whose roots hold this object's root.
    Scene* scene() const;

    // Cancelled when the object is destroyed (after its components' OnDestroy).
    CancellationToken DestroyToken();

    // Adds a component. On an object active in the hierarchy its Awake and (when enabled)
    // OnEnable run inside the call; otherwise when the object becomes active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T> T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = ComponentCast<T>::Of(c.get()); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components)
            if (auto* t = ComponentCast<T>::Of(c.get()); t && !IsGone(*c)) found.push_back(t);
        return found;
    }
    // This object first, then its children depth first in sibling order; inactive
    // objects only when asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& o) {
            for (auto& c : o.components)
                if (auto* t = ComponentCast<T>::Of(c.get()); t && !IsGone(*c)) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object first, then its parents up to the root.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Changes whenever a component is added or destroyed, so a list of the object's
    // components of some kind can be kept until it does.
    std::uint32_t componentsVersion() const { return componentChanges; }

private:
    friend struct SceneRuntime;
    friend class Transform;
    friend class Component;

    GameObject(std::string name, TransformKind kind);
    void Attach(std::unique_ptr<Component> component);
    const GameObject* Parent() const;
    static bool IsGone(const Component& c);
    void NoteComponentsChanged();
    using TreeVisitor = bool (*)(const GameObject&, void* context);  // false stops the walk
    void VisitTree(bool includeInactive, TreeVisitor visit, void* context) const;
    template <class F> void VisitTree(bool includeInactive, F&& visit) const {
        using Visitor = std::remove_reference_t<F>;
        VisitTree(includeInactive, [](const GameObject& o, void* c) { return (*static_cast<Visitor*>(c))(o); },
                  const_cast<void*>(static_cast<const void*>(&visit)));
    }

    std::string objectName;
    bool activeFlag = true;
    bool activeInTree = false;
    bool pendingDestroy = false;
    bool destroying = false;
    Transform* objectTransform = nullptr;
    Scene* rootScene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Component>> components;  // the transform first
    std::uint32_t componentChanges = 0;
    // Components whose held updates resume when the components change
    // (Component::ResumeOnComponentsChange).
    mutable std::uint32_t heldWatchers = 0;
    struct DestroyNotice* destroyNotice = nullptr;
};

}  // namespace Platform

namespace Platform {
template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }
}  // namespace Platform

// Every object has a transform; its users get it with the object.
#include "platform/scene/Transform.h"
