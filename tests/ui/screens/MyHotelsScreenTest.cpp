// The my-hotels screen: the tiles' looks by the player's progress, the income timer
// and its collection, the switch to another hotel, the paging between regions and the
// developer pane's changes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "HotelViewFixture.h"
#include "common/AdmRights.h"
#include "common/MainProxy.h"
#include "common/TutorialIds.h"
#include "data/player/Player.h"
#include "data/tables/Hotels.h"
#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsTutorial.h"
#include "platform/device/DataFolder.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Clock.h"
#include "platform/ui/Greyscale.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/commands/CommandsModule.h"
#include "support/TempFolder.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/hotels/HotelSlot.h"
#include "ui/screens/hotels/HotelSlotSkin.h"
#include "ui/screens/hotels/MyHotelsScreen.h"
#include "scene/tutorial/HighlightElementId.h"

using Model::GameData::Hotels;
using Model::Players::PlayerItemId;
using View::Screen::MyHotels::HotelSlot;
using View::Screen::MyHotels::MyHotelsScreen;

namespace {

using namespace std::chrono_literals;

// In seconds, unlike the level-win tests' instant; the clock below multiplies by 1000 because it
// answers in milliseconds.
constexpr int64_t t0 = 1'800'000'000;  // Unix s

// A main controller whose hotel switch records the hotel and makes it current.
class SwitchingMain : public FakeMain {
public:
    using FakeMain::FakeMain;
    std::vector<int32_t> switches;
    Platform::Task<void> SwitchHotel(int32_t hotelId, Core::SwitchHotelContext context) override {
        EXPECT_EQ(context, Core::SwitchHotelContext::myHotels);
        switches.push_back(hotelId);
        // The hotel is made current before the finished task is returned, so the screen finds the
        // switch complete as soon as it looks.
        app().player()->progress.hotels.currentHotelId = hotelId;
        return Platform::CompletedTask();
    }
};

class MyHotelsScreenTest : public HotelViewTest {
protected:
    void SetUp() override {
        HotelViewTest::SetUp();
        Platform::DataFolder::SetPath(dataFolder.Path().string());
        // The clock reads the field each time, so a test moves time by adding to nowSeconds.
        // Running frames with the pump does not move it, which is why the income labels can be
        // checked to the second after any number of frames. The server time is started again after
        // the change, here and in TearDown.
        Platform::Clock::SetUtcNow([this] { return nowSeconds * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        switching = std::make_unique<SwitchingMain>(*app);
        mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        // The proxy starts empty and is then pointed at the controller, which the fixture owns.
        // TearDown deletes the controller before the base fixture takes the rest down.
        mainProxy->SetMain(switching.get());
        app->mainProxy = mainProxy;
        app->commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
    }
    void TearDown() override {
        switching.reset();
        Platform::Clock::SetUtcNow(nullptr);
        Core::Utils::ServerTime::RunOnStart();
        HotelViewTest::TearDown();
    }

    // The furthest hotel `maxHotel` at `level`, the player in `current`; every income
    // collected `sinceCollect` ago.
    void Progress(int32_t maxHotel, int32_t level, int32_t current, std::chrono::seconds sinceCollect = 1s) {
        // Only ever adds hotels: a later call with a smaller number locks nothing again. The level
        // is set for the furthest hotel alone.
        for (int32_t id = 1; id <= maxHotel; ++id) player->progress.hotels.AdmUnlockHotel(id);
        player->progress.hotels.Get(maxHotel).level = level;
        player->progress.hotels.currentHotelId = current;
        for (auto& [id, hotel] : player->progress.hotels.hotels)
            hotel.lastEarningsCollectTime = Now() - sinceCollect;
    }

    std::chrono::sys_seconds Now() const { return std::chrono::sys_seconds(std::chrono::seconds(nowSeconds)); }

    MyHotelsScreen& Open() {
        auto& screen = MyHotelsScreen::Open(*switching, false);
        // Lets the opening play out, so that tests look at the screen at rest.
        pump.Advance(1.2f);
        return screen;
    }

    // The strip rests at its end: the screen's end offset springs back there on a strip
    // that overflows its view by less.
    static bool AtStripEnd(const MyHotelsScreen& screen) {
        return std::abs(screen.scrollRect->horizontalNormalizedPosition() - 1) < 0.01f;
    }
    // The tile lies wholly inside the strip's view, where a player sees it.
    static bool InView(const MyHotelsScreen& screen, const HotelSlot& slot) {
        Platform::Vector3 view[4], tile[4];
        // Only the horizontal extent matters on a strip that scrolls sideways. Corners 0 and 2 lie
        // opposite each other and give the left and right edges; half a unit of slack absorbs
        // rounding.
        screen.scrollRect->viewRect().GetWorldCorners(view);
        static_cast<const Platform::RectTransform&>(slot.transform()).GetWorldCorners(tile);
        return tile[0].x >= view[0].x - 0.5f && tile[2].x <= view[2].x + 0.5f;
    }

    // A missing text gives a word that no expectation matches, so the test fails with a readable
    // message instead of a crash.
    static std::string Label(Platform::Text* text) { return text ? text->text : "<none>"; }
    static std::string IncomeLabel(const HotelSlot& slot) { return Label(slot.skin()->incomeLabelTxt.Get()); }
    void Tap(HotelSlot& slot) {
        // Two frames follow the press, so that what it starts has shown its effect before the test
        // looks.
        slot.selfBtn->Press();
        pump.Frames(2);
    }

    int64_t nowSeconds = t0;
    TestSupport::TempFolder dataFolder;
    std::unique_ptr<SwitchingMain> switching;
    std::shared_ptr<Core::AppLifetime::MainProxyImpl> mainProxy;
};

TEST(HotelSlotTimer, RemainingTimeAndShareOfThePeriod) {
    struct Case {
        std::chrono::milliseconds left;
        const char* text;
    };
    // Parts of a second are dropped, so 59.999 s shows 59. The hours do not wrap at a day, 26 h
    // stays 26, and a time already past is held at zero.
    for (const Case& c : std::vector<Case>{{0ms, "00:00:00"},
                                           {999ms, "00:00:00"},
                                           {59s + 999ms, "00:00:59"},
                                           {3h + 25min + 7s, "03:25:07"},
                                           {26h, "26:00:00"},
                                           {-5s, "00:00:00"}})
        EXPECT_EQ(HotelSlot::IncomeTimerText(c.left), c.text) << c.left.count();

    // The first argument is the time since the last collection, the second the full period: 1 h of
    // 4 h fills a quarter. Beyond the period the share stays at 1.
    EXPECT_FLOAT_EQ(HotelSlot::IncomeProgress(1h, 4h), 0.25f);
    EXPECT_FLOAT_EQ(HotelSlot::IncomeProgress(0ms, 4h), 0.0f);
    EXPECT_FLOAT_EQ(HotelSlot::IncomeProgress(5h, 4h), 1.0f);
}

TEST_F(MyHotelsScreenTest, TilesShowTheProgressOfEachHotelOfTheRegion) {
    // In hotel 2, with hotel 3 opened and not yet completed.
    Progress(3, 7, 2);
    auto& screen = Open();
    ASSERT_EQ(screen.regionId(), 1);
    const auto& tiles = screen.slots();
    ASSERT_EQ(tiles.size(), 4u);

    // The skin is given as a pointer to a member, so one row can name which of a tile's own skins
    // has to be the one in use.
    struct Expect {
        Platform::Ref<View::Screen::MyHotels::HotelSlotSkin> HotelSlot::*skin;
        float scale;
    };
    // Hotel 2 is the current one, and only its tile stands at full size; being current changes the
    // scale but not the skin, which is the completed one as for hotel 1.
    const std::vector<Expect> expected{{&HotelSlot::completedSkin, 0.85f},
                                       {&HotelSlot::completedSkin, 1.0f},
                                       {&HotelSlot::inProgressSkin, 0.85f},
                                       {&HotelSlot::closedSkin, 0.85f}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
ASSERT_NE(tiles[i]->skin(), nullptr);
        EXPECT_EQ(tiles[i]->skin(), (tiles[i]->*expected[i].skin).Get());
        EXPECT_TRUE(tiles[i]->skin()->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(tiles[i]->transform().localScale().x, expected[i].scale);
    }
    EXPECT_EQ(tiles[0]->highlightElemId(), HotelSlot::firstHotelSlotHighlightId);
    EXPECT_EQ(tiles[1]->highlightElemId(), 0);

    const auto& hotel3 = player->progress.hotels.Get(3);
    // The player is at level 7, so 6 levels are done; the label counts those against the number
    // needed for the next hotel.
    EXPECT_EQ(Label(tiles[2]->skin()->hotelProgressTxt.Get()),
              std::to_string(hotel3.level - 1) + "/" + std::to_string(hotel3.levelForNextHotel));
    EXPECT_FALSE(tiles[2]->skin()->checkIcon->activeSelf());
    EXPECT_TRUE(tiles[0]->skin()->checkIcon->activeSelf());
    EXPECT_TRUE(tiles[1]->skin()->activeStroke->activeSelf());
    EXPECT_FALSE(tiles[0]->skin()->activeStroke->activeSelf());

    const std::string closed = Label(tiles[3]->skin()->descriptionTxt.Get());
    EXPECT_NE(closed.find("Alpine Chalet"), std::string::npos) << closed;
    EXPECT_FALSE(tiles[3]->earningsReady());
    // The income was last collected 1 s ago on a 4 h timer. The 1.2 s of frames run by Open do not
    // count, as the clock stood still.
    EXPECT_EQ(IncomeLabel(*tiles[0]), "03:59:59");
}

TEST_F(MyHotelsScreenTest, IncomeThatBecomesReadyIsShownWithinHalfASecondAndATapCollectsIt) {
    Progress(2, 5, 2, 4h - 2s);  // hotel 1 pays 100 coins every 4 h
    auto& screen = Open();
    HotelSlot& first = *screen.slots()[0];
    EXPECT_FALSE(first.earningsReady());
    EXPECT_EQ(IncomeLabel(first), "00:00:02");
    EXPECT_FALSE(first.skin()->incomeReadyStroke->activeSelf());
    EXPECT_TRUE(first.skin()->incomeTimerIcon->activeSelf());

    // Moves the clock past the last 2 s; the frames after it only give the tile its next refresh,
    // due within half a second.
    nowSeconds += 2;
    pump.Advance(0.55f);
    ASSERT_TRUE(first.earningsReady());
    EXPECT_EQ(IncomeLabel(first), "100");
    EXPECT_FLOAT_EQ(first.skin()->incomeSlider->value(), 1.0f);
    EXPECT_TRUE(first.skin()->incomeReadyStroke->activeSelf());
    EXPECT_TRUE(first.skin()->incomeCoinIcon->activeSelf());

    const int32_t before = player->items.GetAmount(PlayerItemId::coin1);
    // While income is ready the tap collects it instead of switching to the hotel, which the empty
    // list of switches below confirms.
    Tap(first);
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::coin1), before + 100);
    EXPECT_EQ(player->progress.hotels.Get(1).lastEarningsCollectTime, Now());
    EXPECT_TRUE(switching->switches.empty());
    EXPECT_FALSE(first.earningsReady());
    // The full period again, as the clock has not moved since the collection.
    EXPECT_EQ(IncomeLabel(first), "04:00:00");
    // The flight ends and the screen takes taps again; the switch still works.
    pump.Advance(5);
    // The same tile now has nothing to collect, so this tap means the switch.
    Tap(*screen.slots()[0]);
    EXPECT_EQ(switching->switches, std::vector<int32_t>{1});
}

TEST_F(MyHotelsScreenTest, IncomeNeverCollectedIsReady) {
    Progress(1, 3, 1);
    // No collection time at all is a different case from an old one: there is nothing to measure
    // from, and the income counts as ready.
    player->progress.hotels.Get(1).lastEarningsCollectTime.reset();
    auto& screen = Open();
    EXPECT_TRUE(screen.slots()[0]->earningsReady());
    EXPECT_EQ(IncomeLabel(*screen.slots()[0]), "100");
}

TEST_F(MyHotelsScreenTest, ATapOnTheCurrentHotelClosesWithoutASwitch) {
    Progress(2, 5, 2);
    auto& screen = Open();
    Platform::Ref<MyHotelsScreen> alive(&screen);
    Tap(*screen.slots()[1]);
    pump.Advance(1.5f);
    EXPECT_TRUE(switching->switches.empty());
    // After 1.5 s the screen may be gone or still finishing. The reference is tested first, so a
    // destroyed screen is never asked.
    EXPECT_TRUE(!alive || screen.IsFinishingOrFinished());
}

TEST_F(MyHotelsScreenTest, ASwitchStartsOnceAndTheScreenClosesWhenTheHotelIsCurrent) {
    Progress(3, 5, 3);
    auto& screen = Open();
    Platform::Ref<MyHotelsScreen> alive(&screen);
    Tap(*screen.slots()[0]);
    Tap(*screen.slots()[1]);   // ignored: the switch has begun
    Tap(*screen.slots()[3]);   // locked
    // Three taps, one switch: the list would hold hotel 2 as well if the second tap had gone
    // through.
    EXPECT_EQ(switching->switches, std::vector<int32_t>{1});
    EXPECT_FALSE(screen.isSlotBtnEnabled());
    pump.Advance(1.5f);
    EXPECT_TRUE(!alive || screen.IsFinishingOrFinished());
}

TEST_F(MyHotelsScreenTest, TheNextRegionOpensWhenItsFirstHotelIsOpenOrCanBeOpened) {
    struct Case {
        const char* name;
        int32_t maxHotel;
        int32_t level;  // of the furthest hotel
        bool available;
    };
    // Only a stand-by level for the furthest hotel; for hotel 4 it is replaced below by one just
    // past what the next hotel needs.
    const int32_t pastHotel4 = 1000;
    for (const Case& c : std::vector<Case>{{"hotel 3 in progress", 3, 5, false},
                                           {"hotel 4 completed, hotel 5 not opened", 4, pastHotel4, true},
                                           {"hotel 5 opened", 5, 2, true}}) {
        SCOPED_TRACE(c.name);
        // The current hotel is held at 4 at most, so the screen opens on region 1 even when hotel
        // 5 is unlocked. Progress carries over from case to case, which works because the cases go
        // from fewer hotels to more.
        Progress(c.maxHotel, c.level, std::min(c.maxHotel, 4));
        auto& lastOfRegion = player->progress.hotels.Get(std::min(c.maxHotel, 4));
        if (c.maxHotel == 4) lastOfRegion.level = lastOfRegion.levelForNextHotel + 1;
        auto& screen = Open();
        EXPECT_EQ(screen.isNextRegionAvailable(), c.available);
        // Full grey marks a button that leads nowhere yet; 0 leaves it in colour.
        EXPECT_FLOAT_EQ(screen.nextBtn->gameObject().GetComponent<Platform::Greyscale>()->factor, c.available ? 0 : 1);
        // Called in the locked case too, where it must leave the screen on region 1.
        screen.OnNextBtn();
        pump.Frames(2);
        EXPECT_EQ(screen.regionId(), c.available ? 2 : 1);
        if (c.available) {
            // Paging forward puts the strip at its end position and paging back at its start, and
            // the coin pane changes with the region.
            EXPECT_FLOAT_EQ(screen.contentContainer->anchoredPosition().x, MyHotelsScreen::endPosX);
            EXPECT_EQ(screen.slots().front()->hotelInfo().id, 5);
            EXPECT_TRUE(screen.prevBtn->gameObject().activeSelf());
            EXPECT_FALSE(screen.nextBtn->gameObject().activeSelf());
            EXPECT_TRUE(screen.coinPanes[1]->gameObject().activeSelf());
            EXPECT_FALSE(screen.coinPanes[0]->gameObject().activeSelf());
            screen.OnPrevBtn();
            EXPECT_EQ(screen.regionId(), 1);
            EXPECT_FLOAT_EQ(screen.contentContainer->anchoredPosition().x, MyHotelsScreen::startPosX);
        }
        // Each case opens its own screen, so this one is removed at once and two frames run before
        // the next.
        Platform::GameObject::DestroyImmediate(&screen.gameObject());
        pump.Frames(2);
    }
}

TEST_F(MyHotelsScreenTest, ARegionTwoHotelOpensTheStripAtItsEnd) {
    Progress(8, 3, 8);
    auto& screen = Open();
    EXPECT_EQ(screen.regionId(), 2);
    EXPECT_TRUE(AtStripEnd(screen));
    EXPECT_TRUE(InView(screen, *screen.slots().back())) << "the current hotel";
    EXPECT_TRUE(screen.coinPanes[1]->gameObject().activeSelf());
    // Region 2 pays in its own coin.
    Progress(8, 3, 8, 13h);
    // The collection times were changed under an open screen, so the tiles need a refresh, which
    // comes within half a second.
    pump.Advance(0.6f);
    const int32_t before = player->items.GetAmount(PlayerItemId::coin2);
    // Region 2 begins with hotel 5, so index 3 is hotel 8. It is also the current hotel: ready
    // income goes before closing the screen.
    Tap(*screen.slots()[3]);
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::coin2), before + Hotels::GetOrFail(8).earningsValue);
}

