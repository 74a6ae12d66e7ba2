// The gift screen from its shipped template: its looks (box or none, with or without
// the claim button), the card faces, the token cards that fill up to a whole booster,
// and the claim: once however often asked, every reward flying into the screen's panes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelViewFixture.h"
#include "data/player/Player.h"
#include "foundation/engine/RemoteImageBuddy.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/GameObject.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/skins/Skins.h"
#include "scene/tutorial/HighlightElementId.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/fly/LivesPane.h"
#include "ui/screens/gift/GiftCard.h"
#include "ui/screens/gift/GiftScreen.h"
#include "ui/screens/gift/GiftScreenTask.h"
#include "ui/screens/hotelview/StartLevelPane.h"

using Model::Players::PlayerItemId;
using Model::Rewards::Reward;
using View::Screen::Gift::GiftCard;
using View::Screen::Gift::GiftScreen;
using View::Screen::Gift::GiftSkin;

namespace {

// Asks for the part and all its parents, so a card inside the hidden container does not count. A
// missing part counts as not shown.
bool Shown(const Platform::Component* part) { return part && part->gameObject().activeInHierarchy(); }
// Set to show, whether or not its holder is out yet.
bool On(const Platform::Component* part) { return part && part->gameObject().activeSelf(); }
bool On(const Platform::GameObject* part) { return part && part->activeSelf(); }

// Opens gift screens one at a time and counts their claims. The fields describe the screen opened
// last, so a test that opens another destroys the one before it first.
class GiftScreenTest : public HotelViewTest {
protected:
    void SetUp() override {
        HotelViewTest::SetUp();
        player->progress.hotels.Get(1).level = 12;
    }

    // Makes the screen from its template, listens for its claim and only then hands its task to
    // the queue. Each call resets claims and replaces the former subscription. Init already fills
    // the cards, so a test can read their faces without running a frame.
    GiftScreen& Open(std::vector<Reward> rewards, GiftSkin skin = GiftSkin::empty, bool showClaimBtn = true,
                     bool cascade = false) {
        auto& screen = Make<GiftScreen>(std::string(GiftScreen::useTemplate.path));
        // A Ref, since Closed is asked when the screen may already have been destroyed.
        alive = Platform::Ref<GiftScreen>(&screen);
        claims = 0;
        subscription = screen.onClaim.Subscribe([this] { ++claims; });
        screen.Init(*app, std::move(rewards), skin, std::string("Your prize"), std::nullopt, nullptr, showClaimBtn,
                    cascade);
        main->queue.Enqueue(screen.task());
        return screen;
    }

    // Runs until the cards are ready (the box, if any, opened at once).
    void OpenAndSettle(GiftScreen& screen) {
        // Stops at the first of the two, as a screen without a box gets ready without showing the
        // tap button.
        pump.RunUntil([&] { return Shown(screen.tapToOpenBtn.Get()) || screen.readyToCollect(); }, 800);
        if (!screen.readyToCollect() && Shown(screen.tapToOpenBtn.Get())) screen.tapToOpenBtn->Press();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(pump.RunUntil([&] { return screen.readyToCollect(); }, 1200));
    }

    // A destroyed screen counts as closed, and the empty Ref is then not followed.
    bool Closed() const { return !alive || alive->IsFinishingOrFinished(); }

