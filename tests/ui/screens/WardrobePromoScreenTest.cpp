// The wardrobe offer's promo screen: what its pack count shows, the carousel's two
// movements, the price and the purchase of the pack in the centre, and the hand-over
// to the gift screen once the store's purchase is credited.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WardrobeFixture.h"
#include "data/tables/Boosters.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/templates/Templates.h"
#include "ui/screens/wardrobe/WardrobeOpeners.h"
#include "ui/screens/wardrobe/WardrobePromoIconBtn.h"
#include "ui/screens/wardrobe/WardrobePromoScreen.h"
#include "ui/screens/wardrobe/WardrobeScreenPackContainer.h"

using Core::AppModule::Purchasing::Price;
using Model::Players::PlayerItemId;
using View::Screen::Wardrobe::WardrobePack;
using View::Screen::Wardrobe::WardrobePromoScreen;

namespace {

// Stands in for the shop: prices come from a map the test fills, purchases are only written down,
// and the test itself decides when the pay window closes by invoking the signal.
class FakeStore final : public Core::AppModule::Purchasing::PayController {
public:
    std::map<std::string, Price> prices;
    std::vector<std::pair<std::string, std::string>> bought;  // product, place
    // When true, the screen is told that the window's close will be reported and waits for the
    // signal; when false, it has to fall back on its own cooldown.
    bool closeCallback = true;
    bool refuses = false;  // the window closes before the call returns
    Platform::Signal<> closed;

    const Platform::Signal<>& onPayWindowClosed() const override { return closed; }
    void TryInitialize() override {}
    bool IsInitialized() const override { return true; }
    // A product missing from the map has no price, which is how a test plays a shop whose prices
    // have not arrived.
    std::optional<Price> GetPrice(const std::string& productId) const override {
        auto found = prices.find(productId);
        return found == prices.end() ? std::nullopt : std::optional(found->second);
    }
    // The purchase is noted before the signal fires. With refuses set, the close reaches the
    // screen while it is still inside this call, so anything the screen does after the call
    // happens later than the close.
    void BuyProductIdAsync(const std::string& productId, const std::string& uiContext) override {
        bought.emplace_back(productId, uiContext);
        if (refuses) closed.Invoke();
    }
    bool IsSupportPayWindowCloseCallback() const override { return closeCallback; }
    void MaybeRestoreFullscreen() override {}
};

class WardrobePromoScreenTest : public WardrobeTest {
protected:
    void SetUp() override {
        WardrobeTest::SetUp();
        MoveToHotel(2);
        store = std::make_shared<FakeStore>();
        app->payController = store;
        // The offer's second product serves as the one for sale, and its old product supplies the
        // higher full price. Both come from the game's tables, so the tests name no product id
        // themselves.
        product = std::string(Model::GameData::InAppProducts::wardrobeOfferProducts().at(1).unpaidProductId->productId);
        oldProduct = std::string(Model::GameData::InAppProducts::GetWardrobeOfferOldProduct(product)->productId);
        store->prices.emplace(product, Price("USD", "9.99"));
        store->prices.emplace(oldProduct, Price("USD", "19.99"));
    }

    // Gives the first count packs of a fixed list, so count must lie between 0 and 3. Two packs
    // are Flamenco and Classic, in that order. Each holds 25 gems and dresses both characters in
    // the suit of the same name, which lets a test recognise a pack by one suit name.
    static std::vector<WardrobePack> Packs(int count) {
        const std::vector<std::pair<std::string, PlayerItemId>> sets{
            {"Flamenco", PlayerItemId::timeBooster}, {"Classic", PlayerItemId::confetti}, {"Bellhop", PlayerItemId::speedBooster}};
        std::vector<WardrobePack> packs;
        for (int i = 0; i < count; ++i) {
            const auto& [suit, booster] = sets[std::size_t(i)];
            packs.push_back({25, Model::GameData::Boosters::GetBoosterInfoById(booster),
                             View::Screen::Wardrobe::WardrobePackSkinSet{suit, suit}});
        }
        return packs;
    }

