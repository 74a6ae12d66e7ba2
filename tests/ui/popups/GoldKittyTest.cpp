// The gold kitty's views over a controller the test sets: the popup in each of the
// kitty's states, its price and purchase, the gems flying out when it is bought, its
// own close when the kitty ends; the hotel-view button's cloud and its score animation.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "common/AppSignals.h"
#include "common/MainProxy.h"
#include "events/goldkitty/GoldKittyCtl.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/GameObject.h"
#include "platform/camera/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "services/analytics/ClickContext.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/goldkitty/GoldKittyBankPopup.h"
#include "ui/popups/goldkitty/GoldKittyIconBtn.h"
#include "ui/popups/goldkitty/GoldKittyViews.h"
#include "ui/popups/goldkitty/TutorialKittyBankScreen.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/IdleMain.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"

using Core::AppModule::Happenings::GoldKitty::GoldKittyCtl;
using Core::AppModule::Happenings::GoldKitty::State;
using Core::Nls::TextId;
using View::Popups::GoldKitty::GoldKittyBankPopup;
using View::Popups::GoldKitty::GoldKittyIconBtn;
using View::Popups::GoldKitty::TutorialKittyBankScreen;

namespace {

// A kitty whose answers are plain fields. Nothing here derives the state from the score, so a test
// that needs the two to agree sets both; the defaults are a least goal of 60 and a full kitty at
// 100.
class StubKitty final : public GoldKittyCtl {
public:
    // Holds a value while the kitty runs; a test ends the kitty by resetting it.
    std::optional<Model::Happenings::ActiveHappening> running = Model::Happenings::ActiveHappening{};
    State current = State::accumulate;
    // score is what the kitty holds and shown is what the button has displayed so far. The gap
    // between them is the gain still to fly in.
    int32_t score = 0, shown = 0, min = 60, max = 100;
    int updates = 0, iconClicks = 0;

    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return running; }
    State state() const override { return current; }
    // Follows the state and not the score, so a score of 80 in the accumulate state is not for
    // sale.
    bool canBeBought() const override { return current == State::minGoal || current == State::full; }
    bool isIconBtnVisible() const override { return current != State::inactive; }
    int32_t minGoal() const override { return min; }
    int32_t maxGoal() const override { return max; }
    std::optional<std::string> productId() const override { return std::string("kitty_gems"); }
    Model::Players::PlayerItemId scoreItem() const override { return Model::Players::PlayerItemId::piggyScore3; }
    int32_t currentScoreAmount() const override { return score; }
    int32_t visualScoreAmount() const override { return shown; }
    // The button writes its progress back here, so a test can read from shown how far the display
    // has come.
    void SetVisualScoreAmount(int32_t amount) override { shown = amount; }
    Platform::Task<void> RunRoutineUpdate() override { return Platform::CompletedTask(); }
    // Counts the call and leaves the state as it is; the test moves the fields itself.
    void UpdateState() override { ++updates; }
    void OnIconBtnClick() override { ++iconClicks; }
};

// A store that is ready from the start but has no price until the test sets one. It notes
// purchases without answering them, so what follows a purchase has to be fired by the test.
class StubPay final : public Core::AppModule::Purchasing::PayController {
public:
    // Empty means the price has not arrived, which is separate from IsInitialized and keeps the
    // buy button waiting.
    std::optional<Core::AppModule::Purchasing::Price> price;
    std::vector<std::string> bought;
    int restores = 0;

    const Platform::Signal<>& onPayWindowClosed() const override { return closed; }
    void TryInitialize() override {}
    bool IsInitialized() const override { return true; }
    std::optional<Core::AppModule::Purchasing::Price> GetPrice(const std::string&) const override { return price; }
    void BuyProductIdAsync(const std::string& productId, const std::string& uiContext) override {
        // Product and place are joined into one string, such as "kitty_gems GoldKittyBankPopup",
        // so one comparison covers both.
        bought.push_back(productId + " " + uiContext);
    }
    bool IsSupportPayWindowCloseCallback() const override { return true; }
    void MaybeRestoreFullscreen() override { ++restores; }

private:
    Platform::Signal<> closed;
};

