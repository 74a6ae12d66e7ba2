#pragma once
// How a container makes an object of one registration and under which keys it hands
// it out. Made by ContainerBuilder, kept by the scope it was installed into.

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Platform {

class LifetimeScope;

enum class Lifetime {
    transient,  // a new object on every resolution
    scoped,     // one object per scope that resolves it, made on first resolution
    singleton,  // one object for the scope that registered it and all its descendants
};

namespace Detail {

// Turns a pointer to the implementation into a pointer to one of its keys.
using KeyCast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

template <class Impl, class Key>
std::shared_ptr<void> CastToKey(const std::shared_ptr<void>& object) {
    std::shared_ptr<Key> key = std::static_pointer_cast<Impl>(object);
    return key;
}

struct Registration {
    Lifetime lifetime = Lifetime::scoped;
    std::type_index implementation = typeid(void);
    std::function<std::shared_ptr<void>(LifetimeScope&)> create;
    void (*inject)(void*, LifetimeScope&) = nullptr;  // fields marked for injection
    void (*dispose)(void*) = nullptr;                 // for Disposable implementations
    bool owned = true;                                // false for instances given from outside
    struct Key {
        std::type_index type;
        KeyCast cast;
    };
    std::vector<Key> keys;
    Key self{typeid(void), nullptr};
    LifetimeScope* owner = nullptr;
};

}  // namespace Detail
}  // namespace Platform
