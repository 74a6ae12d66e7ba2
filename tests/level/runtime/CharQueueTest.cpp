#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/runtime/game/Extensions.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "platform/render/DrawnLooks.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "scene/ui/marks/CharQueueStepOverlay.h"
#include "LevelFixture.h"

using Model::Game::GameExtensions;
using Model::Game::Queue::BaseZevQueueStep;
using Model::Game::Queue::CharQueueStep;
using Model::Game::Queue::CharQueueStepContext;
using Platform::Vector3;

namespace {

// Walks Zev to its point, reports its arrival and then does what the test asks.
class WalkStep final : public BaseZevQueueStep {
public:
    WalkStep(Vector3 target, std::function<void(const CharQueueStepContext&)> onArrival = {})
        : target(target), onArrival(std::move(onArrival)) {}

    Vector3 target;
    std::function<void(const CharQueueStepContext&)> onArrival;
    bool arrived = false;

    Platform::Task<void> Execute(Model::Game::Game& game, CharQueueStepContext context) override {
        co_await GameExtensions::WaitForSecondsTask(game, game.zev->SetPath(std::vector<Vector3>(1, target)), context.token);
        context.removeThisStep();
        arrived = true;
        if (onArrival) onArrival(context);
    }
    Vector3 TargetPos(Model::Game::Game&) const override { return target; }
};

// Another kind of step: a cleaning waiting at the room a delivery serves.
class OtherKindStep final : public BaseZevQueueStep {
public:
    explicit OtherKindStep(Vector3 target) : target(target) {}
    Vector3 target;
    Platform::Task<void> Execute(Model::Game::Game&, CharQueueStepContext context) override {
        context.removeThisStep();
        co_return;
    }
    Vector3 TargetPos(Model::Game::Game&) const override { return target; }
};

class CharQueueTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        meta->timeLimitValue = 600;
        Start(Plans({Plan(1, 5000)}));
        stand = game->hotel->zevStandPoint->position();
        // Places along the floor around Zev's stand point.
        for (int i = 0; i < 5; ++i) points.push_back(game->cs->GetPlaceGuestPos(game->cs->placeIds()[size_t(i % 4)]));
    }

    Model::Game::Queue::CharQueue& queue() { return *game->zevQueue; }
    std::string Marks() const {
        std::string all;
        for (const auto& [key, text] : game->zevQueue->MarkTexts()) all += (all.empty() ? "" : " ") + text;
        return all;
    }
    std::string MarkAt(Vector3 target) const {
        const auto marks = game->zevQueue->MarkTexts();
        const auto it = marks.find({target.x, target.y + 1});
        return it == marks.end() ? std::string() : it->second;
    }
    // What the marks drawn for the queues show, in order.
    std::vector<std::string> DrawnMarks() const {
        std::vector<std::string> shown;
        for (const auto* mark : game->gameObject().GetComponentsInChildren<View::Components::CharQueueStepOverlay>())
            shown.push_back(mark->gameObject().name() + " " + mark->ShownText());
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    std::shared_ptr<WalkStep> Step(Vector3 target, std::function<void(const CharQueueStepContext&)> then = {}) {
        return std::make_shared<WalkStep>(target, std::move(then));
    }

    Vector3 stand;
    std::vector<Vector3> points;
};

}  // namespace

TEST_F(CharQueueTest, FourStepsAreAcceptedAndTheWalkingOneCountsUntilItArrives) {
    std::vector<std::shared_ptr<WalkStep>> steps;
    for (int i = 0; i < 4; ++i) steps.push_back(Step(points[size_t(i)]));
    for (auto& step : steps) EXPECT_TRUE(queue().Enqueue(step));
    EXPECT_EQ(queue().queueLength(), 4);
    EXPECT_EQ(queue().executingStep(), steps[0].get());  // left the waiting list within Enqueue
    EXPECT_FALSE(queue().Enqueue(Step(stand)));           // the fifth tap is lost
    ASSERT_TRUE(pump.RunUntil([&] { return steps[0]->arrived; }, 500));
    EXPECT_EQ(queue().queueLength(), 3);
    auto late = Step(stand);
    EXPECT_TRUE(queue().Enqueue(late));
    EXPECT_EQ(queue().queueLength(), 4);
    ASSERT_TRUE(pump.RunUntil([&] { return late->arrived; }, 3000));
    EXPECT_TRUE(queue().IsEmpty());
}