    Platform::Ref<GiftScreen> alive;
    int claims = 0;
    Platform::Subscription subscription;
};

TEST_F(GiftScreenTest, EachLookOpensItsOwnWay) {
    struct Case {
        GiftSkin skin;
        bool showClaimBtn;
    };
    for (const Case& c : std::vector<Case>{{GiftSkin::empty, true}, {GiftSkin::blue, true}, {GiftSkin::red, false},
                                           {GiftSkin::chest2, true}}) {
        SCOPED_TRACE(View::Screen::Gift::ToString(c.skin));
        GiftScreen& screen = Open({{PlayerItemId::gem, 5}}, c.skin, c.showClaimBtn);
        EXPECT_FALSE(Shown(screen.giftContainer.Get()));
        EXPECT_FALSE(Shown(screen.claimBtn.Get()));
        pump.Advance(0.3f);
        EXPECT_FALSE(Shown(screen.tapToOpenBtn.Get())) << "the box has not landed yet";
        if (c.skin == GiftSkin::empty) {
            EXPECT_TRUE(Shown(screen.giftContainer.Get())) << "no box: the cards are out at once";
        } else {
            EXPECT_FALSE(Shown(screen.giftContainer.Get()));
            ASSERT_TRUE(pump.RunUntil([&] { return Shown(screen.tapToOpenBtn.Get()); }, 520));
            pump.Advance(1);
            EXPECT_FALSE(Shown(screen.giftContainer.Get())) << "the box waits for the tap";
            screen.tapToOpenBtn->Press();
            // The second press must do nothing more: the first has already started the opening and
            // hidden the button.
            screen.tapToOpenBtn->Press();
            EXPECT_FALSE(Shown(screen.tapToOpenBtn.Get()));
            ASSERT_TRUE(pump.RunUntil([&] { return Shown(screen.giftContainer.Get()); }, 520));
        }
        // Checked once the cards are out, with a box or without: by then the claim button shows
        // just when it was asked for.
        EXPECT_EQ(Shown(screen.claimBtn.Get()), c.showClaimBtn);
        // The screen goes at once and two frames run, so that the next look starts without it.
        Platform::GameObject::DestroyImmediate(&screen.gameObject());
        pump.Frames(2);
    }
}

TEST_F(GiftScreenTest, ATapOnTheLandedBoxOpensItAsItsButtonDoes) {
    GiftScreen& screen = Open({{PlayerItemId::gem, 5}}, GiftSkin::red);
    ASSERT_NE(screen.giftBtn.Get(), nullptr);
    // Sends a pointer through the event system instead of calling Press, so that finding the box
    // under the finger is tested too.
    const auto tapTheBox = [&] {
        // The corners are read right after this, so the layout must be up to date or the tap could
        // miss the box.
        Platform::Canvas::ForceUpdateCanvases();
        Platform::Vector3 corners[4];
        static_cast<const Platform::RectTransform&>(screen.giftBtn->transform()).GetWorldCorners(corners);
        const Platform::Rect world = Platform::BoundsOfCorners(corners);
        const Platform::Rect view = Platform::RenderPhase::MainView().world;
        // From world to screen pixels: the share of the view times the screen size. With a view
        // from -5 to 5 and the box's centre at 0, x is 5 / 10, or half, of the screen's width.
        const Platform::Vector2 at{(world.x + world.width / 2 - view.x) / view.width * float(Platform::Screen::width()),
                                   (world.y + world.height / 2 - view.y) / view.height * float(Platform::Screen::height())};
        Platform::UIEventSystem::PointerDown(0, at);
        Platform::UIEventSystem::PointerUp(0, at);
    };
    pump.Advance(0.3f);
    tapTheBox();  // still falling: not yet
    ASSERT_TRUE(pump.RunUntil([&] { return Shown(screen.tapToOpenBtn.Get()); }, 520));
    // Shows that the early tap was dropped and not kept until the landing.
    EXPECT_FALSE(Shown(screen.giftContainer.Get()));
    tapTheBox();
    EXPECT_FALSE(Shown(screen.tapToOpenBtn.Get()));
    ASSERT_TRUE(pump.RunUntil([&] { return Shown(screen.giftContainer.Get()); }, 520));
    Platform::GameObject::DestroyImmediate(&screen.gameObject());
    pump.Frames(2);
}

TEST_F(GiftScreenTest, CardsPopOutOneAfterAnotherAndRewardsBeyondTheSlotsGetNone) {
    GiftScreen& screen = Open({{PlayerItemId::coin1, 50}, {PlayerItemId::gem, 5}, {PlayerItemId::confetti, 2}});
    int shownCards = 0;
    // Counts the cards set to show, since the container that holds them is not out yet.
    for (const auto& card : screen.giftCards) shownCards += card->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shownCards, 3);

