#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace CastTest {

using Platform::Component;
using Platform::ComponentCast;
using Platform::GameObject;

struct Shape : Component {};
struct Round : Shape {};
struct Ball final : Round {};
struct Box : Shape {};
struct Label : Component {};
// A base beside Component, reached only by a cross cast.
struct Tagged {
    virtual ~Tagged() = default;
};
struct TaggedBox : Box, Tagged {};

// More classes than the casts keep answers for, so that classes take each other's place.
template <int n>
struct Many : std::conditional_t<n % 2 == 0, Shape, Label> {};

template <int... n>
void AddMany(GameObject& object, std::integer_sequence<int, n...>) {
    (object.AddComponent<Many<n>>(), ...);
}

class ComponentCastTest : public RuntimeTest {};

// Whatever was asked before, a cast answers as dynamic_cast does: for bases, the
// class itself, a final class, a side base, Component itself, and unrelated classes.
TEST_F(ComponentCastTest, AnswersAsADynamicCastForEveryClassAskedAgainAndAgain) {
    GameObject* object = GameObject::Create("things");
    object->AddComponent<Shape>();
    object->AddComponent<Round>();
    object->AddComponent<Ball>();
    object->AddComponent<Box>();
    object->AddComponent<Label>();
    object->AddComponent<TaggedBox>();
    AddMany(*object, std::make_integer_sequence<int, 100>{});
    std::vector<Component*> all;
    for (const auto& c : object->Components()) all.push_back(c.get());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Backwards in the middle round, so that classes meet the table in another order.
        if (round == 1) std::reverse(all.begin(), all.end());
        for (Component* c : all) {
            SCOPED_TRACE(typeid(*c).name());
            EXPECT_EQ(ComponentCast<Shape>::Of(c), dynamic_cast<Shape*>(c));
            EXPECT_EQ(ComponentCast<Round>::Of(c), dynamic_cast<Round*>(c));
            EXPECT_EQ(ComponentCast<Ball>::Of(c), dynamic_cast<Ball*>(c));
            EXPECT_EQ(ComponentCast<Box>::Of(c), dynamic_cast<Box*>(c));
            EXPECT_EQ(ComponentCast<Label>::Of(c), dynamic_cast<Label*>(c));
            EXPECT_EQ(ComponentCast<Tagged>::Of(c), dynamic_cast<Tagged*>(c));
            EXPECT_EQ(ComponentCast<Component>::Of(c), c);
            EXPECT_EQ(ComponentCast<Platform::Transform>::Of(c), dynamic_cast<Platform::Transform*>(c));
            EXPECT_EQ(ComponentCast<Many<3>>::Of(c), dynamic_cast<Many<3>*>(c));
        }
    }
}

// The searches of an object find components by a base class, skipping the others, as
// they did with a dynamic cast each.
TEST_F(ComponentCastTest, AnObjectsSearchesFindComponentsThroughTheirBases) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    root->AddComponent<Label>();
    auto* box = root->AddComponent<TaggedBox>();
    auto* ball = child->AddComponent<Ball>();
    child->AddComponent<Label>();

    EXPECT_EQ(root->GetComponent<Shape>(), box);
    EXPECT_EQ(root->GetComponent<Round>(), nullptr);
    EXPECT_EQ(child->GetComponent<Shape>(), ball);
    EXPECT_EQ(child->GetComponent<Box>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Round>(), ball);
    EXPECT_EQ(root->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{box, ball}));
    EXPECT_EQ(root->GetComponentsInChildren<Label>().size(), 2u);
    EXPECT_EQ(child->GetComponentInParent<Box>(), box);
    EXPECT_EQ(root->GetComponents<Component>().size(), 3u);  // its transform too
}

}  // namespace CastTest
