/*
 * Checks the order bubbles over guests: their pop-up and hiding, the item picture, the ring that
 * shows patience and the smile shown while patience is green. A bubble is created from a scene
 * template, given the game and a GuestTimer through Init, and then animated. Timers count level
 * ticks, ten to a second, while Run advances in seconds. Because a real level is running
 * underneath, pausing it must stop the animations, the ring and the smile alike.
 */
#include <gtest/gtest.h>

#include "level/runtime/LevelFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/orders/GuestZevOrder.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "scene/ui/timers/OrderTimer.h"

using Model::Director::GuestTimer;
using Model::Director::ItemId;
using Model::Director::Upgrades::UpgradeId;
using View::SceneUI::Orders::GuestZevOrder;
using View::SceneUI::Orders::GuestZidudiOrder;

namespace {

// Bubbles over nobody in a running level of the first hotel whose only guest comes late.
class OrderBubblesTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Start(Plans({Plan(1, 5000)}));
        // A bare object takes the guest's place, since a bubble needs nothing but a transform to
        // hang from.
        container = &Platform::GameObject::Create("Guest")->transform();
    }

    // Durations are in ticks. A positive startedAgo moves the start into the past, as if the guest
    // had been waiting before the bubble was made.
    GuestTimer TimerFromNow(int32_t green, int32_t yellow = 20, int32_t red = 20, int32_t startedAgo = 0) const {
        return GuestTimer(game->ticks() - startedAgo, {green, yellow, red});
    }
    // Adding 0.5 rounds to the nearest whole frame; otherwise a quotient just under a whole number
    // would lose a frame to truncation.
    void Run(float seconds) { pump.Frames(int(seconds / pump.step() + 0.5f)); }
    static float Scale(const Platform::Ref<Platform::Transform>& t) { return t->localScale().x; }
    // The item pictures shown in the bubble, destroyed ones left out.
    static std::vector<std::string> ItemSprites(const GuestZevOrder& bubble) {
        std::vector<std::string> keys;
        for (auto* sprite : bubble.orderItemContainer->gameObject().GetComponentsInChildren<Platform::SpriteRenderer>())
            keys.push_back(sprite->sprite);
        return keys;
    }

    // Takes the tier from the running level instead of fixing it, so the expected key follows the
    // upgrades. At tier 1 coffee would be hotels/h01/items/esCoffee_1.
    std::string TierPicture(const std::string& item, UpgradeId upgradeId) const {
        return "hotels/h01/items/" + item + "_" + std::to_string(game->activeUpgrades.Get(upgradeId).tier);
    }

    Platform::Transform* container = nullptr;
};

}  // namespace