    const Platform::Transform& first = screen.giftCards[0]->transform();
    const Platform::Transform& third = screen.giftCards[2]->transform();
    ASSERT_TRUE(pump.RunUntil([&] { return Shown(screen.giftContainer.Get()); }, 100));
    // The cards are at scale 0 when the container appears and grow from there, so nothing flashes
    // up at full size.
    EXPECT_FLOAT_EQ(first.localScale().x, 0);
    // Half grown is enough to tell that the first card has started while the third is still at 0.
    ASSERT_TRUE(pump.RunUntil([&] { return first.localScale().x > 0.5f; }, 100));
    EXPECT_FLOAT_EQ(third.localScale().x, 0) << "the third card starts two steps later";
    ASSERT_TRUE(pump.RunUntil([&] { return screen.readyToCollect(); }, 100));
    // Ready may come before the last pop has ended, so the scales get 0.3 seconds to reach 1.
    pump.Advance(0.3f);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(screen.giftCards[k]->transform().localScale().x, 1) << k;

    // The number of slots is read from the screen before it is destroyed. Two rewards too many
    // must neither fail nor leave a slot unused.
    std::vector<Reward> many(screen.giftCards.size() + 2, Reward{PlayerItemId::gem, 1});
    Platform::GameObject::DestroyImmediate(&screen.gameObject());
    pump.Frames(2);
    GiftScreen& full = Open(many);
    for (const auto& card : full.giftCards) EXPECT_TRUE(card->gameObject().activeSelf());
}

TEST_F(GiftScreenTest, TheTutorialOverlayHoldsTheCardsWhereTheyAreUntilItHides) {
    using namespace Model::GameEvents;
    GiftScreen& screen = Open({{PlayerItemId::coin1, 50}, {PlayerItemId::gem, 5}});
    const Platform::Transform& second = screen.giftCards[1]->transform();
    ASSERT_TRUE(pump.RunUntil([&] { return Shown(screen.giftContainer.Get()); }, 100));
    pump.Advance(0.2f);  // the second card is on its way
    GameEvents<Events::TutorialOverlayEnterEvent>::Fire(Events::TutorialOverlayEnterEvent(nullptr));
    // Has to lie between 0 and 1: a card not yet started or already done could stand still without
    // the overlay too.
    const float held = second.localScale().x;
    ASSERT_GT(held, 0);
    ASSERT_NE(held, 1);
    pump.Advance(2);
    EXPECT_FLOAT_EQ(second.localScale().x, held);
    EXPECT_FALSE(screen.readyToCollect());
    // Readiness must come after this event, as the overlay has held it back along with the card.
    GameEvents<Events::TutorialOverlayExitEvent>::Fire(Events::TutorialOverlayExitEvent(nullptr));
    ASSERT_TRUE(pump.RunUntil([&] { return screen.readyToCollect(); }, 100));
    pump.Advance(0.3f);
    EXPECT_FLOAT_EQ(second.localScale().x, 1);
}