// The popup and the button get the kitty member itself, so a field changed after Init is what they
// read next. The payment stub is kept beside the app's own reference so that tests can set its
// price and read its purchases.
class GoldKittyTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        ::View::Popups::RegisterSystemPopups();  // the kinds of every template here, whatever ran before
        pay = std::make_shared<StubPay>();
        app.payController = pay;
        app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
    }

    // The popup shows the kitty as it is at the opening, so tests set the state and the score
    // first. Ten frames let the started task bring the popup up.
    GoldKittyBankPopup& OpenPopup() {
        GoldKittyBankPopup& popup = GoldKittyBankPopup::Create();
        popup.Init(app, kitty);
        popup.StartTask();
        pump.Frames(10);
        return popup;
    }

    // Looks at the part's own switch alone and not at its parents, so it tells what the popup
    // decided for that part. A null part counts as hidden.
    static bool Shown(const Platform::Component* part) { return part && part->gameObject().activeSelf(); }
    // Comparing the key and not the text keeps a check independent of the wording; a missing text
    // gives an empty key.
    static std::string Key(const Platform::Text* text) { return text ? text->key : std::string(); }

    StubKitty kitty;
    std::shared_ptr<StubPay> pay;
};

TEST_F(GoldKittyTest, ThePopupShowsEachStateOfTheKitty) {
    struct Case {
        State state;
        int32_t score;
        float slider;
        bool filler;
        bool buy;
    };
    // The slider is the score over the greatest goal: 30 of 100 gives 0.3. The filler is hidden at
    // an empty kitty alone, and the buy button shows from the least goal on, also between the
    // goals at 80.
    for (const Case& c : {Case{State::accumulate, 0, 0.0f, false, false}, Case{State::accumulate, 30, 0.3f, true, false},
                          Case{State::minGoal, 60, 0.6f, true, true}, Case{State::minGoal, 80, 0.8f, true, true},
                          Case{State::full, 100, 1.0f, true, true}}) {
        SCOPED_TRACE(std::to_string(c.score));
        kitty.current = c.state;
        kitty.score = c.score;
        GoldKittyBankPopup& popup = OpenPopup();
        EXPECT_FLOAT_EQ(popup.slider->value(), c.slider);
        EXPECT_EQ(popup.sliderFiller->activeSelf(), c.filler);
        EXPECT_EQ(Shown(popup.mainBtn.Get()), c.buy);
        EXPECT_EQ(popup.progressTxt->text, std::to_string(c.score));
        EXPECT_EQ(popup.minGoalTxt->text, "60");
        EXPECT_EQ(popup.maxGoalTxt->text, "100");
        // The full kitty has a fixed text, compared by key. Before that the text names the least
        // goal, so it is compared with the 60 filled in.
        if (c.state == State::full)
            EXPECT_EQ(Key(popup.infoTxt.Get()), TextId::Happening_piggy_full.key);
        else
            EXPECT_EQ(popup.infoTxt->text, TextId::Happening_piggy_text.GetText(60));
        // Each popup is closed and given frames to leave before the next case opens another.
        popup.HideAndClose();
        pump.Frames(40);
    }

    // The score is still 100 from the last case, so the missing buy button comes from the state
    // and not from an empty kitty.
    kitty.current = State::inactive;
    GoldKittyBankPopup& inactive = OpenPopup();
    EXPECT_FALSE(Shown(inactive.mainBtn.Get()));
}

