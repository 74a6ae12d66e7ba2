// Flying rewards: how many icons an amount flies and how fast they follow each other,
// when the counter starts and ends, what the pane shows while icons are in flight
// (credited rewards, an override of the old number, groups that overlap), where the
// hub's connectors send a group, and where the icons land when their target moves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "foundation/core/log/Errors.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"
#include "ui/screens/fly/FlyGroupConnector.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"

using namespace Core::Components::Fx::FlyIcons;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// The expected figures fix the logarithm as cut down, not rounded: 10000 gives 96.6 and flies 96,
// 1000000 gives 144.95 and flies 144.
TEST(FlyIconCountTest, CommonItemsFromDeltaIsTheAmountBelow38ThenItsLogarithmToBase1Point1) {
    struct Case {
        int delta, icons;
    };
    // The rows sit on both sides of each change. 37 and 38 straddle the switch of formula, where
    // the two still agree (the logarithm of 38 is 38.2), and 13780 and 13781 straddle 1.1 to the
    // power of 100, which is about 13780.6.
    for (const Case& c : std::vector<Case>{{0, 0},
                                           {1, 1},
                                           {37, 37},
                                           {38, 38},
                                           {50, 41},
                                           {100, 48},
                                           {1000, 72},
                                           {10000, 96},
                                           {13780, 99},
                                           {13781, 100},
                                           {1000000, 144}})
        EXPECT_EQ(FlyGroupAnimatorImpl::CommonItemsFromDelta(c.delta), c.icons) << c.delta;
}

// Gives a test an animator with its target, a source and a clock that counts frames. It starts no
// flight itself, so a test can subscribe or change the icon rule first.
class FlyGroupTest : public HudTest {
protected:
    // An animator flying to a 60 x 60 target near the top left.
    FlyGroupAnimatorImpl& MakeAnimator(const std::string& name = "Animator") {
        // The target is a child of the holder, 30 in from its left edge, so its centre lies 140 -
        // 100 + 30 = 70 from the left of the canvas. Destroying the holder takes target and
        // animator with it.
        auto& holder = Child(*canvas, name, {0, 1}, {0, 1}, {0.5f, 0.5f}, {200, 60}, {140, -40});
        auto& target = Child(holder.gameObject(), "Target", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60, 60}, {30, 0});
        auto* animator = holder.gameObject().AddComponent<FlyGroupAnimatorImpl>();
        animator->targetRect = &target;
        animator->targetIcon = &target;
        return *animator;
    }
    // Each call makes a new object in the middle of the canvas, so a test that calls it in a loop
    // destroys the old one itself.
    Platform::RectTransform& MakeSource() {
        return Child(*canvas, "Source", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    }

    // Seconds of frames until the condition holds (at most 10 s).
    float SecondsUntil(const std::function<bool()>& condition) {
        // The condition is tested before a frame is run, so one that holds already costs 0
        // seconds. A timeout is not reported: the result is then about 10 and the caller has to
        // check the state itself. The time found is up to one frame late.
        float seconds = 0;
        while (!condition() && seconds < 10) {
            pump.Frames(1);
            seconds += pump.step();
        }
        return seconds;
    }
};

TEST_F(FlyGroupTest, IconsAreClampedToAtLeastOneAndAtMostMaxItemsAndFollowEachOtherAt0Point2OverRootN) {
    auto& animator = MakeAnimator();
    struct Case {
        const char* rule;
        int delta, icons;
        float interval;
    };
    // For the divided rule, 5 / 10 is 0 and is raised to 1 icon, 40 / 10 is 4, and 1500 / 10 = 150
    // is cut to 100. The amount 0 stays at 0 icons, with an interval of 0 instead of 0.2 divided
    // by zero.
    const std::vector<Case> cases{
        {"default", 1, 1, 0.2f},     {"default", 4, 4, 0.1f},      {"default", 50, 41, 0.2f / std::sqrt(41.0f)},
        {"default", 0, 0, 0.0f},     {"coins", 5, 1, 0.2f},        {"coins", 40, 4, 0.1f},
        {"coins", 1500, 100, 0.02f}, {"coins", 99999, 100, 0.02f},
    };
    for (const Case& c : cases) {
        // Both branches assign the rule because the rows share one animator, which would otherwise
        // keep the rule of the row before.
        if (std::string(c.rule) == "coins")
            animator.itemsFromDelta = [](int value) { return value / 10; };
        else
            animator.itemsFromDelta = FlyGroupAnimatorImpl::CommonItemsFromDelta;
        const int n = animator.IconCount(c.delta);
        EXPECT_EQ(n, c.icons) << c.rule << " " << c.delta;
        // The interval follows from the clamped count, so 1500 coins give 0.2 / 10 = 0.02 and not
        // 0.2 over the root of 150.
        EXPECT_NEAR(FlyGroupAnimatorImpl::SpawnInterval(n), c.interval, 1e-6) << c.rule << " " << c.delta;
    }
}

