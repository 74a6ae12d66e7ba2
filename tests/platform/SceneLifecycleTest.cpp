/*
 * Drives game objects and components through frames and checks which life calls they hear, and in
 * what order. Recorder components append entries such as "a.Awake" to the journal; a test acts,
 * advances the frames with pump, then compares what Take hands over. Small components defined
 * along the way act on the scene from inside a life call: they destroy, deactivate, spawn, throw
 * or reparent. Refs stand in for raw pointers when a test must ask whether an object is gone. The
 * last tests cover FrameLoop::Reset when dying objects create new ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "RuntimeFixture.h"
#include "platform/Log.h"
#include "platform/async/CancellationToken.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneErrors.h"
#include "platform/scene/Transform.h"

using namespace Platform;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public RuntimeTest {
protected:
    Journal journal;
    // Hands over the journal and leaves it empty, so the next expectation sees just the calls made
    // since. A bare Take() discards calls that a test does not care about.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, AddingToAnActiveObjectWakesAtOnceAndStartsBeforeTheFirstUpdate) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(journal);
    // AddComponent itself makes these two calls, before any frame. Start waits for the first frame
    // and does not come again in the second.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, AnInactiveHierarchyWakesWhenItBecomesActiveParentsFirst) {
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    GameObject* child = GameObject::Create("child", &root->transform());
    root->AddComponent<Recorder>(journal);
    child->AddComponent<Recorder>(journal);
    // activeSelf is the object's own switch, while activeInHierarchy also needs its parents on.
    // The child is switched on under a root that is off, so its Recorder sleeps.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    pump.Frames(1);
    EXPECT_TRUE(Take().empty());

    root->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    // An object gets its Awake and OnEnable as a pair before the walk goes down to its child; the
    // Awakes are not all made first.
    EXPECT_EQ(Take(), (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesWithoutWakingAgain) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    root->AddComponent<Recorder>(journal);
    child->AddComponent<Recorder>(journal);
    pump.Frames(1);
    Take();

    root->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"root.OnDisable", "child.OnDisable"}));
    pump.Frames(1);
    EXPECT_TRUE(Take().empty());

    root->SetActive(true);
    pump.Frames(1);
    // No Awake and no Start, since both were used up before the deactivation. Update runs over
    // both objects before the first LateUpdate.
    EXPECT_EQ(Take(), (Journal{"root.OnEnable", "child.OnEnable", "root.Update", "child.Update", "root.LateUpdate",
                               "child.LateUpdate"}));
}

// A transform hears no life call, yet its state follows its object's like any component's.
TEST_F(LifecycleTest, ATransformRunsWhileItsObjectIsActiveAndItsRoutinesStopWithIt) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    Transform& t = child->transform();
    EXPECT_TRUE(t.isActiveAndEnabled());
    // A token lasts for one stretch of being active: deactivation cancels it, and code that wants
    // to run again after reactivation must ask RoutineToken for a fresh one.
    CancellationToken routine = t.RoutineToken();

    root->SetActive(false);
    EXPECT_FALSE(t.isActiveAndEnabled());
    EXPECT_TRUE(routine.IsCancellationRequested());
    root->SetActive(true);
    EXPECT_TRUE(t.isActiveAndEnabled());
    EXPECT_FALSE(t.RoutineToken().IsCancellationRequested());

    // Switched off by hand it stays off through its object's coming back, as a component does.
    t.SetEnabled(false);
    EXPECT_FALSE(t.isActiveAndEnabled());
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(t.isActiveAndEnabled());
    t.SetEnabled(true);
    EXPECT_TRUE(t.isActiveAndEnabled());

    GameObject* inactive = GameObject::Create("inactive", &root->transform());
    inactive->SetActive(false);
    EXPECT_FALSE(inactive->transform().isActiveAndEnabled());
}

// Wakes by doing something to the scene, before the object's other components wake.
class ActsOnAwake : public Component {
public:
    explicit ActsOnAwake(std::function<void(GameObject&)> act) : act(std::move(act)) {}

protected:
    void Awake() override { act(gameObject()); }

private:
    std::function<void(GameObject&)> act;
};

// An Awake that destroys or turns off what is being woken ends the walk there: what
// comes after it in the object, and below it, hears nothing; siblings still wake.
TEST_F(LifecycleTest, AnAwakeThatDestroysOrTurnsOffWhatWakesEndsTheWalkThere) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> act;
        Journal heard;
        Journal heardOnceBack;  // after a and root are set active again
    } cases[] = {
        {"destroys its object", [](GameObject& a) { GameObject::DestroyImmediate(&a); }, {"b.Awake", "b.OnEnable"}, {}},
        {"turns its object off", [](GameObject& a) { a.SetActive(false); }, {"b.Awake", "b.OnEnable"},
         {"a.Awake", "a.OnEnable", "kid.Awake", "kid.OnEnable"}},
        {"turns the root off", [](GameObject& a) { a.transform().parent()->gameObject().SetActive(false); }, {},
         {"a.Awake", "a.OnEnable", "kid.Awake", "kid.OnEnable", "b.Awake", "b.OnEnable"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("root");
        root->SetActive(false);
        GameObject* a = GameObject::Create("a", &root->transform());
        // Added before the Recorder so that it acts first, and the Recorder on the same object
        // shows whether the walk stopped.
        a->AddComponent<ActsOnAwake>(c.act);
        a->AddComponent<Recorder>(journal);
        GameObject::Create("kid", &a->transform())->AddComponent<Recorder>(journal);
        GameObject::Create("b", &root->transform())->AddComponent<Recorder>(journal);
        Ref<GameObject> aRef = a;

        root->SetActive(true);
        EXPECT_EQ(Take(), c.heard);
        // In the first case a is gone and the Ref tests false, where a raw pointer would dangle.
        // In the second this call wakes a. In the third a's own switch was never off, so nothing
        // happens until root comes back on the next line. ActsOnAwake has had its one Awake and
        // does not act again, or a would be turned off once more.
        if (aRef) aRef->SetActive(true);
        root->SetActive(true);
        EXPECT_EQ(Take(), c.heardOnceBack);
        // Clears the scene for the next case; the Take after it throws away the calls of this
        // teardown.
        GameObject::DestroyImmediate(root);
        Take();
    }
}

TEST_F(LifecycleTest, AChildTurnedOffStaysOffWhenItsParentComesBack) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    child->AddComponent<Recorder>(journal);
    child->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
    // These three come from adding the component and from the child's own SetActive(false);
    // turning the root off and on adds nothing.
    EXPECT_EQ(Take(), (Journal{"child.Awake", "child.OnEnable", "child.OnDisable"}));

    // What hangs below the child that is off sleeps through its parents' changes, and
    // wakes with the child.
    GameObject* grandchild = GameObject::Create("grandchild", &child->transform());
    grandchild->AddComponent<Recorder>(journal);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(Take().empty());
    child->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    // The child woke earlier and hears just OnEnable. The grandchild's Recorder was added under an
    // inactive parent, so this is its first Awake.
    EXPECT_EQ(Take(), (Journal{"child.OnEnable", "grandchild.Awake", "grandchild.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheFrameEndAndDisablesEverythingBeforeAnyOnDestroy) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    root->AddComponent<Recorder>(journal);
    child->AddComponent<Recorder>(journal);
    Ref<GameObject> rootRef = root, childRef = child;
    pump.Frames(1);
    Take();

    // Destroy only marks the object. It stays valid and takes part in the coming frame, whose end
    // then disables the whole subtree before the first OnDestroy.
    GameObject::Destroy(root);
    GameObject::Destroy(root);  // twice is harmless
    EXPECT_TRUE(rootRef != nullptr);
    EXPECT_TRUE(root->IsPendingDestroy());
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate", "root.OnDisable",
                               "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
    // From here the raw pointers root and child dangle; the Refs are what may still be asked.
    EXPECT_TRUE(rootRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(SceneManager::activeScene().RootObjects().empty());
}

TEST_F(LifecycleTest, AnObjectThatWasNeverActiveIsDestroyedWithoutCalls) {
    GameObject* a = GameObject::Create("a");
    a->SetActive(false);
    a->AddComponent<Recorder>(journal);
    // OnDisable and OnDestroy answer an earlier OnEnable and Awake; this Recorder had neither, so
    // it goes silently.
    GameObject::DestroyImmediate(a);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, AComponentDisabledBeforeItsFirstFrameStartsOnlyOnceEnabled) {
    GameObject* a = GameObject::Create("a");
    auto* r = a->AddComponent<Recorder>(journal);
    r->SetEnabled(false);
    pump.Frames(2);
    // Two frames pass without a Start: it is held back until the component is enabled, not lost.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    r->SetEnabled(true);
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    r->SetEnabled(false);
    r->SetEnabled(true);
    pump.Frames(1);
    // Switching off and on between two frames is heard as it happens, but Start has been given and
    // is not repeated.
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

// A component whose late update is taken off the frames from its Awake, and put back
// on or taken off again by hand or from inside its own late update.
class LateSwitch : public Component {
public:
    LateSwitch(Journal& journal, bool lateFromStart) : journal(journal), lateFromStart(lateFromStart) {}
    void Late(bool on) { SetLateUpdates(on); }
    bool offAfterNextLate = false;

protected:
    void Awake() override { SetLateUpdates(lateFromStart); }
    void Update() override { journal.push_back(name() + ".Update"); }
    void LateUpdate() override {
        journal.push_back(name() + ".LateUpdate");
        // Takes the component off the late updates while they are being walked; the removal must
        // not make the walk skip or repeat the next entry.
        if (offAfterNextLate) SetLateUpdates(false);
    }

private:
    Journal& journal;
    bool lateFromStart;
};

TEST_F(LifecycleTest, ALateUpdateTakenOffStaysOffThroughEnablesUntilPutBack) {
    GameObject* a = GameObject::Create("a");
    auto* off = a->AddComponent<LateSwitch>(journal, false);
    GameObject* b = GameObject::Create("b");
    auto* on = b->AddComponent<LateSwitch>(journal, true);
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update", "b.LateUpdate"}));
    a->SetActive(false);
    a->SetActive(true);
    pump.Frames(1);
    // a now comes after b: turning it off took it out of the update order, and turning it on put
    // it at the end.
    EXPECT_EQ(Take(), (Journal{"b.Update", "a.Update", "b.LateUpdate"})) << "an enable does not put it back";

    off->Late(true);
    off->Late(true);  // once on the frames, however often asked
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));

    // Taken off inside the walk by the one before: the walk goes on past it, once.
    on->offAfterNextLate = true;
    pump.Frames(2);
    // In the first frame b logs its late update and then takes itself off, and a, next in the
    // walk, still gets its call once. In the second frame a alone is left in the late walk.
    EXPECT_EQ(Take(), (Journal{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate", "b.Update", "a.Update",
                               "a.LateUpdate"}));
    off->Late(false);
    pump.Frames(2);
    EXPECT_EQ(Take(), (Journal{"b.Update", "a.Update", "b.Update", "a.Update"}));

    // Put back while its object is inactive, it joins when the object comes back.
    a->SetActive(false);
    // The request is remembered while a is inactive but does not bring it into the frames yet.
    off->Late(true);
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"b.Update"}));
    a->SetActive(true);
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"b.Update", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    GameObject* a = GameObject::Create("a");
    auto* first = a->AddComponent<Recorder>(journal, "first");
    a->AddComponent<Recorder>(journal, "second");
    Take();
    Ref<Recorder> firstRef = first;
    GameObject::Destroy(first);
    EXPECT_EQ(a->GetComponent<Recorder>(), first);  // still there until the frame ends
    pump.Frames(1);
    // Marked for destruction before its first frame, the component still starts and updates in
    // that frame. Its OnDisable and OnDestroy come after the last LateUpdate, and the second
    // Recorder hears neither.
    EXPECT_EQ(Take(), (Journal{"first.Start", "second.Start", "first.Update", "second.Update", "first.LateUpdate",
                               "second.LateUpdate", "first.OnDisable", "first.OnDestroy"}));
    EXPECT_TRUE(firstRef == nullptr);
    ASSERT_NE(a->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(a->GetComponents<Recorder>().size(), 1u);
}

class Spawner : public Component {
public:
    explicit Spawner(Journal& journal) : journal(journal) {}

protected:
    void Update() override {
        // Without the flag a Recorder would be added in each frame, and the second frame's journal
        // would hold further Awakes.
        if (!spawned) {
            spawned = true;
            gameObject().AddComponent<Recorder>(journal, "late");
        }
    }

private:
    Journal& journal;
    bool spawned = false;
};

TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsOnTheNextFrame) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Spawner>(journal);
    pump.Frames(1);
    // The new component wakes inside AddComponent yet is left out of the rest of the frame, even
    // of the LateUpdate pass that comes after.
    EXPECT_EQ(Take(), (Journal{"late.Awake", "late.OnEnable"}));
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("broken update"); }
};

TEST_F(LifecycleTest, AnErrorInOneUpdateIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    GameObject* a = GameObject::Create("a");
    // Added first, so its error comes before the Recorder's Update and would cut it off if errors
    // were not caught per component.
    a->AddComponent<Thrower>();
    a->AddComponent<Recorder>(journal);
    Take();
    pump.Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    ASSERT_EQ(log.Lines(LogLevel::error).size(), 1u);
    EXPECT_TRUE(log.Contains("broken update"));
    // The entry's context is the object that owns the throwing component, which ties the error to
    // a place in the scene.
    EXPECT_EQ(log.Entries()[0].context, a);
}

class SelfDestroyer : public Component {
protected:
    void Start() override { GameObject::Destroy(&gameObject()); }
    // Creates an object while destruction is under way; it is not among those being destroyed and
    // outlives the frame.
    void OnDestroy() override { GameObject::Create("made in OnDestroy"); }
};

TEST_F(LifecycleTest, DestroysAskedForWhileDestroyingGoInTheSameFrame) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<SelfDestroyer>();
    GameObject* b = GameObject::Create("b");
    struct DestroyOther : Component {
        Ref<GameObject> other;
        // Asks for b's destruction from inside the frame-end pass. A pass that worked through a
        // fixed copy of the requests would leave b until the next frame.
        void OnDestroy() override { GameObject::Destroy(other.Get()); }
    };
    a->AddComponent<DestroyOther>()->other = b;
    Ref<GameObject> bRef = b;
    pump.Frames(1);
    EXPECT_TRUE(bRef == nullptr);
    ASSERT_EQ(SceneManager::activeScene().RootObjects().size(), 1u);
    EXPECT_EQ(SceneManager::activeScene().RootObjects()[0]->name(), "made in OnDestroy");
}

TEST_F(LifecycleTest, HandlesTellWhenTheirObjectIsGone) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ref = a;
    Ref<Transform> transform = &a->transform();
    Ref<Component> asComponent = transform;  // handles convert to a base
    EXPECT_TRUE(ref == a);
    EXPECT_TRUE(asComponent == transform);
    EXPECT_EQ(ref->name(), "a");
    GameObject::DestroyImmediate(a);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(transform == nullptr);
    // Testing a dead handle is allowed, but reaching through it throws, as does reaching through a
    // handle that was never set.
    EXPECT_THROW((void)ref->name(), DestroyedObjectError);
    // A new object in the freed slot is not the old one.
    GameObject* b = GameObject::Create("b");
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(Ref<GameObject>(b) == nullptr);
    EXPECT_THROW((void)Ref<GameObject>()->name(), DestroyedObjectError);
}

TEST_F(LifecycleTest, ComponentsAreFoundInChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* off = GameObject::Create("off", &mid->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    off->SetActive(false);
    auto* offRecorder = off->AddComponent<Recorder>(journal);
    auto* leafRecorder = leaf->AddComponent<Recorder>(journal);
    // off comes before leaf among mid's children, so the default search shows that inactive
    // objects are passed over, and the one with true that the first match in child order wins.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), leafRecorder);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), offRecorder);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search upwards begins at the object itself: the leaf's own transform is found, not
    // mid's.
    EXPECT_EQ(leafRecorder->GetComponentInParent<Transform>(), &leaf->transform());
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Recorder>(), std::vector<Recorder*>{leafRecorder});
    EXPECT_EQ(SceneManager::FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace

namespace {

struct AdoptOnDestroy : Platform::Component {
    Platform::Ref<Platform::GameObject> stray;
    void OnDestroy() override {
        // Moves the stray in after the dying subtree has been disabled, so it must still be given
        // its own OnDisable before its OnDestroy.
        if (auto* s = stray.Get()) s->transform().SetParent(&transform());
    }
};

TEST_F(LifecycleTest, AnObjectMovedUnderADyingOneGoesWithIt) {
    GameObject* dying = GameObject::Create("dying");
    GameObject* stray = GameObject::Create("stray");
    stray->AddComponent<Recorder>(journal);
    dying->AddComponent<AdoptOnDestroy>()->stray = stray;
    Ref<GameObject> strayRef = stray;
    Take();
    GameObject::DestroyImmediate(dying);
    EXPECT_TRUE(strayRef == nullptr);
    EXPECT_EQ(Take(), (Journal{"stray.OnDisable", "stray.OnDestroy"}));
    EXPECT_TRUE(SceneManager::activeScene().RootObjects().empty());
}

// A life call that destroys its own object at once, in each of the calls where that
// can happen (OnDestroy of a component destroyed alone); the frame goes on with the
// other objects.
class ImmediateSelfDestroyer : public Component {
public:
    enum class When { onEnable, update, lateUpdate, onDestroy };
    explicit ImmediateSelfDestroyer(When when) : when(when) {}

protected:
    void OnEnable() override { Maybe(When::onEnable); }
    void Update() override { Maybe(When::update); }
    void LateUpdate() override { Maybe(When::lateUpdate); }
    void OnDestroy() override { Maybe(When::onDestroy); }

private:
    void Maybe(When now) {
        // armed holds the destroyer back during setup: AddComponent calls OnEnable at once, which
        // in the onEnable case would destroy the object before the test has finished building it.
        if (armed && now == when) GameObject::DestroyImmediate(&gameObject());
    }

public:
    When when;
    bool armed = false;
};

TEST_F(LifecycleTest, AnObjectDestroyingItselfAtOnceInsideItsOwnLifeCallIsSafe) {
    using When = ImmediateSelfDestroyer::When;
    for (When when : {When::onEnable, When::update, When::lateUpdate, When::onDestroy}) {
        SCOPED_TRACE(int(when));
        GameObject* self = GameObject::Create("self");
        GameObject* child = GameObject::Create("child", &self->transform());
        child->AddComponent<Recorder>(journal);
        auto* destroyer = self->AddComponent<ImmediateSelfDestroyer>(when);
        destroyer->armed = true;
        self->AddComponent<Recorder>(journal);
        GameObject* other = GameObject::Create("other");
        other->AddComponent<Recorder>(journal);
        Ref<GameObject> selfRef = self;
        // The first OnEnable passed unarmed when the component was added, so the object goes off
        // and on to get another.
        if (when == When::onEnable) {
            self->SetActive(false);
            Take();
            self->SetActive(true);
        }
        if (when == When::onDestroy) GameObject::Destroy(destroyer);  // only the component, at the frame's end
        pump.Frames(2);
        EXPECT_TRUE(selfRef == nullptr);
        Journal calls = Take();
        // The other object must get its Update in both frames: one fewer means the walk skipped it
        // when self dropped out, one more that it was visited twice.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "other.Update"), 2);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.OnDestroy"), 1);
        GameObject::DestroyImmediate(other);
        Take();
    }
}

// A grandchild's OnDestroy that destroys the root at once, while the destruction of
// its own subtree, which the root holds, is under way.
class DestroyRootOnDestroy : public Component {
protected:
    void OnDestroy() override { GameObject::DestroyImmediate(&transform().root().gameObject()); }
};

TEST_F(LifecycleTest, ADyingObjectDestroyingItsRootAtOnceIsSafe) {
    GameObject* top = GameObject::Create("top");
    top->AddComponent<Recorder>(journal);
    GameObject* middle = GameObject::Create("middle", &top->transform());
    GameObject* bottom = GameObject::Create("bottom", &middle->transform());
    bottom->AddComponent<DestroyRootOnDestroy>();
    bottom->AddComponent<Recorder>(journal);
    Ref<GameObject> topRef = top, middleRef = middle;
    Take();
    GameObject::DestroyImmediate(middle);
    EXPECT_TRUE(topRef == nullptr);
    EXPECT_TRUE(middleRef == nullptr);
    // Destroying middle disables bottom first. Then bottom's DestroyRootOnDestroy, added before
    // its Recorder, destroys top inside that pass: top is disabled and destroyed, and after that
    // bottom's Recorder hears OnDestroy. No call appears twice, although both destructions cover
    // bottom.
    EXPECT_EQ(Take(), (Journal{"bottom.OnDisable", "top.OnDisable", "top.OnDestroy", "bottom.OnDestroy"}));
    EXPECT_TRUE(SceneManager::activeScene().RootObjects().empty());
}

// As it goes, makes a kept object that updates (as a sound played from an OnDestroy
// makes the kept sound player).
class MakesOneAsItGoes : public Component {
public:
    // made refers to a variable of the test, which has to outlive the component because it is
    // written as late as OnDestroy. Through it the test can ask about an object it did not create
    // itself.
    MakesOneAsItGoes(Ref<GameObject>& made, Journal& journal) : made(made), journal(journal) {}
    void OnDestroy() override {
        GameObject* object = GameObject::Create("made");
        GameObject::DontDestroyOnLoad(object);
        object->AddComponent<Recorder>(journal);
        made = object;
    }

private:
    Ref<GameObject>& made;
    Journal& journal;
};

TEST_F(LifecycleTest, AResetDestroysWhatIsMadeWhileTheOthersGo) {
    Ref<GameObject> made;
    GameObject::Create("a")->AddComponent<MakesOneAsItGoes>(made, journal);
    pump.Frames(1);
    FrameLoop::Reset();
    EXPECT_FALSE(made);
    // The new object wakes while the reset runs and is destroyed by the same reset;
    // DontDestroyOnLoad does not spare it. It hears no Start because no frame passes in between.
    EXPECT_EQ(Take(), (Journal{"made.Awake", "made.OnEnable", "made.OnDisable", "made.OnDestroy"}));
    // The next reset (the program's end) finds nothing left over in the emptied lists.
    FrameLoop::Reset();
    EXPECT_TRUE(Take().empty());
}

}  // namespace

// An object whose end brings up a kept one with an update (a sound stopped makes the
// sound player again): the reset takes that one too, so a second reset finds no object
// listed in frame lists that are gone.
class KeptOneOnDestroy : public Component {
public:
    explicit KeptOneOnDestroy(Journal& journal) : journal(journal) {}

protected:
    void OnDestroy() override {
        GameObject* kept = GameObject::Create("kept");
        GameObject::DontDestroyOnLoad(kept);
        kept->AddComponent<Recorder>(journal);
    }

private:
    Journal& journal;
};

TEST_F(LifecycleTest, AResetTakesTheKeptObjectsThatTheEndsOfOthersBringUp) {
    GameObject* dying = GameObject::Create("dying");
    dying->AddComponent<KeptOneOnDestroy>(journal);
    pump.Frames(1);
    Take();
    FrameLoop::Reset();
    EXPECT_EQ(Take(), (Journal{"kept.Awake", "kept.OnEnable", "kept.OnDisable", "kept.OnDestroy"}));
    FrameLoop::Reset();
    // A frame after two resets shows that the loop still runs and that the destroyed Recorder is
    // no longer listed for updates, as its calls would show up in the journal.
    pump.Frames(1);
    EXPECT_TRUE(Take().empty()) << "nothing is left to update";
}
