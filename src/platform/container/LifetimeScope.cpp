/*
 * Finds the registration behind a type key, makes or reuses its object, and later disposes what it
 * made. ResolveKey and ResolveAllKeys search this scope and its ancestors, Instance picks the
 * scope that caches the object, and Make runs the factory and the field injection and records the
 * object for disposal. Factories get the scope and resolve through it, so these calls nest. A
 * child holds its parent strongly and the parent holds it weakly, so a parent outlives its
 * children.
 */
#include "platform/container/LifetimeScope.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace Platform {

namespace Detail {

// Falls back to the raw name when demangling fails. The demangled buffer is allocated with malloc,
// so it is copied before being freed.
std::string TypeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

}  // namespace Detail

LifetimeScope::LifetimeScope(std::shared_ptr<LifetimeScope> parent) : parent(std::move(parent)) {}

LifetimeScope::~LifetimeScope() { Dispose(); }

std::shared_ptr<LifetimeScope> LifetimeScope::CreateRoot(const Installer& install) {
    std::shared_ptr<LifetimeScope> root(new LifetimeScope(nullptr));
    root->Install(install);
    return root;
}

std::shared_ptr<LifetimeScope> LifetimeScope::CreateChild(const Installer& install) {
    ThrowIfDisposed();
    std::shared_ptr<LifetimeScope> child(new LifetimeScope(shared_from_this()));
    // The child is listed only after its installer succeeded; if that throws, the list is
    // unchanged.
    child->Install(install);
    std::erase_if(children, [](const auto& c) { return c.expired(); });
    children.push_back(child);
    return child;
}

void LifetimeScope::Install(const Installer& install) {
    ContainerBuilder builder;
    if (install) install(builder);
    registrations = builder.TakeRegistrations();
    for (auto& registration : registrations) {
        registration->owner = this;
        // A registration without keys is bound under its self key. Bindings hold raw pointers,
        // which stay valid because registrations owns the objects through unique_ptr.
        if (registration->keys.empty()) registration->keys.push_back(registration->self);
        for (const Key& key : registration->keys) bindings[key.type].push_back({registration.get(), key.cast});
    }
}

void LifetimeScope::ThrowIfDisposed() const {
    if (disposed) throw ContainerError("The container scope has been disposed");
}

const LifetimeScope::Binding* LifetimeScope::FindBinding(std::type_index key) const {
    for (const LifetimeScope* scope = this; scope; scope = scope->parent.get()) {
        auto it = scope->bindings.find(key);
        if (it != scope->bindings.end() && !it->second.empty()) return &it->second.back();
    }
    return nullptr;
}

std::shared_ptr<void> LifetimeScope::ResolveKey(std::type_index key, bool required) {
    ThrowIfDisposed();
    const Binding* binding = FindBinding(key);
    if (!binding) {
        // Only a missing registration gives null; a failing factory still throws.
        if (!required) return nullptr;
        throw ContainerError("No registration for " + Detail::TypeName(key));
    }
    return binding->cast(Instance(*binding->registration));
}

std::vector<std::shared_ptr<void>> LifetimeScope::ResolveAllKeys(std::type_index key) {
    ThrowIfDisposed();
    std::vector<LifetimeScope*> chain;
    for (LifetimeScope* scope = this; scope; scope = scope->parent.get()) chain.push_back(scope);
    std::vector<Binding> found;
    // The chain starts at this scope, so walking it backwards puts the root first: A and B in the
    // root and C in a child give A, B, C.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto b = (*it)->bindings.find(key);
        if (b != (*it)->bindings.end()) found.insert(found.end(), b->second.begin(), b->second.end());
    }
    std::vector<std::shared_ptr<void>> objects;
    for (const Binding& binding : found) objects.push_back(binding.cast(Instance(*binding.registration)));
    return objects;
}

std::shared_ptr<void> LifetimeScope::Instance(Detail::Registration& registration) {
    switch (registration.lifetime) {
        case Lifetime::transient:
            return Make(registration, nullptr);
        case Lifetime::scoped: {
            // Cached in the resolving scope, even when an ancestor holds the registration. A
            // failed creation leaves the slot empty, so the next resolution tries again.
            auto& slot = instances[&registration];
            if (slot) return slot;
            return Make(registration, &slot);
        }
        case Lifetime::singleton: {
            // The registering scope makes it, so its dependencies are resolved there and a child's
            // registrations do not reach it.
            LifetimeScope& home = *registration.owner;
            home.ThrowIfDisposed();
            auto& slot = home.instances[&registration];
            if (slot) return slot;
            return home.Make(registration, &slot);
        }
    }
    return nullptr;
}

std::shared_ptr<void> LifetimeScope::Make(Detail::Registration& registration, std::shared_ptr<void>* cacheSlot) {
    // If A needs B and B needs A, the list holds A, B when A is asked for again, and this throws
    // instead of recursing without end.
    if (std::find(making.begin(), making.end(), &registration) != making.end())
        throw ContainerError("Circular dependency while making " + Detail::TypeName(registration.implementation));
    making.push_back(&registration);
    std::shared_ptr<void> object;
    try {
        object = registration.create(*this);
    } catch (...) {
        making.pop_back();
        throw;
    }
    making.pop_back();
    if (!object) throw ContainerError("The factory of " + Detail::TypeName(registration.implementation) + " made nothing");
    // Kept before its fields are injected, so that injected fields may point back to it.
    // The cache slot is looked up again: making others may have grown the map.
    if (cacheSlot) instances[&registration] = object;
    if (registration.inject) {
        // A field that leads back to a cached object finds it in instances. A transient is not
        // there, so it is listed again to have such a loop detected.
        if (registration.lifetime == Lifetime::transient) making.push_back(&registration);
        try {
            registration.inject(object.get(), *this);
        } catch (...) {
            if (registration.lifetime == Lifetime::transient) making.pop_back();
            throw;
        }
        if (registration.lifetime == Lifetime::transient) making.pop_back();
    }
    // A transient is kept only to be disposed: others live as long as their users.
    if (registration.owned && (registration.lifetime != Lifetime::transient || registration.dispose))
        made.push_back({object, registration.dispose});
    return object;
}

void LifetimeScope::Dispose() {
    if (disposed) return;
    // Set first, so that a nested Dispose returns at once and resolving during disposal throws.
    disposed = true;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto child = it->lock()) child->Dispose();
    children.clear();
    std::vector<Made> ending = std::move(made);
    made.clear();
    for (auto it = ending.rbegin(); it != ending.rend(); ++it) {
        if (it->dispose) it->dispose(it->object.get());
        it->object.reset();
    }
    instances.clear();
}

}  // namespace Platform
