/*
 * Plays the same walk and take with drawn looks switched on and off, and compares what is seen
 * with what the logic sees. Play advances the frames, records a Seen row after each one and then
 * lets the test inspect the figure's parts. With looks on, depth must follow the feet and the hand
 * must follow its bone; with looks off, both must stay put while the recorded rows remain equal.
 * The switch and the frame loop are shared static state, so they have to be set before a spawn and
 * put back after a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/async/Task.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/DrawnLooks.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/characters/BoneFollower.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/characters/FloorDepth.h"
#include "scene/characters/GuestAnimator.h"
#include "scene/characters/GuestObj.h"

using Model::Director::ItemId;
using Platform::DrawnLooks;
using Platform::Transform;
using Platform::Vector3;
using World::Hotel::Characters::BoneFollower;
using World::Hotel::Characters::CharacterTemplates;
using World::Hotel::Characters::FloorDepth;
using World::Hotel::Characters::GuestMoveMood;
using World::Hotel::Characters::GuestObj;
using World::Hotel::Characters::GuestPath;

namespace {

// Also the pump's step, so the frame counts below turn into time: 40 frames are 2 s.
constexpr float frame = 0.05f;

// What the level's logic sees of a guest in a frame.
struct Seen {
    Vector3 at;
    std::string state;
    // The last flag stays false through the walk, because no take task exists yet.
    bool moving = false, holding = false, taken = false;
};

// A guest on a 10 x 6 floor that walks from (1, 1) to (5, 2) and then takes a bag, its
// hand shown and swinging with the take; frames of 0.05 s.
class FigureLooksTest : public testing::Test {
protected:
    // A test that ends with looks switched off would otherwise leave them off for the next one.
    void TearDown() override {
        DrawnLooks::SetUpdated(true);
        Platform::FrameLoop::Reset();
    }

    void Spawn() {
        mesh = std::make_unique<Platform::NavMesh>(Platform::WalkableArea{{{{0, 0}, {10, 0}, {10, 6}, {0, 6}}}});
        guest = CharacterTemplates::Instantiate("Characters/GuestAdventurer", nullptr).GetComponent<GuestObj>();
        ASSERT_NE(guest, nullptr);
        guest->transform().SetPosition({1, 1, 0});
        // The agent gets a plain pointer to a mesh the fixture owns. A second Spawn replaces that
        // mesh, so the earlier guest must not be run any further by then.
        guest->agent->SetNavMesh(mesh.get());
        guest->Init([] { return false; }, 2.0f);
        guest->SetPath(GuestPath(Vector3{5, 2, 0}, GuestMoveMood::neutral), true);
    }
    // Runs the walk and the take, calling `look` after each frame; what the logic saw.
    std::vector<Seen> Play(const std::function<void()>& look) {
        std::vector<Seen> seen;
        const auto note = [&](const Platform::Task<void>* take) {
            const std::string state = guest->animator->animator()->GetCurrentAnimatorStateInfo().name;
            seen.push_back({guest->transform().position(), state, guest->agent->moving(), guest->handItem.has_value(),
                            take && take->IsCompleted()});
            look();
        };
        // The route is about 4.1 units, which at 2 units a second takes roughly 42 frames. The
        // limit of 200 only stops a walk that never ends.
        for (int n = 0; n < 200 && guest->agent->moving(); ++n) {
            pump.Frames(1);
            note(nullptr);
        }
        // The take starts only after the walk has ended, and its 40 frames are enough for the task
        // to finish, so the last row shows the completed state.
        Platform::Task<void> take = guest->PlayTake(ItemId::guestBagGeneric);
        for (int n = 0; n < 40; ++n) {
            pump.Frames(1);
            note(&take);
        }
        return seen;
    }

    // The result of Find is dereferenced at once, so the path must name a part that exists under
    // the guest.
    Transform& Part(const char* path) const { return *guest->transform().Find(path); }
    Platform::SkeletonAnimation& figure() const {
        return *Part("Figure").gameObject().GetComponent<Platform::SkeletonAnimation>();
    }
    // Where the hand's follower puts it: its point on the bone as the whole skeleton poses it.
    Vector3 OnTheBone() const {
        // Works out the hand's place independently of the follower: the bone is found by name, the
        // offset goes from bone to skeleton space, and the figure's transform takes it to the
        // world.
        const BoneFollower& follower = *guest->handContainer->gameObject().GetComponent<BoneFollower>();
        const Platform::Skeleton& posed = figure().posedBones();
        const int bone = posed.data().FindBone(follower.bone);
        const Platform::Vector2 local = posed.bones()[size_t(bone)].LocalToSkeleton(follower.offset);
        return figure().transform().TransformPoint({local.x, local.y, 0});
    }
    static float OffsetOf(const Transform& part) { return part.gameObject().GetComponent<FloorDepth>()->offset; }

    std::unique_ptr<Platform::NavMesh> mesh;
    GuestObj* guest = nullptr;
    Platform::HeadlessPump pump{frame};
};

}  // namespace

TEST_F(FigureLooksTest, DrawnTheFiguresPartsKeepTheDepthOfItsFeetAndTheHandItsBone) {
    Spawn();
    int checked = 0;
    Vector3 handBefore;
    bool handMoved = false;
    Play([&] {
        const float feet = guest->transform().position().y;
        for (const char* part : {"Figure", "Shadow", "Figure/HandContainer/HandItem"}) {
            // Hidden parts are passed over; the hand's item is drawn only during the take.
            if (Part(part).gameObject().activeInHierarchy()) {
                EXPECT_FLOAT_EQ(Part(part).position().z, feet + OffsetOf(Part(part))) << part;
            }
        }
        if (!guest->handContainer->gameObject().activeInHierarchy()) return;
        const Vector3 hand = guest->handContainer->position(), bone = OnTheBone();
        EXPECT_NEAR(hand.x, bone.x, 1e-4f);
        EXPECT_NEAR(hand.y, bone.y, 1e-4f);
        // The count goes up on every frame that gets here, and its old value keeps the first one
        // from being compared with a hand position not yet recorded.
        if (checked++ > 0 && (hand.x != handBefore.x || hand.y != handBefore.y)) handMoved = true;
        handBefore = hand;
    });
    // Without this, a hand that never showed would pass with no comparison made.
    EXPECT_GT(checked, 10);
    EXPECT_TRUE(handMoved) << "the take swings the hand: the follower went along";
    EXPECT_FLOAT_EQ(Part("Figure").position().z, 2) << "the walk ended at y 2";
}

TEST_F(FigureLooksTest, UndrawnTheDepthAndTheHandStayAsTheyStandAndTheLogicSeesTheSame) {
    Spawn();
    const std::vector<Seen> drawn = Play([] {});
    // TearDown comes only at the end of the test, so the first run is cleared here before the
    // second guest is spawned.
    Platform::FrameLoop::Reset();

    // Has to come before Spawn, because a depth decides whether to join the frames when it is
    // enabled.
    DrawnLooks::SetUpdated(false);
    Spawn();
    const float figureZ = Part("Figure").position().z, shadowZ = Part("Shadow").position().z;
    const Vector3 handLocal = guest->handContainer->localPosition();
    const std::vector<Seen> undrawn = Play([&] {
        EXPECT_FLOAT_EQ(Part("Figure").position().z, figureZ);
        EXPECT_FLOAT_EQ(Part("Shadow").position().z, shadowZ);
        EXPECT_EQ(guest->handContainer->localPosition(), handLocal);
    });
    // Shows that the checks above mean something: a figure that already stood at the feet's final
    // depth could not tell a frozen depth from an updated one.
    EXPECT_NE(Part("Figure").position().z, guest->transform().position().y) << "never the feet's depth";
    // Both lists are indexed together below, and an equal length also means that both walks took
    // the same number of frames.
    ASSERT_EQ(undrawn.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(undrawn[i].at, drawn[i].at);
        EXPECT_EQ(undrawn[i].state, drawn[i].state);
        EXPECT_EQ(undrawn[i].moving, drawn[i].moving);
        EXPECT_EQ(undrawn[i].holding, drawn[i].holding);
        EXPECT_EQ(undrawn[i].taken, drawn[i].taken);
    }
    EXPECT_TRUE(undrawn.back().taken);
}

namespace {

// A depth that counts the frames that call it.
class CountedDepth : public FloorDepth {
public:
    int calls = 0;

protected:
    // Counts first and then runs the real update, so the behaviour under test, including its
    // leaving the frames, is unchanged.
    void LateUpdate() override {
        ++calls;
        FloorDepth::LateUpdate();
    }
};

}  // namespace

TEST_F(FigureLooksTest, ADepthLeftOffTheFramesComesBackWithItsNextEnableAndLeavesAtItsNextFrame) {
    DrawnLooks::SetUpdated(false);
    Platform::GameObject& feet = *Platform::GameObject::Create("Feet");
    feet.transform().SetPosition({0, 2, 0});
    Platform::GameObject& part = *Platform::GameObject::Create("Part", &feet.transform());
    auto& depth = *part.AddComponent<CountedDepth>();
    depth.floor = &feet.transform();
    depth.offset = 0.1f;
    pump.Frames(3);
    EXPECT_EQ(depth.calls, 0) << "not on the frames at all";
    EXPECT_FLOAT_EQ(part.transform().position().z, 0);

    DrawnLooks::SetUpdated(true);
    // Turning the switch on does not by itself bring back a depth that is already enabled, so the
    // count stays at 0.
    pump.Frames(1);
    EXPECT_EQ(depth.calls, 0);
    part.SetActive(false);
    part.SetActive(true);
    // The enable sets the depth at once, 2 + 0.1, before any frame has run.
    EXPECT_FLOAT_EQ(part.transform().position().z, 2.1f);
    feet.transform().SetPosition({0, 3, 0});
    pump.Frames(2);
    // Two frames give two calls, so the enable's own update did not go through LateUpdate.
    EXPECT_EQ(depth.calls, 2);
    EXPECT_FLOAT_EQ(part.transform().position().z, 3.1f);

    DrawnLooks::SetUpdated(false);
    feet.transform().SetPosition({0, 1, 0});
    pump.Frames(3);
    // The third call notices the switch and leaves without writing: the depth stays 3.1 although
    // the feet at y 1 would give 1.1.
    EXPECT_EQ(depth.calls, 3) << "one more call that leaves the frames";
    EXPECT_FLOAT_EQ(part.transform().position().z, 3.1f) << "left as it stood";
}
