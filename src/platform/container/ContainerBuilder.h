#pragma once
// What a scope's installer fills: the registrations of the scope.
//
//   builder.Register<PayControllerImpl>(Lifetime::scoped).As<PayController, PayControllerForService>();
//   builder.Register<AdsService>(Lifetime::scoped).AsImplementedInterfaces().AsSelf();
//   builder.Register<PlayerLoader>(Lifetime::transient);          // as itself
//   builder.Register<Main>(Lifetime::scoped, [](LifetimeScope& s) { return MakeMain(s); });
//
// A class is made with the objects named by its `Dependencies` (resolved from the scope
// and passed to its constructor in that order), or with its default constructor. After
// that, a class with `void Inject(LifetimeScope&)` gets its marked fields from it. A
// class listing `using Interfaces = Platform::Interfaces<A, B>` can be registered under
// all of them at once.

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/container/Disposable.h"
#include "platform/container/Registration.h"

namespace Platform {

template <class... Types>
struct Dependencies {};
template <class... Types>
struct Interfaces {};

template <class T>
concept FieldInjected = requires(T& object, LifetimeScope& scope) { object.Inject(scope); };

namespace Detail {

template <class Impl, class... Deps>
std::shared_ptr<Impl> ConstructWith(LifetimeScope& scope, Dependencies<Deps...>*);

template <class Impl>
std::shared_ptr<void> Construct(LifetimeScope& scope) {
    if constexpr (requires { typename Impl::Dependencies; }) {
        return ConstructWith<Impl>(scope, static_cast<typename Impl::Dependencies*>(nullptr));
    } else {
        static_assert(std::is_default_constructible_v<Impl>,
                      "register a class without Dependencies and default constructor with a factory");
        (void)scope;
        return std::make_shared<Impl>();
    }
}

template <class Impl>
void InjectFields(void* object, LifetimeScope& scope) {
    static_cast<Impl*>(object)->Inject(scope);
}

template <class Impl>
void DisposeObject(void* object) {
    static_cast<Impl*>(object)->Dispose();
}

}  // namespace Detail

template <class Impl>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Detail::Registration& registration) : registration(registration) {}

    template <class... Keys>
    RegistrationBuilder& As() {
        (AddKey<Keys>(), ...);
        return *this;
    }
    RegistrationBuilder& AsSelf() { return As<Impl>(); }
    RegistrationBuilder& AsImplementedInterfaces() {
        AddInterfaces(static_cast<typename Impl::Interfaces*>(nullptr));
        return *this;
    }

private:
    template <class Key>
    void AddKey() {
        static_assert(std::is_base_of_v<Key, Impl> || std::is_same_v<Key, Impl>, "a key must be a base of the class");
        registration.keys.push_back({typeid(Key), &Detail::CastToKey<Impl, Key>});
    }
    template <class... Keys>
    void AddInterfaces(Interfaces<Keys...>*) {
        (AddKey<Keys>(), ...);
    }

    Detail::Registration& registration;
};

class ContainerBuilder {
public:
    template <class Impl>
    RegistrationBuilder<Impl> Register(Lifetime lifetime) {
        auto& r = Add<Impl>(lifetime);
        r.create = &Detail::Construct<Impl>;
        if constexpr (FieldInjected<Impl>) r.inject = &Detail::InjectFields<Impl>;
        return RegistrationBuilder<Impl>(r);
    }

    // The factory makes the object itself (and injects it when it wants that).
    template <class Impl, class Factory>
    RegistrationBuilder<Impl> Register(Lifetime lifetime, Factory factory) {
        auto& r = Add<Impl>(lifetime);
        r.create = [factory = std::move(factory)](LifetimeScope& scope) -> std::shared_ptr<void> {
            std::shared_ptr<Impl> made = factory(scope);
            return made;
        };
        return RegistrationBuilder<Impl>(r);
    }

    // An object made elsewhere; the scope hands it out but does not dispose it.
    template <class Impl>
    RegistrationBuilder<Impl> RegisterInstance(std::shared_ptr<Impl> instance) {
        auto& r = Add<Impl>(Lifetime::singleton);
        r.create = [instance = std::move(instance)](LifetimeScope&) -> std::shared_ptr<void> { return instance; };
        r.dispose = nullptr;
        r.owned = false;
        return RegistrationBuilder<Impl>(r);
    }

    std::vector<std::unique_ptr<Detail::Registration>> TakeRegistrations() { return std::move(registrations); }

private:
    template <class Impl>
    Detail::Registration& Add(Lifetime lifetime) {
        auto r = std::make_unique<Detail::Registration>();
        r->lifetime = lifetime;
        r->implementation = typeid(Impl);
        r->self = {typeid(Impl), &Detail::CastToKey<Impl, Impl>};
        if constexpr (std::is_base_of_v<Disposable, Impl>) r->dispose = &Detail::DisposeObject<Impl>;
        registrations.push_back(std::move(r));
        return *registrations.back();
    }

    std::vector<std::unique_ptr<Detail::Registration>> registrations;
};

}  // namespace Platform

// The scope is what resolves; it is needed wherever a class is registered.
#include "platform/container/LifetimeScope.h"