TEST_F(MyHotelsScreenTest, TheLessonRestartsTheLastHotelsTimerThenPagesForward) {
    Progress(5, 2, 4, 10h);
    auto& screen = Open();
    ASSERT_EQ(screen.regionId(), 1);
    // Half a minute passes after the opening, so a restarted timer can be told from an untouched
    // one.
    nowSeconds += 30;
    Model::GameEvents::Events::TutorialActionEvent::Fire(Core::AppModule::Tutorial::TutorialActionId::myHotelsClickNextRegion);
    EXPECT_EQ(player->progress.hotels.Get(5).lastEarningsCollectTime, Now());
    // Hotel 4 keeps its old time: Progress set it to 10 h before the moment that now lies 30 s
    // back. Only the furthest hotel, 5, was restarted.
    EXPECT_EQ(player->progress.hotels.Get(4).lastEarningsCollectTime, Now() - 30s - 10h);
    EXPECT_EQ(screen.regionId(), 2);
    // The lesson then points at the new region's first hotel: it is in view at the strip's end.
    pump.Advance(0.6f);
    EXPECT_TRUE(AtStripEnd(screen));
    for (const HotelSlot* slot : screen.slots()) EXPECT_TRUE(InView(screen, *slot)) << slot->hotelInfo().id;
}