TEST_F(GoldKittyTest, TheBuyButtonWaitsForThePriceAndBuysTheKittysProductOnce) {
    // A score of 70 lies between the goals, so the button shows while the store still has no price
    // to put on it.
    kitty.current = State::minGoal;
    kitty.score = 70;
    GoldKittyBankPopup& popup = OpenPopup();
    EXPECT_EQ(popup.mainBtn->buttonText->text, "");
    EXPECT_TRUE(popup.priceLoadingDots->activeSelf());

    // The price is in place before the event is fired, because the event is the moment at which
    // the popup asks the store for it.
    pay->price = Core::AppModule::Purchasing::Price("USD", "4.99");
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PricesLoadedEvent>::Fire({});
    // No frame is pumped after the event, so the button and the dots must change within the event
    // itself.
    EXPECT_EQ(popup.mainBtn->buttonText->text, TextId::Universal_buy2.GetText(pay->price->title));
    EXPECT_FALSE(popup.priceLoadingDots->activeSelf());

    popup.mainBtn->Press();
    // The whole list is compared, so a second purchase or another product would fail here too.
    EXPECT_EQ(pay->bought, std::vector<std::string>{"kitty_gems GoldKittyBankPopup"});
    EXPECT_FALSE(Shown(popup.mainBtn.Get())) << "hidden until the state is shown again";
}

TEST_F(GoldKittyTest, BuyingFliesTheGemsToThePaneThenThePopupCloses) {
    // The gems fly to a pane outside the popup, so one is made on a canvas of its own, switched on
    // and initialised before the popup opens.
    Platform::GameObject& canvas = MakeCanvas("Hud");
    Platform::GameObject& made = Platform::UITemplates::Instantiate("Components/Panes/GemsPane", &canvas.transform());
    made.SetActive(true);
    auto* gems = made.GetComponent<View::Components::GemsPane>();
    gems->Init(app);
    int landed = 0;
    // The subscription is kept in a local so that the count goes on until the end of the test.
    auto counting = gems->flyGroupPaneAnimator->onIconReachedDestination.Subscribe([&] { ++landed; });

    kitty.current = State::full;
    kitty.score = 100;
    GoldKittyBankPopup& popup = OpenPopup();
    // The popup may be gone by the time the waiting ends, so it is watched through a Ref and not
    // through the plain reference.
    Platform::Ref<GoldKittyBankPopup> alive(&popup);
    kitty.score = 0;  // the purchase has emptied the kitty
    // The event carries the 100 that were bought. The popup needs that number, since the kitty's
    // own score already reads 0.
    Model::GameEvents::GameEvents<Core::Commands::Happenings::BeforeBuyGoldKittyEvent>::Fire(
        Core::Commands::Happenings::BeforeBuyGoldKittyEvent(100));
    // The popup reacts within the event, before a frame has passed: its info button is locked and
    // the kitty is asked once to update.
    EXPECT_FALSE(popup.infoBtn->interactable());
    EXPECT_EQ(kitty.updates, 1);
    pump.RunUntil([&] { return landed > 0; }, 400);
    EXPECT_GT(landed, 0);
    // The Ref is tested first, because a popup already destroyed must not be asked whether it has
    // finished.
    ASSERT_TRUE(pump.RunUntil([&] { return !alive || alive->IsFinishingOrFinished(); }, 600));
    EXPECT_GE(pay->restores, 1) << "the store's window may have left the game's full screen";
}

TEST_F(GoldKittyTest, ThePopupClosesItselfOnceTheKittyHasEnded) {
    GoldKittyBankPopup& popup = OpenPopup();
    Platform::Ref<GoldKittyBankPopup> alive(&popup);
    // A second and a half with the kitty running shows that the popup does not close merely
    // because time passes.
    pump.Advance(1.5f);
    EXPECT_FALSE(popup.IsFinishingOrFinished());
    // The state stays accumulate; the end is told by the emptied happening alone, and the open
    // popup has to notice it without an event.
    kitty.running.reset();
    ASSERT_TRUE(pump.RunUntil([&] { return !alive || alive->IsFinishingOrFinished(); }, 150));
}

