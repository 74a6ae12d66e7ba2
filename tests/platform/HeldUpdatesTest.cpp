#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Platform;
using Journal = std::vector<std::string>;

namespace {

// Holds its updates after its first one, watching what it is given; notes its updates
// and the delta times it hears on resuming.
class Sleeper : public Component {
public:
    Journal* journal = nullptr;
    std::string label = "sleeper";
    const Transform* placed = nullptr;
    const Transform* below = nullptr;
    const GameObject* componentsOf = nullptr;
    std::vector<float> skipped;
    std::vector<float> seenSkipped;  // SkippedUpdates, read by a Nudger before resuming
    int resumes = 0;

    void Wake() {
        seenSkipped.assign(SkippedUpdates().begin(), SkippedUpdates().end());
        ResumeUpdates();
    }
    bool held() const { return updatesHeld(); }

protected:
    void Update() override {
        journal->push_back(label);
        HoldUpdates();
        if (placed) ResumeOnChange(*placed);
        if (below) ResumeOnHierarchyChange(*below);
        if (componentsOf) ResumeOnComponentsChange(*componentsOf);
    }
    void OnUpdatesResumed(std::span<const float> deltaTimes) override {
        ++resumes;
        skipped.assign(deltaTimes.begin(), deltaTimes.end());
    }
};

// Notes its update and, on the frame asked, does what it is given.
class Nudger : public Component {
public:
    Journal* journal = nullptr;
    std::string label;
    int frame = 0;
    int nudgeAt = -1;
    std::function<void()> nudge;

protected:
    void Update() override {
        journal->push_back(label);
        if (++frame == nudgeAt) nudge();
    }
};

class HeldUpdatesTest : public RuntimeTest {
protected:
    Journal journal;
    Nudger* before = nullptr;
    Sleeper* sleeper = nullptr;
    Nudger* after = nullptr;

    void SetUp() override {
        RuntimeTest::SetUp();
        Build();
    }
    // Updated in this order: before, sleeper, after.
    void Build() {
        frames = 0;
        journal.clear();
        before = GameObject::Create("before")->AddComponent<Nudger>();
        sleeper = GameObject::Create("sleeper")->AddComponent<Sleeper>();
        after = GameObject::Create("after")->AddComponent<Nudger>();
        before->journal = after->journal = sleeper->journal = &journal;
        before->label = "before";
        after->label = "after";
    }
    // Frames of 0.1, 0.2, 0.3, ... seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            pump.SetStep(float(++frames) / 10);
            pump.Frames(1);
        }
    }
    int frames = 0;
    Journal Take() { return std::exchange(journal, {}); }
};

// The sleeper updates on frame 1 and holds; on frame 4 something resumes it. What it
// hears, and whether it updates on that frame, depends on where the walk was.
TEST_F(HeldUpdatesTest, AHeldComponentKeepsItsPlaceAndHearsExactlyTheFramesItMissed) {
    struct Case {
        const char* what;
        bool byBefore;  // else by the one after it
        std::vector<float> skipped;
        Journal frame4, frame5;
    };
    const Journal all = {"before", "sleeper", "after"}, others = {"before", "after"};
    const std::vector<Case> cases = {
        {"resumed ahead of its place", true, {0.2f, 0.3f}, all, others},
        {"resumed after its place", false, {0.2f, 0.3f, 0.4f}, others, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameLoop::Reset();
        Build();
        Nudger* nudger = c.byBefore ? before : after;
        nudger->nudgeAt = 4;
        nudger->nudge = [&] { sleeper->Wake(); };
        Frames(1);
        EXPECT_EQ(Take(), (Journal{"before", "sleeper", "after"}));
        Frames(2);
        EXPECT_EQ(Take(), (Journal{"before", "after", "before", "after"}));
        Frames(1);
        EXPECT_EQ(Take(), c.frame4);
        EXPECT_EQ(sleeper->seenSkipped, c.skipped);
        EXPECT_EQ(sleeper->skipped, c.skipped);
        EXPECT_EQ(sleeper->resumes, 1);
        Frames(1);
        EXPECT_EQ(Take(), c.frame5) << "in its place, and held again";
        EXPECT_TRUE(sleeper->held());
    }
}

TEST_F(HeldUpdatesTest, ResumingBetweenFramesOrStoppingCountsTheFramesUpToThen) {
    Frames(3);
    sleeper->Wake();
    EXPECT_EQ(sleeper->skipped, (std::vector<float>{0.2f, 0.3f})) << "between frames";
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"before", "sleeper", "after"}));

    Frames(2);
    sleeper->SetEnabled(false);
    EXPECT_EQ(sleeper->resumes, 2);
    EXPECT_EQ(sleeper->skipped, (std::vector<float>{0.5f, 0.6f})) << "disabled";
    Frames(2);
    sleeper->SetEnabled(true);
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"before", "after", "sleeper"})) << "enabled again, last as any";
    EXPECT_EQ(sleeper->resumes, 2) << "the frames while disabled are not its";

    sleeper->gameObject().SetActive(false);
    EXPECT_EQ(sleeper->resumes, 3) << "its object switched off";
    EXPECT_TRUE(sleeper->skipped.empty());
}