class Admin final : public Core::AppModule::AdmRights {
public:
    bool isAdm() const override { return true; }
};

TEST_F(MyHotelsScreenTest, TheDeveloperPaneChangesTheHotelsAsCommandsAndTheTilesFollow) {
    Platform::ScriptedGui gui;
    Platform::Gui::SetBackend(&gui);
    // The rights are in place before the screen opens, and the pane is then there to be expanded.
    app->admRights = std::make_shared<Admin>();
    Progress(3, 7, 2, 1h);
    player->progress.hotels.Get(2).level = 4;
    auto& screen = Open();
    ASSERT_NE(screen.admPane(), nullptr);
    screen.admPane()->SetExpanded(true);
    // The press is only queued under its label and takes effect when the pane is drawn in the next
    // frame. A label that is not on the pane ends up among the missed presses, which catches a
    // renamed button.
    const auto press = [&](const std::string& label) {
        gui.Press(label);
        pump.Frames(1);
        EXPECT_TRUE(gui.missedPresses.empty()) << label;
    };
    auto& hotels = player->progress.hotels;

    press("Skip timers");
    // Skipping makes the income of the open hotels ready, while a closed one has none to offer.
    for (HotelSlot* slot : screen.slots()) EXPECT_EQ(slot->earningsReady(), !slot->isClosed());
    press("Start timers");
    EXPECT_EQ(hotels.Get(1).lastEarningsCollectTime, Now());
    press("-1 hour");
    // Start timers had set the time to now, so one step back gives exactly one hour ago.
    EXPECT_EQ(hotels.Get(3).lastEarningsCollectTime, Now() - 1h);

    press("+10 Hotel level");
    // The level buttons act on the current hotel, number 2, and not on the furthest: 4 becomes 14,
    // then 4 again, and the next step down would be -6 but stops at 1.
    EXPECT_EQ(hotels.Get(2).level, 14);
    press("-10 Hotel level");
    press("-10 Hotel level");
    EXPECT_EQ(hotels.Get(2).level, 1) << "never below 1";

    // The hotels after the current one go, and the strip shows what is left.
    hotels.Get(2).level = hotels.Get(2).levelForNextHotel + 3;
    press("Lock next hotels");
    EXPECT_FALSE(hotels.HasHotelId(3));
    EXPECT_EQ(hotels.maxHotelId, 2);
    // The level had been put 3 past the number needed for the next hotel; locking brings it back
    // to that number.
    EXPECT_EQ(hotels.Get(2).level, hotels.Get(2).levelForNextHotel);
    // The region still has its four tiles; hotel 3 stays on the strip and only turns closed.
    ASSERT_EQ(screen.slots().size(), 4u);
    EXPECT_FALSE(screen.slots()[1]->isClosed());
    EXPECT_TRUE(screen.slots()[2]->isClosed());
    // The scripted interface is a local variable, so it is taken out before it goes out of scope.
    Platform::Gui::SetBackend(nullptr);
}

