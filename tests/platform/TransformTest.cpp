/*
 * Checks where objects stand in a scene tree: world placement through parents, reparenting,
 * sibling order, path lookup, hierarchy versions, and rects laid out by anchors and pivot. The
 * first tests use small trees whose results can be worked out by hand. The last one changes a
 * larger tree at random and compares what the transforms answer with FromScratch, which recomputes
 * the same placement from the plain fields by walking up the parents.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>

#include "RuntimeFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/ScenePath.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

// The tolerance is absolute, which suits the small coordinates used here; the random test scales
// its own with the values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public RuntimeTest {
protected:
    // Filled by the Recorder components that are given it, with the newest event at the end.
    std::vector<std::string> journal;
};

TEST_F(TransformTest, WorldPlacementGoesThroughEveryParent) {
    Transform& root = GameObject::Create("root")->transform();
    root.SetLocalPosition({10, 0, 0});
    root.SetLocalScale({2, 2, 1});
    root.SetLocalRotationZ(90);
    Transform& child = GameObject::Create("child", &root)->transform();
    child.SetLocalPosition({1, 0, 5});
    // Scale comes first, then rotation, then translation: (1, 0, 5) is scaled to (2, 0, 5), turned
    // by 90 degrees to (0, 2, 5) and moved by 10 in x.
    ExpectNear(child.position(), {10, 2, 5});
    ExpectNear(root.InverseTransformPoint(child.position()), {1, 0, 5});
    EXPECT_NEAR(child.rotation().ZDegrees(), 90, 1e-3f);

    child.SetPosition({10, 4, 0});
    // The same steps undone: (10, 4, 0) less the root's position is (0, 4, 0), turned back it is
    // (4, 0, 0), and halved it is (2, 0, 0).
    ExpectNear(child.localPosition(), {2, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 1});
}

// A turn about z leaves what setting the general rotation about z leaves, bit for bit
// (a zero's sign too), whatever the rotation before it.
TEST_F(TransformTest, ATurnAboutZIsTheAngleAxisRotationBitForBit) {
    // Compares bit patterns because == on floats takes 0 and -0 as equal and would hide a lost
    // sign.
    auto bits = [](Quaternion q) {
        return std::array{std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
                          std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
    };
    Transform& turned = GameObject::Create("Turned")->transform();
    Transform& general = GameObject::Create("General")->transform();
    for (float before : {0.0f, -0.0f, 37.5f})
        for (float degrees : {0.0f, -0.0f, 90.0f, -180.0f, 1e-30f}) {
            SCOPED_TRACE(testing::Message() << before << " then " << degrees);
            // Both objects start from the same rotation. With 0 followed by -0 the old and new
            // values are equal under == yet differ in sign, so a shortcut for unchanged values in
            // one setter and not in the other would show here.
            for (Transform* t : {&turned, &general}) t->SetLocalRotation(Quaternion::AngleAxis(before, {0, 0, 1}));
            turned.SetLocalRotationZ(degrees);
            general.SetLocalRotation(Quaternion::AngleAxis(degrees, {0, 0, 1}));
            EXPECT_EQ(bits(turned.localRotation()), bits(general.localRotation()));
        }
}

TEST_F(TransformTest, HalfATurnAboutYMirrorsX) {
    Transform& t = GameObject::Create("figure")->transform();
    t.SetLocalRotation(Quaternion::AngleAxis(180, {0, 1, 0}));
    ExpectNear(t.TransformPoint({1, 2, 0}), {-1, 2, 0});
    // Two ways to build the same rotation may round differently, so they are compared
    // approximately.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(0, 180, 0), t.localRotation()));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    Transform& a = GameObject::Create("a")->transform();
    a.SetLocalPosition({5, 5, 0});
    a.SetLocalScale({2, 2, 2});
    Transform& b = GameObject::Create("b")->transform();
    b.SetLocalPosition({1, 1, 0});

    // By default the world placement is kept: under a parent at (5, 5, 0) with scale 2, b gets
    // local position (-2, -2, 0) and local scale 0.5.
    b.SetParent(&a);
    ExpectNear(b.position(), {1, 1, 0});
    ExpectNear(b.lossyScale(), {1, 1, 1});
    // With false the local values are kept instead, so b jumps to (-2, -2, 0) in the world. Hung
    // under a again in the same way it returns to 5 - 2 * 2 = 1 on both axes.
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), b.localPosition());
    b.SetParent(&a, false);
    ExpectNear(b.position(), Vector3{5, 5, 0} + b.localPosition() * 2);

    // An object cannot hang under its own child.
    a.SetParent(&b);
    // The refused call throws nothing and leaves a at the top, as it was.
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    GameObject* b = GameObject::Create("B", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &b->transform());
    EXPECT_EQ(root->transform().GetChild(1), &b->transform());
    // Moving B to the front pushes A from index 0 to 1.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);

    // Transform::Find takes a path that starts below the object it is called on, while
    // SceneManager::Find and ScenePath include the name of the root.
    EXPECT_EQ(root->transform().Find("B/Leaf"), &leaf->transform());
    EXPECT_EQ(root->transform().Find("B/None"), nullptr);
    EXPECT_EQ(SceneManager::Find("Root/B/Leaf"), leaf);
    EXPECT_EQ(ScenePath(*leaf), "Root/B/Leaf");
    EXPECT_EQ(&leaf->transform().root(), &root->transform());
}

TEST_F(TransformTest, AnObjectMadeUnderAParentChangesTheHierarchyVersionsAboveItOnly) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", &root->transform());
    GameObject* side = GameObject::Create("Side", &root->transform());
    // Read after all three objects exist, since making Mid and Side under Root counts as a change
    // to Root too.
    const std::uint64_t rootBefore = root->transform().hierarchyVersion();
    const std::uint64_t midBefore = mid->transform().hierarchyVersion();
    const std::uint64_t sideBefore = side->transform().hierarchyVersion();

    GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
    // The test asks that a version differs, not by how much. Anything that keeps data per subtree
    // can compare versions, and Side's must stay equal because nothing below it changed.
    EXPECT_NE(root->transform().hierarchyVersion(), rootBefore);
    EXPECT_NE(mid->transform().hierarchyVersion(), midBefore);
    EXPECT_EQ(side->transform().hierarchyVersion(), sideBefore);
    EXPECT_EQ(leaf->scene(), root->scene());
    EXPECT_EQ(root->scene()->RootObjects().size(), 1u);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivatesTheObject) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("a");
    // Added while the object is still active, so that the move under the inactive parent has
    // something to disable. The OnDisable must have arrived by the time SetParent returns.
    a->AddComponent<Recorder>(journal);
    a->transform().SetParent(&off->transform());
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(journal.back(), "a.OnDisable");
}

TEST_F(TransformTest, RectsArePlacedByAnchorsAndPivotInTheParentsRect) {
    // The cast relies on TransformKind::rect, which makes the object carry a RectTransform; a
    // plain object must not be cast this way.
    auto* canvas = static_cast<RectTransform*>(&GameObject::Create("Canvas", nullptr, TransformKind::rect)->transform());
    // Without a parent rect the size delta is the whole size. The canvas is centred on the origin,
    // so it spans -400 to 400 and -300 to 300.
    canvas->SetSizeDelta({800, 600});
    auto* panel = static_cast<RectTransform*>(
        &GameObject::Create("Panel", canvas, TransformKind::rect)->transform());

    // The rect is measured from the panel's own pivot, the lower left corner in world coordinates.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;            // local
        Vector3 lowerLeft;    // world
    };
    // For the top-right case the anchor lies at (400, 300) and the offset of -10 puts the pivot at
    // (390, 290); the pivot is the panel's own top-right corner, so its lower left is (290, 240).
    // For the stretched case the width is 800 - 40 = 760.
    const Case cases[] = {
        // centred, fixed size
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {-50, -25, 0}},
        // top-right corner, pivot at its own top-right
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {-100, -50, 100, 50}, {290, 240, 0}},
        // stretched over the parent with a 20 margin each side
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {-380, -280, 760, 560}, {-380, -280, 0}},
        // stretched horizontally along the bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 0}, {-400, 0, 800, 80}, {-400, -300, 0}},
    };
    // One panel serves for all the cases, so each of them sets all five fields and nothing is left
    // over from the case before.
    for (const Case& c : cases) {
        panel->SetAnchorMin(c.anchorMin);
        panel->SetAnchorMax(c.anchorMax);
        panel->SetPivot(c.pivot);
        panel->SetSizeDelta(c.sizeDelta);
        panel->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(panel->rect(), c.rect);
        Vector3 corners[4];
        panel->GetWorldCorners(corners);
        ExpectNear(corners[0], c.lowerLeft);
    }

    // Continues from the last case, where both anchors are at the bottom edge, so the height does
    // not depend on the parent's and becomes 120.
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::vertical, 120);
    EXPECT_EQ(panel->size().y, 120);
    // The pivot is at the panel's bottom centre and its anchor at y -300, so a world y of -250 is
    // an offset of 50. The panel then covers y from -250 to -130, which takes in -200 but not
    // -100.
    panel->SetPosition({0, -250, 0});
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{0, 50}));
    EXPECT_TRUE(panel->ContainsWorldPoint({-300, -200}));
    EXPECT_FALSE(panel->ContainsWorldPoint({-300, -100}));
}

// What a placement is, worked out from the fields alone, with nothing kept between reads.
struct FromScratch {
    // Recurses upwards through rect parents and stops at a plain parent or at the top, where a
    // default Rect stands in for the parent's. The share between the anchors is added to the size
    // delta: 800 * (1 - 0) - 40 = 760. The origin of the result is the pivot, so pivot 0.5 gives x
    // = -380.
    static Rect RectOf(const RectTransform& r) {
        Rect parent;
        if (r.parent() && r.parent()->isRect()) parent = RectOf(static_cast<const RectTransform&>(*r.parent()));
        Vector2 size{parent.width * (r.anchorMax().x - r.anchorMin().x) + r.sizeDelta().x,
                     parent.height * (r.anchorMax().y - r.anchorMin().y) + r.sizeDelta().y};
        return {-r.pivot().x * size.x, -r.pivot().y * size.y, size.x, size.y};
    }
    // For a rect, x and y come from the anchors and not from localPosition(), which is one of the
    // values under test. The reference point lies between the two anchors in proportion to the
    // pivot, measured in the parent's rect, and the anchored position is added to it. Only z is
    // taken from the stored position.
    static Vector3 LocalPosition(const Transform& t) {
        if (!t.isRect()) return t.localPosition();
        auto& r = static_cast<const RectTransform&>(t);
        Rect parent;
        if (r.parent() && r.parent()->isRect()) parent = RectOf(static_cast<const RectTransform&>(*r.parent()));
        Vector2 a{r.anchorMin().x + (r.anchorMax().x - r.anchorMin().x) * r.pivot().x,
                  r.anchorMin().y + (r.anchorMax().y - r.anchorMin().y) * r.pivot().y};
        return {parent.x + parent.width * a.x + r.anchoredPosition().x,
                parent.y + parent.height * a.y + r.anchoredPosition().y, t.localPosition().z};
    }
    // Carries a point from t's space up to the world, one parent at a time, in the order scale,
    // rotate, translate. Passing the zero vector gives the position of t itself.
    static Vector3 World(const Transform& t, Vector3 local) {
        for (const Transform* at = &t; at; at = at->parent()) {
            Vector3 s = at->localScale();
            local = at->localRotation() * Vector3{local.x * s.x, local.y * s.y, local.z * s.z} + LocalPosition(*at);
        }
        return local;
    }
};

TEST_F(TransformTest, KeptPlacementsFollowEveryChangeAboveAndBelow) {
    // A mixed tree of plain and rect objects changed at random, read at random: every
    // read must match the placement worked out from scratch.
    std::mt19937 random(7);
    // Gives 0 to n - 1; n must not be 0. The fixed seed makes a failing step repeatable with the
    // same standard library, though the real distribution below may draw other values with another
    // one.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto value = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    std::vector<Transform*> all;
    for (int i = 0; i < 12; ++i) {
        // The parent is picked among the objects made so far, so the tree has no loops and T0 is
        // its root.
        Transform* parent = i == 0 ? nullptr : all[std::size_t(pick(i))];
        // Objects 3, 7 and 11 are plain, which puts breaks in the chains of rect parents.
        TransformKind kind = i % 4 == 3 ? TransformKind::plain : TransformKind::rect;
        all.push_back(&GameObject::Create("T" + std::to_string(i), parent, kind)->transform());
    }
    for (int step = 0; step < 600; ++step) {
        Transform& t = *all[std::size_t(pick(int(all.size())))];
        auto* r = t.isRect() ? static_cast<RectTransform*>(&t) : nullptr;
        // Cases 0 to 4 suit any transform, while 5 to 8 go through r, so a plain object draws from
        // the first five and r is not null where it is used.
        switch (pick(r ? 9 : 5)) {
            case 0: t.SetLocalRotationZ(value(-180, 180)); break;
            // The scale stays away from zero, so every placement can be inverted for the check
            // further down.
            case 1: t.SetLocalScale({value(0.5f, 2), value(0.5f, 2), 1}); break;
            case 2: {
                // Placed in world terms under parents placed one after another: it lands there.
                const Vector3 wanted{value(-50, 50), value(-50, 50), value(-1, 1)};
                t.SetPosition(wanted);
                const Vector3 landed = FromScratch::World(t, {0, 0, 0});
                ASSERT_NEAR(landed.x, wanted.x, 1e-3f * std::max(1.0f, std::abs(wanted.x)));
                ASSERT_NEAR(landed.y, wanted.y, 1e-3f * std::max(1.0f, std::abs(wanted.y)));
                break;
            }
            case 3: {
                Transform* parent = all[std::size_t(pick(int(all.size())))];
                // Skips a parent that hangs below t, which would close a loop. T0 therefore stays
                // the root throughout, since all the others are below it. Half of the moves keep
                // the world placement and half keep the local values.
                if (!parent->IsChildOf(t)) t.SetParent(parent, pick(2) == 0);
                break;
            }
            case 4: t.SetLocalPosition({value(-50, 50), value(-50, 50), 0}); break;
            // A local position is set on rects too, so for them it has to be turned into an
            // anchored position to be found again by FromScratch.
            case 5: r->SetAnchorMin({value(0, 0.5f), value(0, 0.5f)}); break;
            // The minimum stays at or below 0.5 and the maximum at or above it, so the anchors
            // cannot cross.
            case 6: r->SetAnchorMax({value(0.5f, 1), value(0.5f, 1)}); break;
            case 7: r->SetSizeDelta({value(-20, 100), value(-20, 100)}); break;
            case 8: r->SetPivot({value(0, 1), value(0, 1)}); break;
        }
        // Read a few, so that some parts keep placements and others do not.
        for (int reads = pick(3); reads > 0; --reads) {
            Transform& read = *all[std::size_t(pick(int(all.size())))];
            (void)read.position();
            if (read.isRect()) (void)static_cast<RectTransform&>(read).rect();
        }
        // The full check reads every object and so may refresh whatever they keep. Running it at
        // each fifth step lets several changes pile up on partly kept placements in between.
        if (step % 5 != 0) continue;
        for (Transform* each : all) {
            SCOPED_TRACE("step " + std::to_string(step) + ", " + each->gameObject().name());
            // The position first: a kept world placement of the object answers it.
            Vector3 origin = FromScratch::World(*each, {0, 0, 0});
            Vector3 position = each->position();
            // Rounding grows with the size of the coordinates: the tolerance is 0.001 near the
            // origin and 0.1 at a distance of 100.
            const float originTolerance = 1e-3f * std::max(1.0f, std::abs(origin.x) + std::abs(origin.y));
            ASSERT_NEAR(position.x, origin.x, originTolerance);
            ASSERT_NEAR(position.y, origin.y, originTolerance);
            // A point off the origin also shows errors in scale and rotation, which the position
            // alone would miss.
            Vector3 expected = FromScratch::World(*each, {1, 2, 0});
            Vector3 actual = each->TransformPoint({1, 2, 0});
            const float tolerance = 1e-3f * std::max(1.0f, std::abs(expected.x) + std::abs(expected.y));
            ASSERT_NEAR(actual.x, expected.x, tolerance);
            ASSERT_NEAR(actual.y, expected.y, tolerance);
            // And back again, through the kept inverse.
            const Vector3 back = each->InverseTransformPoint(expected);
            // Looser than the forward check, because going back divides by scales as small as 0.5
            // at every level and enlarges the rounding error.
            ASSERT_NEAR(back.x, 1, 1e-2f);
            ASSERT_NEAR(back.y, 2, 1e-2f);
            if (each->isRect()) {
                Rect kept = static_cast<RectTransform*>(each)->rect();
                Rect fresh = FromScratch::RectOf(*static_cast<RectTransform*>(each));
                // The width covers the anchors and size delta in x, and y, being the pivot times
                // the height, covers the other axis.
                ASSERT_NEAR(kept.width, fresh.width, 1e-3f);
                ASSERT_NEAR(kept.y, fresh.y, 1e-3f);
            }
        }
    }
}

}  // namespace
