/*
 * Drives a marathon through its phases, from qualification to the final reward, against a scripted
 * group server and a time the tests set by hand. The fixture loads one marathon definition and
 * builds the controller on callbacks that write into the player's record and note events in the
 * shared list calls. A test sets score and group, moves now, updates the controller and pumps
 * frames so that pending tasks can finish. The check stays open until the test completes it, so
 * the controller can be observed while it runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "events/marathon/CompetitionStateTools.h"
#include "events/marathon/MarathonCtlImpl.h"
#include "platform/async/CompletionSource.h"

namespace EventsTest {
namespace {

namespace Marathon = Core::AppModule::Happenings::Marathon;
using Marathon::State;

constexpr int32_t id = 21;

// The group calls answered from a script; empty answers fail.
class GroupServer final : public Marathon::Service::MarathonGroupClient {
public:
    // The fields are read at the time of the call, so a test can change the answers between two
    // refreshes. down is tested before the path and fails both requests, through the returned task
    // and not by throwing out of Post.
    Platform::Task<std::string> Post(std::string path, std::string) override {
        calls.push_back(path);
        if (down) return Platform::Task<std::string>::FromError(std::make_exception_ptr(std::runtime_error("no answer")));
        if (path == Marathon::Service::MarathonPaths::scores) return Platform::Task<std::string>::FromResult(scores);
        return Platform::Task<std::string>::FromResult(players);
    }
    // u1 is the test's player and has 0 here. Where he wins, it is by the score in his own record,
    // not by this one.
    std::string scores = R"({"scores":{"u1":0,"x":500,"y":3}})";
    std::string players = R"({"players":{"u1":{"nick":"me"},"x":{"nick":"X"},"y":{"nick":"Y"}}})";
    bool down = false;
    std::vector<std::string> calls;
};

class MarathonCtlTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        player->userId = "u1";
        SetPosition(1, 22);
        // The leading comma lets the text continue the fields of an event object. The limits the
        // tests count on are personal goals at 100 and 200 points, and a placeUp of 1 in league 1.
        const std::string section =
            R"(,"pass":")" + Date(5) +
            R"(","marathon":{"kind":1,"groupSize":50,"target":"likes","minGoal":{"goal":20,"rewards":[{"itemId":"coin1","count":200}]},)"
            R"("personalGoals":[{"goal":100,"rewards":[{"itemId":"gem","count":1}]},{"goal":200,"rewards":[{"itemId":"gem","count":2}]}],)"
            R"("leagues":[{"num":1,"placeUp":1,"rewards":[{"placeMin":1,"placeMax":3,"rewards":[{"itemId":"gem","count":30}]}]},)"
            R"({"num":2,"placeDown":3,"rewards":[{"placeMin":1,"placeMax":3,"rewards":[{"itemId":"gem","count":40}]}]}]})";
        replies = {Reply(200, File({Event(id, "marathon", 0, 6, section)}))};
        LoadOnce();
        Marathon::MarathonGame game;
        // The league is kept under the marathon's kind and so outlives this one event, while
        // finished is set on the record of the event itself.
        game.finish = [this](auto meta, int32_t league, bool king) {
            calls.push_back("finish " + std::to_string(league) + (king ? " king" : ""));
            auto& persistent = player->marathons.GetOrAddPersistent(meta->marathon->kind);
            persistent.leagueNum = league;
            persistent.isKing = king;
            player->happenings.Get(meta->id).finished = true;
        };
        // The type is noted as its number: the tests see 12 for personal goals and 13 for the
        // final place. A missing tier is written as 0.
        game.reward = [this](auto type, auto, std::optional<int32_t> tier) {
            calls.push_back("reward " + std::to_string(static_cast<int>(type)) + " tier " + std::to_string(tier.value_or(0)));
        };
        game.personalGoalRewarded = [this](int32_t marathon, int32_t count) {
            player->marathons.GetActive(marathon)->personalGoalRewarded = count;
        };
        game.storeLastPopupState = [this](int32_t happening, int32_t state) { player->happenings.Get(happening).lastPopupState = state; };
        game.popupShown = [this](int32_t) { calls.push_back("popup shown"); };
        game.syncToGetGroup = [this] { ++syncs; };
        // Each call hands out the task of the same source, so one TrySetResult answers whatever
        // check is under way. The counter tells how many were started.
        game.check = [this]() -> Platform::Task<bool> {
            ++checks;
            return check.task();
        };
        game.canSyncUser = [] { return true; };
        game.groupClient = server;
        Marathon::MarathonViews views;
        views.hasHotelViewScreen = [] { return true; };
        // The main popup grants the pending goals while it is open, so a routine run that opens it
        // ends with the goals paid.
        views.openPopup = [this](Marathon::PopupChoice choice) -> Platform::Task<bool> {
            calls.push_back("popup " + std::to_string(static_cast<int>(choice.popup)));
            if (choice.popup == Marathon::MarathonPopup::main) co_await ctl->GrantPendingPersonalGoals();
            co_return false;
        };
        // Claims at once, as if the player had tapped, so that rewards waiting for onClaim are
        // granted before the routine goes on.
        views.showGift = [this](Marathon::MarathonGift gift) -> Platform::Task<void> {
            calls.push_back("gift " + gift.textKey);
            if (gift.onClaim) gift.onClaim();
            co_return;
        };
        views.openLeagueChangePopup = [this](int32_t league, Marathon::LeagueChangeType type) -> Platform::Task<void> {
            calls.push_back("league popup " + std::to_string(league) + " " + std::to_string(static_cast<int>(type)));
            co_return;
        };
        // openPopup reaches the controller through the fixture's ctl, which is set only here, so
        // it must not be called while the controller is being built.
        ctl = std::make_shared<Marathon::MarathonCtlImpl>(appProxy, std::move(game), std::move(views));
    }
    void TearDown() override {
        // Dropped before the base teardown, because it was built on the fixture's appProxy.
        ctl.reset();
        EventsTest::TearDown();
    }
    // Runs one routine step to its end, with a limit so that a stuck step fails the test instead
    // of hanging it. A failing ASSERT leaves only this helper; the calling test goes on.
    void Routine() {
        auto step = ctl->RunRoutineUpdate();
        pump.RunUntil([&] { return step.IsCompleted(); }, 100);
        ASSERT_TRUE(step.IsCompletedSuccessfully());
    }
    // Qualified with a group and a score.
    void Join(int32_t score, std::optional<std::string> group = "g1") {
        // This update activates the marathon and thereby creates the record edited below. The
        // second update lets the controller take in the new score and group. The last popup state
        // of 10 is what ends qualification.
        ctl->UpdateState();
        auto& active = player->marathons.GetOrAddActive(id);
        active.score = score;
        active.groupId = std::move(group);
        player->happenings.Get(id).lastPopupState = 10;
        ctl->UpdateState();
    }
    // Asks the phase rules directly, past the controller, with the approval given by hand.
    State StateAt(int64_t at, bool approved = false) {
        return Marathon::CompetitionStateTools::GetState(app, id, at, approved);
    }

    std::shared_ptr<GroupServer> server = std::make_shared<GroupServer>();
    Platform::CompletionSource<bool> check;
    std::shared_ptr<Marathon::MarathonCtlImpl> ctl;
    std::vector<std::string> calls;
    int syncs = 0;
    int checks = 0;
};

// Each step changes the same record on top of the steps before, so their order matters. The
// threshold is exact: a last popup state of 9 is still qualification, 10 is not.
TEST_F(MarathonCtlTest, PhaseRules) {
    EXPECT_EQ(Marathon::CompetitionStateTools::GetState(app, 999, now, false), State::inactive);  // no definition
    EXPECT_EQ(StateAt(now), State::inactive);                                                     // no record
    ctl->UpdateState();  // activates
    auto record = player->happenings.GetOrNull(id);
    ASSERT_TRUE(record);
    EXPECT_EQ(StateAt(now), State::qualification);
    record->lastPopupState = 9;
    EXPECT_EQ(StateAt(now), State::qualification);
    record->lastPopupState = 10;
    EXPECT_EQ(StateAt(now), State::noGroup);
    auto& active = player->marathons.GetOrAddActive(id);
    active.groupId = "";
    EXPECT_EQ(StateAt(now), State::active);  // an empty group id is a group
    // The pass ends on day 5 and the event on day 6. One second after the pass, the approval alone
    // decides between the two rewarding states.
    EXPECT_EQ(StateAt(T0 + 5 * day + 1), State::rewardingUnapproved);
    EXPECT_EQ(StateAt(T0 + 5 * day + 1, true), State::rewardingApproved);
    // forcePassed ends the pass early: at now the state was active a moment ago, and with this
    // flag it is a rewarding one.
    record->forcePassed = true;
    EXPECT_EQ(StateAt(now, true), State::rewardingApproved);
    active.groupId.reset();
    EXPECT_EQ(StateAt(T0 + 5 * day + 1), State::finished);  // passed without a group
    EXPECT_EQ(StateAt(T0 + 6 * day + 1), State::finished);
}

TEST_F(MarathonCtlTest, SyncsForAGroupAreFiveSecondsOfEngineTimeApart) {
    // The update inside Join already finds no group and asks for the first sync. The ten updates
    // below come at the same engine time and ask for none.
    Join(30, std::nullopt);
    ASSERT_EQ(ctl->state(), State::noGroup);
    EXPECT_EQ(syncs, 1);
    for (int i = 0; i < 10; ++i) ctl->UpdateState();
    EXPECT_EQ(syncs, 1);
    // now is not touched; it is the frames that carry the engine time past the five seconds. Of
    // the two updates that follow, just the first syncs, which makes 2 in total.
    pump.Frames(51);
    ctl->UpdateState();
    ctl->UpdateState();
    EXPECT_EQ(syncs, 2);
}

TEST_F(MarathonCtlTest, GoalsPassedInOneLevelAreGrantedInOrder) {
    // 250 points pass both goals, 100 and 200, before the routine looks at them. Both have to be
    // paid, the lower one first.
    Join(250);
    pump.Frames(10);
    Routine();
    EXPECT_EQ(ctl->personalGoalRewarded(), 2);
    const std::vector<std::string> gifts{"reward 12 tier 1", "reward 12 tier 2"};
    std::vector<std::string> rewards;
    for (const auto& call : calls)
        if (call.rfind("reward", 0) == 0) rewards.push_back(call);
    EXPECT_EQ(rewards, gifts);
}

TEST_F(MarathonCtlTest, PlaceRewardAndPromotionAfterTheCheck) {
    // His own 900 beats the 500 of x, so the player is first. Place 1 is within league 1's placeUp
    // of 1, hence the move to league 2.
    Join(900);
    pump.Frames(10);
    now = T0 + 5 * day + 60;
    ctl->UpdateState();
    EXPECT_EQ(ctl->state(), State::rewardingUnapproved);
    ctl->UpdateState();
    EXPECT_EQ(checks, 1);  // no second check while one runs
    // Approval is not enough for the reward: the table must also be fetched again after the pass,
    // and the frames pumped here give it time for that.
    check.TrySetResult(true);
    pump.Frames(10);
    EXPECT_EQ(ctl->state(), State::rewardingApproved);
    EXPECT_EQ(ctl->finalRewardState().state, Marathon::ScoreState::finished);
    Routine();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "reward 13 tier 1"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "league popup 2 0"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "finish 2"), calls.end());
    EXPECT_EQ(player->marathons.GetLeagueNum(1), 2);
}

TEST_F(MarathonCtlTest, NoRewardFromATableNotRefreshedAfterThePass) {
    Join(900);
    pump.Frames(10);
    // The server goes down after the first load, so the controller holds rows, but none fetched
    // after the pass. The final state has to stay none instead of falling back on the old rows.
    server->down = true;
    now = T0 + 5 * day + 60;
    ctl->UpdateState();
    check.TrySetResult(true);
    pump.Frames(10);
    ASSERT_EQ(ctl->state(), State::rewardingApproved);
    EXPECT_EQ(ctl->finalRewardState().state, Marathon::ScoreState::none);
    Routine();
    for (const auto& call : calls) EXPECT_EQ(call.rfind("reward 13", 0), std::string::npos) << call;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "finish 2"), 0);
    // The record must stay open, so that a later routine can still pay.
    EXPECT_FALSE(player->happenings.Get(id).finished);
    // The server back: the next pass refreshes and pays.
    server->down = false;
    ctl->UpdateState();
    pump.Frames(10);
    Routine();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "reward 13 tier 1"), calls.end());
}

TEST_F(MarathonCtlTest, UnplacedPlayerGetsNoRewardAndKeepsTheLeague) {
    // Set before Join, so that u1 is missing from the first load on. realPlace is then 0, which
    // means unplaced, and the marathon still finishes with the league left at 1.
    server->scores = R"({"scores":{"x":500,"y":3}})";
    Join(900);
    pump.Frames(10);
    now = T0 + 5 * day + 60;
    ctl->UpdateState();
    check.TrySetResult(true);
    pump.Frames(10);
    ASSERT_EQ(ctl->realPlace(), 0);
    Routine();
    for (const auto& call : calls) {
        EXPECT_EQ(call.rfind("reward 13", 0), std::string::npos) << call;
        EXPECT_EQ(call.rfind("league popup", 0), std::string::npos) << call;
    }
    EXPECT_NE(std::find(calls.begin(), calls.end(), "finish 1"), calls.end());
}

TEST_F(MarathonCtlTest, CheckAnsweredAfterAResetIsDropped) {
    Join(900);
    // The check is started and left open, then the marathon is dropped on day 7. A late yes must
    // not approve anything, since it answers a question asked before the reset.
    now = T0 + 5 * day + 60;
    ctl->UpdateState();
    ASSERT_EQ(checks, 1);
    now = T0 + 7 * day;  // over: the marathon is dropped
    ctl->UpdateState();
    check.TrySetResult(true);
    pump.Frames(2);
    EXPECT_FALSE(ctl->rewardValidator().isApproved());
    bool logged = false;
    for (const auto& entry : log.Entries()) logged |= entry.message == "Reset was called, aborting the check";
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace EventsTest