TEST_F(MyHotelsScreenTest, TheLessonFindsTheFirstTileScrollsTheStripAndClicksTheTile) {
    using Core::AppModule::Tutorial::TutorialActionId;
    using Model::GameEvents::Events::TutorialActionEvent;
    using View::Components::HighlightElemId;
    using View::Components::HighlightElementId;
    Progress(3, 7, 2);
    auto& screen = Open();
    const Platform::Ref<MyHotelsScreen> ref(&screen);
    // The lesson finds its target through the highlight mark, without knowing the screen; the mark
    // has to sit on the very object of the first tile.
    const HighlightElementId* mark = HighlightElementId::GetElementOnScreen(HighlightElemId::myHotelsFirstHotelSlot);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(&mark->gameObject(), &screen.slots()[0]->gameObject());

    const float start = screen.contentContainer->anchoredPosition().x;
    // Starting at the end already would make the scroll below impossible to see.
    ASSERT_NE(start, MyHotelsScreen::endPosX);
    TutorialActionEvent::Fire(TutorialActionId::myHotelsScrollToEnd1Sec);
    // Half of the 1 s scroll: the strip has moved, its position falling toward the end, but has
    // not arrived, so it cannot have jumped.
    pump.Advance(0.5f);
    const float halfway = screen.contentContainer->anchoredPosition().x;
    EXPECT_LT(halfway, start);
    EXPECT_FALSE(AtStripEnd(screen)) << "halfway";
    pump.Advance(0.6f);
    EXPECT_TRUE(AtStripEnd(screen)) << "in 1 s";

    TutorialActionEvent::Fire(TutorialActionId::myHotelsClickFirstSlot);
    pump.Advance(1);
    EXPECT_EQ(switching->switches, std::vector<int32_t>{1}) << "as a tap on hotel 1's tile";

    // The click made the screen switch hotels and close, so it may be gone by now; the reference
    // tells whether there is still something to destroy.
    if (ref) Platform::GameObject::DestroyImmediate(&ref->gameObject());
    pump.Frames(2);
    EXPECT_EQ(HighlightElementId::GetElementOnScreen(HighlightElemId::myHotelsFirstHotelSlot), nullptr)
        << "none once the tile is gone";
}

}  // namespace