TEST_F(GoldKittyTest, TheInfoButtonOpensTheExplanationOverThePopup) {
    GoldKittyBankPopup& popup = OpenPopup();
    popup.infoBtn->Press();
    pump.Frames(10);
    auto screens = Open<TutorialKittyBankScreen>();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(Key(screens.front()->step2Txt.Get()), TextId::piggy_Tutorial_Step2.key);
    // The explanation hides the interface while it shows and does not close it, which is why the
    // popup must still be open at the end.
    EXPECT_TRUE(screens.front()->uiOptions()->hideUIGroup);
    pump.Advance(2.5f);
    screens.front()->btn->Press();
    pump.Advance(2);
    EXPECT_TRUE(Open<TutorialKittyBankScreen>().empty());
    EXPECT_FALSE(popup.IsFinishingOrFinished()) << "the popup comes back";
}

class GoldKittyIconTest : public GoldKittyTest {
protected:
    // Init shows the kitty as it is now, so the amounts have to be set before this is called. Each
    // call makes its own canvas.
    GoldKittyIconBtn& MakeIcon() {
        Platform::GameObject& canvas = MakeCanvas("Hud");
        Platform::GameObject& made = Platform::UITemplates::Instantiate(GoldKittyIconBtn::templatePath, &canvas.transform());
        made.SetActive(true);
        GoldKittyIconBtn& icon = *made.GetComponent<GoldKittyIconBtn>();
        icon.Init(app, kitty);
        return icon;
    }
};

TEST_F(GoldKittyIconTest, TheCloudShowsTheGemsShownSoFarOrFull) {
    kitty.score = 30;
    kitty.shown = 20;
    GoldKittyIconBtn& icon = MakeIcon();
    EXPECT_EQ(icon.cloudTxt->text, "<sprite=\"gem\" index=0>20") << "the gain is still to fly in";
    // The state is still accumulate, so the text for a full kitty follows the amounts and not the
    // state.
    kitty.shown = 100;
    kitty.score = 100;
    icon.UpdateState();
    EXPECT_EQ(Key(icon.cloudTxt.Get()), TextId::Happening_piggy_iconFull.key);
    icon.rootBtn->Press();
    EXPECT_EQ(kitty.iconClicks, 1);
}

TEST_F(GoldKittyIconTest, AGainFliesInOneGemAPointWhileTheCloudCountsAndALossShowsAtOnce) {
    kitty.score = 10;
    // Equal amounts mean that there is nothing to fly in when the button is made; the gain below
    // is the whole difference.
    kitty.shown = 10;
    GoldKittyIconBtn& icon = MakeIcon();
    kitty.score = 40;  // three wins of ten
    int landed = 0;
    // One gem flies for each point, so going from 10 to 40 must land 30.
    auto counting = icon.flyGroupAnimator->onIconReachedDestination.Subscribe([&] { ++landed; });
    std::vector<std::string> clouds;
    // Notes the cloud's text at every change of the running number, to tell counting up from a
    // single jump.
    auto watching = icon.flyGroupAnimator->number.SubscribeChanges([&](const int&) { clouds.push_back(icon.cloudTxt->text); });
    Platform::Task<void> action = icon.MaybePlayAction();
    ASSERT_TRUE(pump.RunUntil([&] { return action.IsCompleted(); }, 600));
    EXPECT_EQ(landed, 30);
    EXPECT_EQ(kitty.shown, 40);
    EXPECT_EQ(icon.cloudTxt->text, "<sprite=\"gem\" index=0>40");
    ASSERT_FALSE(clouds.empty());
    // A single jump from 10 to 40 would leave fewer entries than this.
    EXPECT_GT(clouds.size(), 2u) << "the cloud counts up as the gems land";

    // No method of the button is called here: as time passes it finds the score below the amount
    // shown and drops to 0 by itself, with no flight.
    kitty.score = 0;  // bought
    pump.Advance(1.1f);
    EXPECT_EQ(kitty.shown, 0);
    EXPECT_EQ(icon.cloudTxt->text, "<sprite=\"gem\" index=0>0");
    // With score and shown both at 0 there is no gain, so the task comes back already completed.
    Platform::Task<void> none = icon.MaybePlayAction();
    EXPECT_TRUE(none.IsCompleted());
}