TEST_F(GiftScreenTest, EachItemShowsItsOwnFace) {
    // Owned before the gift: the card shows these as 4/10 and a bar of 0.4, with the 3 new ones
    // beside it as +3.
    player->items.SetAmount(PlayerItemId::speedBoosterToken, 4);
    GiftScreen& screen = Open({{PlayerItemId::coin2, 300},
                               {PlayerItemId::confetti, 2},
                               {PlayerItemId::speedBoosterToken, 3},
                               {PlayerItemId::unlimitedLives, 30},
                               Reward::Avatar("avatar_07"),
                               {PlayerItemId::goldenPassLives, 1}});
    const GiftCard& coins = *screen.giftCards[0];
    // On instead of Shown, because the faces are read before the container appears.
    EXPECT_FALSE(On(coins.icon.Get()));
    EXPECT_TRUE(On(coins.coinImage.Get()));
    EXPECT_EQ(coins.valueTxt->text, "300");
    EXPECT_EQ(coins.tooltipText(), "");

    const GiftCard& confetti = *screen.giftCards[1];
    EXPECT_EQ(confetti.icon->sprite, "pi_fireworks");
    EXPECT_FALSE(On(confetti.tokenProgressSkin.Get()));
    EXPECT_EQ(confetti.tooltipText(), Core::Nls::TextId::Tooltips_confettiGiftScreen.GetText());

    const GiftCard& tokens = *screen.giftCards[2];
    EXPECT_TRUE(tokens.isToken());
    EXPECT_TRUE(On(tokens.tokenProgressSkin.Get()));
    EXPECT_FALSE(On(tokens.itemRewardSkin.Get()));
    EXPECT_EQ(tokens.icon->sprite, "pi_speedBooster");
    EXPECT_EQ(tokens.progressTxt->text, "4/10");
    EXPECT_EQ(tokens.progressValueTxt->text, "+3");
    EXPECT_FLOAT_EQ(tokens.progressSlider->value(), 0.4f);
    std::vector<bool> fillers;
    for (const auto& filler : tokens.boostersSliderFiller) fillers.push_back(filler->activeSelf());
    EXPECT_EQ(fillers, (std::vector<bool>{false, true, false})) << "the speed token's filler";
    // 4 + 3 = 7 is short of the 10 a booster takes.
    EXPECT_FALSE(tokens.boosterReadyForCollect());
    EXPECT_EQ(tokens.tooltipText(), Core::Nls::TextId::Tooltips_tokenSpeedMoneyTimeBoostersGiftScreen.GetText());

    // The reward's 30 is a number of minutes, so this card adds a unit where the coins show the
    // bare amount.
    EXPECT_EQ(screen.giftCards[3]->valueTxt->text, "30 min");
    EXPECT_TRUE(On(screen.giftCards[4]->avatarPane.Get()));
    EXPECT_FALSE(On(screen.giftCards[4]->valueFlag.Get()));
    EXPECT_FALSE(On(screen.giftCards[5]->valueFlag.Get()));
    EXPECT_TRUE(On(screen.giftCards[5]->icon.Get()));
    Platform::GameObject::DestroyImmediate(&screen.gameObject());
    pump.Frames(2);

    GiftScreen& cascade = Open({{PlayerItemId::superBloom, 5}}, GiftSkin::empty, true, true);
    EXPECT_TRUE(On(cascade.giftCards[0]->cascadeValueFlag.Get()));
    EXPECT_FALSE(On(cascade.giftCards[0]->valueFlag.Get()));
    EXPECT_EQ(cascade.giftCards[0]->cascadeValueTxt->text, "x5");
    Platform::GameObject::DestroyImmediate(&cascade.gameObject());
    pump.Frames(2);

    // A suit shows its own picture (the wardrobe lesson's casual suits), not a stock one.
    using namespace World::Hotel::Skins;
    // The name is written as text, the form the reward takes, and parsed back to find the address
    // of its picture.
    const std::string suit = SerializedSkinName::Format(SkinCharName::Zev, SkinGroupName::Suits, "Casual");
    const auto address = Skins::instance()->TryGetPreviewAddress(*SerializedSkinName::TryParse(suit));
    ASSERT_TRUE(address);
    GiftScreen& suits = Open({Reward::Skin(suit)});
    const GiftCard& card = *suits.giftCards[0];
    EXPECT_TRUE(On(card.skinPane.Get()));
    auto* preview = card.skinImg->gameObject().GetComponent<Core::Utils::Engine::RemoteImageBuddy>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->address, *address);
}

TEST_F(GiftScreenTest, TokensThatMakeAWholeBoosterCollectItAndRefillFromZero) {
    // 8 + 5 = 13 makes one booster and leaves 3; 1 + 2 = 3 makes none. Both bars therefore end on
    // 3/10, by different ways.
    player->items.SetAmount(PlayerItemId::speedBoosterToken, 8);
    player->items.SetAmount(PlayerItemId::timeBoosterToken, 1);
    GiftScreen& screen = Open({{PlayerItemId::speedBoosterToken, 5}, {PlayerItemId::timeBoosterToken, 2}});
    GiftCard& full = *screen.giftCards[0];
    GiftCard& partial = *screen.giftCards[1];
    EXPECT_TRUE(full.boosterReadyForCollect());
    EXPECT_FALSE(partial.boosterReadyForCollect());
    EXPECT_EQ(full.tooltipText(), Core::Nls::TextId::Tooltips_fullTokenSpeedMoneyTimeBoostersGiftScreen.GetText());

    bool sawFull = false;
    // The full bar is only a passing state, so its text is looked at again and again while waiting
    // for the cards.
    pump.RunUntil([&] {
        sawFull = sawFull || full.progressTxt->text == "10/10";
        return screen.readyToCollect();
    }, 1200);
    ASSERT_TRUE(screen.readyToCollect());
    EXPECT_TRUE(sawFull) << "the bar fills to 10/10 before it is collected";
    EXPECT_EQ(full.progressTxt->text, "3/10");
    EXPECT_FLOAT_EQ(full.progressSlider->value(), 0.3f);
    EXPECT_EQ(partial.progressTxt->text, "3/10");
    EXPECT_FALSE(Shown(partial.progressValueTxt.Get())) << "nothing left to add";

    int landed = 0;
    auto counting = screen.boostersGroupAnimator->onIconReachedDestination.Subscribe([&] { ++landed; });
    screen.Claim();
    pump.Frames(1);
    EXPECT_TRUE(Shown(screen.startLevelPane.Get()));
    ASSERT_TRUE(pump.RunUntil([&] { return Closed(); }, 800));
    EXPECT_EQ(landed, 1) << "one whole booster, the partial tokens fly nowhere";
    EXPECT_EQ(claims, 1);
}

