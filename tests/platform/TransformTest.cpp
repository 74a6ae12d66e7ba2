#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/ScenePath.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public RuntimeTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(TransformTest, WorldPlacementGoesThroughEveryParent) {
    Transform& root = GameObject::Create("root")->transform();
    root.SetLocalPosition({10, 0, 0});
    root.SetLocalScale({2, 2, 1});
    root.SetLocalRotationZ(90);
    Transform& child = GameObject::Create("child", &root)->transform();
    child.SetLocalPosition({1, 0, 5});
    ExpectNear(child.position(), {10, 2, 5});
    ExpectNear(root.InverseTransformPoint(child.position()), {1, 0, 5});
    EXPECT_NEAR(child.rotation().ZDegrees(), 90, 1e-3f);

    child.SetPosition({10, 4, 0});
    ExpectNear(child.localPosition(), {2, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, HalfATurnAboutYMirrorsX) {
    Transform& t = GameObject::Create("figure")->transform();
    t.SetLocalRotation(Quaternion::AngleAxis(180, {0, 1, 0}));
    ExpectNear(t.TransformPoint({1, 2, 0}), {-1, 2, 0});
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(0, 180, 0), t.localRotation()));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    Transform& a = GameObject::Create("a")->transform();
    a.SetLocalPosition({5, 5, 0});
    a.SetLocalScale({2, 2, 2});
    Transform& b = GameObject::Create("b")->transform();
    b.SetLocalPosition({1, 1, 0});

    b.SetParent(&a);
    ExpectNear(b.position(), {1, 1, 0});
    ExpectNear(b.lossyScale(), {1, 1, 1});
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), b.localPosition());
    b.SetParent(&a, false);
    ExpectNear(b.position(), Vector3{5, 5, 0} + b.localPosition() * 2);

    // An object cannot hang under its own child.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    GameObject* b = GameObject::Create("B", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &b->transform());
    EXPECT_EQ(root->transform().GetChild(1), &b->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);

    EXPECT_EQ(root->transform().Find("B/Leaf"), &leaf->transform());
    EXPECT_EQ(root->transform().Find("B/None"), nullptr);
    EXPECT_EQ(SceneManager::Find("Root/B/Leaf"), leaf);
    EXPECT_EQ(ScenePath(*leaf), "Root/B/Leaf");
    EXPECT_EQ(&leaf->transform().root(), &root->transform());
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivatesTheObject) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(journal);
    a->transform().SetParent(&off->transform());
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(journal.back(), "a.OnDisable");
}

TEST_F(TransformTest, RectsArePlacedByAnchorsAndPivotInTheParentsRect) {
    auto* canvas = static_cast<RectTransform*>(&GameObject::Create("Canvas", nullptr, TransformKind::rect)->transform());
    canvas->SetSizeDelta({800, 600});
    auto* panel = static_cast<RectTransform*>(
        &GameObject::Create("Panel", canvas, TransformKind::rect)->transform());

    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;            // local
        Vector3 lowerLeft;    // world
    };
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

    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::vertical, 120);
    EXPECT_EQ(panel->size().y, 120);
    panel->SetPosition({0, -250, 0});
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{0, 50}));
    EXPECT_TRUE(panel->ContainsWorldPoint({-300, -200}));
    EXPECT_FALSE(panel->ContainsWorldPoint({-300, -100}));
}

}  // namespace