// The frame times are kept for a few thousand frames: a longer hold hears what it
// missed then, runs once and holds again.
TEST_F(HeldUpdatesTest, AHoldLongerThanTheKeptFramesHearsThemAndHoldsAgain) {
    pump.SetStep(0.01f);
    pump.Frames(5000);
    EXPECT_EQ(sleeper->resumes, 1);
    EXPECT_EQ(sleeper->skipped.size(), 4095u) << "frames 2 to 4096";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "sleeper"), 2);
    EXPECT_TRUE(sleeper->held());
    sleeper->Wake();
    EXPECT_EQ(sleeper->skipped.size(), 5000u - 4097u);
}

// Held updates are out of the walks; ended in any order, between frames or during a walk,
// and with one of them gone meanwhile, they come back to the places they joined in.
TEST_F(HeldUpdatesTest, ResumedUpdatesComeBackToTheirPlaces) {
    std::vector<Sleeper*> more;
    for (const char* label : {"s1", "s2", "s3"}) {
        Sleeper* s = GameObject::Create(label)->AddComponent<Sleeper>();
        s->journal = &journal;
        s->label = label;
        more.push_back(s);
    }
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"before", "sleeper", "after", "s1", "s2", "s3"}));

    more[2]->Wake();
    more[0]->Wake();
    after->nudgeAt = 2;
    after->nudge = [&] {
        more[1]->Wake();  // ahead of the walk
        sleeper->Wake();  // behind it
    };
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"before", "after", "s1", "s2", "s3"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"before", "sleeper", "after"}));
    EXPECT_EQ(sleeper->skipped, (std::vector<float>{0.2f}));

    for (Sleeper* s : {more[2], more[1], more[0], sleeper}) s->Wake();
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"before", "sleeper", "after", "s1", "s2", "s3"}));

    GameObject::DestroyImmediate(&more[1]->gameObject());
    for (Sleeper* s : {more[2], sleeper, more[0]}) s->Wake();
    Frames(2);
    EXPECT_EQ(Take(), (Journal{"before", "sleeper", "after", "s1", "s3", "before", "after"}));
}

// What it watches resumes it at once, before the frame's remaining updates.
TEST_F(HeldUpdatesTest, ChangesOfWhatItWatchesResumeIt) {
    GameObject* watched = GameObject::Create("watched");
    GameObject* child = GameObject::Create("child", &watched->transform());
    GameObject* other = GameObject::Create("other");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool resumes;
    };
    const std::vector<Case> cases = {
        {"moved", [&] { watched->transform().SetLocalPosition({1, 2, 0}); }, true},
        {"switched off", [&] { watched->SetActive(false); }, true},
        {"a child moved: only its hierarchy is watched", [&] { child->transform().SetLocalScale({2, 2, 1}); }, false},
        {"a child reparented below", [&] { child->transform().SetParent(&other->transform()); }, true},
        {"a component added", [&] { watched->AddComponent<Nudger>()->journal = &journal; }, true},
        {"another object moved", [&] { other->transform().SetLocalPosition({5, 0, 0}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        watched->SetActive(true);
        child->transform().SetParent(&watched->transform());
        sleeper->placed = &watched->transform();
        sleeper->below = &child->transform();
        sleeper->componentsOf = watched;
        sleeper->Wake();
        Frames(1);
        ASSERT_TRUE(sleeper->held());
        const int resumes = sleeper->resumes;
        c.change();
        EXPECT_EQ(sleeper->resumes - resumes, c.resumes ? 1 : 0);
        EXPECT_EQ(sleeper->held(), !c.resumes);
    }
    sleeper->Wake();
    Frames(1);
    GameObject::DestroyImmediate(watched);
    EXPECT_FALSE(sleeper->held()) << "what it watches destroyed";
}

}  // namespace