// The booster lessons point at the second card or the third, and the token lesson at
// the second card's bar alone (its whole token face stood for the bar before).
TEST_F(GiftScreenTest, TheLessonsMarksAreTheSecondAndThirdCardsAndTheSecondCardsTokenBar) {
    using View::Components::HighlightElemId;
    using View::Components::HighlightElementId;
    GiftScreen& screen = Open({{PlayerItemId::gem, 3}, {PlayerItemId::moneyBoosterToken, 4}, {PlayerItemId::moneyBooster, 1}});
    // The marks are looked up on screen, so the cards have to be out first.
    OpenAndSettle(screen);
    // Each mark is compared by object, so one that has moved to a neighbouring part of the card is
    // noticed.
    const struct {
        HighlightElemId id;
        const Platform::GameObject* object;
    } marks[] = {
        {HighlightElemId::giftScreenSecondGift, &screen.giftCards[1]->gameObject()},
        {HighlightElemId::giftScreenThirdGift, &screen.giftCards[2]->gameObject()},
        {HighlightElemId::giftScreenSecondGiftTokenProgress, &screen.giftCards[1]->progressSlider->gameObject()},
    };
    for (const auto& mark : marks) {
        const HighlightElementId* found = HighlightElementId::GetElementOnScreen(mark.id);
        ASSERT_NE(found, nullptr) << static_cast<int>(mark.id);
        EXPECT_EQ(&found->gameObject(), mark.object) << static_cast<int>(mark.id);
    }
}

TEST_F(GiftScreenTest, TheClaimIsRaisedOnceWhileTheRewardsFlyIntoTheScreensPanesThenItCloses) {
    player->items.SetAmount(PlayerItemId::coin1, 100);
    player->items.SetAmount(PlayerItemId::gem, 1);
    GiftScreen& screen = Open({{PlayerItemId::coin1, 50}, {PlayerItemId::gem, 5}, {PlayerItemId::unlimitedLives, 30}});
    // Replaces the listener from Open with one that also credits the player, 100 + 50 coins and 1
    // + 5 gems, so the amounts behind the panes change at the claim. It still counts in claims,
    // which Open has set to 0.
    subscription = screen.onClaim.Subscribe([this] {
        ++claims;
        player->items.SetAmount(PlayerItemId::coin1, 150);
        player->items.SetAmount(PlayerItemId::gem, 6);
    });
    int coinsLanded = 0, gemsLanded = 0, heartsLanded = 0;
    auto coins = screen.coinsPane->flyGroupPaneAnimator->onIconReachedDestination.Subscribe([&] { ++coinsLanded; });
    auto gems = screen.gemsPane->flyGroupPaneAnimator->onIconReachedDestination.Subscribe([&] { ++gemsLanded; });
    auto hearts = screen.livesPane->defaultFlyGroupAnimator->onIconReachedDestination.Subscribe([&] { ++heartsLanded; });

    // Asked before the cards are ready: the claim waits for them.
    screen.Claim();
    pump.Frames(1);
    EXPECT_EQ(claims, 0);
    OpenAndSettle(screen);
    screen.claimBtn->Press();
    // Button and direct call come on top of the early Claim: three requests in all, one claim.
    screen.Claim();
    pump.Frames(1);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(screen.livesPane->defaultFlyGroupAnimator->flyingNum, 30 * 60) << "30 minutes fly as seconds";
    EXPECT_FALSE(Closed()) << "the screen stays while the rewards fly";
    pump.Advance(0.7f);
    EXPECT_LT(screen.giftCards[0]->transform().localScale().x, 0.1f) << "the card pops out with its coins";
    ASSERT_TRUE(pump.RunUntil([&] { return Closed(); }, 800));
    EXPECT_GT(coinsLanded, 0);
    EXPECT_GT(gemsLanded, 0);
    EXPECT_GT(heartsLanded, 0);
    EXPECT_EQ(claims, 1);
}