TEST_F(FlyGroupTest, TheCounterStartsOneIntervalAfterTheFirstIconLandsAndRunsForNIntervals) {
    struct Case {
        int delta;
        int icons;
    };
    // Up to 37 a unit has its own icon, while 500 units share 65 icons, so the last row shows that
    // the number counts the amount and not the icons.
    for (const Case& c : std::vector<Case>{{1, 1}, {10, 10}, {37, 37}, {500, 65}}) {
        auto& animator = MakeAnimator("Animator" + std::to_string(c.delta));
        int landed = 0;
        auto landings = animator.onIconReachedDestination.Subscribe([&] { ++landed; });
        auto& source = MakeSource();
        FlyGroup group(c.delta, source);
        Platform::Task<void> done = animator.RunItemsAnim(group);
        // Read before any frame has run: the call itself puts the whole amount in flight and
        // leaves the number alone.
        EXPECT_EQ(animator.flyingNum, c.delta) << c.delta;
        EXPECT_EQ(animator.number.Value(), 0) << c.delta;

        // The count runs linearly from T + s over n x s and is rounded to the nearest
        // unit, so its first unit shows half a unit's time in and its last half a unit
        // before the end.
        const float s = FlyGroupAnimatorImpl::SpawnInterval(c.icons);
        // For 10 units, s = 0.2 / root 10 = 0.063, span = 0.632 and half = 0.032, so with the
        // first icon landing at T the number turns 1 at T + 0.095 and 10 at T + 0.664. For 1 unit
        // both moments fall together at T + 0.3, and the second wait below returns 0.
        const float from = animator.FirstArrival(group) + s, span = c.icons * s, half = span / (2.0f * c.delta);
        const float started = SecondsUntil([&] { return animator.number.Value() != 0; });
        EXPECT_NEAR(started, from + half, 0.015f) << c.delta;
        EXPECT_GE(landed, 1) << "the first icon has landed before the count starts, " << c.delta;
        const float ended = started + SecondsUntil([&] { return animator.number.Value() == c.delta; });
        EXPECT_NEAR(ended, from + span - half, 0.015f) << c.delta;

        SecondsUntil([&] { return done.IsCompleted(); });
        EXPECT_TRUE(done.IsCompletedSuccessfully()) << c.delta;
        EXPECT_EQ(landed, c.icons) << c.delta;
        EXPECT_EQ(animator.flyingNum, 0) << c.delta;
        EXPECT_EQ(animator.activeTweens, 0) << c.delta;
        // Both objects go, and a frame lets that take effect, before the following row builds its
        // own.
        GameObject::Destroy(&animator.gameObject());
        GameObject::Destroy(&source.gameObject());
        pump.Frames(1);
    }
}

