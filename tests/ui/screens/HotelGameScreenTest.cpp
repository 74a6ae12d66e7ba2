// The in-level screen over a running level: the goal bar's delayed display and its
// tick, the pause button, the input blocker, Zev's hands, the lose highlights and the
// developer pane.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/AdmRights.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "scene/characters/GuestObj.h"
#include "scene/entities/ShowObj.h"
#include "scene/hotels/Hotel_04_RovOvaraz.h"
#include "scene/tutorial/HighlightElementId.h"
#include "platform/container/ContainerBuilder.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/screens/hotelview/BoosterPane.h"
#include "ui/screens/hotelview/FlyIcon.h"
#include "ui/screens/level/GoalTypeIcon.h"
#include "ui/screens/level/HighlightsOverlay.h"
#include "LevelScreenFixture.h"

using Model::Level::GoalType;
using Model::Players::PlayerItemId;
using View::Components::HighlightElemId;

namespace {

// Builds on LevelScreenTest, whose members (game, meta, boosters, fakeMain, pump, screen) the
// tests use directly. Settings such as the goal, the boosters, the rights and the player go in
// before StartWithScreen. The running level is changed afterwards, and time moves on only when the
// test drives the pump.
class HotelGameScreenTest : public LevelScreenTest {
protected:
    // Adds to the counter that the goal type counts.
    void Earn(GoalType type, int32_t n) {
        // The counters are positional arguments of Add: first guests, third coins, fourth likes,
        // fifth smiles, seventh rooms. A goal type without a case here would add nothing, and the
        // bar would stay where it was.
        switch (type) {
            case GoalType::guests: game->values.Add(n, 0, 0, 0, 0, 0, 0); break;
            case GoalType::coins: game->values.Add(0, 0, n, 0, 0, 0, 0); break;
            case GoalType::likes: game->values.Add(0, 0, 0, n, 0, 0, 0); break;
            case GoalType::smiles: game->values.Add(0, 0, 0, 0, n, 0, 0); break;
            case GoalType::rooms: game->values.Add(0, 0, 0, 0, 0, 0, n); break;
        }
    }
    void Seconds(float seconds) { pump.Advance(seconds); }
};

// One row of the delay table. The delay is in seconds of unpaused level time; gtest finds PrintTo
// by argument lookup and prints the name instead of raw bytes.
struct DelayCase {
    const char* name;
    GoalType goal;
    bool moneyBooster;
    float delay;
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class GoalDelayTest : public HotelGameScreenTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(GoalDelayTest, TheBarFollowsTheCountersAfterItsDelayOfUnpausedLevelTime) {
    const DelayCase c = GetParam();
    // A target of 40 stays far above the 5 earned in total, so reaching the goal plays no part in
    // what the bar shows here.
    meta->goalValue = Model::Level::LevelGoal(c.goal, 40);
    boosters.moneyBooster = c.moneyBooster;
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    ASSERT_EQ(hud.shownGoalValue(), 0);

    Earn(c.goal, 3);
    // The two steps bracket the delay. With 1.4 the first check falls at 1.15 s and the second at
    // 1.45 s; with 2.0 they fall at 1.75 s and 2.05 s.
    Seconds(c.delay - 0.25f);
    EXPECT_EQ(hud.shownGoalValue(), 0) << "not yet";
    Seconds(0.3f);
    EXPECT_EQ(hud.shownGoalValue(), 3);
    EXPECT_EQ(hud.goalProgressTxt->text, "3");

    // A pause holds the wait where it is.
    Earn(c.goal, 2);
    // Half a second of the new wait passes before the pause. The 5 paused seconds are longer than
    // the longest delay in the table, so a wait that ran on through the pause would show 5 too
    // early.
    Seconds(0.5f);
    game->time.SetPause(true);
    Seconds(5);
    EXPECT_EQ(hud.shownGoalValue(), 3) << "the paused level's time stood still";
    game->time.SetPause(false);
    // Takes up the wait where the pause stopped it. For 1.4 this adds 0.65 s to the 0.5 s already
    // waited, 1.15 s in all, and the next 0.3 s carry it to 1.45 s.
    Seconds(c.delay - 0.5f - 0.25f);
    EXPECT_EQ(hud.shownGoalValue(), 3);
    Seconds(0.3f);
    EXPECT_EQ(hud.shownGoalValue(), 5);
}

// Only coins together with the money booster wait 2.0 s. The guest and like rows with the booster
// show that it does not lengthen the wait by itself, and the plain coin row shows that coins do
// not either. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Goals, GoalDelayTest,
                         ::testing::Values(DelayCase{"guests", GoalType::guests, false, 1.4f},
                                           DelayCase{"guestsWithMoneyBooster", GoalType::guests, true, 1.4f},
                                           DelayCase{"coins", GoalType::coins, false, 1.4f},
                                           DelayCase{"coinsWithMoneyBooster", GoalType::coins, true, 2.0f},
                                           DelayCase{"likesWithMoneyBooster", GoalType::likes, true, 1.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotelGameScreenTest, TheTickPopsOnceWhenTheGoalIsReached) {
    meta->goalValue = Model::Level::LevelGoal(GoalType::likes, 5);
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    EXPECT_EQ(hud.goalTargetTxt->text, "5");
    EXPECT_FALSE(hud.goalCheckIcon->gameObject().activeSelf());

    // Four of five likes, one short of the goal. The 1.5 s that follow outlast the 1.4 s delay, so
    // the missing tick is due to the count and not to an update still waiting.
    Earn(GoalType::likes, 4);
    Seconds(1.5f);
    EXPECT_FALSE(hud.goalTickShown());
    Earn(GoalType::likes, 1);
    Seconds(1.5f);
    ASSERT_TRUE(hud.goalTickShown());
    EXPECT_TRUE(hud.goalCheckIcon->gameObject().activeSelf());
    EXPECT_FALSE(hud.goalTargetTxt->gameObject().activeSelf()) << "the tick takes the target's place";
    // The bar changed about 1.4 s after the like was earned, so this reads the scale some 0.3 s
    // into the pop. A reading after the pop has ended would give 1.0 and tell nothing.
    Seconds(0.2f);
    const float midPop = hud.goalCheckIcon->localScale().x;
    EXPECT_GT(midPop, 1.0f) << "it grows towards 2.5 first";
    Seconds(1);
    EXPECT_FLOAT_EQ(hud.goalCheckIcon->localScale().x, 1.0f);

    // Above the goal the bar follows, the pop does not come again.
    Earn(GoalType::likes, 3);
    // The shown value goes from 5 to 8, so the bar is not capped at the goal. It changes at about
    // 1.4 s, which leaves 0.1 s in which a second pop would already have moved the scale away from
    // 1.
    Seconds(1.5f);
    EXPECT_EQ(hud.shownGoalValue(), 8);
    EXPECT_FLOAT_EQ(hud.goalCheckIcon->localScale().x, 1.0f);
}

TEST_F(HotelGameScreenTest, AGoalUpdateAfterTheScreenIsGoneDoesNothing) {
    StartWithScreen(Plans({Plan(1, 60000)}));
    // Leaves a delayed bar update waiting when the screen is destroyed on the next line. The 2 s
    // after that run past the 1.4 s at which it would have come due.
    Earn(GoalType::guests, 2);
    Platform::GameObject::Destroy(&screen->gameObject());
    Seconds(2);
    EXPECT_FALSE(screen);
    EXPECT_TRUE(uiErrors.empty());
}

TEST_F(HotelGameScreenTest, PauseOpensTheSettingsPopupOnlyWhileTheLevelPlays) {
    std::vector<bool> canExitAsked;
    // Stands in for the settings popup: it records the flag the screen passes and returns a task
    // with no work of its own. It refers to the local vector, so it may be called only while this
    // test's body runs.
    View::Screen::LevelScreenPopups::Get().gameSettings = [&](Core::Main&, bool canExit) {
        canExitAsked.push_back(canExit);
        return Core::UI::SimpleUITask::FromWork([](auto) {});
    };
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    EXPECT_FALSE(hud.userCanExit) << "not before the briefing strip has ended";

    // One press does three things: it hands the current userCanExit, still false, to the popup,
    // pauses the level and turns the button off.
    hud.pauseBtn->Press();
    ASSERT_EQ(canExitAsked, std::vector<bool>{false});
    EXPECT_TRUE(game->pause()) << "the level waits for the popup";
    EXPECT_FALSE(hud.pauseBtn->interactable());

    game->SetState(Model::Game::GameState::gameOver);
    // The first press left the button off. It is turned on again so that the finished game, and
    // not a disabled button, is what stops the second press.
    hud.pauseBtn->SetInteractable(true);
    hud.pauseBtn->Press();
    EXPECT_EQ(canExitAsked.size(), 1u) << "a tap after the game is over does nothing";
}

TEST_F(HotelGameScreenTest, WithoutTheSettingsPopupPauseAsksToLeaveOnceLeavingIsAllowed) {
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    // No settings popup is registered in this test, so the press falls through to leaving, which
    // userCanExit still forbids.
    hud.pauseBtn->Press();
    EXPECT_EQ(fakeMain.exitAsked, 0);
    // Set by hand to stand for a briefing strip that has ended, which spares the test from playing
    // the strip.
    hud.userCanExit = true;
    hud.pauseBtn->Press();
    EXPECT_EQ(fakeMain.exitAsked, 1);
}

// Turns the end of a task into a flag that RunUntil can poll. The task is taken by value, so the
// coroutine owns it while it waits. The flag is a reference and must outlive the coroutine. If the
// task throws, the flag stays false.
Platform::Task<void> MarkEnd(Platform::Task<void> task, bool& ended) {
    co_await std::move(task);
    ended = true;
}

// A row pairs the running lesson, empty when there is none, with whether leaving is allowed once
// the strip is over.
struct BriefingCase {
    const char* name;
    std::optional<Core::AppModule::Tutorial::LessonId> lesson;
    bool canExit;
    friend void PrintTo(const BriefingCase& c, std::ostream* os) { *os << c.name; }
};

class BriefingExitTest : public HotelGameScreenTest, public ::testing::WithParamInterface<BriefingCase> {};

TEST_P(BriefingExitTest, LeavingIsOfferedOnceTheStripHasEndedExceptInTheFirstLesson) {
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    // Must be set before the strip starts, because the permission to leave is settled by the time
    // the strip ends.
    game->runningTutorId = GetParam().lesson;
    bool ended = false;
    // Forget starts the wait without anyone awaiting it; the pump then drives it. The bound in
    // RunUntil makes a strip that does not close fail the test instead of hanging it.
    MarkEnd(hud.ShowLevelBriefingStrip(), ended).Forget();
    ASSERT_TRUE(pump.RunUntil([&] { return ended; }, 200)) << "the strip closes by itself";
    EXPECT_EQ(hud.userCanExit, GetParam().canExit);
}

// The strip's goal icon flies into the in-level screen's goal, which waits hidden for it.
TEST_F(HotelGameScreenTest, TheGoalIconShowsOnceTheStripsCopyHasFlownIn) {
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    // The icon's parent, not the icon, is the slot the flying copy aims at, and the fade is read
    // from that same object.
    Platform::GameObject& holder = hud.goalTypeIcon->transform().parent()->gameObject();
    auto* slot = holder.GetComponent<View::Components::Fx::FlyIcon>();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->slotType, View::Components::Fx::FlyIcon::SlotType::target);
    // The group is looked up on each call, so one added later is still found. Without a group the
    // holder counts as fully visible, which makes the hidden check below fail instead of passing
    // by accident.
    const auto alpha = [&] {
        auto* group = holder.GetComponent<Platform::CanvasGroup>();
        return group ? group->alpha : 1.0f;
    };
    bool ended = false;
    MarkEnd(hud.ShowLevelBriefingStrip(), ended).Forget();
    // Gives the strip time to start and hide the slot; the flight itself is still to come.
    pump.Frames(2);
    EXPECT_EQ(alpha(), 0.0f) << "hidden while the strip shows the goal";
    ASSERT_TRUE(pump.RunUntil([&] { return ended; }, 200));
    EXPECT_EQ(alpha(), 1.0f);
}

// Lesson 20 shows that a running lesson does not by itself forbid leaving; only the row with the
// first level's lesson expects false.
INSTANTIATE_TEST_SUITE_P(Lessons, BriefingExitTest,
                         ::testing::Values(BriefingCase{"noLesson", std::nullopt, true},
                                           BriefingCase{"otherLesson", Core::AppModule::Tutorial::LessonId(20), true},
                                           BriefingCase{"firstLevelLesson",
                                                        Core::AppModule::Tutorial::LessonId::tutorialLesson_01_FirstLevel,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotelGameScreenTest, TheBlockerCoversTheLevelWhileItsInputIsOff) {
    auto flags = std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>();
    // The resolver has to be in place before the screen is created so that the screen can find the
    // flags. The test keeps the same shared object, so the values it sets later reach the screen.
    fakeMain.application.resolver =
        Platform::LifetimeScope::CreateRoot([&](Platform::ContainerBuilder& b) { b.RegisterInstance(flags); });
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    const auto blocked = [&] { return hud.gameBlockerObj->activeSelf(); };
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(hud.topRightButtons->interactable);

    // Switching off interface input disables the corner buttons and the hands but leaves the
    // blocker down, so the level itself is not covered.
    flags->disableUiBtnInput.SetValue(true);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(hud.topRightButtons->interactable);
    EXPECT_FALSE(hud.leftHandBtn->interactable());
    flags->disableUiBtnInput.SetValue(false);
    EXPECT_TRUE(hud.leftHandBtn->interactable());

    // Switching off game input raises the blocker and takes the corner buttons with it, although
    // the interface flag is off again by now.
    flags->disableGameInput.SetValue(true);
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(hud.topRightButtons->interactable);
    // Cleared first, so that the blocker seen next can come only from the game's state.
    flags->disableGameInput.SetValue(false);
    game->SetState(Model::Game::GameState::gameOver);
    EXPECT_TRUE(blocked()) << "a level that does not play takes no taps";
}

TEST_F(HotelGameScreenTest, AHandShowsItsItemAndATapDropsIt) {
    // Turns on the restriction against throwing items away, which the count at the end of the test
    // belongs to.
    meta->noTrashValue = true;
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    EXPECT_FALSE(hud.leftHandBtn->gameObject().activeSelf()) << "empty hands show no button";
    EXPECT_FALSE(hud.rightHandBtn->gameObject().activeSelf());

    // The first item goes to the left hand, so one grab shows a filled and an empty hand side by
    // side.
    game->zev->GrabItem(Model::Director::ItemId::esCoffee);
    ASSERT_TRUE(hud.leftHandBtn->gameObject().activeSelf());
    EXPECT_FALSE(hud.rightHandBtn->gameObject().activeSelf());
    EXPECT_FALSE(hud.leftHandItemContainer->children().empty()) << "the coffee's picture as interface images";

    // The tap goes through to the level: the hand is emptied, its button hides again and the fail
    // counter goes from 0 to 1.
    hud.leftHandBtn->Press();
    EXPECT_FALSE(game->zev->leftHandItem);
    EXPECT_FALSE(hud.leftHandBtn->gameObject().activeSelf());
    EXPECT_EQ(game->values.noTrashFails, 1) << "the drop counts against the restriction";
}

// A level where both in-level boosters are unlocked.
class LevelBoostersTest : public HotelGameScreenTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the number is known before any
    // level is prepared.
    LevelBoostersTest() { levelNum = 40; }
};

TEST_F(LevelBoostersTest, ABoosterButtonShowsThePlayersCountOrItsPlusMarkAndFollowsTheCount) {
    auto player = std::make_shared<Model::Players::Player>("p");
    // The player starts with 2 superBloom and no confetti, which gives one pane a number and the
    // other a plus mark from the start.
    player->items.SetAmount(PlayerItemId::superBloom, 2);
    fakeMain.application.playerProxy->SetPlayer(player);
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    ASSERT_TRUE(hud.fireworksPane && hud.geniePane) << "both buttons are booster panes of the template";
    ASSERT_TRUE(hud.fireworksPane->gameObject().activeSelf() && hud.geniePane->gameObject().activeSelf());
    // Reduces a pane to what the player sees. The plus mark is checked first and wins over the
    // count; "nothing" tells a pane that shows neither apart from one with an empty count.
    const auto shows = [](const View::Components::BoosterPane& pane) {
        if (pane.addIcon->activeSelf()) return std::string("+");
        return pane.countTxt->gameObject().activeSelf() ? pane.countTxt->text : std::string("nothing");
    };
    EXPECT_EQ(hud.fireworksPane->boosterId(), PlayerItemId::confetti);
    EXPECT_EQ(shows(*hud.fireworksPane), "+") << "none owned: the plus mark";
    EXPECT_EQ(shows(*hud.geniePane), "2");

    // Changes both counts while the screen is open: confetti goes from 0 to 3 and superBloom from
    // 2 to 0, so the two panes swap from mark to number and back without a new screen.
    player->items.AddAmount(PlayerItemId::confetti, 3);
    player->items.AddAmount(PlayerItemId::superBloom, -2);
    EXPECT_EQ(shows(*hud.fireworksPane), "3");
    EXPECT_EQ(shows(*hud.geniePane), "+");

    // A tap uses the booster through the level: one the level's main has is spent, one
    // it has not is offered for sale.
    main.items[PlayerItemId::superBloom] = 1;
    hud.geniePane->rootClickable->Press();
    EXPECT_EQ(main.spendStats[PlayerItemId::superBloom], 1);
    hud.fireworksPane->rootClickable->Press();
    EXPECT_EQ(main.popups, std::vector<std::string>{"BuyBoosterPopup(confetti, Game)"});
}

// One way to lose, with the element that should be highlighted and the number of frames drawn. An
// empty highlighted value means that no reason is recognised.
struct LoseCase {
    const char* name;
    Model::Game::GameGoalsStatus status;
    float timeLeft;
    int32_t guestsExpected;
    bool guestOnScreen;
    std::optional<HighlightElemId> highlighted;
    int frames;  // the frame, and the pointer when it has one
    friend void PrintTo(const LoseCase& c, std::ostream* os) { *os << c.name; }
};

// Builds the status of a finished game. With three false arguments no restriction was broken, so
// the reason must come from the time left or the guest count.
Model::Game::GameGoalsStatus Failed(bool banish, bool trash, bool expire) {
    Model::Game::GameGoalsStatus status;
    status.gameOver = true;
    status.noBanishRestrictionFailed = banish;
    status.noTrashRestrictionFailed = trash;
    status.noExpireRestrictionFailed = expire;
    return status;
}

class LoseHighlightTest : public HotelGameScreenTest, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(LoseHighlightTest, TheHighlightNamesWhatLostTheLevel) {
    const LoseCase& c = GetParam();
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    // The station is on screen in every row, yet only the expired row expects it. The other rows
    // thus show that an element's mere presence does not get it highlighted.
    auto* entity = Platform::GameObject::Create("Station", &hud.transform(), Platform::TransformKind::rect);
    entity->AddComponent<View::Components::HighlightElementId>()->elementId = int32_t(HighlightElemId::loseLevelEntity);
    if (c.guestOnScreen) {
        auto* guest = Platform::GameObject::Create("Guest", &hud.transform(), Platform::TransformKind::rect);
        guest->AddComponent<View::Components::HighlightElementId>()->elementId = int32_t(HighlightElemId::loseLevelGuest);
    }
    // Set directly before LoseGame with no pumping in between, so the level cannot change them
    // before they are read. They decide the rows in which no restriction failed.
    game->time.levelTimeLeft = c.timeLeft;
    game->guests.counter = c.guestsExpected;
    hud.LoseGame(c.status);
    auto* overlay = hud.highlightsOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    // The overlay is active even when no reason was found; it then has no elements and no frames.
    EXPECT_EQ(overlay->shownElements(), c.highlighted ? std::vector<HighlightElemId>{*c.highlighted}
                                                      : std::vector<HighlightElemId>{});
    EXPECT_EQ(overlay->shownFrames(), c.frames);

    hud.HideHighlights();
    // Hiding is not checked at once: the overlay gets half a second to go away before its object
    // must be inactive.
    Seconds(0.5f);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(overlay->shownFrames(), 0);
}

// In the first row both the guest and the trash restriction failed, and the guest wins over the
// hands. Time 0 points to the timer, and 12 s left with 0 guests to come points to the guest
// count; both of these have a pointer, hence 2 frames. With 12 s and 2 guests nothing fits.
INSTANTIATE_TEST_SUITE_P(
    Reasons, LoseHighlightTest,
    ::testing::Values(
        LoseCase{"guestAndTrash", Failed(true, true, false), 30, 3, true, HighlightElemId::loseLevelGuest, 1},
        LoseCase{"expiredWithoutGuest", Failed(false, false, true), 30, 3, false, HighlightElemId::loseLevelEntity, 1},
        LoseCase{"trash", Failed(false, true, false), 30, 3, false, HighlightElemId::uiHands, 1},
        LoseCase{"timeUp", Failed(false, false, false), 0, 3, false, HighlightElemId::uiGameTimer, 2},
        LoseCase{"noGuestsLeft", Failed(false, false, false), 12, 0, false, HighlightElemId::uiGameScreenGuestCount, 2},
        LoseCase{"unhandled", Failed(false, false, false), 12, 2, false, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the world point lies inside the frame the layer drew.
bool Frames(const Platform::RectTransform& frame, Platform::Vector3 world) {
    // Corner 0 serves as the lower left and corner 2 as the upper right, which holds for a frame
    // that is not rotated. Points on the border count as inside, and depth is ignored.
    Platform::Vector3 corners[4];
    frame.GetWorldCorners(corners);
    return world.x >= corners[0].x && world.x <= corners[2].x && world.y >= corners[0].y && world.y <= corners[2].y;
}

Platform::Vector3 CentreOf(const Platform::GameObject& object) {
    // A sprite's picture need not be centred on its object's position, so its bounds are
    // preferred; the position is only the fallback.
    const auto* sprite = object.GetComponent<Platform::SpriteRenderer>();
    return sprite ? sprite->bounds().center : object.transform().position();
}

// The first frame the layer drew.
const Platform::RectTransform* FirstFrame(const View::Components::SimpleHighlightsOverlay& overlay) {
    // Inactive children and children that are not rectangles are skipped. The result is null when
    // there is no frame container or no active frame, so callers check it before use.
    const Platform::RectTransform* frames = overlay.frames.Get();
    for (int i = 0; frames && i < frames->childCount(); ++i) {
        const auto* child = dynamic_cast<const Platform::RectTransform*>(frames->GetChild(i));
        if (child && child->gameObject().activeSelf()) return child;
    }
    return nullptr;
}

// The guest that lost the level wears its ring, which is the element the highlight's
// id names and frames; a second chance takes the ring off.
TEST_F(HotelGameScreenTest, TheLoseHighlightFramesTheGuestThatLostTheLevel) {
    using View::Components::HighlightElementId;
    // The plan's second number is 0 here instead of the usual 60000, as this test needs a real
    // guest in the hotel. The steps of starting are written out: prepare, start the level, hand it
    // to main, then create the screen.
    ASSERT_TRUE(Prepare(Plans({Plan(1, 0)}), std::nullopt, false, false));
    game->level.StartLevel();
    fakeMain.level = game;
    screen = &View::Screen::HotelGameScreen::Create(fakeMain, *game);
    // Waits for the guest's scene object as well as the guest, because the ring is read from that
    // object below.
    ASSERT_TRUE(pump.RunUntil([&] { return !game->guests.all.empty() && game->guests.all.front()->obj; }, 100));
    Model::Game::Guest::GuestCtl& guest = *game->guests.all.front();
    EXPECT_EQ(HighlightElementId::GetElementOnScreen(HighlightElemId::loseLevelGuest), nullptr) << "no ring yet";

    // The lookup found nothing just before, so the element found next can only have come from this
    // call.
    guest.SetGuestAsLoseReason();
    const HighlightElementId* element = HighlightElementId::GetElementOnScreen(HighlightElemId::loseLevelGuest);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(&element->gameObject(), guest.obj->highlightElementId.Get()) << "the guest's own ring";
    screen->LoseGame(Failed(true, false, false));
    const auto& overlay = *screen->highlightsOverlay();
    EXPECT_EQ(overlay.shownElements(), std::vector<HighlightElemId>{HighlightElemId::loseLevelGuest});
    const Platform::RectTransform* frame = FirstFrame(overlay);
    ASSERT_NE(frame, nullptr);
    // The ring belongs to the hotel and the frame to the interface, so the two are compared in
    // world coordinates.
    EXPECT_TRUE(Frames(*frame, CentreOf(element->gameObject()))) << "the frame lies over the guest in the hotel";

    guest.ApplySecondChance();
    EXPECT_EQ(HighlightElementId::GetElementOnScreen(HighlightElemId::loseLevelGuest), nullptr);
}

// In the hotel with the show stage, a stage whose request timed out is the element the
// station's highlight id names, when no guest lost the level.
class StageLoseHighlightTest : public HotelGameScreenTest {
protected:
    // Chosen before SetUp runs, so the level is built in the hotel whose class the test casts to.
    StageLoseHighlightTest() { hotelId = 4; }
};

TEST_F(StageLoseHighlightTest, TheLoseHighlightFramesTheStageWhoseShowWasMissed) {
    using View::Components::HighlightElementId;
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    // The cast gives null for any other hotel class, and the assertion then ends the test before
    // the stage is dereferenced.
    auto* hotel = dynamic_cast<World::Hotel::Hotels::Hotel_04_RovOvaraz*>(game->hotel.Get());
    ASSERT_TRUE(hotel && hotel->show);
    World::Hotel::Entities::ShowObj& stage = *hotel->show;
    EXPECT_EQ(HighlightElementId::GetElementOnScreen(HighlightElemId::loseLevelEntity), nullptr);

    stage.SetLoseReasonHighlightElementActive(true);  // as the stage does when Zidudi missed its show
    const HighlightElementId* element = HighlightElementId::GetElementOnScreen(HighlightElemId::loseLevelEntity);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element, stage.loseReasonHighlightElementId.Get());
    // Only the expire restriction failed and no guest wears a ring, so the choice falls to the
    // station's id, which the stage now carries.
    hud.LoseGame(Failed(false, false, true));
    const auto& overlay = *hud.highlightsOverlay();
    EXPECT_EQ(overlay.shownElements(), std::vector<HighlightElemId>{HighlightElemId::loseLevelEntity});
    const Platform::RectTransform* frame = FirstFrame(overlay);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Frames(*frame, CentreOf(element->gameObject())));

    // Resetting the stage takes the highlight off, so a later lookup does not find it again.
    stage.ResetState();
    EXPECT_EQ(HighlightElementId::GetElementOnScreen(HighlightElemId::loseLevelEntity), nullptr);
}

// Gives a fixed answer about admin rights, so a test can create a screen for either kind of user.
class FixedRights final : public Core::AppModule::AdmRights {
public:
    explicit FixedRights(bool adm) : adm(adm) {}
    bool isAdm() const override { return adm; }
    bool adm;
};

class LevelAdmPaneTest : public HotelGameScreenTest {
protected:
    void SetUp() override {
        HotelGameScreenTest::SetUp();
        // The data folder is redirected before the preferences are cleared, so the pane starts
        // without stored settings.
        Platform::DataFolder::SetPath(folder.Path().string());
        Platform::PlayerPrefs::DeleteAll();
        Platform::Gui::SetBackend(&gui);
    }
    void TearDown() override {
        // Undoes SetUp in reverse. The backend is detached first because gui is a member and is
        // destroyed soon after TearDown; the preferences are cleared before the data folder is
        // switched back.
        Platform::Gui::SetBackend(nullptr);
        Platform::PlayerPrefs::DeleteAll();
        Platform::DataFolder::ResetPath();
        HotelGameScreenTest::TearDown();
    }

    TestSupport::TempFolder folder;
    Platform::ScriptedGui gui;
};

TEST_F(LevelAdmPaneTest, OnlyAnAdminHasThePaneAndItsButtonRow) {
    fakeMain.application.admRights = std::make_shared<FixedRights>(false);
    auto& plain = StartWithScreen(Plans({Plan(1, 60000)}));
    Seconds(0.2f);
    EXPECT_EQ(plain.admPane(), nullptr);
    EXPECT_FALSE(plain.admPaneTop->activeSelf());
    EXPECT_TRUE(gui.lastPass().empty());
    // Removes the first screen at once, so that only the new one draws in the next pass. The
    // reference plain must not be used after this.
    Platform::GameObject::DestroyImmediate(&plain.gameObject());

    fakeMain.application.admRights = std::make_shared<FixedRights>(true);
    screen = &View::Screen::HotelGameScreen::Create(fakeMain, *game);
    Seconds(0.2f);
    EXPECT_NE(screen->admPane(), nullptr);
    EXPECT_TRUE(screen->admPaneTop->activeSelf());
    // A collapsed pane draws just the one button that opens it.
    EXPECT_EQ(gui.Buttons(), std::vector<std::string>{"Adm"});
}

TEST_F(LevelAdmPaneTest, TheExpandedPanesButtonsActOnTheLevelUntilTheScreenCloses) {
    fakeMain.application.admRights = std::make_shared<FixedRights>(true);
    // The goal also shapes the pane: with 3 likes wanted and none earned, the win button reads
    // "Win +3 likes".
    meta->goalValue = Model::Level::LevelGoal(GoalType::likes, 3);
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    hud.admPane()->SetExpanded(true);
    Seconds(0.2f);
    const auto buttons = gui.Buttons();
    for (const char* label : {"Win", "Lose", "Win +3 likes", "+3 Food", "noTrash fail", "Checkout with smile"})
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), label), buttons.end()) << label;
    EXPECT_TRUE(gui.Drew("text No active cascades"));
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "Goto taxi stand"), 0) << "hotel 2 only";

    // A press takes effect in a later interface pass, so time has to advance before its result is
    // checked. Food is not this level's goal, so the level plays on.
    gui.Press("+3 Food");
    Seconds(0.1f);
    EXPECT_EQ(game->values.foodServed, 3);
    EXPECT_TRUE(game->isPlaying());
    // Adds the 3 missing likes and ends the level as a win, with admGameWin marking it as forced.
    gui.Press("Win +3 likes");
    Seconds(0.1f);
    EXPECT_EQ(game->values.likes, 3);
    EXPECT_FALSE(game->isPlaying()) << "the win was forced";
    EXPECT_TRUE(game->over.admGameWin);

    hud.gameObject().SetActive(false);  // the screen closes
    Seconds(0.1f);
    EXPECT_TRUE(gui.lastPass().empty());
    // Confirms that both presses found their button, so the results above really came from the
    // pane.
    EXPECT_TRUE(gui.missedPresses.empty());
}

}  // namespace