TEST_F(GiftScreenTest, AScreenGoneInTheMiddleOfItsWorkLeavesNothingRunning) {
    // Gone while the box waits, while the tokens fill, and while the rewards fly.
    for (int moment = 0; moment < 3; ++moment) {
        SCOPED_TRACE(moment);
        // Set anew for each round, so that 8 + 5 = 13 tokens again fill a whole booster and there
        // is a filling to interrupt.
        player->items.SetAmount(PlayerItemId::speedBoosterToken, 8);
        GiftScreen& screen = Open({{PlayerItemId::coin1, 50}, {PlayerItemId::speedBoosterToken, 5}},
                                  moment == 0 ? GiftSkin::red : GiftSkin::empty);
        if (moment == 0) pump.Advance(0.2f);
        if (moment == 1) pump.Advance(1.5f);
        if (moment == 2) {
            OpenAndSettle(screen);
            screen.Claim();
            pump.Advance(0.3f);
        }
        // In the last round the claim has already been raised, so the count is compared with its
        // value here and not with 0.
        const int before = claims;
        Platform::GameObject::DestroyImmediate(&screen.gameObject());
        // Six seconds give left-over waits time to come due; a claim raised by one of them would
        // show in the count.
        pump.Advance(6);
        EXPECT_EQ(claims, before);
    }
}

TEST_F(GiftScreenTest, NoRewardsClaimNothingOnceTheBoxIsOpenedAndClose) {
    GiftScreen& screen = Open({}, GiftSkin::blue);
    ASSERT_TRUE(pump.RunUntil([&] { return Shown(screen.tapToOpenBtn.Get()); }, 520));
    EXPECT_EQ(claims, 0);
    // Nothing in the test asks for the claim after this tap: with no cards to collect, the screen
    // claims and closes on its own.
    screen.tapToOpenBtn->Press();
    ASSERT_TRUE(pump.RunUntil([&] { return Closed(); }, 800));
    EXPECT_EQ(claims, 1);
}

TEST_F(GiftScreenTest, TheFactoryHandsTheCallersHandlersOnAndTheQueueEndsWithTheScreen) {
    int shown = 0, claimed = 0;
    View::Screen::Gift::GiftScreenOptions options;
    options.rewards = {{PlayerItemId::gem, 3}};
    options.skin = GiftSkin::red;
    options.onShown = [&] { ++shown; };
    options.onClaim = [&] { ++claimed; };
    Core::UI::UITaskPtr task = View::Screen::Gift::CreateGiftScreenTask(*app, std::move(options));
    bool ended = false;
    // Subscribed before the task is queued, so its end cannot pass unnoticed.
    Core::UI::SubscribeOnce(task->onEndQueue(), [&] { ended = true; });
    main->queue.Enqueue(task);
    pump.Frames(2);
    EXPECT_EQ(shown, 1);
    // The factory returns a task and not the screen, which is therefore looked up in the scene;
    // exactly one must be there.
    auto screens = Platform::SceneManager::FindObjectsOfType<GiftScreen>();
    ASSERT_EQ(screens.size(), 1u);
    alive = Platform::Ref<GiftScreen>(screens.front());
    OpenAndSettle(*screens.front());
    screens.front()->Claim();
    // Waits for the task's end signal and not for Closed, as the task is what a caller of the
    // factory holds.
    ASSERT_TRUE(pump.RunUntil([&] { return ended; }, 800));
    EXPECT_EQ(claimed, 1);
    // Asked again at the end, since neither the claim nor the closing may raise onShown a second
    // time.
    EXPECT_EQ(shown, 1);
}

}  // namespace
