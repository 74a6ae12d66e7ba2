#pragma once
// A container scope: resolves the objects of its registrations and of its ancestors'.
// A key registered more than once resolves to the latest registration; the nearest
// scope wins over its ancestors. Disposing a scope disposes its child scopes, then its
// objects in the reverse order of their making.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/container/ContainerBuilder.h"
#include "platform/container/ContainerError.h"
#include "platform/container/Registration.h"

namespace Platform {

class LifetimeScope : public std::enable_shared_from_this<LifetimeScope> {
public:
    using Installer = std::function<void(ContainerBuilder&)>;

    static std::shared_ptr<LifetimeScope> CreateRoot(const Installer& install = {});
    std::shared_ptr<LifetimeScope> CreateChild(const Installer& install = {});

    LifetimeScope(const LifetimeScope&) = delete;
    LifetimeScope& operator=(const LifetimeScope&) = delete;
    ~LifetimeScope();

    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveKey(typeid(T), true));
    }
    // Empty when nothing is registered under the key.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveKey(typeid(T), false));
    }
    // Every registration of the key, the ancestors' first, each in registration order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& object : ResolveAllKeys(typeid(T))) all.push_back(std::static_pointer_cast<T>(object));
        return all;
    }

    // Gives an object made elsewhere its marked fields.
    template <FieldInjected T>
    void Inject(T& object) {
        ThrowIfDisposed();
        object.Inject(*this);
    }

    void Dispose();
    bool IsDisposed() const { return disposed; }
    LifetimeScope* Parent() const { return parent.get(); }

private:
    explicit LifetimeScope(std::shared_ptr<LifetimeScope> parent);
    void Install(const Installer& install);

    using Key = Detail::Registration::Key;
    struct Binding {
        Detail::Registration* registration;
        Detail::KeyCast cast;
    };
    struct Made {
        std::shared_ptr<void> object;
        void (*dispose)(void*);
    };

    std::shared_ptr<void> ResolveKey(std::type_index key, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllKeys(std::type_index key);
    const Binding* FindBinding(std::type_index key) const;
    std::shared_ptr<void> Instance(Detail::Registration& registration);
    std::shared_ptr<void> Make(Detail::Registration& registration, std::shared_ptr<void>* cacheSlot);
    void ThrowIfDisposed() const;

    std::shared_ptr<LifetimeScope> parent;
    std::vector<std::weak_ptr<LifetimeScope>> children;
    std::vector<std::unique_ptr<Detail::Registration>> registrations;
    std::unordered_map<std::type_index, std::vector<Binding>> bindings;
    std::unordered_map<const Detail::Registration*, std::shared_ptr<void>> instances;
    std::vector<const Detail::Registration*> making;  // constructors running now
    std::vector<Made> made;                          // in the order they were made
    bool disposed = false;
};

namespace Detail {

template <class Impl, class... Deps>
std::shared_ptr<Impl> ConstructWith(LifetimeScope& scope, Dependencies<Deps...>*) {
    // A braced list resolves in the order listed (function arguments have no order),
    // and the order of making is the reverse order of disposal.
    std::tuple<std::shared_ptr<Deps>...> deps{scope.Resolve<Deps>()...};
    return std::apply([](auto&&... d) { return std::make_shared<Impl>(std::move(d)...); }, std::move(deps));
}

std::string TypeName(std::type_index type);

}  // namespace Detail
}  // namespace Platform