    // Opens the screen the way a controller would and runs it for half a second, so that it is
    // ready for taps. The two callbacks read the fixture at the time of the call: a test may
    // change productId after opening, and giftScreens counts the requests for the gift screen.
    WardrobePromoScreen& Open(std::vector<WardrobePack> packs) {
        auto& screen = Core::UI::Templates::Create<WardrobePromoScreen>();
        View::Screen::Wardrobe::WardrobePromoCtl ctl{[this] { return productId; }, [this] { ++giftScreens; }};
        screen.Init(*app, ctl, std::move(packs));
        main->taskManager().Enqueue(screen.task());
        pump.Advance(0.5f);
        return screen;
    }

    // Reads the pack's skin set without a check, which holds for the packs made by Packs, as each
    // is given one.
    static std::string CentreSuit(const WardrobePromoScreen& screen) {
        return screen.currentPackContainer()->pack()->wardrobePackSkinSet->zevSuit;
    }
    static float X(const View::Screen::Wardrobe::WardrobeScreenPackContainer* container) {
        return dynamic_cast<const Platform::RectTransform&>(container->transform()).anchoredPosition().x;
    }
    // A button counts as usable only if it exists, is visible together with its parents, and
    // accepts presses. A hidden side button is therefore unusable even while its interactable flag
    // is still set.
    static bool Usable(const Core::Components::Basic::Btn* button) {
        return button && button->gameObject().activeInHierarchy() && button->interactable();
    }
    // The assertion returns from this helper only. On an unusable button the failure is recorded
    // and no press happens, but the calling test goes on.
    void Tap(Core::Components::Basic::Btn* button, float seconds = 0.1f) {
        ASSERT_TRUE(Usable(button));
        button->Press();
        pump.Advance(seconds);
    }