// A main controller with a task queue and a hotel view made from its template (not
// started: the kitty's views only look for the button's place on it).
class ViewsMain final : public View::Screen::IdleMain {
public:
    explicit ViewsMain(Core::App& app, Platform::GameObject& canvas) : record(app) {
        View::Screen::RegisterScreenComponents();  // the hotel view's own kinds, whatever ran before
        Platform::GameObject& made = Platform::UITemplates::Instantiate("Screen/HotelViewScreen", &canvas.transform());
        // The view is kept as a plain pointer into the scene; hasHotelViewScreen tells from it
        // whether the template had the component.
        view = made.GetComponent<View::Screen::HotelViewScreen>();
    }
    Core::UI::UITaskManagerImpl queue;
    View::Screen::HotelViewScreen* view = nullptr;

    Core::App& app() const override { return record; }
    // The getter is const but its callers queue tasks through the result, so the const is cast
    // away. The objects made in these tests are not const themselves.
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    View::Screen::HotelViewScreen* hotelViewScreen() const override { return view; }
    bool hasHotelViewScreen() const override { return view != nullptr; }

private:
    Core::App& record;
};

TEST_F(GoldKittyIconTest, TheViewsPutTheButtonInItsPlaceOnTheHotelViewAndQueueThePopup) {
    // Notes each click as its name and count, in order, so that the test can tell an opening by
    // the player from an automatic one.
    struct Clicks final : Core::Managers::Analytics::StatsModule {
        void OnReward(const std::vector<Model::Rewards::Reward>&, Core::Commands::Main::RewardType, std::optional<int32_t>,
                      const std::optional<std::string>&) override {}
        void OnClick(Core::Managers::Analytics::ButtonId id, const std::optional<Core::Managers::Analytics::ClickContext>&,
                     int32_t count) override {
            names.push_back(Core::Utils::EnumToString(id) + " " + std::to_string(count));
        }
        std::vector<std::string> names;
    };
    auto clicks = std::make_shared<Clicks>();
    app.stats = clicks;
    auto signals = std::make_shared<Core::AppModule::AppSignals>();
    // The proxy starts with no main controller, which is the state the first checks need.
    app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(signals);
    auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    // The views take a shared controller, so this test has its own stub and leaves the fixture's
    // kitty aside. Score and shown are both 25, so no gain is waiting.
    auto controller = std::make_shared<StubKitty>();
    controller->score = controller->shown = 25;
    View::Popups::GoldKitty::GameGoldKittyViews views(proxy, controller);
    EXPECT_FALSE(views.hotelViewExists());
    EXPECT_TRUE(views.PlayIconAction().IsCompleted()) << "no hotel view, nothing to animate";

    ViewsMain main(app, MakeCanvas("Hud"));
    // The views were made before the main controller existed, so they have to look it up at each
    // call for the checks below to hold.
    app.mainProxy->SetMain(&main);
    ASSERT_TRUE(views.hotelViewExists());
    GoldKittyIconBtn* icon = views.IconBtn();
    ASSERT_NE(icon, nullptr);
    // The button is put under the place that the hotel view's template keeps for it.
    EXPECT_EQ(icon->transform().parent(), &main.view->goldKittyIconBtn->transform());
    EXPECT_EQ(icon->cloudTxt->text, "<sprite=\"gem\" index=0>25");
    EXPECT_EQ(views.IconBtn(), icon) << "one button, made once";

    // The task stands for the popup's whole life: it is still open after ten frames and completes
    // once the popup has been closed.
    Platform::Task<void> shown = views.ShowPopup(false);
    pump.Frames(10);
    auto popups = Open<GoldKittyBankPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_FALSE(shown.IsCompleted());
    popups.front()->closeBtn->Press();
    ASSERT_TRUE(pump.RunUntil([&] { return shown.IsCompleted(); }, 300));
    // The flag tells an automatic opening from the player's own and changes the click that is
    // noted.
    Platform::Task<void> automatic = views.ShowPopup(true);
    pump.Frames(10);
    ASSERT_EQ(Open<GoldKittyBankPopup>().size(), 1u);
    // The popups are looked up again, since the list taken before still points at the first one,
    // which has closed.
    Open<GoldKittyBankPopup>().front()->closeBtn->Press();
    ASSERT_TRUE(pump.RunUntil([&] { return automatic.IsCompleted(); }, 300));
    EXPECT_EQ(clicks->names, (std::vector<std::string>{"goldKittyUserOpen 1", "goldKittyAutoOpen 1"}));
    // main is a local whose address the proxy holds, so it is taken out before main goes.
    app.mainProxy->SetMain(nullptr);
}

