/*
 * Checks the short-lived pictures shown over characters and rooms: clouds, the attention circle
 * and the luggage ghost. Each test creates one under the fixture's container, advances time with
 * Run and samples scale, opacity and existence between the animation's phases. A Platform::Ref is
 * taken beforehand because these objects destroy themselves; it turns false once its target is
 * gone, where a plain pointer would dangle. The last test goes through ZidudiObj to see how
 * several clouds share one character.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "scene/characters/HeroObj.h"
#include "platform/ui/Text.h"
#include "scene/ui/clouds/CloudAnims.h"
#include "scene/ui/clouds/NeedItemCloud.h"
#include "scene/ui/clouds/SayCloud.h"
#include "scene/ui/clouds/SimpleCloud.h"
#include "scene/ui/marks/AttentionCircle.h"
#include "scene/ui/marks/LuggageForRoomIcon.h"
#include "SceneUiFixture.h"

using Model::Director::ItemId;
using namespace View::SceneUI;
using namespace View::SceneUI::Clouds;

namespace {

// Adds nothing to SceneUiFixture's class; it gives these tests a suite name of their own.
class CloudsAndMarksTest : public SceneUiTest {};

}  // namespace

TEST_F(CloudsAndMarksTest, ACloudPopsUpStaysItsTimeThenShrinksAndFadesAway) {
    struct Case {
        const char* name;
        std::optional<float> shown;
        // How long the cloud is expected to stay at full size. With no time given, the default of
        // 2 seconds applies.
        float stays;
    } cases[] = {{"default", std::nullopt, 2.0f}, {"given", 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cloud = Platform::GameObject::Create("Cloud", container);
        auto* picture = cloud->AddComponent<Platform::SpriteRenderer>();
        const Platform::Ref<Platform::GameObject> ref(cloud);
        CloudAnims::AnimateAndDestroy(*cloud, c.shown);
        // Zero straight after the call, before any frame has run, so the cloud never flashes at
        // full size.
        EXPECT_FLOAT_EQ(cloud->transform().localScale().x, 0);
        Run(0.3f);
        EXPECT_FLOAT_EQ(cloud->transform().localScale().x, 1);
        // For the default cloud the samples fall at 0.3, 2.15, 2.35 and 2.65 seconds: popped up,
        // still full, shrinking, gone. With 0.5 given, the last three fall at 0.65, 0.85 and 1.15.
        Run(c.stays - 0.15f);
        EXPECT_FLOAT_EQ(cloud->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(picture->color.a, 1);
        Run(0.2f);
        ASSERT_TRUE(ref);
        EXPECT_LT(cloud->transform().localScale().x, 1);
        EXPECT_LT(picture->color.a, 1);
        Run(0.3f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(CloudsAndMarksTest, TheCloudsShowTheirPicturesUnderTheirContainer) {
    NeedItemCloud& needs = NeedItemCloud::Show(*container, game, ItemId::bcFirewood);
    EXPECT_EQ(needs.itemContainer->gameObject().GetComponentInChildren<Platform::SpriteRenderer>()->sprite,
              "sceneui/items/bcFirewood");
    EXPECT_EQ(SimpleCloud::AnimateNoRoomCloud(*container).gameObject().name(), "NoRoomCloud");
    EXPECT_EQ(SimpleCloud::AnimateBusyHandsCloud(*container).gameObject().name(), "BusyHandsCloud");
    EXPECT_EQ(SimpleCloud::AnimateGearsCloud(*container).gameObject().name(), "GearsCloud");
    EXPECT_EQ(container->childCount(), 4);
    // Long enough for the default stay of 2 seconds plus the pop-up and the fade, so the container
    // is empty again.
    Run(3.0f);
    EXPECT_EQ(container->childCount(), 0);
}

TEST_F(CloudsAndMarksTest, ASpeechCloudGoesWithItsBody) {
    SayCloud& cloud = SayCloud::Show("Hello!", *container, 10);
    const Platform::Ref<SayCloud> ref(cloud);
    EXPECT_EQ(cloud.messageTxt->text, "Hello!");
    Run(0.5f);
    ASSERT_TRUE(ref);
    // Just the content object is destroyed, not the cloud. The cloud has to notice this by itself
    // within the next frames and go too, or it would be left behind without its body.
    Platform::GameObject::Destroy(&cloud.content->gameObject());
    pump.Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(CloudsAndMarksTest, TheAttentionCircleGrowsToTwiceItsSizeFadingAndGoes) {
    AttentionCircle& mark = AttentionCircle::AnimateAndDestroy(*container);
    const Platform::Ref<AttentionCircle> ref(mark);
    const float start = mark.circle->transform().localScale().x;
    Run(0.5f);
    EXPECT_GT(mark.circle->transform().localScale().x, start);
    EXPECT_LT(mark.circle->color.a, 1);
    Run(0.45f);
    ASSERT_TRUE(ref);
    // Sampled at 0.95 seconds, shortly before the end, so the size is close to double but not
    // exact; hence the tolerance. By 1.15 seconds the mark is gone.
    EXPECT_NEAR(mark.circle->transform().localScale().x, 2 * start, 0.02f);
    Run(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(CloudsAndMarksTest, TheLuggageGhostTurnsOpaqueWhenDeliveredAndGoesWhenHidden) {
    LuggageForRoomIcon& icon = LuggageForRoomIcon::Create(game, *container, ItemId::guestBagBaseball);
    const Platform::Ref<LuggageForRoomIcon> ref(icon);
    ASSERT_TRUE(icon.itemSprite);
    EXPECT_EQ(icon.itemSprite->sprite, "sceneui/items/guestBagBaseball");
    // The ghost starts invisible and fades in to ghostOpacity, which is less than the full opacity
    // that marks a delivery.
    EXPECT_FLOAT_EQ(icon.itemSprite->color.a, 0);
    Run(0.3f);
    EXPECT_FLOAT_EQ(icon.itemSprite->color.a, icon.ghostOpacity);
    EXPECT_FLOAT_EQ(icon.itemContainer->localScale().x, 1);

    // Both calls fall in the same frame. If the running appear were dropped instead of finished,
    // the picture would start the delivery fade from wherever the appear had left it, and not from
    // ghostOpacity.
    icon.AppearAnim();
    icon.DeliveredAnim();  // the appear is cut short: its end at once, then the fade in
    EXPECT_FLOAT_EQ(icon.itemSprite->color.a, icon.ghostOpacity);
    Run(0.3f);
    EXPECT_FLOAT_EQ(icon.itemSprite->color.a, 1);

    icon.HideAndDestroyAnim();
    Run(0.3f);
    EXPECT_FALSE(ref);
}

TEST_F(CloudsAndMarksTest, AHerosNoRoomCloudJoinsTheCloudShownWhileEveryOtherReplacesIt) {
    auto& zidudi = *Platform::GameObject::Create("Zidudi", container)->AddComponent<World::Hotel::Characters::ZidudiObj>();
    // Counts active children only, so a replaced cloud that has been switched off but still hangs
    // in the container is not taken for a visible one.
    auto shown = [&] {
        int count = 0;
        for (auto* child : zidudi.cloudContainer->children()) count += child->gameObject().activeSelf() ? 1 : 0;
        return count;
    };
    EXPECT_FALSE(zidudi.HasAnyCloud());
    zidudi.ShowCloud("needItem", ItemId::esCleaner);
    // Both clouds stay visible, but the cloud member now refers to the newer one. The gears that
    // follow clear the two together, leaving one.
    zidudi.ShowCloud("noRoom");
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(zidudi.cloud->kind, "noRoom");
    zidudi.ShowCloud("gears");
    EXPECT_EQ(shown(), 1);
    zidudi.ClearCloud();
    EXPECT_FALSE(zidudi.HasAnyCloud());
    EXPECT_FALSE(zidudi.cloud);

    zidudi.ShowCloud("busyHands");
    EXPECT_TRUE(zidudi.HasAnyCloud());
    // No ClearCloud this time: HasAnyCloud must become false when the cloud destroys itself.
    Run(2.6f);
    EXPECT_FALSE(zidudi.HasAnyCloud()) << "the cloud went at the end of its animation";
}