    std::shared_ptr<FakeStore> store;
    std::string product, oldProduct;
    // Empty means that the controller has no product of the offer to sell, which is the state a
    // test starts in.
    std::optional<std::string> productId;
    int giftScreens = 0;
};

TEST_F(WardrobePromoScreenTest, ThePackCountSetsTheCarouselsSides) {
    struct Case {
        int packs;
        WardrobePromoScreen::FillingState state;
        bool leftShown, rightShown, leftUsable, rightUsable;
    };
    using State = WardrobePromoScreen::FillingState;
    // The first pack takes the centre and the second the right side, so two packs leave the left
    // side empty and its button unusable. Only a third pack fills both sides.
    for (const Case& c : std::vector<Case>{{1, State::min, false, false, false, false},
                                           {2, State::half, false, true, false, true},
                                           {3, State::max, true, true, true, true}}) {
        SCOPED_TRACE(c.packs);
        auto& screen = Open(Packs(c.packs));
        EXPECT_EQ(screen.state(), c.state);
        EXPECT_EQ(screen.leftPackContainer->gameObject().activeSelf(), c.leftShown);
        EXPECT_EQ(screen.rightPackContainer->gameObject().activeSelf(), c.rightShown);
        EXPECT_EQ(Usable(screen.leftBtn.Get()), c.leftUsable);
        EXPECT_EQ(Usable(screen.rightBtn.Get()), c.rightUsable);
        EXPECT_EQ(CentreSuit(screen), "Flamenco");
        EXPECT_EQ(screen.mainPackContainer->gemsCount->text, "x25");
        // The screen is closed and given time to go before the next case opens its own.
        screen.HideAndClose();
        pump.Advance(0.5f);
    }
}

TEST_F(WardrobePromoScreenTest, TwoPacksSwapSidesAndTheButtonsSwapWithThem) {
    auto& screen = Open(Packs(2));
    // The wait is a little longer than the movement, so the checks see the carousel at rest and
    // its buttons released again.
    Tap(screen.rightBtn.Get(), WardrobePromoScreen::moveDuration + 0.1f);
    EXPECT_EQ(CentreSuit(screen), "Classic");
    EXPECT_TRUE(Usable(screen.leftBtn.Get()));
    // With Classic in the centre, Flamenco stands on the left and nothing is left on the right, so
    // the usable side has changed over.
    EXPECT_FALSE(Usable(screen.rightBtn.Get()));
    EXPECT_TRUE(screen.leftBtnArrow->gameObject().activeSelf());
    EXPECT_FALSE(screen.rightBtnArrow->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(X(screen.currentPackContainer()), 0);

    Tap(screen.leftBtn.Get(), WardrobePromoScreen::moveDuration + 0.1f);
    EXPECT_EQ(CentreSuit(screen), "Flamenco");
    EXPECT_FALSE(Usable(screen.leftBtn.Get()));
    EXPECT_TRUE(Usable(screen.rightBtn.Get()));

    // After a purchase's window the side with no pack stays shut.
    productId = product;
    // The screen opened while there was no product, so the price has to be refreshed by hand
    // before the purchase button can be pressed.
    screen.UpdatePrice();
    Tap(screen.purchaseBtn.Get());
    // The close releases the buttons that the purchase locked. The release must look at the sides
    // again, since enabling both would open the left one, where no pack stands.
    store->closed.Invoke();
    EXPECT_FALSE(Usable(screen.leftBtn.Get()));
    EXPECT_TRUE(Usable(screen.rightBtn.Get()));
}

TEST_F(WardrobePromoScreenTest, AStoreThatRefusesAtOnceLeavesTheButtonsUsable) {
    productId = product;
    auto& screen = Open(Packs(3));
    // The close now arrives during the purchase call. If the screen locked its buttons after that
    // call, no later signal would come to release them.
    store->refuses = true;
    Tap(screen.purchaseBtn.Get());
    EXPECT_EQ(store->bought.size(), 1u);
    EXPECT_TRUE(Usable(screen.purchaseBtn.Get()));
    EXPECT_TRUE(Usable(screen.leftBtn.Get()) && Usable(screen.rightBtn.Get()));
}

TEST_F(WardrobePromoScreenTest, ThreePacksTurnInACircle) {
    auto& screen = Open(Packs(3));
    const float after = WardrobePromoScreen::moveDuration + 0.1f;
    std::vector<std::string> centres;
    // Starting from Flamenco, three steps to the right give Classic, Bellhop and Flamenco again,
    // and one step to the left goes back to Bellhop. The third and fourth steps both cross the end
    // of the list.
    for (bool right : {true, true, true, false}) {
        Tap(right ? screen.rightBtn.Get() : screen.leftBtn.Get(), after);
        centres.push_back(CentreSuit(screen));
        EXPECT_TRUE(Usable(screen.leftBtn.Get()) && Usable(screen.rightBtn.Get()));
    }
    EXPECT_EQ(centres, (std::vector<std::string>{"Classic", "Bellhop", "Flamenco", "Bellhop"}));
    // The three stand at the three places again, the centre one with its table shown.
    std::vector<float> xs;
    // The containers are expected in the order left, centre, right whatever turns came before, so
    // the positions must rise along the list with the middle one at zero.
    for (auto* container : screen.packContainers()) xs.push_back(X(container));
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_FLOAT_EQ(xs[1], 0);
    EXPECT_LT(xs[1], xs[2]);
    EXPECT_FLOAT_EQ(screen.currentPackContainer()->gemsGroup->alpha, 1);
    EXPECT_FLOAT_EQ(screen.packContainers()[0]->gemsGroup->alpha, 0);
}

TEST_F(WardrobePromoScreenTest, BuyingTakesThePackInTheCentreAndLocksTheButtonsUntilTheStoreCloses) {
    productId = product;
    auto& screen = Open(Packs(3));
    EXPECT_EQ(screen.purchaseBtn->text(), "$ 9.99");
    EXPECT_EQ(screen.fullPriceTxt->text, "$ 19.99");
    // One step to the right puts Classic, the pack with index 1, in the centre, so that the
    // purchase below cannot pass by taking the first pack.
    Tap(screen.rightBtn.Get(), WardrobePromoScreen::moveDuration + 0.1f);

    Tap(screen.purchaseBtn.Get());
    // The index is saved by a command of its own when the purchase starts, and it is the only
    // command run so far; turning the carousel runs none.
    EXPECT_EQ(commands->ran, std::vector<std::string>{"SetWardrobeLastBoughtPackIndexCommand"});
    EXPECT_EQ(player->wardrobeOffer.lastBoughtPackIndex, std::optional<int32_t>(1));
    EXPECT_EQ(store->bought, (std::vector<std::pair<std::string, std::string>>{{product, "WardrobePromoScreen"}}));
    EXPECT_FALSE(Usable(screen.purchaseBtn.Get()));
    EXPECT_FALSE(Usable(screen.leftBtn.Get()));
    // Waiting past the cooldown without a signal shows that the cooldown does not release the
    // buttons when the store promises to report the close.
    pump.Advance(WardrobePromoScreen::payClickCooldown + 0.5f);
    EXPECT_FALSE(Usable(screen.purchaseBtn.Get())) << "the store reports its window's close";
    store->closed.Invoke();
    EXPECT_TRUE(Usable(screen.purchaseBtn.Get()));
    EXPECT_TRUE(Usable(screen.leftBtn.Get()) && Usable(screen.rightBtn.Get()));

    // A store that does not report it: the buttons come back after the cooldown.
    store->closeCallback = false;
    Tap(screen.purchaseBtn.Get());
    EXPECT_FALSE(Usable(screen.purchaseBtn.Get()));
    // No signal is invoked this time, so only the passing of the cooldown can bring the button
    // back.
    pump.Advance(WardrobePromoScreen::payClickCooldown + 0.1f);
    EXPECT_TRUE(Usable(screen.purchaseBtn.Get()));

    // The credited purchase closes the screen and opens the controller's gift screen.
    Model::GameEvents::GameEvents<Core::Commands::Happenings::BeforeBuyWardrobeOfferEvent>::Fire({});
    pump.Advance(0.5f);
    EXPECT_EQ(giftScreens, 1);
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<WardrobePromoScreen>().empty());
}

TEST_F(WardrobePromoScreenTest, WithoutAPriceNothingCanBeBoughtUntilThePricesArrive) {
    productId = product;
    // A copy is kept because the store's own map is emptied next and filled again later.
    const auto prices = store->prices;
    store->prices.clear();
    auto& screen = Open(Packs(1));
    EXPECT_FALSE(screen.purchaseBtn->interactable());
    EXPECT_EQ(screen.purchaseBtn->text(), "");
    EXPECT_EQ(screen.fullPriceTxt->text, "");
    EXPECT_TRUE(screen.loadingDots->activeSelf());
    // Called directly because the button cannot be pressed in this state. The method itself has to
    // refuse, before it saves a pack index or reaches the store.
    screen.OnBuy();
    EXPECT_TRUE(commands->ran.empty());
    EXPECT_TRUE(store->bought.empty());

    store->prices = prices;
    // The prices alone change nothing on the open screen; this event makes it read them again and
    // swap the loading dots for the price.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PricesLoadedEvent>::Fire({});
    EXPECT_TRUE(Usable(screen.purchaseBtn.Get()));
    EXPECT_EQ(screen.purchaseBtn->text(), "$ 9.99");
    EXPECT_FALSE(screen.loadingDots->activeSelf());

    // Without a product of the offer there is nothing to buy, whatever the store knows.
    screen.HideAndClose();
    pump.Advance(0.5f);
    // The prices stay in the store, so the missing product is the one reason left for the button
    // to be shut.
    productId.reset();
    auto& idle = Open(Packs(1));
    EXPECT_FALSE(idle.purchaseBtn->interactable());
}

TEST_F(WardrobePromoScreenTest, TheTimerCountsToThreeHoursAfterTheOfferStartedAndIsEmptyAfter) {
    // The time comes from the server clock in milliseconds and is turned into the time point type
    // that the offer stores.
    const auto now = std::chrono::sys_time<std::chrono::milliseconds>(
        std::chrono::milliseconds(Core::Utils::ServerTime::GetTimeUnixMillis()));
    // An hour of the three has passed, so two are left and the timer has a text to show.
    player->wardrobeOffer.lastActivation = now - std::chrono::minutes(60);
    auto& screen = Open(Packs(1));
    EXPECT_FALSE(screen.timer->text.empty());
    const std::string first = screen.timer->text;
    // Four hours is past the three the offer lasts. The screen stays open, and after a little more
    // than a second it must have noticed the new start time by itself.
    player->wardrobeOffer.lastActivation = now - std::chrono::hours(4);
    pump.Advance(1.1f);
    EXPECT_EQ(screen.timer->text, "") << "was " << first;
}

TEST_F(WardrobePromoScreenTest, TheGameOpensThePromoOverTheStoredOfferAndHearsItsEnd) {
    // The packs go through the player's stored offer and not through Init, so the half state and
    // the Flamenco centre below show that they were read back in the same number and order.
    player->wardrobeOffer.PacksToDto(Packs(2));
    productId = product;
    View::Screen::Wardrobe::WardrobePromoCtl ctl{[this] { return productId; }, [] {}};
    auto shown = View::Screen::Wardrobe::ShowWardrobePromo(*app, ctl);
    pump.Advance(0.5f);
    auto screens = Platform::SceneManager::FindObjectsOfType<WardrobePromoScreen>();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens.front()->state(), WardrobePromoScreen::FillingState::half);
    EXPECT_EQ(CentreSuit(*screens.front()), "Flamenco");
    // The returned task stays open as long as the screen does, and closing the screen completes
    // it, so a caller can wait on it.
    EXPECT_FALSE(shown.IsCompleted());
    Tap(screens.front()->closeBtn.Get(), 0.5f);
    EXPECT_TRUE(shown.IsCompleted());
}

}  // namespace