TEST_F(CharQueueTest, MarksCountDownAsStepsArrive) {
    const Vector3 station = points[1];
    const Vector3 room = points[2];
    auto first = Step(station);
    ASSERT_TRUE(queue().Enqueue(first));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(queue().Enqueue(Step(room)));
    EXPECT_EQ(MarkAt(station), "1");
    EXPECT_EQ(MarkAt(room), "2+3+4");  // one unit above the room's guest position
    ASSERT_TRUE(game->zidudiQueue->Enqueue(Step(points[3])));
    // Each mark is drawn from its hero's template.
    EXPECT_EQ(DrawnMarks(), (std::vector<std::string>{"ZevQueueStepOverlay 1", "ZevQueueStepOverlay 2+3+4",
                                                      "ZidudiQueueStepOverlay 1"}));
    ASSERT_TRUE(pump.RunUntil([&] { return first->arrived; }, 500));
    EXPECT_EQ(MarkAt(station), "");
    EXPECT_EQ(MarkAt(room), "1+2+3");
    EXPECT_EQ(Marks(), "1+2+3");
    pump.Frames(1);
    ASSERT_FALSE(DrawnMarks().empty());
    EXPECT_EQ(DrawnMarks().front(), "ZevQueueStepOverlay 1+2+3");
    game->zevQueue->GameOver();
    game->zidudiQueue->GameOver();
    pump.Frames(1);
    EXPECT_TRUE(DrawnMarks().empty());
}

// A mark whose steps are done is hidden and kept: the next mark takes it, shows only
// its own numbers at its own point and comes last among the queue's children, as a
// new copy would.
TEST_F(CharQueueTest, AMarkPutAwayIsTakenByTheNextWithOnlyItsNumbersAtItsPoint) {
    using View::Components::CharQueueStepOverlay;
    const auto views = [&] { return queue().gameObject().GetComponentsInChildren<CharQueueStepOverlay>(true); };
    auto first = Step(points[1]);
    ASSERT_TRUE(queue().Enqueue(first));
    ASSERT_TRUE(queue().Enqueue(Step(points[1])));
    ASSERT_EQ(views().size(), 1u);
    CharQueueStepOverlay* view = views().front();
    const Vector3 stationPoint = view->screenPoint;
    const Vector3 stationPlace = view->root->position();
    ASSERT_TRUE(pump.RunUntil([&] { return !queue().executingActionNow(); }, 3000));
    EXPECT_TRUE(DrawnMarks().empty());
    EXPECT_FALSE(view->gameObject().activeSelf());

    auto room = Step(points[2]);
    ASSERT_TRUE(queue().Enqueue(room));
    ASSERT_EQ(views().size(), 1u);
    EXPECT_EQ(views().front(), view);
    EXPECT_EQ(DrawnMarks(), std::vector<std::string>{"ZevQueueStepOverlay 1"});
    EXPECT_NE(view->screenPoint, stationPoint);
    EXPECT_EQ(&view->transform(), queue().transform().children().back());

    // Two marks at once: the kept one and a new copy; both kept once done.
    ASSERT_TRUE(queue().Enqueue(Step(points[1])));
    EXPECT_EQ(DrawnMarks(), (std::vector<std::string>{"ZevQueueStepOverlay 1", "ZevQueueStepOverlay 2"}));
    ASSERT_TRUE(pump.RunUntil([&] { return !queue().executingActionNow(); }, 3000));
    EXPECT_EQ(views().size(), 2u);
    EXPECT_TRUE(DrawnMarks().empty());
    game->zev->obj->transform().SetPosition(stand);  // so that the step walks
    ASSERT_TRUE(queue().Enqueue(Step(points[1])));
    EXPECT_EQ(views().size(), 2u);
    EXPECT_EQ(DrawnMarks(), std::vector<std::string>{"ZevQueueStepOverlay 1"});
    const auto shown = queue().gameObject().GetComponentsInChildren<CharQueueStepOverlay>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->screenPoint, stationPoint);
    EXPECT_EQ(shown.front()->root->position(), stationPlace);
}

// The marks take no taps: only the renderer reads where they stand. Undrawn they show the
// same numbers and are not put back on their points each frame; a mark kept from then and
// taken again once drawn is.
TEST_F(CharQueueTest, UndrawnMarksShowTheSameNumbersButStandAsTheyAreUntilDrawnAgain) {
    using View::Components::CharQueueStepOverlay;
    struct DrawnAgain {
        ~DrawnAgain() {
            Platform::DrawnLooks::SetUpdated(true);
            Platform::Canvas::SetUpdateEachFrame(true);
        }
    } drawnAgain;
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "undrawn");
        // As a process that draws nothing: no drawn looks and no canvas layout either.
        Platform::DrawnLooks::SetUpdated(drawn);
        Platform::Canvas::SetUpdateEachFrame(drawn);
        game->zev->obj->transform().SetPosition(stand);
        ASSERT_TRUE(queue().Enqueue(Step(points[1])));
        ASSERT_TRUE(queue().Enqueue(Step(points[2])));
        EXPECT_EQ(DrawnMarks(), (std::vector<std::string>{"ZevQueueStepOverlay 1", "ZevQueueStepOverlay 2"}));
        const auto marks = queue().gameObject().GetComponentsInChildren<CharQueueStepOverlay>();
        ASSERT_EQ(marks.size(), 2u);
        // Moved off their points by hand: drawn, the next frame takes them back to their
        // points on the screen; undrawn, they stay where they were put.
        pump.Frames(1);  // drawn, their canvases settle on the screen
        std::vector<Vector3> moved;
        for (CharQueueStepOverlay* mark : marks) {
            moved.push_back(mark->root->position() + Vector3{5, 5, 0});
            mark->root->SetPosition(moved.back());
        }
        pump.Frames(1);
        for (size_t i = 0; i < marks.size(); ++i) {
            if (drawn) EXPECT_NE(marks[i]->root->position(), moved[i]) << i;
            else EXPECT_EQ(marks[i]->root->position(), moved[i]) << i;
        }
        ASSERT_TRUE(pump.RunUntil([&] { return !queue().executingActionNow(); }, 3000));
        EXPECT_TRUE(DrawnMarks().empty());
    }
    EXPECT_EQ(queue().gameObject().GetComponentsInChildren<CharQueueStepOverlay>(true).size(), 2u)
        << "the drawn marks were the undrawn ones, taken again";
}

