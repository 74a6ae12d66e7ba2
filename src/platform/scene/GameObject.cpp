#include "platform/scene/GameObject.h"

#include <cstddef>
#include <new>

#include "platform/async/CancellationToken.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"
#include "platform/time/FrameLoop.h"

namespace Platform {

void GameObject::SetName(std::string value) {
    objectName = std::move(value);
    objectTransform->NoteHierarchyChange();
}

namespace {

// Where an object's transform is made in the object's block.
constexpr std::size_t transformOffset =
    (sizeof(GameObject) + alignof(RectTransform) - 1) / alignof(RectTransform) * alignof(RectTransform);

std::size_t BlockSize(TransformKind kind) {
    return transformOffset + (kind == TransformKind::rect ? sizeof(RectTransform) : sizeof(Transform));
}

}  // namespace

void* GameObject::operator new(std::size_t size, TransformKind kind) {
    (void)size;  // sizeof(GameObject), the class being final
    return ::operator new(BlockSize(kind));
}

void GameObject::operator delete(void* block, TransformKind) { ::operator delete(block); }

void GameObject::operator delete(void* block) { ::operator delete(block); }

GameObject::GameObject(std::string name, TransformKind kind) : objectName(std::move(name)) {
    // Room for the transform and two more at once (the smallest block the allocator
    // gives holds three): most objects get no more than that, so adding them moves
    // nothing. Made first, so nothing throws once the transform is.
    components.reserve(3);
    void* place = reinterpret_cast<std::byte*>(this) + transformOffset;
    // Every member of a transform has its initializer: nothing is zeroed ahead of them.
    Transform* t = kind == TransformKind::rect ? new (place) RectTransform : new (place) Transform;
    t->owner = this;
    t->awoken = true;
    t->started = true;
    t->wantsUpdate = false;
    t->wantsLateUpdate = false;
    objectTransform = t;
    components.emplace_back(t);
}

GameObject::~GameObject() {
    if (heldWatchers != 0) SceneRuntime::WakeHeld(HeldWatch::components, this);
    // Components go first (the transform last), while the object is still whole.
    while (components.size() > 1) components.pop_back();
    // The transform ends here; its memory goes with the object's block.
    Component* t = components.empty() ? nullptr : components.front().release();
    components.clear();
    if (t) t->~Component();
    delete destroyNotice;
}

GameObject* GameObject::Create(std::string name, Transform* parent, TransformKind kind) {
    auto* object = new (kind) GameObject(std::move(name), kind);
    if (parent && !parent->gameObject().destroying) {
        // What SetParent does for an object that hangs nowhere yet, has no children and
        // keeps no placement: it cannot be above its parent, and leaves no scene's roots.
        Transform& transform = *object->objectTransform;
        transform.parentTransform = parent;
        parent->childList.push_back(&transform);
        transform.NoteHierarchyChange();
        // Under a parent that is not active the object is made as it must stay: inactive.
        if (parent->gameObject().activeInTree) SceneRuntime::RefreshActive(*object);
    } else {
        SceneRuntime::AddRoot(SceneRuntime::Active(), *object);
        SceneRuntime::RefreshActive(*object);
    }
    return object;
}

void GameObject::Destroy(GameObject* object) {
    if (object) SceneRuntime::QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (!component) return;
    if (component == &component->gameObject().transform()) {
        Destroy(&component->gameObject());  // a transform goes with its object
        return;
    }
    SceneRuntime::QueueDestroy(*component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object) return;
    SceneRuntime::DestroyNow(*object);
    // A scene load asked for by the destruction; inside a frame the frame's end makes it.
    if (!SceneRuntime::Destroying() && !FrameLoop::InFrame())
        if (auto next = SceneRuntime::TakeSceneLoad()) SceneManager::LoadScene(*next);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject& root = object->transform().root().gameObject();
    if (root.rootScene == &SceneRuntime::Kept()) return;
    SceneRuntime::RemoveRoot(root);
    SceneRuntime::AddRoot(SceneRuntime::Kept(), root);
}

void GameObject::NoteComponentsChanged() {
    ++componentChanges;
    if (heldWatchers != 0) SceneRuntime::WakeHeld(HeldWatch::components, this);
}

void GameObject::SetActive(bool value) {
    if (activeFlag == value) return;
    activeFlag = value;
    objectTransform->NoteChange();
    SceneRuntime::RefreshActive(*this);
}

Scene* GameObject::scene() const { return objectTransform->root().gameObject().rootScene; }

CancellationToken GameObject::DestroyToken() {
    if (!destroyNotice) destroyNotice = new DestroyNotice();
    return destroyNotice->source.Token();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    NoteComponentsChanged();
    if (destroying) return;
    if (activeInTree) {
        Ref<Component> alive = &c;
        SceneRuntime::Awaken(c);
        if (alive && activeInTree) SceneRuntime::Enable(c);
    }
}

const GameObject* GameObject::Parent() const {
    Transform* p = objectTransform->parent();
    return p ? &p->gameObject() : nullptr;
}

bool GameObject::IsGone(const Component& c) { return c.destroyed; }

void GameObject::VisitTree(bool includeInactive, TreeVisitor visit, void* context) const {
    if (!includeInactive && !activeInTree) return;
    struct Walker {
        bool includeInactive;
        TreeVisitor visit;
        void* context;
        bool Walk(const GameObject& o) const {
            if (!visit(o, context)) return false;
            for (Transform* child : o.transform().children()) {
                const GameObject& c = child->gameObject();
                if (!includeInactive && !c.activeInHierarchy()) continue;
                if (!Walk(c)) return false;
            }
            return true;
        }
    };
    Walker{includeInactive, visit, context}.Walk(*this);
}

}  // namespace Platform