namespace {

TEST_F(WardrobePromoScreenTest, TheSideButtonShowsTheTimeLeftAndATapAsksTheController) {
    // The button is put together by hand from plain objects. The label has to be linked to the
    // button, and the button to the icon, before Init, as Init already fills in the time.
    auto& button = *Platform::GameObject::Create("WardrobePromoIconBtn", &canvas->transform(), Platform::TransformKind::rect);
    auto& label = *Platform::GameObject::Create("Timer", &button.transform(), Platform::TransformKind::rect);
    auto* btn = button.AddComponent<Core::Components::Basic::BtnText>();
    btn->buttonText = label.AddComponent<Platform::Text>();
    auto* icon = button.AddComponent<View::Screen::Wardrobe::WardrobePromoIconBtn>();
    icon->mainBtn = btn;

    const auto now = std::chrono::sys_time<std::chrono::milliseconds>(
        std::chrono::milliseconds(Core::Utils::ServerTime::GetTimeUnixMillis()));
    player->wardrobeOffer.lastActivation = now - std::chrono::minutes(60);
    int taps = 0;
    icon->Init(*app, [&taps] { ++taps; });
    EXPECT_FALSE(btn->text().empty());
    btn->Press();
    EXPECT_EQ(taps, 1);

    // One second past the three hours, so the text must be empty on the next refresh.
    player->wardrobeOffer.lastActivation = now - std::chrono::hours(3) - std::chrono::seconds(1);
    pump.Advance(1.1f);
    EXPECT_EQ(btn->text(), "");
}

}  // namespace
