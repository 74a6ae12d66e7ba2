// The next hotel screen: its texts, the reward slots it fills and the go button, which
// claims once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelViewFixture.h"
#include "data/tables/Hotels.h"
#include "foundation/texts/NLS.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/hotels/NextHotelScreen.h"

using Model::Players::PlayerItemId;
using Model::Rewards::Reward;
using View::Screen::NextHotel::NextHotelReward;
using View::Screen::NextHotel::NextHotelScreen;

namespace {

// Each test opens a fresh screen through Open, which builds it from its template, fills it through
// Init, queues its task and runs the pump until it can be inspected. The checks then read the
// screen's own widgets: which slots are active, which picture in a slot is on, and which text key
// a label holds. Tests that open more than one screen destroy the earlier one first and run two
// frames, so the screens don't overlap.
class NextHotelScreenTest : public HotelViewTest {
protected:
    // Init comes before the task is queued, so the rewards and texts are in place when the screen
    // runs. The defaults suit tests that care only about the rewards.
    NextHotelScreen& Open(std::vector<Reward> rewards, int32_t finishedHotel = 1, bool nextRegion = false) {
        auto& screen = Make<NextHotelScreen>(std::string(NextHotelScreen::useTemplate.path));
        screen.Init(*app, std::move(rewards), finishedHotel, nextRegion);
        main->queue.Enqueue(screen.task());
        pump.Advance(1);
        return screen;
    }

    // The text in English, as a keyed text shows it.
    static std::string Shown(const Platform::Text* text) { return Core::Nls::NLS::GetText(text->key); }

    // Counts each slot's own active flag, so a slot counts even if some parent of it is inactive.
    static int ActiveSlots(const NextHotelScreen& screen) {
        int count = 0;
        for (const auto& slot : screen.nextHotelRewards) count += slot->gameObject().activeSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(NextHotelScreenTest, SlotsShowTheRewardsThatFit) {
    const auto completed = Model::GameData::Hotels::GetOrFail(1).HotelCompletedReward();
    struct Case {
        std::vector<Reward> rewards;
        int shown;
    };
    // No rewards light no slot, two light two, and hotel 1's completion reward, which has more
    // than four entries, stops at the four slots there are.
    for (const Case& c : std::vector<Case>{{{}, 0}, {{{PlayerItemId::gem, 25}, {PlayerItemId::coin1, 500}}, 2},
                                           {completed, 4}}) {
        auto& screen = Open(c.rewards);
        ASSERT_EQ(screen.nextHotelRewards.size(), 4u);
        EXPECT_EQ(ActiveSlots(screen), c.shown) << c.rewards.size() << " rewards";
        Platform::GameObject::DestroyImmediate(&screen.gameObject());
        pump.Frames(2);
    }
    // Guards the third case: with four rewards or fewer it would no longer prove that the surplus
    // is dropped.
    ASSERT_GT(completed.size(), 4u);
}

TEST_F(NextHotelScreenTest, EachRewardShowsItsOwnPicture) {
    // Slots follow the order of the list, so index 0 is coin2 and index 3 is coin1.
    auto& screen = Open({{PlayerItemId::coin2, 500}, {PlayerItemId::gem, 30}, {PlayerItemId::superBloom, 2},
                         {PlayerItemId::coin1, 120}});
    const NextHotelReward& coin2 = *screen.nextHotelRewards[0];
    EXPECT_FALSE(coin2.icon->gameObject().activeSelf());
    ASSERT_TRUE(coin2.coinsIcon->gameObject().activeSelf());
    EXPECT_FALSE(coin2.coinsIcon->coin1->gameObject().activeSelf());
    EXPECT_TRUE(coin2.coinsIcon->coin2->gameObject().activeSelf());
    EXPECT_EQ(coin2.valueTxt->text, "500");

    const NextHotelReward& coin1 = *screen.nextHotelRewards[3];
    EXPECT_TRUE(coin1.coinsIcon->coin1->gameObject().activeSelf());
    EXPECT_FALSE(coin1.coinsIcon->coin2->gameObject().activeSelf());

    const NextHotelReward& gem = *screen.nextHotelRewards[1];
    EXPECT_TRUE(gem.gemsIcon->gameObject().activeSelf());
    EXPECT_FALSE(gem.icon->gameObject().activeSelf());
    EXPECT_FALSE(gem.coinsIcon->gameObject().activeSelf());

    // An item that is neither coin nor gem uses the plain icon, with a sprite picked for the item.
    const NextHotelReward& booster = *screen.nextHotelRewards[2];
    EXPECT_TRUE(booster.icon->gameObject().activeSelf());
    EXPECT_FALSE(booster.gemsIcon->gameObject().activeSelf());
    EXPECT_EQ(booster.icon->sprite, "pi_genie");
    EXPECT_EQ(booster.valueTxt->text, "2");
}

TEST_F(NextHotelScreenTest, TitleAnnouncesTheHotelOrTheRegionAndTheFinishedHotelDescribesTheNext) {
    auto& hotel = Open({}, 2, false);
    EXPECT_EQ(Shown(hotel.titleTxt.Get()), "New hotel!");
    EXPECT_EQ(Shown(hotel.descriptionTxt.Get()), "Olé! Now pack your warmest scarf: the Alps are waiting.");
    Platform::GameObject::DestroyImmediate(&hotel.gameObject());
    pump.Frames(2);

    auto& region = Open({}, 4, true);
    EXPECT_EQ(Shown(region.titleTxt.Get()), "New region unlocked!");
    EXPECT_EQ(Shown(region.descriptionTxt.Get()), "What a palace! Now fly off to a tropical island.");
}

TEST_F(NextHotelScreenTest, GoClaimsOnceAndCloses) {
    auto& screen = Open({{PlayerItemId::gem, 25}});
    // Closing may destroy the screen, so the last check tests this reference first and asks the
    // screen itself only if it still exists.
    Platform::Ref<NextHotelScreen> alive(&screen);
    int claims = 0;
    auto subscription = screen.onClaim.Subscribe([&] { ++claims; });
    // Both presses come before the pump moves, so the second one reaches a screen that has had no
    // frame to close in.
    screen.goBtn->Press();
    screen.goBtn->Press();
    pump.Advance(1);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(!alive || screen.IsFinishingOrFinished());
}

}  // namespace
