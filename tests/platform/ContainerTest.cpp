/*
 * Exercises the object container: which object a key yields in which scope, in what order objects
 * are made and disposed, and which requests fail. Most tests build a scope from InstallApp,
 * directly or inside a larger installer, and resolve types through it. Disposable types append a
 * word to one shared list, so the order of disposal can be read back from it. Since that list
 * outlives a test, a test that compares it clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/container/ComponentOnNewObject.h"
#include "platform/container/LifetimeScope.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"

using Platform::ContainerBuilder;
using Platform::ContainerError;
using Platform::Lifetime;
using Platform::LifetimeScope;

namespace {

std::vector<std::string> disposals;

struct Clock {
    virtual ~Clock() = default;
    virtual int Now() const = 0;
};
struct FixedClock : Clock {
    int Now() const override { return 42; }
};

struct PayController {
    virtual ~PayController() = default;
};
struct PayControllerForService {
    virtual ~PayControllerForService() = default;
};
// Its two interface bases sit at different addresses inside one object, which is why the tests
// cast before comparing pointers. Interfaces lists the keys that AsImplementedInterfaces
// registers, so a new base becomes resolvable only once it is added there.
struct PayControllerImpl : PayController, PayControllerForService, Platform::Disposable {
    using Interfaces = Platform::Interfaces<PayController, PayControllerForService>;
    void Dispose() override { disposals.push_back("pay"); }
};

struct Loader {};

// Made with its constructor's collaborators, then given a marked field.
struct Module : Platform::Disposable {
    using Dependencies = Platform::Dependencies<Clock, PayController>;
    // The parameters follow the types in Dependencies one for one and in the same order; change
    // the two together.
    Module(std::shared_ptr<Clock> clock, std::shared_ptr<PayController> pay) : clock(std::move(clock)), pay(std::move(pay)) {}
    // Sets loader and nothing else, so an object built by hand keeps whatever clock and pay it was
    // given.
    void Inject(LifetimeScope& scope) { loader = scope.Resolve<Loader>(); }
    void Dispose() override { disposals.push_back("module"); }

    std::shared_ptr<Clock> clock;
    std::shared_ptr<PayController> pay;
    std::shared_ptr<Loader> loader;
};

// The constructor wants a plain string, so registrations pass a factory or a finished instance.
// The name then tells which registration produced the object.
struct Named {
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Making one requires a finished one first, so resolution could never end; the container has to
// detect this and throw.
struct SelfNeeding {
    using Dependencies = Platform::Dependencies<SelfNeeding>;
    explicit SelfNeeding(std::shared_ptr<SelfNeeding>) {}
};

// Fields injected after making may point back to their own object.
struct Pair {
    // The scope must already hold the object when this runs, or the lookup would start making
    // another Pair. Afterwards the object owns itself until self is reset.
    void Inject(LifetimeScope& scope) { self = scope.Resolve<Pair>(); }
    std::shared_ptr<Pair> self;
};

// Covers all three lifetimes used here, and serves as installer for a root, for a child, or as a
// step in another installer.
void InstallApp(ContainerBuilder& builder) {
    // Naming a key with As drops the class's own key, so FixedClock can be reached only as Clock.
    // The next registration adds AsSelf for that reason.
    builder.Register<FixedClock>(Lifetime::singleton).As<Clock>();
    builder.Register<PayControllerImpl>(Lifetime::scoped).AsImplementedInterfaces().AsSelf();
    builder.Register<Loader>(Lifetime::transient);
    builder.Register<Module>(Lifetime::scoped);
    // The factory resolves from the scope it is handed when the object is made; with the clock at
    // 42 the name becomes "at 42".
    builder.Register<Named>(Lifetime::scoped, [](LifetimeScope& s) {
        return std::make_shared<Named>("at " + std::to_string(s.Resolve<Clock>()->Now()));
    });
}

}  // namespace

TEST(Container, ScopedObjectsAreOnePerScopeTransientsNewEachTimeSingletonsOneForAll) {
    auto root = LifetimeScope::CreateRoot(InstallApp);
    auto first = root->CreateChild();
    auto second = root->CreateChild();

    // Both children use the root's registrations but keep their own scoped objects, while the
    // singleton is the same object seen from either child or from the root.
    EXPECT_EQ(first->Resolve<Module>(), first->Resolve<Module>());
    EXPECT_NE(first->Resolve<Module>(), second->Resolve<Module>());
    EXPECT_NE(first->Resolve<Loader>(), first->Resolve<Loader>());
    EXPECT_EQ(first->Resolve<Clock>(), second->Resolve<Clock>());
    EXPECT_EQ(first->Resolve<Clock>(), root->Resolve<Clock>());
    EXPECT_EQ(first->Resolve<Named>()->name, "at 42");
}

TEST(Container, OneObjectUnderEveryKeyOfItsRegistration) {
    auto scope = LifetimeScope::CreateRoot(InstallApp);
    auto impl = scope->Resolve<PayControllerImpl>();
    EXPECT_EQ(scope->Resolve<PayController>().get(), static_cast<PayController*>(impl.get()));
    EXPECT_EQ(scope->Resolve<PayControllerForService>().get(), static_cast<PayControllerForService*>(impl.get()));
    auto module = scope->Resolve<Module>();
    EXPECT_EQ(module->pay.get(), static_cast<PayController*>(impl.get()));
    EXPECT_EQ(module->clock->Now(), 42);
    EXPECT_NE(module->loader, nullptr);
    // Without keys a class is registered as itself only.
    EXPECT_THROW(scope->Resolve<FixedClock>(), ContainerError);
    // For the same missing key, TryResolve answers null where Resolve throws.
    EXPECT_EQ(scope->TryResolve<FixedClock>(), nullptr);
}

TEST(Container, NearestAndLatestRegistrationWinsAndAllCanBeListed) {
    auto root = LifetimeScope::CreateRoot([](ContainerBuilder& b) {
        b.RegisterInstance(std::make_shared<Named>("root")).AsSelf();
    });
    auto child = root->CreateChild([](ContainerBuilder& b) {
        // Two registrations of one key in one scope are both kept: Resolve takes the later,
        // ResolveAll lists the parent's first and then these in order of registration.
        b.Register<Named>(Lifetime::scoped, [](LifetimeScope&) { return std::make_shared<Named>("first"); });
        b.Register<Named>(Lifetime::scoped, [](LifetimeScope&) { return std::make_shared<Named>("second"); });
    });
    EXPECT_EQ(root->Resolve<Named>()->name, "root");
    EXPECT_EQ(child->Resolve<Named>()->name, "second");
    std::vector<std::string> all;
    for (auto& n : child->ResolveAll<Named>()) all.push_back(n->name);
    EXPECT_EQ(all, (std::vector<std::string>{"root", "first", "second"}));
}

TEST(Container, DisposingAScopeDisposesChildrenFirstThenObjectsInReverseOrderOfMaking) {
    disposals.clear();
    struct Note : Platform::Disposable {
        void Dispose() override { disposals.push_back("note"); }
    };
    auto root = LifetimeScope::CreateRoot([](ContainerBuilder& b) { b.Register<Note>(Lifetime::singleton); });
    auto app = root->CreateChild(InstallApp);
    // Made before anything in the child, yet disposed last, because the child scope is emptied
    // before the root's own objects.
    root->Resolve<Note>();
    app->Resolve<Module>();  // makes the pay controller first, then the module
    // Still held while the root is disposed: "pay" is recorded all the same, so Dispose does not
    // wait for the last owner to let go.
    auto kept = app->Resolve<PayControllerImpl>();
    root->Dispose();
    EXPECT_EQ(disposals, (std::vector<std::string>{"module", "pay", "note"}));
    EXPECT_TRUE(app->IsDisposed());
    EXPECT_THROW(app->Resolve<Loader>(), ContainerError);
    root.reset();
    app.reset();
    EXPECT_EQ(disposals.size(), 3u);  // nothing disposed twice
}

struct First : Platform::Disposable {
    void Dispose() override { disposals.push_back("first"); }
};
struct Second : Platform::Disposable {
    void Dispose() override { disposals.push_back("second"); }
};
struct Both {
    using Dependencies = Platform::Dependencies<First, Second>;
    Both(std::shared_ptr<First>, std::shared_ptr<Second>) {}
};

// C++ leaves the evaluation order of function arguments open, so the container has to fix the
// order itself. Disposal runs in reverse, so "second" before "first" proves that First was made
// first.
TEST(Container, DependenciesAreMadeInTheOrderTheyAreListed) {
    disposals.clear();
    auto scope = LifetimeScope::CreateRoot([](ContainerBuilder& b) {
        b.Register<First>(Lifetime::scoped);
        b.Register<Second>(Lifetime::scoped);
        b.Register<Both>(Lifetime::scoped);
    });
    scope->Resolve<Both>();
    scope->Dispose();
    EXPECT_EQ(disposals, (std::vector<std::string>{"second", "first"}));
}

TEST(Container, InjectsAnExistingObjectAndReportsCyclesAndMissingKeys) {
    auto scope = LifetimeScope::CreateRoot([](ContainerBuilder& b) {
        InstallApp(b);
        b.Register<SelfNeeding>(Lifetime::scoped);
        b.Register<Pair>(Lifetime::scoped);
    });
    Module existing(nullptr, nullptr);
    scope->Inject(existing);
    EXPECT_NE(existing.loader, nullptr);

    try {
        scope->Resolve<SelfNeeding>();
        FAIL() << "a constructor cycle must not resolve";
    } catch (const ContainerError& e) {
        EXPECT_NE(std::string(e.what()).find("Circular dependency"), std::string::npos) << e.what();
    }
    auto pair = scope->Resolve<Pair>();
    EXPECT_EQ(pair->self, pair);
    // Breaks the ownership cycle; without this the Pair would never be freed.
    pair->self.reset();
    try {
        // Named resolves normally, so the exception comes from the string, which nobody
        // registered. Only the "std::" prefix is checked, as the full type name differs between
        // standard libraries.
        scope->Resolve<Named>();
        scope->Resolve<std::string>();
        FAIL();
    } catch (const ContainerError& e) {
        EXPECT_NE(std::string(e.what()).find("No registration for std::"), std::string::npos) << e.what();
    }
}

namespace {

struct MainController : Platform::Component, Platform::Disposable {
    void Inject(LifetimeScope& scope) { clock = scope.Resolve<Clock>(); }
    void Dispose() override { disposals.push_back("main"); }
    std::shared_ptr<Clock> clock;
};

}  // namespace

TEST(Container, ComponentRegistrationMakesItsSceneObjectOnFirstResolutionAndEndsItWithTheScope) {
    // The frame loop is static state shared by all tests, so it is reset on entry and again at the
    // end.
    Platform::FrameLoop::Reset();
    disposals.clear();
    auto scope = LifetimeScope::CreateRoot([](ContainerBuilder& b) {
        InstallApp(b);
        Platform::RegisterComponentOnNewObject<MainController>(b, Lifetime::scoped, "Main");
    });
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<MainController>().empty());
    auto main = scope->Resolve<MainController>();
    EXPECT_EQ(scope->Resolve<MainController>(), main);
    EXPECT_EQ(main->gameObject().name(), "Main");
    EXPECT_EQ(main->clock->Now(), 42);
    // Unlike a raw pointer, this reference can still be compared after the object is destroyed,
    // and then equals null.
    Platform::Ref<Platform::GameObject> object(&main->gameObject());
    Platform::SceneManager::RegisterScene("Other", [](Platform::Scene&) {});
    Platform::SceneManager::LoadScene("Other");
    Platform::FrameLoop::RunFrame(0.1f);
    EXPECT_NE(object, nullptr);  // kept across scene loads

    main.reset();
    scope->Dispose();
    EXPECT_EQ(disposals, std::vector<std::string>{"main"});
    // Dispose is recorded at once, but the scene object is checked only after a frame, whose
    // destroy phase has then run.
    Platform::FrameLoop::RunFrame(0.1f);
    EXPECT_EQ(object, nullptr);
    Platform::FrameLoop::Reset();
}