TEST_F(GoldKittyIconTest, OnTheHotelViewTheCloudCoversNoOtherSideButton) {
    auto signals = std::make_shared<Core::AppModule::AppSignals>();
    app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(signals);
    auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    auto controller = std::make_shared<StubKitty>();
    View::Popups::GoldKitty::GameGoldKittyViews views(proxy, controller);
    ViewsMain main(app, MakeCanvas("Hud"));
    app.mainProxy->SetMain(&main);
    View::Screen::HotelViewScreen& view = *main.view;
    // Asked for after the main controller is set, because the button can be placed only once there
    // is a hotel view.
    GoldKittyIconBtn* icon = views.IconBtn();
    ASSERT_NE(icon, nullptr);
    // Every button of the right column shows; the kitty stands under the achievement book.
    Platform::Transform& column = view.goldKittyIconBtn->transform().parent()->gameObject().transform();
    for (int i = 0; i < column.childCount(); ++i) column.GetChild(i)->gameObject().SetActive(true);
    // Corners in world space let rectangles under different parents be compared with each other.
    const auto worldRect = [](Platform::Transform& transform) {
        Platform::Vector3 corners[4];
        static_cast<Platform::RectTransform&>(transform).GetWorldCorners(corners);
        return Platform::BoundsOfCorners(corners);
    };
    const auto overlap = [](const Platform::Rect& a, const Platform::Rect& b) {
        // The comparisons are strict, so rectangles that just touch do not overlap: 0 to 10 and 10
        // to 20 share an edge and pass.
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    };
    // One wide and one tall screen, since the column is laid out anew for each shape.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1560}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The frames after the new size let the layout settle before a rectangle is read.
        Platform::Screen::SetSize(width, height);
        pump.Frames(2);
        Platform::Transform* cloud = icon->transform().Find("Cloud");
        ASSERT_NE(cloud, nullptr);
        const Platform::Rect place = worldRect(view.goldKittyIconBtn->transform());
        const Platform::Rect cloudRect = worldRect(*cloud);
        // The slack is half a percent of the place's height, so a place 200 high allows the cloud
        // to stand out by 1.
        EXPECT_LE(cloudRect.yMax(), place.yMax() + place.height * 0.005f) << "the cloud stays in the kitty's place";
        for (int i = 0; i < column.childCount(); ++i) {
            Platform::Transform& other = *column.GetChild(i);
            // The kitty's own place contains the cloud, so comparing the two would always report
            // an overlap.
            if (&other == &view.goldKittyIconBtn->transform()) continue;
            EXPECT_FALSE(overlap(worldRect(other), cloudRect)) << other.gameObject().name();
        }
    }
    app.mainProxy->SetMain(nullptr);
}

}  // namespace
