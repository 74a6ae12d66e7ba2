// The hotel upgrades popup and the upgrade-ready popup: what each state of an upgrade
// shows, what buying and speeding up charge and start, the coins that fall short, the
// ready popup's arrivals, and the developer pane's changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "HeldAdverts.h"
#include "LevelPopupsFixture.h"
#include "common/AdmRights.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/UpgradeList.h"
#include "data/tables/Upgrades.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/AdsService.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/level/NotEnoughCoinsPopup.h"
#include "ui/popups/upgrades/UpgradePopup.h"
#include "ui/popups/upgrades/UpgradePopupItemBtn.h"
#include "ui/popups/upgrades/UpgradePopupPropertySlider.h"
#include "ui/popups/upgrades/UpgradePopups.h"
#include "ui/popups/upgrades/UpgradePrices.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"

using namespace View::Popups;
using Model::GameData::Upgrade;
using Model::GameData::UpgradeId;
using Model::GameData::UpgradeList;
using Model::GameData::UpgradeState;
using Model::Players::PlayerItemId;
using View::Components::UpgradePopup::UpgradePopupItemBtn;
using View::Components::UpgradePopup::UpgradePopupPropertySlider;
using Look = View::Components::UpgradePopup::UpgradePopupProgressPoint::Look;

namespace {

// Icon tags as they stand in button labels; the expected texts below put the number after them, as
// in the coin tag followed by 300.
const std::string coinTag = "<sprite=\"coin1\" index=0>";
const std::string gemTag = "<sprite=\"gem\" index=0>";

TEST(UpgradePricesTest, SpeedupGemsClimbTheLadderByTheMinutesLeft) {
    struct Case {
        double minutes;
        bool tutorialFree;
        int32_t gems;
    };
    // The terms with 1 / 60.0 add one second to a full hour or two, the smallest step a timer in
    // seconds can take past the bound: 60 minutes cost 10 gems, one second more costs 15.
    for (const Case c : {Case{0, false, 0}, Case{-3, false, 0}, Case{0.2, false, 1}, Case{1, false, 1},
                         Case{1.01, false, 2}, Case{5, false, 2}, Case{15, false, 3}, Case{30, false, 5},
                         Case{30.5, false, 10}, Case{60, false, 10}, Case{60 + 1 / 60.0, false, 15},
                         Case{120, false, 15}, Case{120 + 1 / 60.0, false, 20}, Case{45, true, 0}}) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(UpgradePrices::SpeedupGems(c.minutes, c.tutorialFree), c.gems);
    }
}

// The payment lists coins, then gems. With 250 coins and 2 gems to pay and 100 coins held, all 100
// go and the missing 150 cost 3 gems, 5 in total. With 110 held, 140 are missing and cost 2, so 4.
// Coins above the price are left alone: 900 held still pays 250.
TEST(UpgradePricesTest, ShortCoinsArePaidInFullAndTheRestInGems) {
    struct Case {
        int32_t coinCost, gemCost, held;
        UpgradePrices::Payment payment;
    };
    for (const Case c : {Case{250, 2, 100, {100, 5}}, Case{250, 2, 110, {110, 4}}, Case{250, 2, 250, {250, 2}},
                         Case{250, 2, 900, {250, 2}}, Case{140, 0, 0, {0, 2}}}) {
        SCOPED_TRACE(c.held);
        EXPECT_EQ(UpgradePrices::ForCoinsHeld(c.coinCost, c.gemCost, c.held), c.payment);
    }
}

class UpgradePartsTest : public LevelPopupsTest {};

// A point stands for the tier of its index plus the shift, so with shift 2 the points 0 to 3 mean
// tiers 2 to 5. At tier 3 of 5 the first two are reached, and a delivery marks the third, tier 4.
// At tier 2 of 3 the last two would mean tiers 4 and 5, which do not exist, so they are hidden.
TEST_F(UpgradePartsTest, ProgressPointsStandForTheTiersFromTheFirstThatCanBeBought) {
    struct Case {
        int tier, maxTier;
        bool delivering;
        std::vector<Look> looks;  // points 0..3, tier shift 2
    };
    using enum View::Components::UpgradePopup::UpgradePopupProgressPoint::Look;
    const Case cases[] = {
        {3, 5, false, {reached, reached, empty, empty}},
        {3, 5, true, {reached, reached, delivering, empty}},
        // A row made for more tiers shows only those the upgrade has.
        {2, 3, false, {reached, empty, hidden, hidden}},
        {1, 3, true, {delivering, empty, hidden, hidden}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tier << "/" << c.maxTier << (c.delivering ? " delivering" : ""));
        // The state is built with fixed arguments and then overwritten, so tier, last tier and
        // delivery are what differ between the cases.
        UpgradeState us(UpgradeId::esCleaner, 1, std::nullopt, 30);
        us.tier = c.tier;
        us.maxTier = c.maxTier;
        // The delivery ends a minute ahead of the test's clock, so the upgrade counts as still on
        // its way.
        if (c.delivering) us.deliveryTime = std::chrono::sys_seconds(std::chrono::seconds(now + 60));
        std::vector<Look> looks;
        for (int i = 0; i < 4; ++i) looks.push_back(UpgradePopupItemBtn::PointLook(i, 2, us));
        EXPECT_EQ(looks, c.looks);
    }
    // The shift depends on the upgrade: the sandwich maker's points begin at tier 1, the coffee
    // maker's at tier 2.
    EXPECT_EQ(UpgradePopupItemBtn::TierShift(UpgradeId::esSandwichMaker), 1);
    EXPECT_EQ(UpgradePopupItemBtn::TierShift(UpgradeId::esCoffeeMaker), 2);
}

