// What a running level sounds like, heard through the audio recorder: the guests'
// requests and how they end, Zev's work loops and reactions, and the end of a level.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "GuestFixture.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/start/Level.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"

using Model::Director::ItemId;
using namespace Model::Game::Guest;
using namespace Model::GameEvents;

namespace {

// Plays levels with a recorder in place of the audio output and compares the clips it noted, in
// order, with the expected ones. Tests act through the same events that clicks on rooms and guests
// fire, run frames until a state is reached, and then read the whole record through Heard. The
// record grows until it is cleared, so an expected list covers everything since the start or the
// last clear. The audio system owns the recorder, and the fixture keeps only a plain pointer to
// it.
class LevelSoundsTest : public GuestLevelTest {
protected:
    void SetUp() override {
        auto output = std::make_unique<Platform::AudioRecorder>();
        // The pointer is taken before ownership moves away, and the output is in place before the
        // base loads the scene, so sounds made while loading are recorded too.
        recorder = output.get();
        Platform::Audio::SetOutput(std::move(output));
        GuestLevelTest::SetUp();
        // Comes after the base's SetUp, which creates the design; before it meta is null.
        meta->timeLimitValue = 600;
    }
    void TearDown() override {
        GuestLevelTest::TearDown();
        // Replaced only after the level is gone, so sounds made while it ends still have an
        // output. The recorder pointer must not be used from here on.
        Platform::Audio::SetOutput(nullptr);
    }

    // The clips started, in order: one-shots by their name without the variant number
    // ("request_done" for "request_done_2"), loops with "start" or "stop".
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const std::string& line : recorder->lines()) {
            // A line holds four words: time, source, verb and clip. The time is read only to step
            // over it.
            std::istringstream words(line);
            std::string time, source, verb, clip;
            words >> time >> source >> verb >> clip;
            if (source == "Sounds/Effects" && verb == "start") {
                // Digits and underscores are taken off the end one by one: "request_done_2" loses
                // the 2, then the underscore, and stops at the e. The cast is needed because
                // isdigit is undefined for negative values, which a plain char can have.
                while (!clip.empty() && (std::isdigit(static_cast<unsigned char>(clip.back())) || clip.back() == '_'))
                    clip.pop_back();
                heard.push_back(clip);
            } else if ((source == "Sounds/Cooking" || source == "Sounds/Cleaning") && (verb == "start" || verb == "stop")) {
                // Loops keep their full name, and their stops count as well, so "cleaning_loop
                // stop" can be told from its start. A stop on the effects source is left out.
                heard.push_back(clip + " " + verb);
            }
        }
        return heard;
    }

    void TapPlace(int32_t placeId) {
        GameEvents<Events::CheckinableClickedEvent>::Fire(Events::CheckinableClickedEvent(&game->GetCheckinable(placeId)));
    }
    void TapGuest(GuestCtl& g) { GameEvents<Events::GuestOrderClickedEvent>::Fire(Events::GuestOrderClickedEvent(&g)); }
    // The first room in the container's order; the hotel must have at least one.
    int32_t firstRoom() const { return game->rooms.begin()->first; }

    Platform::AudioRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(LevelSoundsTest, AGuestsCheckInOrderFailedOrderAndCheckOutSoundInOrder) {
    StartGuests({GuestPlanOf(1, 0, {{60, ItemId::esCoffee}}), GuestPlanOf(2, 5000)});
    GuestCtl& g = guest(0);
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(0));
    EXPECT_EQ(Heard(), std::vector<std::string>{"request"}) << "waiting at the reception";
    TapGuest(g);
    // The tap on the guest takes effect only after some frames. A clean room tapped while nobody
    // is selected does nothing, so the test waits for the selection first.
    ASSERT_TRUE(RunUntil([&] { return game->interact.checkInModeGuestCtl == &g; }));
    TapPlace(firstRoom());
    ASSERT_TRUE(RunUntilIn<OrderingState>(0));
    // Nobody brings the coffee: the order runs out.
    ASSERT_TRUE(RunUntil([&] { return !Is<OrderingState>(g.state()); }));
    ASSERT_TRUE(RunUntilIn<ReceptionCheckOutState>(0));
    TapGuest(g);
    ASSERT_TRUE(RunUntilIn<WanderingState>(0));
    // The first pair belongs to the check-in and the second to the coffee nobody brings. Waiting
    // to check out adds no request of its own.
    const std::vector<std::string> expected = {"request", "request_done", "request", "request_failed", "check_out"};
    EXPECT_EQ(Heard(), expected);
}

TEST_F(LevelSoundsTest, ZevsReactionsAndTheCleaningLoopAroundTheWork) {
    StartGuests({GuestPlanOf(1, 5000)});
    const int32_t room = firstRoom();
    auto& place = game->GetCheckinable(room);
    place.SetDirty();
    TapPlace(room);  // without the cleaner
    ASSERT_TRUE(RunUntil([&] { return game->zev->obj->cantDo; }));
    // The refusal has to finish before the next tap, so that the cleaning starts from an idle
    // queue and the two reactions do not mix.
    ASSERT_TRUE(RunUntil([&] { return !game->zevQueue->executingStep(); }));
    game->zev->GrabItem(game->cs->cleanerItemId());
    TapPlace(room);
    ASSERT_TRUE(RunUntil([&] { return place.isClean(); }));
    const std::vector<std::string> expected = {"cant_do_it", "take_item", "cleaning_loop start", "cleaning_loop stop"};
    EXPECT_EQ(Heard(), expected);
}

TEST_F(LevelSoundsTest, TheEndOfALevelStopsTheWorkLoopAndPlaysItsOwnSounds) {
    struct Case {
        const char* name;
        bool win;
        std::vector<std::string> end;
    } cases[] = {
        {"won", true, {"level_win"}},
        {"lost", false, {"level_lose", "sad_team"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGuests({GuestPlanOf(1, 5000)});
        const int32_t room = firstRoom();
        auto& place = game->GetCheckinable(room);
        place.SetDirty();
        game->zev->GrabItem(game->cs->cleanerItemId());
        TapPlace(room);
        ASSERT_TRUE(RunUntil([&] { return place.isCleaning(); }));
        // Cleared in the middle of the work, which drops the item's sound and the loop's start;
        // the first clip expected afterwards is therefore the loop's stop.
        recorder->Clear();
        if (c.win) game->over.SetAdmGameWin();
        else game->over.SetAdmGameLose();
        ASSERT_TRUE(RunUntil([&] { return main.ended; }));
        std::vector<std::string> expected = {"cleaning_loop stop"};
        expected.insert(expected.end(), c.end.begin(), c.end.end());
        EXPECT_EQ(Heard(), expected);

        // SetUp ran once for both cases, so each case removes its own level. The null pointer
        // keeps TearDown from destroying the last one again, and a new main brings ended back to
        // false; otherwise the second case would stop waiting at once.
        game->level.DestroyLevel();
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
        main = Model::Game::HeadlessLevelMain();
        recorder->Clear();
    }
}
