/*
 * Checks skeletal animation on the small "Waver" skeleton, from keyed poses up to the components
 * that draw it. An animation writes local bone values and slot states into a Skeleton, and world
 * positions are then derived from them. SkeletonPlayer adds tracks and time, the two components
 * add drawing, and an Animator can choose the clip and its time. Component tests advance through
 * pump.Frames, whose default step is 0.1 s, so expected track times follow from frame counts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "RuntimeFixture.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/animation/SkeletonPlayer.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

// Reads and parses the file afresh on each call, so data is shared only where a test passes on the
// same pointer. A file that cannot be opened gives Parse an empty text.
std::shared_ptr<const SkeletonData> Waver() {
    std::ifstream in(std::string(HOTEL_TEST_DIR) + "/motion/Waver.json");
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<const SkeletonData>(SkeletonData::Parse(text.str(), "Waver.json"));
}

// Reads the world position as it was last worked out and updates nothing, so the skeleton must be
// posed beforehand. The bone must exist, since the result of FindBone is used unchecked.
Vector2 BoneAt(Skeleton& s, const char* name) {
    Bone* b = s.FindBone(name);
    return {b->worldX, b->worldY};
}

// Gives the attachment's name, or "-" for a slot that shows nothing. The hand is named "hand" in
// both the default and the gold skin, so telling skins apart takes the attachment's region.
std::string Shown(Skeleton& s, const char* slot) {
    const Slot* sl = s.FindSlot(slot);
    return sl->attachment ? sl->attachment->name : "-";
}

using SkeletonTest = RuntimeTest;

TEST_F(SkeletonTest, ThePoseAtGivenTimesFollowsTheKeys) {
    struct Case {
        float time;
        bool loop;
        Vector2 arm, hand;
        float handScale;
        const char* handShows;
        float handGreen;
    };
    const float h = 0.70710678f;  // cos 45
    // At 0.5 s the arm has moved to x 0.5 and turned 45 degrees. The hand sits one unit along it,
    // so it lands h further on both axes. At 1 s the turn is 90 degrees and the hand stands
    // straight above the arm. Looped, 2.5 s becomes 2.5 - 2 = 0.5 s and repeats the second row.
    // Numbers blend between keys, while the shown attachment switches at once.
    const Case cases[] = {
        {0, false, {0, 1}, {1, 1}, 1, "hand", 1},
        {0.5f, false, {0.5f, 1}, {0.5f + h, 1 + h}, 1.5f, "fist", 0.5f},
        {1, false, {1, 1}, {1, 2}, 2, "fist", 0},
        {1.5f, false, {1.5f, 1}, {1.5f, 2}, 2, "-", 0},
        {3, false, {2, 1}, {2, 2}, 2, "-", 0},          // held at the end
        {2.5f, true, {0.5f, 1}, {0.5f + h, 1 + h}, 1.5f, "fist", 0.5f},  // wrapped
    };
    auto data = Waver();
    EXPECT_FLOAT_EQ(data->FindAnimation("wave")->duration, 2);
    for (const Case& c : cases) {
        // A new skeleton for each case keeps one time's pose from leaking into the next.
        Skeleton skeleton(data);
        ApplySkeletonAnimation(*data->FindAnimation("wave"), skeleton, c.time, c.loop);
        skeleton.UpdateWorldTransform();
        SCOPED_TRACE(testing::Message() << "t=" << c.time << (c.loop ? " loop" : ""));
        Vector2 arm = BoneAt(skeleton, "arm"), hand = BoneAt(skeleton, "hand");
        EXPECT_NEAR(arm.x, c.arm.x, 1e-5);
        EXPECT_NEAR(arm.y, c.arm.y, 1e-5);
        EXPECT_NEAR(hand.x, c.hand.x, 1e-5);
        EXPECT_NEAR(hand.y, c.hand.y, 1e-5);
        EXPECT_NEAR(skeleton.FindBone("hand")->scaleX, c.handScale, 1e-5);
        EXPECT_EQ(Shown(skeleton, "hand"), c.handShows);
        EXPECT_NEAR(skeleton.FindSlot("hand")->color.g, c.handGreen, 1e-5);
    }
}

TEST_F(SkeletonTest, OneBonePosedAloneHasTheExactNumbersOfTheWholePose) {
    // A follower asks for one bone while the skeleton waits for its pose: the bone and
    // those above it are worked out alone, and must agree to the bit with the whole pose,
    // with a second track overriding the first and at times between keys.
    struct Case {
        float time;
        bool loop, rest;
    };
    // The looped 2.71 s wraps to 0.71 s, and the last two cases lay "rest" over "wave" on track 1.
    const Case cases[] = {{0, false, false}, {0.37f, true, false}, {1.3f, false, true}, {2.71f, true, true}};
    auto data = Waver();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.time << (c.loop ? " loop" : "") << (c.rest ? " rest" : ""));
        // Both players get identical calls and differ only in how they are read.
        SkeletonPlayer alone, whole;
        for (SkeletonPlayer* player : {&alone, &whole}) {
            player->skeletonData = data;
            player->SetAnimation(0, "wave", c.loop);
            if (c.rest) player->SetAnimation(1, "rest", true);
            player->Advance(c.time);
        }
        for (int i = 0; i < int(data->bones.size()); ++i) {
            // Within this loop alone must not be asked for PosedBones(): the bones would then come
            // from the whole pose and the comparison would prove nothing.
            const Bone one = alone.PosedBone(i);
            const Bone& all = whole.PosedBones().bones()[size_t(i)];
            EXPECT_EQ(one.data, all.data);
            const float got[] = {one.x, one.y, one.rotation, one.scaleX, one.scaleY, one.a, one.b, one.c, one.d,
                                 one.worldX, one.worldY};
            const float want[] = {all.x, all.y, all.rotation, all.scaleX, all.scaleY, all.a, all.b, all.c, all.d,
                                  all.worldX, all.worldY};
            // EXPECT_EQ allows no rounding difference. The number in the message is the index into
            // the two lists, so 9 means worldX.
            for (size_t k = 0; k < std::size(got); ++k) EXPECT_EQ(got[k], want[k]) << data->bones[size_t(i)].name << " " << k;
        }
        // Asked alone, the whole skeleton still takes its pose when it is next read.
        const Bone hand = alone.PosedBones().bones()[size_t(data->FindBone("hand"))];
        EXPECT_EQ(hand.worldX, whole.PosedBones().bones()[size_t(data->FindBone("hand"))].worldX);
        EXPECT_EQ(alone.PosedBone(data->FindBone("hand")).worldY, hand.worldY);
    }
}

TEST_F(SkeletonTest, TheSetupPoseBringsBackEachSlotsSetupAttachmentWhateverSetItLast) {
    auto data = Waver();
    const int hand = data->FindSlot("hand");
    Skeleton skeleton(data);
    // Resets the slots and checks both of them; why names the preceding change in a failure
    // message.
    const auto setUp = [&](const char* why) {
        skeleton.SetSlotsToSetupPose();
        EXPECT_EQ(Shown(skeleton, "hand"), "hand") << why;
        EXPECT_EQ(Shown(skeleton, "arm"), "arm") << why;
    };
    setUp("new");
    // The three times leave the hand slot on "fist", on nothing and on "hand", so the reset starts
    // from a different state each time.
    for (float time : {0.5f, 1.5f, 0.0f}) {
        ApplySkeletonAnimation(*data->FindAnimation("wave"), skeleton, time, false);
        setUp(time == 1.5f ? "keyed to none" : "keyed");
    }
    skeleton.SetAttachment(hand, "fist");
    setUp("set by a caller");
    skeleton.SetAttachment(hand, std::nullopt);
    // The skin changes while the slot is hidden, so the reset has to find "hand" in the new skin
    // instead of bringing back the attachment shown earlier.
    skeleton.SetSkin("gold");
    setUp("hidden, then another skin");
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->region, "hand_gold");
    skeleton.SetSkin("default");
    setUp("the skin changed back");
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->region, "hand");
}

TEST_F(SkeletonTest, AnAnimationPlaysOnATrackAtTheTimeScaleAndDrawsItsSlots) {
    auto* object = GameObject::Create("Waver");
    object->transform().SetLocalPosition({10, 0, 2});
    auto* waver = object->AddComponent<SkeletonAnimation>(Waver());
    waver->sortingOrder = 3;
    waver->SetAnimation(0, "wave", false);
    waver->SetTimeScale(0.5f);
    pump.Frames(10);  // 1 s at half speed
    EXPECT_NEAR(waver->state().GetCurrent(0)->trackTime, 0.5f, 1e-5);
    // A bone's place read first (a follower's) poses the bones; the whole skeleton read
    // after it shows the slots' keys too.
    const Skeleton& bonesOnly = waver->posedBones();
    const Bone& handBone = bonesOnly.bones()[size_t(bonesOnly.data().FindBone("hand"))];
    // Bone positions are in the skeleton's own space: the object's x of 10 is absent here and
    // appears only in the corners of the draws.
    EXPECT_NEAR(handBone.worldX, 0.5f + 0.70710678f, 1e-5);
    EXPECT_NEAR(handBone.worldY, 1 + 0.70710678f, 1e-5);
    EXPECT_EQ(Shown(waver->skeleton(), "hand"), "fist");
    EXPECT_NEAR(waver->skeleton().FindSlot("hand")->color.g, 0.5f, 1e-5);

    // Set after the pose was read, this must still reach both draws.
    waver->skeleton().color.a = 0.5f;
    std::vector<DrawItem> draws;
    waver->CollectDraws(draws);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].sprite, "waver/arm");
    EXPECT_EQ(draws[1].sprite, "waver/fist");
    EXPECT_EQ(draws[1].path, "Waver");
    EXPECT_EQ(draws[1].sortingOrder, 3);
    EXPECT_FLOAT_EQ(draws[1].z, 2);
    // Skeleton colour x the slot's keyed colour at 0.5 s (1, 0.5, 0.5, 1).
    EXPECT_FLOAT_EQ(draws[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(draws[1].color.g, 0.5f);
    EXPECT_FLOAT_EQ(draws[0].color.a, 0.5f);
    // The fist (0.4 wide, hand scaled 1.5) centred on the hand bone, in world units.
    Vector2 hand = BoneAt(waver->skeleton(), "hand");
    // Corners 0 and 2 are opposite, so their midpoint is the centre. Corners 0 and 1 end one edge,
    // whose length is 0.4 * 1.5 = 0.6.
    Vector2 centre = (draws[1].corners[0] + draws[1].corners[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 10 + hand.x, 1e-4);
    EXPECT_NEAR(centre.y, hand.y, 1e-4);
    EXPECT_NEAR(Vector2::Distance(draws[1].corners[0], draws[1].corners[1]), 0.6f, 1e-4);

    // At a time scale of 0 five more frames leave the track at 0.5 s.
    waver->SetTimeScale(0);
    pump.Frames(5);
    EXPECT_NEAR(waver->state().GetCurrent(0)->trackTime, 0.5f, 1e-5);
    EXPECT_THROW(waver->SetAnimation(0, "dance", true), SkeletonDataError);
}

TEST_F(SkeletonTest, ASkinChangesWhatTheSlotsShowAndATextureOverrideDrawsItsRegions) {
    auto* object = GameObject::Create("Portrait", nullptr, TransformKind::rect);
    auto* graphic = object->AddComponent<SkeletonGraphic>(Waver(), "gold");
    std::vector<DrawItem> draws;
    graphic->CollectDraws(draws);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].sprite, "waver/hand_gold");
    EXPECT_EQ(draws[0].sprite, "waver/arm") << "slots the skin lacks come from the default skin";
    EXPECT_EQ(BoneAt(graphic->skeleton(), "hand"), (Vector2{1, 1})) << "a skinned skeleton stands in its setup pose";
    EXPECT_FLOAT_EQ(graphic->skeleton().FindSlot("hand")->color.a, 0.5f);

    // This works only as long as drawing compares or passes on the pointer; reading through it
    // would be undefined behaviour.
    const auto* page = reinterpret_cast<const Texture*>(graphic);  // any address stands for a texture
    graphic->OverrideTexture(page);
    // Emptied so that index 1 below is an item of the second collection.
    draws.clear();
    graphic->CollectDraws(draws);
    EXPECT_EQ(draws[1].texture, page);
    // With an override the item names no sprite and carries the texture and a uv rectangle
    // instead.
    EXPECT_TRUE(draws[1].sprite.empty());
    ASSERT_TRUE(draws[1].uv);
    // In fractions of the page, x is 32/64, y is 16/32, the width 16/64 and the height 16/32. The
    // y is not flipped, which would have given 0.
    EXPECT_EQ(*draws[1].uv, (Rect{0.5f, 0.5f, 0.25f, 0.5f}));  // pixels 32,16 16x16 of 64x32

    graphic->skeleton().SetSkin("default");
    EXPECT_EQ(graphic->skeleton().FindSlot("hand")->attachment->region, "hand");
    EXPECT_THROW(graphic->skeleton().SetSkin("silver"), SkeletonDataError);
}

TEST_F(SkeletonTest, AnUnknownStartingSkinIsToldOnceAndTheDefaultSkinShows) {
    SkeletonPlayer player;
    player.skeletonData = Waver();
    player.initialSkinName = "silver";
    // Prepare reports the unknown skin but leaves the player usable: GetSkeleton below does not
    // throw again and shows the default skin.
    EXPECT_THROW(player.Prepare(), SkeletonDataError);
    Skeleton& shown = player.GetSkeleton();
    EXPECT_EQ(shown.skin(), shown.data().DefaultSkin());
    EXPECT_EQ(shown.FindSlot("hand")->attachment->region, "hand");
    EXPECT_EQ(BoneAt(shown, "hand"), (Vector2{1, 1}));
}

TEST_F(SkeletonTest, AnAnimatorDrivesTheSkeletonAtItsStateTime) {
    // "Bow" names an animation that the skeleton lacks. Parsing accepts it, because the controller
    // is read without any skeleton at hand.
    auto controller = std::make_shared<const AnimatorController>(AnimatorController::Parse(R"({
        "parameters": [{"name": "Wave", "type": "trigger"}],
        "states": [{"name": "Rest", "animation": "rest", "loop": true},
                   {"name": "Waving", "animation": "wave", "duration": 2},
                   {"name": "Bow", "animation": "bow-of-the-door", "duration": 1}],
        "transitions": [{"from": "Rest", "to": "Waving", "conditions": [{"parameter": "Wave"}]},
                        {"from": "Waving", "to": "Bow", "exitTime": 1}]})"));
    auto* object = GameObject::Create("Waver");
    auto* waver = object->AddComponent<SkeletonAnimation>(Waver());
    auto* animator = object->AddComponent<Animator>(controller);
    pump.Frames(1);
    EXPECT_NEAR(waver->skeleton().FindBone("arm")->rotation, -30, 1e-4);
    animator->SetTrigger("Wave");
    // The frame that takes the trigger adds no time to the new state, so the other five give 5 *
    // 0.1 = 0.5 s, where "wave" has the arm at 45 degrees.
    pump.Frames(6);  // 0.5 s into Waving
    EXPECT_EQ(waver->state().GetCurrent(0)->animationName(), "wave");
    EXPECT_NEAR(waver->skeleton().FindBone("arm")->rotation, 45, 1e-3);
    animator->SetSpeed(0);
    pump.Frames(5);
    EXPECT_NEAR(waver->skeleton().FindBone("arm")->rotation, 45, 1e-3);

    LogCapture log;
    animator->SetSpeed(1);
    // Waving stands at 0.5 s, and 16 frames add 1.6 s, which passes its 2 s and so meets the
    // exitTime of 1.
    pump.Frames(16);  // into Bow, whose clip the skeleton lacks: the last pose stays
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Bow");
    EXPECT_NEAR(waver->skeleton().FindBone("arm")->rotation, 90, 1e-3);
    // The missing clip logs no error either.
    EXPECT_TRUE(log.Lines(LogLevel::error).empty());
}

// Two wavers, one whose animator only tells its skeleton the time in a quiet state and
// one with a target that makes every update a whole one, keep the same track times to the
// bit through odd frame times and a speed change; a clip set on the skeleton by hand is
// put back by the animator, and a transition still changes the clip.
TEST_F(SkeletonTest, AnAnimatorThatOnlyTellsTheTimeKeepsTheTimesOfAWholeUpdate) {
    // Ignores the clip it is given; what matters is its presence among the targets of the second
    // object's animator.
    struct NeverHolds : Component, AnimatorClipTarget {
        void ApplyAnimatorClip(const std::string&, float, bool) override {}
    };
    auto controller = std::make_shared<const AnimatorController>(AnimatorController::Parse(R"({
        "parameters": [{"name": "Wave", "type": "trigger"}],
        "states": [{"name": "Rest", "animation": "rest", "loop": true, "duration": 1},
                   {"name": "Waving", "animation": "wave", "loop": true, "duration": 2}],
        "transitions": [{"from": "Rest", "to": "Waving", "conditions": [{"parameter": "Wave"}]}]})"));
    SkeletonAnimation* wavers[2];
    Animator* animators[2];
    for (int i = 0; i < 2; ++i) {
        auto* object = GameObject::Create(i == 0 ? "Told" : "Whole");
        wavers[i] = object->AddComponent<SkeletonAnimation>(Waver());
        animators[i] = object->AddComponent<Animator>(controller);
    }
    wavers[1]->gameObject().AddComponent<NeverHolds>();
    int frame = 0;
    // Runs count frames and compares the two wavers after each. A failed ASSERT returns from this
    // lambda only, so the test goes on with the next stage.
    auto frames = [&](int count, const char* clip, const char* stage) {
        for (int i = 0; i < count; ++i, ++frame) {
            // Steps run from 0.01 s to about 0.092 s and repeat every seven frames. frame counts
            // on across stages, so the pattern does not restart with each call.
            pump.SetStep(0.01f + 0.0137f * float(frame % 7));
            pump.Frames(1);
            for (SkeletonAnimation* waver : wavers)
                ASSERT_EQ(waver->state().GetCurrent(0)->animationName(), clip) << stage << ", frame " << frame;
            ASSERT_EQ(wavers[0]->state().GetCurrent(0)->trackTime, wavers[1]->state().GetCurrent(0)->trackTime)
                << stage << ", frame " << frame;
            ASSERT_EQ(animators[0]->GetCurrentAnimatorStateInfo().normalizedTime,
                      animators[1]->GetCurrentAnimatorStateInfo().normalizedTime)
                << stage << ", frame " << frame;
        }
    };
    frames(20, "rest", "resting");
    // Guards against the times agreeing merely because neither moved. The 20 steps add up to about
    // 0.98 s, just short of the 1 s that Rest lasts, so no wrap lowers the value.
    EXPECT_GT(wavers[0]->state().GetCurrent(0)->trackTime, 0.3f);
    for (Animator* animator : animators) animator->SetSpeed(1.7f);
    frames(20, "rest", "faster");
    // Goes past the animators, which still stand in Rest; the next stage expects "rest" back from
    // its very first frame.
    for (SkeletonAnimation* waver : wavers) waver->SetAnimation(0, "wave", false);
    frames(3, "rest", "set by hand");
    for (Animator* animator : animators) animator->SetTrigger("Wave");
    frames(20, "wave", "waving");
    // A tolerance of 0 demands equal rotations.
    EXPECT_NEAR(wavers[0]->skeleton().FindBone("arm")->rotation, wavers[1]->skeleton().FindBone("arm")->rotation, 0);
}

TEST_F(SkeletonTest, FaultySkeletonDataIsRefusedWithTheFault) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // Each text carries one fault, paired with a fragment its message must contain. In the second,
    // the parent "b" exists but is listed after its child. The translate key [0, 1] has a time and
    // a single value where three numbers are needed. The last is broken JSON, for which only the
    // source name is expected.
    const Case cases[] = {
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "does not come before it"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": [{"name": "default", "attachments": {"s": {"x": {"region": "nowhere"}}}}]})", "unknown region"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "m", "bones": {"a": {"rotate": [[1, 0], [0, 5]]}}}]})",
         "not sorted"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "m", "bones": {"a": {"translate": [[0, 1]]}}}]})",
         "3 numbers"},
        {R"({"bones": )", "Fixture.json"},
    };
    for (const Case& c : cases) {
        // Only SkeletonDataError is caught, so any other exception type fails the test. An
        // accepted text is recorded as a failure without ending the loop, and the remaining cases
        // still run.
        try {
            SkeletonData::Parse(c.json, "Fixture.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SkeletonDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Fixture.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