// Fills the fields the bars are computed from and leaves the rest of the row at its defaults.
Upgrade Row(UpgradeId id, int32_t tier, int32_t time, int32_t slots) {
    Upgrade row;
    row.id = id;
    row.tier = tier;
    row.time = time;
    row.slots = slots;
    return row;
}

// Works on small hand-made tables, so the expected ranges can be read off the rows and do not move
// when the game's balance changes.
TEST_F(UpgradePartsTest, PropertyBarsShowTheChangeAgainstTheRangeOfAllTiers) {
    using Slider = UpgradePopupPropertySlider;
    using Fill = Slider::Fill;
    // Times are in tenths of a second: 40 is shown as "4 sec". Slots stay at 2 from tier 1 to 2
    // and grow to 3 at tier 3, which gives one table both an unchanged and a growing property.
    const UpgradeList station({Row(UpgradeId::esCoffeeMaker, 1, 40, 2), Row(UpgradeId::esCoffeeMaker, 2, 30, 2),
                               Row(UpgradeId::esCoffeeMaker, 3, 20, 3)});
    // Not bought yet: tier 0 holds nothing, below the range of the bought tiers.
    const UpgradeList unbought({Row(UpgradeId::esCoffeeMaker, 0, 0, 0), Row(UpgradeId::esCoffeeMaker, 1, 40, 2),
                                Row(UpgradeId::esCoffeeMaker, 2, 30, 2), Row(UpgradeId::esCoffeeMaker, 3, 20, 3)});
    const UpgradeList sandwich({Row(UpgradeId::esSandwichMaker, 0, 0, 0), Row(UpgradeId::esSandwichMaker, 1, 40, 2),
                                Row(UpgradeId::esSandwichMaker, 2, 30, 3)});
    // The constructor gets a fixed id, so the id is replaced along with the tiers; otherwise each
    // case would describe the cleaner.
    const auto state = [](UpgradeId id, int32_t tier, int32_t maxTier) {
        UpgradeState us(UpgradeId::esCleaner, 1, std::nullopt, 30);
        us.upgradeId = id;
        us.tier = tier;
        us.maxTier = maxTier;
        return us;
    };
    struct Case {
        const char* what;
        const UpgradeList* list;
        UpgradeState us;
        Slider::Property property;
        Fill fill;
    };
    // The last number of a fill is the signed change divided by the bar's range. Time from 40 to
    // 30 on a bar from 20 to 40 gives -10 / 20 = -0.5; slots from 2 to 3 on a bar from 0 to 3 give
    // 1/3, and from 0 to 2 give 2/3. Slot bars start at 0, time bars at the shortest time of the
    // bought tiers, so tier 0's time of 0 does not widen them.
    const Case cases[] = {
        // Work time falls from 4 to 3 seconds: the bar runs from the last tier's time to
        // the first's, the arrows point left over a quarter of it.
        {"shrinking time", &station, state(UpgradeId::esCoffeeMaker, 1, 3), Slider::Property::productionTime,
         {true, "4 sec", "3 sec", "", false, 20, 40, 40, Slider::Arrows::left, -0.5f}},
        {"same slots", &station, state(UpgradeId::esCoffeeMaker, 1, 3), Slider::Property::slots,
         {false, "", "", "2", false, 0, 3, 2, Slider::Arrows::none, 0}},
        {"growing slots", &station, state(UpgradeId::esCoffeeMaker, 2, 3), Slider::Property::slots,
         {true, "2", "3", "", false, 0, 3, 2, Slider::Arrows::right, 1.0f / 3}},
        {"last tier of a growing property", &station, state(UpgradeId::esCoffeeMaker, 3, 3), Slider::Property::slots,
         {false, "", "", "3", true, 0, 1, 0, Slider::Arrows::none, 0}},
        // The handle of an unbought station's time stands at the bar's end: arrows from
        // there toward its first tier would point back, off the bar, so none show.
        {"unbought station's time", &unbought, state(UpgradeId::esCoffeeMaker, 0, 3), Slider::Property::productionTime,
         {true, "0 sec", "4 sec", "", false, 20, 40, 0, Slider::Arrows::none, 0}},
        {"unbought station's slots", &unbought, state(UpgradeId::esCoffeeMaker, 0, 3), Slider::Property::slots,
         {true, "0", "2", "", false, 0, 3, 0, Slider::Arrows::right, 2.0f / 3}},
        {"unbought sandwich maker", &sandwich, state(UpgradeId::esSandwichMaker, 0, 2), Slider::Property::slots,
         {false, "", "", "2", true, 0, 1, 0, Slider::Arrows::none, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One computation serves every property: the value and its text come in as functions
        // chosen by the property, so time and slots differ in these two arguments.
        EXPECT_EQ(Slider::Compute(*c.list, c.us, Slider::ValueFor(c.property), Slider::TextFor(c.property)), c.fill);
    }
}

// Runs the shop against a real player state and real commands, while the hooks that would leave
// the popup are replaced by ones that record the call.
class UpgradePopupTest : public LevelPopupsTest {
protected:
    using Clock = std::chrono::sys_seconds;

    void SetUp() override {
        LevelPopupsTest::SetUp();
        // High enough that the coffee maker is unlocked; the locked case lowers the level itself.
        hotelLevel(30);
        // The popup calls this when a delivery has run out. The command raises the tier, so
        // without the hook a delivered upgrade would stay at its old tier. The ready ids are
        // gathered into a vector first, since each command changes the upgrades they were picked
        // from.
        hooks.activateDelivered = [this] {
            auto& hotel = player().progress.hotels.GetCurrentPlayerHotel();
            for (UpgradeId id : hotel.GetReadyUpgrades(At(now)).ToVector()) {
                Core::Commands::Main::ActivateUpgradeCommand activate(hotel.id, id);
                app.commands->ExecuteOrFail(activate);
            }
        };
        // Notes the upgrades whose automatic ready popup the shop wants left out.
        hooks.skipAutoReadyPopup = [this](UpgradeId id) { skipped.insert(id); };
        // Records which action sent the player to the bank and returns an empty task, so no bank
        // window opens in these tests.
        hooks.createBankPopup = [this](const std::string& context) {
            banks.push_back(context);
            return Core::UI::UITaskPtr{};
        };
    }

    // Turns seconds of the test's clock into the type of the delivery times; mostly used as now
    // plus a remaining time.
    static Clock At(int64_t seconds) { return Clock(std::chrono::seconds(seconds)); }
    void hotelLevel(int32_t level) { SetLevel(level); }
    // Gives a reference into the player's own state, so tests can set a tier or a delivery
    // directly, past the commands. An upgrade the hotel does not hold makes at throw.
    Model::Players::SubStates::PlayerUpgrade& Held(UpgradeId id) {
        return player().progress.hotels.GetCurrentPlayerHotel().upgrades.at(id);
    }
    // Both tiers move together; setting one alone would leave the upgrade looking like a tier it
    // does not have.
    void SetTier(UpgradeId id, int32_t tier) { Held(id).tier = Held(id).visualTier = tier; }

    // The state to be shown has to be set up before this call. The upgrade is selected before the
    // task starts, so the popup opens on it, and a failed selection is reported here but does not
    // stop the test.
    UpgradePopup& OpenShop(UpgradeId select) {
        UpgradePopup& popup = UpgradePopup::Create();
        popup.Init(app, {1, UpgradeId::esCleaner, UpgradeId::esReception, {UpgradeId::esRoom}}, hooks);
        EXPECT_TRUE(popup.TrySelectUpgrade(select));
        popup.StartTask();
        pump.Advance(1.5f);  // shown: its buttons take presses
        return popup;
    }
    // A localized label is compared by its key, a composed one, such as a price with its icon, by
    // its finished text.
    static std::string Label(const Platform::Ref<Core::Components::Basic::BtnText>& button) {
        return button->buttonText->key.empty() ? button->buttonText->text : button->buttonText->key;
    }
    // Looks at the button's own flag, not its parents', so a hidden panel around it does not
    // count.
    static bool Shown(const Platform::Ref<Core::Components::Basic::BtnText>& button) {
        return button->gameObject().activeSelf();
    }

    UpgradePopupHooks hooks;
    std::set<UpgradeId> skipped;
    std::vector<std::string> banks;
};

// Opens the shop anew for each state and checks the panel, its text and the marks on the upgrade's
// button in the list.
TEST_F(UpgradePopupTest, EachStateOfTheSelectedUpgradeShowsItsPanel) {
    struct Case {
        const char* what;
        int32_t level, tier;
        std::optional<int64_t> deliveryIn;  // seconds
        UpgradePopup::Panel panel;
        std::string text;  // the buy button, the gem speed-up, or the unlock text
    };
    // The gem prices follow the ladder: 42 minutes lie between 30 and 60 and cost 10, while 14:59
    // lies between 5 and 15 and costs 3. The empty text of the last tier is not compared, as no
    // panel is shown there.
    const Case cases[] = {
        {"buyable", 30, 1, std::nullopt, UpgradePopup::Panel::purchase, coinTag + " 300"},
        {"in delivery", 30, 1, 42 * 60, UpgradePopup::Panel::delivery, "Speed up\n" + gemTag + " 10"},
        {"nearly delivered", 30, 1, 14 * 60 + 59, UpgradePopup::Panel::delivery, "Speed up\n" + gemTag + " 3"},
        {"locked", 2, 0, std::nullopt, UpgradePopup::Panel::locked, "Complete level\u00a02 to unlock"},
        {"last tier", 30, 3, std::nullopt, UpgradePopup::Panel::none, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player outlives the turns of the loop, so level, tier and delivery are all written
        // each time, the delivery also when it is none; otherwise the previous case would leak
        // into this one.
        hotelLevel(c.level);
        SetTier(UpgradeId::esCoffeeMaker, c.tier);
        Held(UpgradeId::esCoffeeMaker).deliveryTime =
            c.deliveryIn ? std::optional(At(now + *c.deliveryIn)) : std::nullopt;
        UpgradePopup& popup = OpenShop(UpgradeId::esCoffeeMaker);
        EXPECT_EQ(popup.shownPanel(), c.panel);
        switch (c.panel) {
            case UpgradePopup::Panel::purchase:
                EXPECT_EQ(Label(popup.purchaseBtn), c.text);
                EXPECT_EQ(popup.purchaseTitleTxt->key, "UpgradePopup.deliveryTitle");
                EXPECT_EQ(popup.purchaseTimerTxt->text, "30:00");
                break;
            case UpgradePopup::Panel::delivery:
                EXPECT_EQ(Label(popup.deliverySpeedupBtn), c.text);
                EXPECT_FALSE(Shown(popup.deliverySpeedupForAdsBtn));  // no advert service here
                break;
            case UpgradePopup::Panel::locked: EXPECT_EQ(popup.lockedTxt->text, c.text); break;
            case UpgradePopup::Panel::none: break;
        }
        // The check mark belongs to the last tier and the lock to the locked panel; the selected
        // upgrade's button stays active in every state.
        const auto* button = popup.itemButtons().at(UpgradeId::esCoffeeMaker);
        EXPECT_EQ(button->checkIcon->activeSelf(), c.tier == 3);
        EXPECT_EQ(button->lockedState->activeSelf(), c.panel == UpgradePopup::Panel::locked);
        EXPECT_TRUE(button->isActive());
        // The popup gets frames to close, so the next turn does not open a second one on top of
        // it.
        popup.HideAndClose();
        pump.Frames(30);
    }
}

// Measures the arrows on the laid-out popup, where the computed share has become a width in the
// bar's own units.
TEST_F(UpgradePopupTest, APropertysArrowsCoverItsChangeAndRunATileASecondTowardIt) {
    // Bought, and not bought yet (tier 0, below every bar's range).
    for (const int32_t tier : {1, 0}) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        SetTier(UpgradeId::esCoffeeMaker, tier);
        UpgradePopup& popup = OpenShop(UpgradeId::esCoffeeMaker);
        using Slider = UpgradePopup::Slider;
        int shown = 0;
        // Which bars exist and are shown depends on the upgrade, so missing and inactive ones are
        // passed over and the count below makes sure something was measured.
        for (Slider* slider : {popup.completionTimeSlider.Get(), popup.productionTimeSlider.Get(),
                               popup.bonusPatienceSlider.Get(), popup.slotsSlider.Get(), popup.costSlider.Get(),
                               popup.checkInSlider.Get(), popup.checkOutSlider.Get()}) {
            if (!slider || !slider->gameObject().activeInHierarchy()) continue;
            for (const bool right : {true, false}) {
                Platform::Image& arrows = right ? *slider->handleArrowsRight : *slider->handleArrowsLeft;
                if (!arrows.gameObject().activeSelf()) continue;
                ++shown;
                SCOPED_TRACE(slider->titleTxt->key + (right ? " right" : " left"));
                // The fill's parent spans the whole bar, so its width is the length that the
                // handle and the arrows share.
                const float fillWidth =
                    dynamic_cast<const Platform::RectTransform*>(slider->slider->fillRect->parent())->rect().width;
                const float width = arrows.rectTransform().rect().width;
                EXPECT_GT(width, 0);
                // From the handle no further than the bar's end on the arrows' side.
                const Platform::Slider& bar = *slider->slider;
                // The value is turned into a place along the bar. The clamp matters at tier 0: a
                // time of 0 on a bar from 20 to 40 gives -1, and the handle stands at the left end
                // instead of outside.
                const float handle =
                    fillWidth * std::clamp((bar.value() - bar.minValue) / (bar.maxValue - bar.minValue), 0.0f, 1.0f);
                // To the right, the handle's place plus the arrows must not pass the bar's full
                // width; to the left, the arrows must not be wider than the distance from the
                // bar's start to the handle. The small margin absorbs float rounding.
                EXPECT_LE(right ? handle + width : width - handle, right ? fillWidth + 1e-3f : 1e-3f);
                ASSERT_TRUE(arrows.textureRect);
                // One tile of the default width per 64 units, mirrored for a falling value.
                EXPECT_NEAR(arrows.textureRect->width, (right ? 1 : -1) * width / Slider::arrowsDefaultWidth, 1e-4);
                const float from = arrows.textureRect->x;
                pump.Advance(0.25f);
                // The offset may wrap around a whole tile between the two readings, so whole tiles
                // are taken off. From 0.1 to 0.85 the difference is -0.75, its floor is -1, and
                // 0.25 of a tile remains.
                float moved = from - arrows.textureRect->x;
                moved -= std::floor(moved);
                EXPECT_NEAR(moved, 0.25f, 0.06f) << "back by the frame time: a tile a second";
            }
        }
        // Guards against a run in which every bar was skipped and the checks above passed without
        // measuring anything.
        EXPECT_GT(shown, 0) << "a tier with a change shows its arrows";
        popup.HideAndClose();
        pump.Frames(30);
    }
}

// Follows one purchase from the button to its delivery: tier 2 costs 300 of the 1000 coins and
// takes 30 minutes.
TEST_F(UpgradePopupTest, BuyingPaysTheTierAndStartsItsDelivery) {
    SetTier(UpgradeId::esCoffeeMaker, 1);
    SetAmount(PlayerItemId::coin1, 1000);
    UpgradePopup& popup = OpenShop(UpgradeId::esCoffeeMaker);
    popup.purchaseBtn->Press();
    EXPECT_EQ(Amount(PlayerItemId::coin1), 700);
    EXPECT_EQ(Held(UpgradeId::esCoffeeMaker).deliveryTime, At(now + 30 * 60));
    EXPECT_EQ(triggers, std::vector<std::string>{"upgradeBought"});
    EXPECT_EQ(popup.shownPanel(), UpgradePopup::Panel::delivery);
    // A delivery that runs its normal time leaves the automatic ready popup in place; speeding up
    // is what leaves it out.
    EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(popup.deliveryTimerTxt->text, "30:00");

    // The delivery arrives while the popup is open: its panel goes, no purchase panel
    // comes back until an upgrade is chosen again.
    now += 30 * 60;
    // The clock was moved by hand, so the popup learns of the arrival when it next looks at the
    // time; a little over a second of frames gives it that chance, and the hook then raises the
    // tier.
    pump.Advance(1.1f);
    EXPECT_EQ(Held(UpgradeId::esCoffeeMaker).tier, 2);
    EXPECT_EQ(popup.shownPanel(), UpgradePopup::Panel::none);
    // Choosing the same upgrade again is enough to bring the purchase panel back, now for tier 3.
    popup.TrySelectUpgrade(UpgradeId::esCoffeeMaker);
    EXPECT_EQ(popup.shownPanel(), UpgradePopup::Panel::purchase);
}

// The gem price is worked out twice, when the offer opens and when it is accepted, and the second
// one is charged.
TEST_F(UpgradePopupTest, ShortCoinsArePaidFromTheCoinsHeldWhenTheOfferIsAccepted) {
    SetTier(UpgradeId::esCleaner, 1);  // tier 2 costs 510 coins
    SetAmount(PlayerItemId::coin1, 300);
    SetAmount(PlayerItemId::gem, 20);
    UpgradePopup& popup = OpenShop(UpgradeId::esCleaner);
    popup.purchaseBtn->Press();
    pump.Frames(10);
    std::vector<NotEnoughCoinsPopup*> offers = Open<NotEnoughCoinsPopup>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->costGems(), 3);  // 210 coins missing when it opened
    // Coins arrive while the offer is open: only 140 are missing now.
    SetAmount(PlayerItemId::coin1, 370);
    // With 370 coins held, 510 - 370 = 140 are missing and cost 2 gems instead of the 3 first
    // shown, so 20 gems become 18 and all the coins are spent.
    offers[0]->Purchase();
    pump.Frames(30);
    EXPECT_EQ(Amount(PlayerItemId::coin1), 0);
    EXPECT_EQ(Amount(PlayerItemId::gem), 18);
    EXPECT_TRUE(Held(UpgradeId::esCleaner).deliveryTime.has_value());
    EXPECT_EQ(triggers, std::vector<std::string>{"upgradeBought"});
}

// Both halves use the same shop popup, so this also shows that its purchase button works again
// after an offer was closed.
TEST_F(UpgradePopupTest, ClosingTheOfferOrLackingGemsBuysNothing) {
    SetTier(UpgradeId::esCleaner, 1);
    SetAmount(PlayerItemId::coin1, 300);
    SetAmount(PlayerItemId::gem, 20);
    UpgradePopup& popup = OpenShop(UpgradeId::esCleaner);
    popup.purchaseBtn->Press();
    pump.Frames(10);
    Open<NotEnoughCoinsPopup>().at(0)->HideAndClose();
    pump.Frames(30);
    EXPECT_EQ(Amount(PlayerItemId::coin1), 300);
    EXPECT_FALSE(Held(UpgradeId::esCleaner).deliveryTime.has_value());

    // The offer for 210 missing coins costs 3 gems, one more than the player now has, so accepting
    // it leads to the bank and leaves the coins untouched.
    SetAmount(PlayerItemId::gem, 2);
    popup.purchaseBtn->Press();
    pump.Frames(10);
    Open<NotEnoughCoinsPopup>().at(0)->Purchase();
    pump.Frames(30);
    EXPECT_EQ(banks, std::vector<std::string>{"UpgradesPopup/Purchase"});
    EXPECT_EQ(Amount(PlayerItemId::coin1), 300);
    EXPECT_FALSE(Held(UpgradeId::esCleaner).deliveryTime.has_value());
    // Covers both halves: neither the closed offer nor the one that could not be paid announces a
    // purchase.
    EXPECT_TRUE(triggers.empty());
}

// Twenty minutes lie between 15 and 30 on the ladder and cost 5 gems, so 2 of the 7 are left.
TEST_F(UpgradePopupTest, AGemSpeedUpDeliversAndTheReadyPopupShowsTheNewTier) {
    SetTier(UpgradeId::esCoffeeMaker, 1);
    Held(UpgradeId::esCoffeeMaker).deliveryTime = At(now + 20 * 60);
    SetAmount(PlayerItemId::gem, 7);
    UpgradePopup& popup = OpenShop(UpgradeId::esCoffeeMaker);
    popup.deliverySpeedupBtn->Press();
    EXPECT_EQ(Amount(PlayerItemId::gem), 2);
    EXPECT_EQ(Held(UpgradeId::esCoffeeMaker).tier, 2);
    EXPECT_EQ(triggers, std::vector<std::string>{"upgradeSpeedUpBought"});
    // The shop opens the ready popup itself here, so it asks for the automatic one to be left out;
    // otherwise the same tier would be presented twice.
    EXPECT_EQ(skipped, std::set<UpgradeId>{UpgradeId::esCoffeeMaker});
    pump.Frames(10);
    std::vector<UpgradeReadyPopup*> ready = Open<UpgradeReadyPopup>();
    ASSERT_EQ(ready.size(), 1u);
    // Unlike a delivery that arrives by itself, a speed-up moves the shop straight on to the offer
    // for the next tier.
    EXPECT_EQ(popup.shownPanel(), UpgradePopup::Panel::purchase);

    // Without the gems the shop opens and nothing is paid.
    Held(UpgradeId::esCoffeeMaker).deliveryTime = At(now + 20 * 60);
    // The delivery was written directly into the player's state, so the upgrade is selected again
    // for the popup to take it up. The price is 5 gems once more, and 2 are held.
    popup.TrySelectUpgrade(UpgradeId::esCoffeeMaker);
    popup.SpeedupWithGems();
    EXPECT_EQ(banks, std::vector<std::string>{"UpgradesPopup/Speedup"});
    EXPECT_EQ(Amount(PlayerItemId::gem), 2);
}

TEST_F(UpgradePopupTest, WithTheGoldenTicketABoughtTierIsThereAtOnceWithoutTheReadyPopup) {
    // The ticket is in place before the shop opens, since the title and the hidden timer are
    // checked before anything is bought.
    app.shortcuts->SetGoldenTicketSource([] { return true; });
    SetTier(UpgradeId::esCoffeeMaker, 1);
    SetAmount(PlayerItemId::coin1, 1000);
    UpgradePopup& popup = OpenShop(UpgradeId::esCoffeeMaker);
    EXPECT_EQ(popup.purchaseTitleTxt->key, "UpgradePopup.instantDeliveryTitle");
    EXPECT_FALSE(popup.purchaseTimerTxt->gameObject().activeSelf());
    popup.purchaseBtn->Press();
    EXPECT_EQ(Held(UpgradeId::esCoffeeMaker).tier, 2);
    // The tier is there without a delivery to wait for, and its automatic ready popup is left out.
    EXPECT_EQ(skipped, std::set<UpgradeId>{UpgradeId::esCoffeeMaker});
    EXPECT_EQ(popup.shownPanel(), UpgradePopup::Panel::purchase);
}

// Five minutes would cost 2 gems on the ladder. At tier 0 the sandwich maker is free instead, so a
// player with no gems gets it without being sent to the bank.
TEST_F(UpgradePopupTest, TheUnboughtSandwichMakerIsSpedUpForFree) {
    SetTier(UpgradeId::esSandwichMaker, 0);
    Held(UpgradeId::esSandwichMaker).deliveryTime = At(now + 5 * 60);
    SetAmount(PlayerItemId::gem, 0);
    UpgradePopup& popup = OpenShop(UpgradeId::esSandwichMaker);
    EXPECT_EQ(Label(popup.deliverySpeedupBtn), "Speed up\nFree");
    EXPECT_EQ(popup.SpeedupPrice(), 0);
    popup.deliverySpeedupBtn->Press();
    EXPECT_EQ(Held(UpgradeId::esSandwichMaker).tier, 1);
    EXPECT_TRUE(banks.empty());
}

// Without a reward nothing changes and 40 minutes stay 40. At exactly 15 minutes the rest is
// halved, 900 seconds to 450. One second less falls below the bound, and the advert finishes the
// delivery, so the time is cleared and the tier goes up.
TEST_F(UpgradePopupTest, AnAdvertHalvesTheDeliveryFromFifteenMinutesOnAndFinishesItBelow) {
    struct Case {
        int64_t remaining;  // seconds
        bool rewarded;
        const char* label;
        std::optional<int64_t> deliveryAfter;  // seconds from now; none once delivered
        int32_t tier;
    };
    for (const Case c : {Case{40 * 60, false, "Twice as fast", 40 * 60, 1}, Case{15 * 60, true, "Twice as fast", 450, 1},
                         Case{15 * 60 - 1, true, "Get it free", {}, 2}}) {
        SCOPED_TRACE(c.remaining);
        SetTier(UpgradeId::esCoffeeMaker, 1);
        Held(UpgradeId::esCoffeeMaker).deliveryTime = At(now + c.remaining);
        // The previous turn may have counted a watched advert, so the count and its refill time
        // start from zero for each case; the check below expects exactly this turn's watch.
        player().advWatch.upgrades.watchCount = 0;
        player().advWatch.upgrades.refillTimeEnd = 0;
        auto adverts = std::make_shared<HeldAdverts>();
        // The service is set before the shop opens, because without one the advert button stays
        // hidden.
        app.adsService = std::make_shared<Core::AppModule::AdsService>(
            adverts, std::make_shared<Core::AppLifetime::AppProxyImpl>(&app), std::make_shared<QuietHost>());
        UpgradePopup& popup = OpenShop(UpgradeId::esCoffeeMaker);
        ASSERT_TRUE(Shown(popup.deliverySpeedupForAdsBtn));
        EXPECT_EQ(Label(popup.deliverySpeedupForAdsBtn), c.label);
        popup.deliverySpeedupForAdsBtn->Press();
        // The advert waits for this answer, so the test decides whether the player earned the
        // reward.
        adverts->Answer(c.rewarded);
        pump.Frames(10);
        const auto& held = Held(UpgradeId::esCoffeeMaker);
        EXPECT_EQ(held.deliveryTime, c.deliveryAfter ? std::optional(At(now + *c.deliveryAfter)) : std::nullopt);
        EXPECT_EQ(held.tier, c.tier);
        EXPECT_EQ(player().advWatch.upgrades.watchCount, c.rewarded ? 1 : 0);
        // The ready popup belongs to a finished delivery; a halved one goes on running and shows
        // none.
        EXPECT_EQ(Open<UpgradeReadyPopup>().size(), c.tier == 2 ? 1u : 0u);
        popup.HideAndClose();
        // The popups are given time to close before the advert service is taken away from the app.
        pump.Advance(4);
        app.adsService.reset();
    }
}

// Adds a clock of its own, so the tests can compare the times at which the pictures arrive.
class UpgradeReadyPopupTest : public LevelPopupsTest {
protected:
    UpgradeReadyPopup& OpenReady(std::vector<Upgrade> rows) {
        // The step is set before the popup starts; frames of a sixtieth of a second are fine
        // enough for the tolerance of 0.05 seconds used on the arrival times.
        pump.SetStep(1.0f / 60);
        UpgradeReadyPopup& popup = UpgradeReadyPopup::Create();
        popup.Init(app, std::move(rows));
        // Notes the clock at each arrival. The subscription is kept in subs, and it is made before
        // the task starts so that the first arrival is not missed.
        subs += popup.onItemReceived.Subscribe([this](int) { arrivals.push_back(clock); });
        popup.StartTask();
        return popup;
    }
    // Time is added after each frame, so an arrival carries the time at which its frame began.
    // That shifts all arrivals alike and leaves the gaps between them right.
    void Run(float seconds) {
        const float step = pump.step();
        for (float t = 0; t < seconds; t += step) {
            pump.Frames(1);
            clock += step;
        }
    }
    static bool CanPress(const Platform::Ref<Core::Components::Basic::Btn>& button) { return button->interactable(); }

    float clock = 0;
    std::vector<float> arrivals;
};

// Walks through the states in order: initial, message, receiving, final. Receive is tried in the
// first three, and it takes effect in the message state alone.
TEST_F(UpgradeReadyPopupTest, ThreeArrivalsComeTwoPointTwoSecondsApartAndTheStripEndsOnTheLast) {
    const auto& cleaner = Model::GameData::Upgrades::Get(UpgradeId::esCleaner);
    const auto& coffee = Model::GameData::Upgrades::Get(UpgradeId::esCoffeeMaker);
    UpgradeReadyPopup& popup = OpenReady({cleaner.Get(2), coffee.Get(2), coffee.Get(3)});
    Run(1);
    popup.Receive();  // too early: the message is not there yet
    EXPECT_EQ(popup.state(), UpgradeReadyPopup::State::initial);
    Run(2);
    ASSERT_EQ(popup.state(), UpgradeReadyPopup::State::message);
    Run(0.5f);
    popup.Receive();
    EXPECT_EQ(popup.state(), UpgradeReadyPopup::State::receiving);
    Run(0.5f);
    popup.Receive();  // ignored while the pictures arrive
    // Two gaps of 2.2 seconds make 4.4, so eight seconds leave room for the first arrival and the
    // change to the final state.
    Run(8);
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 2.2f, 0.05f);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 2.2f, 0.05f);
    EXPECT_EQ(popup.state(), UpgradeReadyPopup::State::final);
    // Three rows have the indexes 0 to 2, so the strip rests on its last one: there is something
    // to the left and nothing to the right.
    EXPECT_EQ(popup.itemIndex(), 2);
    EXPECT_TRUE(CanPress(popup.itemLeftBtn));
    EXPECT_FALSE(CanPress(popup.itemRightBtn));
    EXPECT_EQ(popup.receiveBtn->buttonText->key, "Universal.continue");

    // The description shows and hides on taps, and paging hides it.
    popup.itemBtn->Press();
    Run(0.5f);
    EXPECT_EQ(popup.tooltipPane->alpha, 1);
    EXPECT_EQ(popup.tooltipTxt->key, "Upgrade.esCoffeeMaker.text");
    popup.itemBtn->Press();
    Run(0.5f);
    EXPECT_EQ(popup.tooltipPane->alpha, 0);
    // The second tap hid the description, so it is opened once more; otherwise paging would have
    // nothing to hide and the check below would prove nothing.
    popup.itemBtn->Press();
    Run(0.5f);
    popup.itemLeftBtn->Press();
    Run(0.5f);
    EXPECT_EQ(popup.tooltipPane->alpha, 0);
    EXPECT_EQ(popup.itemIndex(), 1);
    EXPECT_TRUE(CanPress(popup.itemRightBtn));
}

