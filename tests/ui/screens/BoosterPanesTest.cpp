// The pre-level popup's booster panes: locked until the player's furthest hotel and
// level reach the booster's, what a tap does with and without a count or the lesson's
// free grant, and the count's grow-and-shrink when it changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HotelViewFixture.h"
#include "support/IdleTutorialModule.h"
#include "common/TutorAppFlags.h"
#include "platform/ui/Greyscale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "platform/ui/Slider.h"
#include "ui/screens/hotelview/BoosterInfoPane.h"
#include "ui/screens/hotelview/StartLevelBoosterPane.h"

using Core::Components::Basic::Btn;
using Model::Players::PlayerItemId;
using View::Components::StartLevelBoosterPane;

namespace {

// Builds booster panes by hand instead of from a template, so a test controls which parts exist,
// and compares them with the player's progress and item amounts. The order is progress and amounts
// first, then the pane, then Init, since Init works out the lock and the count. Later changes of
// an amount reach the pane without another call, though the start pane's number changes only as
// its animation advances through pump. Tests that loop over cases destroy each pane and run a
// frame before the next, because all cases share one player and one canvas.
class BoosterPanesTest : public HotelViewTest {
protected:
    // A pane as the popup's template lays it out: the icon's button, its grey effect,
    // the lock, the plus, the check marks, the count and the locked tooltip's button.
    StartLevelBoosterPane& MakePane() {
        Platform::GameObject& root = *Platform::GameObject::Create("Booster", &canvas->transform(),
                                                                   Platform::TransformKind::rect);
        auto* pane = root.AddComponent<StartLevelBoosterPane>();
        auto child = [&](const char* name) {
            return Platform::GameObject::Create(name, &root.transform(), Platform::TransformKind::rect);
        };
        Platform::GameObject* icon = child("Icon");
        icon->AddComponent<Platform::Image>();
        pane->mainBtn = icon->AddComponent<Btn>();
        // The grey effect sits on the same object as the button, so locking greys the icon the
        // player would tap.
        pane->grayscaleGroup = {icon->AddComponent<Platform::Greyscale>()};
        pane->lockIcon = child("Lock");
        pane->plusIcon = child("Plus");
        pane->checkIcon = child("Check");
        pane->checkRound = child("CheckRound");
        pane->countObj = child("Count");
        // The number is a child of the count object, so hiding that object hides the number with
        // it, while the text itself can still be read.
        Platform::GameObject* count = Platform::GameObject::Create("Text", &pane->countObj->transform(),
                                                                   Platform::TransformKind::rect);
        pane->countTxt = count->AddComponent<Platform::Text>();
        Platform::GameObject* tooltip = child("TooltipBtn");
        tooltip->AddComponent<Platform::Image>();
        pane->tooltipBtn = tooltip->AddComponent<Btn>();
        return *pane;
    }