TEST_F(OrderBubblesTest, AZevBubblePopsUpWithItsItemAndShrinksAwayBeforeItGoes) {
    auto& bubble = World::Hotel::SceneTemplates::Create<GuestZevOrder>(GuestZevOrder::rightTemplate, container);
    const Platform::Ref<GuestZevOrder> ref(bubble);
    bubble.Init(*game, TimerFromNow(40), ItemId::esCoffee);
    bubble.AppearAnim();
    EXPECT_FLOAT_EQ(Scale(bubble.orderContainer), 0);
    // The hotel's picture of the item at the tier the level's upgrades give.
    EXPECT_EQ(ItemSprites(bubble), std::vector<std::string>{TierPicture("esCoffee", UpgradeId::esCoffee)});
    Run(0.3f);
    EXPECT_FLOAT_EQ(Scale(bubble.orderContainer), 1);

    // The list must again hold exactly one picture: the new item replaces the coffee instead of
    // joining it.
    bubble.SetItemId(ItemId::esSandwich);
    EXPECT_EQ(ItemSprites(bubble), std::vector<std::string>{TierPicture("esSandwich", UpgradeId::esSandwich)});
    bubble.HideAndDestroyAnim();
    // Sampled in the middle of hiding, when the bubble is smaller but still exists. After 0.3
    // seconds in all it must be destroyed.
    Run(0.1f);
    ASSERT_TRUE(ref);
    EXPECT_LT(Scale(bubble.orderContainer), 1);
    Run(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(OrderBubblesTest, ABubbleMadeAfterItsTimerStartedShowsARunRingAtOnce) {
    auto& bubble = World::Hotel::SceneTemplates::Create<GuestZevOrder>(GuestZevOrder::leftTemplate, container);
    // 4 s of green of which 2 s went before the bubble.
    bubble.Init(*game, TimerFromNow(40, 20, 20, 20), ItemId::esCoffee);
    ASSERT_TRUE(bubble.orderTimer->times);
    // The ring's own clock starts at 0 when the bubble is made, so a start 20 ticks earlier is -2
    // seconds.
    EXPECT_FLOAT_EQ((*bubble.orderTimer->times)[0], -2);
    Run(0.1f);
    const Platform::Material& ring = *bubble.orderTimer->sprite->material();
    // By now 2.1 of the 4 seconds are gone, which is 0.525 of the green phase and within the
    // tolerance around half.
    EXPECT_NEAR(ring.GetFloat("_Progress"), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(ring.GetFloat("_FlipXAxis"), 1) << "the left bubble is drawn mirrored";
}

TEST_F(OrderBubblesTest, AnInactiveZidudiBubbleIsHalfSizeWithoutIconOrSmileUntilItsTurn) {
    auto& bubble = World::Hotel::SceneTemplates::Create<GuestZidudiOrder>(GuestZidudiOrder::templatePath, container);
    // The last two flags offer a smile but leave the bubble inactive. The smile is therefore
    // remembered and held back, not refused.
    bubble.Init(*game, TimerFromNow(100), "sceneui/orders/checkOut", true, false);
    bubble.AppearAnim();
    Run(0.3f);
    EXPECT_FLOAT_EQ(Scale(bubble.orderContainer), 0.5f);
    EXPECT_FLOAT_EQ(bubble.orderSprite->color.a, 0);
    EXPECT_FALSE(bubble.smileIcon->activeSelf());

    bubble.ActivateAnim();
    // The smile is switched on at once, while the size and the icon take some frames to reach 1.
    EXPECT_TRUE(bubble.smileIcon->activeSelf());
    Run(0.3f);
    EXPECT_FLOAT_EQ(Scale(bubble.orderContainer), 1);
    EXPECT_FLOAT_EQ(bubble.orderSprite->color.a, 1);
    EXPECT_EQ(bubble.orderSprite->sprite, "sceneui/orders/checkOut");
}

TEST_F(OrderBubblesTest, TheSmileShowsWhileThePatienceIsGreenAndComesBackWithAReset) {
    auto& bubble = World::Hotel::SceneTemplates::Create<GuestZidudiOrder>(GuestZidudiOrder::templatePath, container);
    bubble.Init(*game, TimerFromNow(10), "sceneui/orders/checkIn", true, true);
    EXPECT_TRUE(bubble.smileIcon->activeSelf());
    const int32_t yellowTime = bubble.timer.yellowTime;
    // Runs to one tick before yellow to show that the smile does not leave early. The loop below
    // then waits for it to go, and the tick check proves that it went no sooner than yellowTime.
    ASSERT_TRUE(pump.RunUntil([&] { return game->ticks() >= yellowTime - 1; }));
    EXPECT_TRUE(bubble.smileIcon->activeSelf());
    ASSERT_TRUE(pump.RunUntil([&] { return !bubble.smileIcon->activeSelf(); }, 5));
    EXPECT_GE(game->ticks(), yellowTime);

    // The new green phase lasts 10 ticks, which is 1 second. The 3 seconds that follow would
    // outlast it if the smile were timed by frames instead of level ticks. After the pause, 1.5
    // seconds are enough to end it.
    bubble.ResetTimer(TimerFromNow(10));
    EXPECT_TRUE(bubble.smileIcon->activeSelf());
    // A level paused in the middle holds the smile: the wait counts level ticks.
    game->time.SetPause(true);
    Run(3.0f);
    EXPECT_TRUE(bubble.smileIcon->activeSelf());
    game->time.SetPause(false);
    Run(1.5f);
    EXPECT_FALSE(bubble.smileIcon->activeSelf());
}

TEST_F(OrderBubblesTest, ASmileOfferedOnAnAlreadyYellowTimerIsNeverShown) {
    auto& bubble = World::Hotel::SceneTemplates::Create<GuestZidudiOrder>(GuestZidudiOrder::templatePath, container);
    // Green lasts 10 ticks and 15 have passed, so the timer is 5 ticks into yellow when the bubble
    // is made. Init turns showSmileIcon off as well, although true was passed for it.
    bubble.Init(*game, TimerFromNow(10, 20, 20, 15), "sceneui/orders/checkOut", true, true);
    EXPECT_FALSE(bubble.smileIcon->activeSelf());
    EXPECT_FALSE(bubble.showSmileIcon);
}

TEST_F(OrderBubblesTest, APausedLevelHoldsTheBubblesAnimationAndRing) {
    auto& bubble = World::Hotel::SceneTemplates::Create<GuestZevOrder>(GuestZevOrder::rightTemplate, container);
    bubble.Init(*game, TimerFromNow(40), ItemId::esCoffee);
    // Paused before AppearAnim, so the animation is started but must not move.
    game->time.SetPause(true);
    bubble.AppearAnim();
    Run(0.5f);
    EXPECT_FLOAT_EQ(Scale(bubble.orderContainer), 0);
    EXPECT_FLOAT_EQ(bubble.orderTimer->time, 0);
    game->time.SetPause(false);
    // The full 0.3 seconds of the pop-up are still needed after the pause, because the half second
    // spent waiting did not count.
    Run(0.3f);
    EXPECT_FLOAT_EQ(Scale(bubble.orderContainer), 1);
    EXPECT_GT(bubble.orderTimer->time, 0);
}