// Puts a pane on the canvas, with an icon as target and a label for the number. SetUp leaves the
// label unconnected, so a test can set the count or the slot tag before it calls
// SubscribeToSourceProperty.
class PaneAnimatorTest : public FlyGroupTest {
protected:
    void SetUp() override {
        FlyGroupTest::SetUp();
        auto& holder = Child(*canvas, "Pane", {0, 1}, {0, 1}, {0.5f, 0.5f}, {200, 60}, {140, -40});
        auto& target = Child(holder.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60, 60}, {30, 0});
        auto& label = Child(holder.gameObject(), "Amount", {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
        text = label.gameObject().AddComponent<Platform::Text>();
        animator = holder.gameObject().AddComponent<FlyGroupPaneAnimator>();
        animator->targetRect = &target;
        animator->targetIcon = &target;
    }
    std::string Shown() const { return text->text; }

    // Plays the player's amount that the pane follows. The text and animator below belong to the
    // pane's object and are gone once a test destroys it.
    Platform::ReactiveProperty<int> count{0};
    Platform::Text* text = nullptr;
    FlyGroupPaneAnimator* animator = nullptr;
};

TEST_F(PaneAnimatorTest, ACreditedRewardRisesIconByIconAndAnOverrideStartsFromTheOldNumber) {
    count.SetValue(200);
    animator->SubscribeToSourceProperty(*text, count);
    EXPECT_EQ(Shown(), "200");

    // Announced first, then credited: the credit does not move the number.
    auto& source = MakeSource();
    Platform::Task<void> first = animator->RunItemsAnim(FlyGroup(30, source));
    // The count now includes the 30 that are still in flight, so the pane goes on showing 230 - 30
    // = 200 until they are counted.
    count.SetValue(230);
    EXPECT_EQ(Shown(), "200");
    SecondsUntil([&] { return first.IsCompleted(); });
    EXPECT_EQ(Shown(), "230");

    // Credited first, then animated from the old number.
    count.SetValue(260);
    EXPECT_EQ(Shown(), "260") << "nothing in flight: the pane follows the count";
    FlyGroup again(30, source);
    // The count already includes the reward, so the caller has to name the number before it, 260 -
    // 30 = 230.
    again.numberOverride = 230;
    Platform::Task<void> second = animator->RunItemsAnim(again);
    EXPECT_EQ(Shown(), "230");
    std::vector<int> seen;
    // Watching starts after the override is applied, so the recorded values are the way up from
    // 230 to 260.
    auto watch = animator->number.SubscribeChanges([&](int value) { seen.push_back(value); });
    SecondsUntil([&] { return second.IsCompleted(); });
    EXPECT_EQ(Shown(), "260");
    EXPECT_EQ(animator->flyingNum, 0);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "it only counts up";
    EXPECT_GT(seen.size(), 10u) << "it counts in steps, not at once";
}

TEST_F(PaneAnimatorTest, TwoGroupsTogetherAddUpAndFlyingNumClearsOnlyWhenTheLastEnds) {
    animator->SubscribeToSourceProperty(*text, count);
    auto& source = MakeSource();
    Platform::Task<void> big = animator->RunItemsAnim(FlyGroup(100, source));
    pump.Frames(100);
    Platform::Task<void> small = animator->RunItemsAnim(FlyGroup(50, source));
    // Credits both groups at once, 100 + 50. From here the number shown and the amount in flight
    // have to add up to the count: what the number gains, flyingNum loses.
    count.SetValue(150);
    EXPECT_EQ(animator->flyingNum + animator->number.Value(), 150);
    EXPECT_EQ(Shown(), std::to_string(animator->number.Value())) << "the credit itself moves nothing";
    SecondsUntil([&] { return big.IsCompleted(); });
    EXPECT_FALSE(small.IsCompleted());
    EXPECT_EQ(animator->flyingNum + animator->number.Value(), 150) << "the second is still counting";
    EXPECT_GT(animator->flyingNum, 0);
    SecondsUntil([&] { return small.IsCompleted(); });
    EXPECT_EQ(Shown(), "150");
    EXPECT_EQ(animator->flyingNum, 0);
}

TEST_F(PaneAnimatorTest, ASourceGoneBeforeTheStartAddsTheAmountAtOnceAndEndsTheGroup) {
    animator->SubscribeToSourceProperty(*text, count);
    auto& source = MakeSource();
    FlyGroup group(40, source);
    GameObject::Destroy(&source.gameObject());
    pump.Frames(1);
    Platform::Task<void> done = animator->RunItemsAnim(group);
    // The count is still 0, so the 40 comes from the group's own amount, added within the call
    // without a frame.
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(animator->flyingNum, 0);
    EXPECT_TRUE(done.IsCompleted()) << "a caller awaiting it goes on";
}

TEST_F(PaneAnimatorTest, APaneDestroyedWhileIconsFlyEndsItsGroupsWaitCancelled) {
    animator->SubscribeToSourceProperty(*text, count);
    auto& source = MakeSource();
    const FlyGroup group(30, source);  // the caller keeps it
    Platform::Task<void> done = animator->RunItemsAnim(group);
    pump.Frames(50);
    GameObject::Destroy(&animator->gameObject());
    pump.Frames(1);
    // The group is still in scope here, so it is the pane's destruction that ended the wait and
    // not the group's.
    EXPECT_EQ(done.status(), Platform::TaskStatus::canceled) << "the source lives on; its caller goes on";
    EXPECT_TRUE(source.gameObject().activeInHierarchy());
}

TEST_F(PaneAnimatorTest, AGroupForAnotherSlotOrAHiddenPaneDoesNotRun) {
    animator->slotTag = "coins";
    animator->SubscribeToSourceProperty(*text, count);
    auto& source = MakeSource();
    struct Case {
        const char* what;
        std::optional<std::string> tag;
        bool shown, runs;
    };
    // A group without a tag is taken even by a pane that has one; a different tag or an inactive
    // pane keeps it out.
    for (const Case& c : std::vector<Case>{{"no tag", std::nullopt, true, true},
                                           {"its tag", "coins", true, true},
                                           {"another tag", "gems", true, false},
                                           {"hidden", std::nullopt, false, false}}) {
        animator->gameObject().SetActive(c.shown);
        FlyGroup group(10, source);
        group.targetSlotTag = c.tag;
        Platform::Task<void> done = animator->OnNewAnimation(group);
        EXPECT_EQ(animator->flyingNum > 0, c.runs) << c.what;
        animator->gameObject().SetActive(true);
        // Waits for the icons to end, so that a flyingNum left by this row is not mistaken for the
        // next one's.
        SecondsUntil([&] { return done.IsCompleted(); });
    }
}

TEST_F(FlyGroupTest, IconsLandWhereTheTargetWasWhenTheGroupStarted) {
    auto& animator = MakeAnimator();
    const Vector3 was = animator.targetRect->position();
    auto& source = MakeSource();
    int landedThere = 0, landed = 0;
    // Runs at each landing, while the icon still exists, and looks for one beside the target at
    // its old place. The break counts one icon per landing, so landedThere cannot pass landed.
    auto landings = animator.onIconReachedDestination.Subscribe([&] {
        ++landed;
        for (Platform::Transform* child : animator.targetRect->parent()->children())
            if (child->gameObject().name() == "FlyIcon(Clone)") {
                const Vector3 at = child->position();
                if (std::abs(at.x - was.x) < 1e-3f && std::abs(at.y - was.y) < 1e-3f) {
                    ++landedThere;
                    break;
                }
            }
    });
    Platform::Task<void> done = animator.RunItemsAnim(FlyGroup(5, source));
    pump.Frames(30);
    // Moves the target after the group has started; icons that followed it would land elsewhere
    // and leave landedThere below 5.
    animator.targetRect->SetAnchoredPosition({300, -200});
    SecondsUntil([&] { return done.IsCompleted(); });
    EXPECT_EQ(landed, 5);
    EXPECT_EQ(landedThere, 5);
}

// A stand-in that records the groups it was given.
class RecordingAnimator : public FlyGroupAnimator {
public:
    Platform::Task<void> RunItemsAnim(const FlyGroup& group) override {
        deltas.push_back(group.delta);
        return group.task;
    }
    std::vector<int> deltas;
};

TEST_F(FlyGroupTest, TheConnectorSendsAGroupToTheAnimatorConnectedLast) {
    FlyGroupConnector connector;
    auto& source = MakeSource();
    RecordingAnimator first, second;

    EXPECT_TRUE(connector.TriggerAnim(FlyGroup(10, source)).IsCompletedSuccessfully()) << "none connected";
    Platform::Subscription a = connector.ConnectAnimator(&first);
    // The newer connection takes over while it lasts. Once it is disposed, the older one gets the
    // next group: hence 10 for second and 20 for first.
    Platform::Subscription b = connector.ConnectAnimator(&second);
    (void)connector.TriggerAnim(FlyGroup(10, source));
    EXPECT_TRUE(connector.TriggerAnim(FlyGroup(0, source)).IsCompletedSuccessfully()) << "nothing to fly";
    b.Dispose();
    (void)connector.TriggerAnim(FlyGroup(20, source));
    EXPECT_EQ(first.deltas, std::vector<int>{20});
    EXPECT_EQ(second.deltas, std::vector<int>{10});

    // A pane destroyed without disposing its connection is passed over.
    auto& pane = MakeAnimator("Pane");
    Platform::Subscription c = connector.ConnectAnimator(&pane);
    GameObject::Destroy(&pane.gameObject());
    pump.Frames(1);
    (void)connector.TriggerAnim(FlyGroup(30, source));
    EXPECT_EQ(first.deltas, (std::vector<int>{20, 30}));
    // Of three connections one is disposed and one belongs to a destroyed pane, which leaves the
    // first.
    EXPECT_EQ(connector.ConnectedCount(), 1u);

    try {
        (void)connector.ConnectAnimator(nullptr);
        ADD_FAILURE() << "no error for no animator";
    } catch (const Core::Utils::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "ConnectAnimator: animator is null");
    }
    EXPECT_EQ(connector.ConnectedCount(), 1u);
}

}  // namespace