// Same steps are of one kind at one target: a step of another kind there stays.
TEST_F(CharQueueTest, SkippingTheNextSameStepsStopsAtAnotherTargetWhileSkippingAllDoesNot) {
    const Vector3 room = points[1];
    const Vector3 other = points[2];
    struct Case {
        bool all;
        size_t left;
    } cases[] = {{false, 2}, {true, 1}};
    {
        SCOPED_TRACE("another kind");
        game->zev->obj->transform().SetPosition(stand);
        auto first = Step(room, [](const CharQueueStepContext& context) { context.skipAllSameSteps(); });
        auto cleaning = std::make_shared<OtherKindStep>(room);
        auto same = Step(room);
        ASSERT_TRUE(queue().Enqueue(first));
        ASSERT_TRUE(queue().Enqueue(Step(other)));
        ASSERT_TRUE(queue().Enqueue(cleaning));
        ASSERT_TRUE(queue().Enqueue(same));
        ASSERT_TRUE(pump.RunUntil([&] { return first->arrived; }, 500));
        EXPECT_EQ(queue().queueLength(), 2);  // the walk away and the cleaning
        EXPECT_TRUE(queue().HasStep([&](const CharQueueStep* s) { return s == cleaning.get(); }));
        EXPECT_FALSE(queue().HasStep([&](const CharQueueStep* s) { return s == same.get(); }));
        ASSERT_TRUE(pump.RunUntil([&] { return !queue().executingActionNow(); }, 3000));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.all ? "all" : "next");
        game->zev->obj->transform().SetPosition(stand);  // so that the first step walks
        auto first = Step(room, [&c](const CharQueueStepContext& context) {
            if (c.all) context.skipAllSameSteps();
            else context.skipNextSameSteps();
        });
        ASSERT_TRUE(queue().Enqueue(first));
        auto same = Step(room);
        auto away = Step(other);
        auto sameLater = Step(room);
        ASSERT_TRUE(queue().Enqueue(same));
        ASSERT_TRUE(queue().Enqueue(away));
        ASSERT_TRUE(queue().Enqueue(sameLater));
        ASSERT_TRUE(pump.RunUntil([&] { return first->arrived; }, 500));
        EXPECT_EQ(queue().queueLength(), int(c.left));
        EXPECT_FALSE(queue().HasStep([&](const CharQueueStep* s) { return s == same.get(); }));
        EXPECT_EQ(queue().HasStep([&](const CharQueueStep* s) { return s == sameLater.get(); }), !c.all);
        ASSERT_TRUE(pump.RunUntil([&] { return !queue().executingActionNow(); }, 3000));
    }
    // Asked when idle, the predicate gets no step.
    EXPECT_FALSE(queue().HasStep([](const CharQueueStep* s) { return s != nullptr; }));
}

TEST_F(CharQueueTest, HeroWalksLastTheNavigationDistanceOverTheHeroSpeed) {
    const Vector3 from = game->zev->position();
    const Vector3 to = points[3];
    const float distance = game->distanceCalculator->Calc(from, to);
    EXPECT_FLOAT_EQ(game->zev->SetPath({to}), distance / 8.0f);
    game->zev->obj->agent->Stop();
    game->zev->obj->transform().SetPosition(from);
    game->boosters.ActivateSpeedBooster();
    EXPECT_FLOAT_EQ(game->zev->SetPath({to}), distance / 16.0f);
    // Through several points, leg by leg.
    game->zev->obj->transform().SetPosition(from);
    const float legs = distance + game->distanceCalculator->Calc(to, points[1]);
    EXPECT_FLOAT_EQ(game->zidudi->SetPath({to, points[1]}) * 16.0f,
                    game->distanceCalculator->Calc(game->zidudi->position(), to) +
                        game->distanceCalculator->Calc(to, points[1]));
    EXPECT_GT(legs, distance);
}

TEST_F(CharQueueTest, GameOverStopsTheWalkingStepWhereItIs) {
    auto first = Step(points[1]);
    ASSERT_TRUE(queue().Enqueue(first));
    ASSERT_TRUE(queue().Enqueue(Step(points[2])));
    pump.Frames(1);
    queue().GameOver();
    EXPECT_EQ(queue().queueLength(), 0);
    EXPECT_TRUE(queue().MarkTexts().empty());
    pump.Frames(200);
    EXPECT_FALSE(first->arrived);
    EXPECT_FALSE(queue().Enqueue(Step(points[0])));
}
