#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/log/Requirements.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Core::Utils;

namespace {
struct PlainData {
    int value = 0;
};
}  // namespace

TEST(SoftChecks, NullValuesWarnWithThePathAndAreReturned) {
    ::Platform::LogCapture capture;
    PlainData data;
    int present = 1;
    int* none = nullptr;
    EXPECT_EQ(Requirements::SoftRequireNotNull(&present, "missing", &data), &present);
    EXPECT_EQ(Requirements::SoftRequireNotNull(none, "No hotel.", &data), nullptr);
    std::optional<int> empty;
    Requirements::SoftRequireNotNull(empty, "No count.", nullptr);
    EXPECT_EQ(capture.Lines(::Platform::LogLevel::warning),
              (std::vector<std::string>{"No hotel. Path: <null>", "No count. Path: <null>"}));
    EXPECT_EQ(Requirements::GetObjectPath(data), "<null>");
    EXPECT_EQ(Requirements::GetObjectPath(nullptr), "<null>");
}

TEST(SoftChecks, CollectionsWarnOncePerNullElement) {
    ::Platform::LogCapture capture;
    int a = 1, b = 2;
    std::vector<int*> places = {&a, nullptr, &b, nullptr};
    auto& returned = Requirements::SoftRequireNotNulls(places, "places", nullptr);
    EXPECT_EQ(&returned, &places);
    std::shared_ptr<std::vector<std::shared_ptr<int>>> missing;
    Requirements::SoftRequireNotNulls(missing, "queues", nullptr);
    auto held = std::make_shared<std::vector<std::shared_ptr<int>>>(2);
    (*held)[1] = std::make_shared<int>(3);
    Requirements::SoftRequireNotNulls(held, "rooms", nullptr);
    EXPECT_EQ(capture.Lines(::Platform::LogLevel::warning),
              (std::vector<std::string>{"Element places[1] is null, path: <null>",
                                        "Element places[3] is null, path: <null>",
                                        "Collection queues is null, path: <null>",
                                        "Element rooms[0] is null, path: <null>"}));
}

namespace {
class Hotel : public ::Platform::Component {};
}  // namespace

TEST(SoftChecks, SceneContextsGiveTheirPathAndDestroyedObjectsCountAsNull) {
    using ::Platform::GameObject;
    GameObject* root = GameObject::Create("Level");
    GameObject* middle = GameObject::Create("Hotel", &root->transform());
    GameObject* leaf = GameObject::Create("Reception", &middle->transform());
    Hotel* hotel = middle->AddComponent<Hotel>();
    EXPECT_EQ(Requirements::GetObjectPath(leaf), "Level > Hotel > Reception");
    EXPECT_EQ(Requirements::GetObjectPath(hotel), "Level > Hotel");
    EXPECT_EQ(Requirements::GetObjectPath(::Platform::Ref<GameObject>(root)), "Level");

    ::Platform::LogCapture capture;
    ::Platform::Ref<GameObject> gone = leaf;
    GameObject::DestroyImmediate(leaf);
    EXPECT_THROW(Requirements::RequireNotNull(gone, "Reception is gone"), NullReferenceError);
    EXPECT_EQ(Requirements::GetObjectPath(gone), "<null>");
    Requirements::SoftRequireNotNull(gone, "No reception.", hotel);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].Line(), "No reception. Path: Level > Hotel");
    EXPECT_EQ(capture.Entries()[0].context, middle);
    EXPECT_EQ(capture.Entries()[0].level, ::Platform::LogLevel::warning);
    GameObject::DestroyImmediate(root);
}