// With one row the index is the first and the last at once, so neither arrow has anywhere to go.
TEST_F(UpgradeReadyPopupTest, ASingleArrivalLeavesBothArrowsOffAndContinueCloses) {
    UpgradeReadyPopup& popup = OpenReady({Model::GameData::Upgrades::Get(UpgradeId::esCleaner).Get(2)});
    Run(3);
    popup.Receive();
    Run(4);
    ASSERT_EQ(popup.state(), UpgradeReadyPopup::State::final);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_FALSE(CanPress(popup.itemLeftBtn));
    EXPECT_FALSE(CanPress(popup.itemRightBtn));
    bool ended = false;
    // Subscribed before the closing press, so the end of the task cannot pass unheard.
    Core::UI::SubscribeOnce(popup.task()->onEndQueue(), [&ended] { ended = true; });
    // The same call that started the arrivals closes the popup once the final state is reached.
    popup.Receive();
    Run(3.5f);
    EXPECT_TRUE(ended);
}

// Grants the rights with which the shop builds its developer pane.
class Admin final : public Core::AppModule::AdmRights {
public:
    bool isAdm() const override { return true; }
};

TEST_F(UpgradePopupTest, TheDeveloperPaneAsksAgainBeforeItResetsAndSetsTiersAsCommands) {
    // The backend is a global pointer to this local object, so it is taken out again on the last
    // line, before the object is destroyed.
    Platform::ScriptedGui gui;
    Platform::Gui::SetBackend(&gui);
    // The rights are given before the shop opens, as the pane is expected to be there right after
    // opening.
    app.admRights = std::make_shared<Admin>();
    hotelLevel(30);
    SetTier(UpgradeId::esCoffeeMaker, 2);
    // The delivery belongs to the cleaner while the coffee maker is selected, so the speed-up
    // below is seen to reach an upgrade other than the selected one.
    Held(UpgradeId::esCleaner).deliveryTime = At(now + 3600);
    UpgradePopup& popup = OpenShop(UpgradeId::esCoffeeMaker);
    ASSERT_NE(popup.admPane(), nullptr);
    popup.admPane()->SetExpanded(true);
    // Queues a press by label and draws a frame in which the pane can take it. A label that was
    // not drawn ends up among the missed presses; they are cleared afterwards, so one wrong label
    // does not fail the following presses too.
    const auto press = [&](const std::string& label) {
        gui.Press(label);
        pump.Frames(1);
        EXPECT_TRUE(gui.missedPresses.empty()) << label;
        gui.missedPresses.clear();
    };
    pump.Frames(1);
    EXPECT_TRUE(gui.Drew("text Set esCoffeeMaker to"));
    EXPECT_TRUE(gui.Drew("button 2 (disabled)")) << "the current tier";

    press("Test Speedup (end-15sec)");
    EXPECT_EQ(Held(UpgradeId::esCleaner).deliveryTime, At(now + 15));
    press("3");
    EXPECT_EQ(Held(UpgradeId::esCoffeeMaker).tier, 3);
    EXPECT_EQ(Held(UpgradeId::esCoffeeMaker).visualTier, 3);
    pump.Frames(1);  // the pass after the press draws the change
    EXPECT_TRUE(gui.Drew("button 3 (disabled)"));

    press("Reset all upgrades to 0");
    EXPECT_EQ(Held(UpgradeId::esCoffeeMaker).tier, 3) << "the first press only asks";
    // The first press turned the button into this question, and the second one under the new label
    // does the reset.
    press("Really reset?");
    // Each upgrade has its own lowest tier, so the check compares with minTier and not with the 0
    // in the button's label.
    EXPECT_EQ(Held(UpgradeId::esCoffeeMaker).tier, Held(UpgradeId::esCoffeeMaker).minTier());
    pump.Frames(1);
    // After the reset the button asks from the start again, so a further reset needs two presses
    // as well.
    EXPECT_TRUE(gui.Drew("button Reset all upgrades to 0"));
    Platform::Gui::SetBackend(nullptr);
}

}  // namespace