    // Unlocks the hotels from 1 up to hotelId in order and then sets the level of the furthest
    // one; the hotels before it keep their levels. It can only add hotels, so going back to a
    // smaller hotelId needs the later ones deleted first.
    void Reach(int32_t hotelId, int32_t level) {
        for (int32_t id = 1; id <= hotelId; ++id) player->progress.hotels.AdmUnlockHotel(id);
        player->progress.hotels.GetMaxAvailableHotel().level = level;
    }
};

TEST_F(BoosterPanesTest, ABoosterUnlocksAtItsHotelAndLevelOfThePlayersFurthestHotel) {
    struct Case {
        const char* what;
        PlayerItemId booster;
        int32_t furthestHotel;
        int32_t furthestLevel;
        // Kept apart from the furthest hotel to show which of the two counts: with the furthest at
        // hotel 2, level 6, the money booster stays open while the player is in hotel 1.
        int32_t currentHotel;
        bool locked;
    };
    // The speed booster opens at level 7 of hotel 1, the time booster at level 28 of
    // hotel 1, the money booster at level 6 of hotel 2.
    const std::vector<Case> cases = {
        {"speed one level early", PlayerItemId::speedBooster, 1, 6, 1, true},
        {"speed at its level", PlayerItemId::speedBooster, 1, 7, 1, false},
        {"time at level 27", PlayerItemId::timeBooster, 1, 27, 1, true},
        {"time at 28", PlayerItemId::timeBooster, 1, 28, 1, false},
        {"money anywhere in hotel 1", PlayerItemId::moneyBooster, 1, 90, 1, true},
        {"money early in hotel 2", PlayerItemId::moneyBooster, 2, 5, 2, true},
        {"money at level 6 of hotel 2", PlayerItemId::moneyBooster, 2, 6, 2, false},
        {"money while visiting hotel 1 again", PlayerItemId::moneyBooster, 2, 6, 1, false},
        {"a later hotel opens an earlier hotel's booster", PlayerItemId::timeBooster, 3, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reach(c.furthestHotel, c.furthestLevel);
        // Set after Reach, so the case's value stands whatever unlocking did to the current hotel.
        player->progress.hotels.currentHotelId = c.currentHotel;
        player->items.SetAmount(c.booster, 2);
        StartLevelBoosterPane& pane = MakePane();
        pane.Init(*app, c.booster);

        EXPECT_EQ(pane.isLocked(), c.locked);
        EXPECT_EQ(pane.lockIcon->activeSelf(), c.locked);
        EXPECT_FLOAT_EQ(pane.grayscaleGroup[0]->factor, c.locked ? 1.0f : 0.0f);
        EXPECT_EQ(pane.mainBtn->interactable(), !c.locked);
        // The tooltip's button is there exactly while the main button does not respond, so a tap
        // on a locked booster still has something to answer it.
        EXPECT_EQ(pane.tooltipBtn->gameObject().activeSelf(), c.locked);
        // Owned, so no plus; the count shows only on an open booster.
        EXPECT_FALSE(pane.plusIcon->activeSelf());
        EXPECT_EQ(pane.countObj->activeSelf(), !c.locked);
        // The value is kept on a locked pane too, even though the count object is hidden.
        EXPECT_EQ(pane.countValue(), 2);
        // Destruction takes effect with the frame below, so the old pane is gone before the
        // player's progress is wound back.
        Platform::GameObject::Destroy(&pane.gameObject());
        pump.Frames(1);
        // Back to hotel 1 at level 1. Without this a hotel unlocked by one case would still be the
        // furthest in the next and decide its lock.
        player->progress.hotels.AdmDeleteAllNextHotels(1);
        player->progress.hotels.GetFirstHotel().level = 1;
    }
}

TEST_F(BoosterPanesTest, ATapTogglesABoosterThePlayerOwnsOrTheLessonGrantsAndOtherwiseAsksForAPurchase) {
    struct Case {
        const char* what;
        int32_t owned;
        bool tutorialFree;
        bool activated;
        bool spends;
        bool asksToBuy;
    };
    const std::vector<Case> cases = {
        {"owned", 2, false, true, true, false},
        {"none", 0, false, false, false, true},
        {"granted by the lesson", 0, true, true, false, false},
        {"owned and granted", 1, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lesson's grant, as the tutorial module keeps it.
        auto switches = std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>();
        // The grant counts as one extra item: owning 1 with a grant gives GetAmount 2, and owning
        // 0 with a grant gives 1, which hides the plus.
        if (c.tutorialFree) switches->tutorialBoosters.insert(PlayerItemId::speedBooster);
        app->tutorialModule = std::make_shared<TestSupport::IdleTutorialModule>(switches);
        // Level 10 of hotel 1 is past the speed booster's level 7, so the lock plays no part in
        // these cases.
        Reach(1, 10);
        player->items.SetAmount(PlayerItemId::speedBooster, c.owned);
        StartLevelBoosterPane& pane = MakePane();
        int asked = 0;
        // The subscription is held in a variable so that it lasts through the presses below.
        auto watch = pane.onNotEnoughBooster.Subscribe([&] { ++asked; });
        pane.Init(*app, PlayerItemId::speedBooster);
        EXPECT_EQ(pane.GetAmount(), c.owned + (c.tutorialFree ? 1 : 0));
        EXPECT_EQ(pane.plusIcon->activeSelf(), pane.GetAmount() == 0);

        pane.mainBtn->Press();
        EXPECT_EQ(pane.isActivated(), c.activated);
        // A grant is used before the player's own stock: in the last row one booster is owned, yet
        // activating the pane spends nothing.
        EXPECT_EQ(pane.shouldSpendItem(), c.spends);
        EXPECT_EQ(asked, c.asksToBuy ? 1 : 0);
        EXPECT_EQ(pane.checkIcon->activeSelf(), c.activated);
        // The lesson ends (its switches reset) before the level starts: what was free
        // as the pane was activated stays free.
        switches->tutorialBoosters.clear();
        EXPECT_EQ(pane.shouldSpendItem(), c.spends);
        // The row that asks for a purchase never became active, so there is nothing to switch off.
        // For the others a second tap takes the choice back, even where the grant is gone by now
        // and nothing is owned.
        if (c.activated) {
            EXPECT_FALSE(pane.countObj->activeSelf());
            pane.mainBtn->Press();
            EXPECT_FALSE(pane.isActivated());
        }
        Platform::GameObject::Destroy(&pane.gameObject());
        pump.Frames(1);
    }
}

TEST_F(BoosterPanesTest, ANewCountGrowsTheNumberAndShowsItAtItsLargest) {
    Reach(1, 10);
    player->items.SetAmount(PlayerItemId::speedBooster, 1);
    StartLevelBoosterPane& pane = MakePane();
    pane.Init(*app, PlayerItemId::speedBooster);
    // Lets whatever the first count started run out, so the timings below belong to the change
    // from 1 to 3 alone.
    pump.Advance(1.0f);
    EXPECT_EQ(pane.countTxt->text, "1");

    player->items.SetAmount(PlayerItemId::speedBooster, 3);
    Platform::Transform& number = pane.countTxt->transform();
    // The change lasts about a second. At 0.4 the number is growing and still reads 1, by 0.5 it
    // reads 3, and at 1.0 it is back to its normal size. Moving the swap away from the largest
    // size breaks one of these checks.
    pump.Advance(0.4f);
    EXPECT_EQ(pane.countTxt->text, "1");
    EXPECT_GT(number.localScale().x, 1.5f);
    pump.Advance(0.1f);
    EXPECT_EQ(pane.countTxt->text, "3");
    EXPECT_EQ(pane.countValue(), 3);
    pump.Advance(0.5f);
    EXPECT_NEAR(number.localScale().x, 1.0f, 0.01f);
}

TEST_F(BoosterPanesTest, TheTokenBarShowsTheTokensAgainstTheMaximumAndFollowsTheCount) {
    struct Case {
        int32_t tokens;
        int32_t maxValue;
        float bar;
        const char* label;
    };
    // A table without a maximum shows an empty bar, not a division by zero.
    const std::vector<Case> cases = {{3, 10, 0.3f, "3/10"}, {10, 10, 1.0f, "10/10"}, {0, 0, 0.0f, "0/0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Platform::GameObject& root = *Platform::GameObject::Create("Info", &canvas->transform(),
                                                                   Platform::TransformKind::rect);
        auto* pane = root.AddComponent<View::Components::BoosterInfoPane>();
        auto text = [&](const char* name) {
            return Platform::GameObject::Create(name, &root.transform(), Platform::TransformKind::rect)
                ->AddComponent<Platform::Text>();
        };
        pane->progressSlider =
            Platform::GameObject::Create("Bar", &root.transform(), Platform::TransformKind::rect)
                ->AddComponent<Platform::Slider>();
        pane->progressTxt = text("Progress");
        pane->valueTxt = text("Value");
        pane->descriptionTxt = text("Description");
        player->items.SetAmount(PlayerItemId::timeBoosterToken, c.tokens);
        pane->Init(*app, PlayerItemId::timeBoosterToken, c.maxValue, "Time booster");
        EXPECT_FLOAT_EQ(pane->progressSlider->value(), c.bar);
        EXPECT_EQ(pane->valueTxt->text, c.label);
        EXPECT_EQ(pane->descriptionTxt->text, "Time booster");
        // Only the presence of a text is required here; its wording is left open.
        EXPECT_FALSE(pane->progressTxt->text.empty());
        Platform::GameObject::Destroy(&root);
        pump.Frames(1);
    }
    Platform::GameObject& root = *Platform::GameObject::Create("Info", &canvas->transform(),
                                                               Platform::TransformKind::rect);
    auto* pane = root.AddComponent<View::Components::BoosterInfoPane>();
    // This pane gets the value text and nothing else. Init and the later update therefore have to
    // cope with an unset slider, progress text and description.
    pane->valueTxt = Platform::GameObject::Create("Value", &root.transform(), Platform::TransformKind::rect)
                         ->AddComponent<Platform::Text>();
    player->items.SetAmount(PlayerItemId::speedBoosterToken, 1);
    pane->Init(*app, PlayerItemId::speedBoosterToken, 5, "");
    player->items.AddAmount(PlayerItemId::speedBoosterToken, 2);
    // 1 + 2 = 3, read with no frame run in between: the label follows the amount at once, without
    // an animation.
    EXPECT_EQ(pane->valueTxt->text, "3/5");
}

}  // namespace
