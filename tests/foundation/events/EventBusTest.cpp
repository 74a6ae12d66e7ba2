/*
 * Checks the typed event channels and the ways to subscribe to them: directly by id, through a
 * component on a scene object, through a collection of handlers, or for the running level. Fire
 * calls the subscribers synchronously, so a test can compare what was heard right after it.
 * Channels are static and outlive a test, so what was subscribed has to be removed again.
 * Component subscriptions follow the enabling of their object and end when it is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events/ClickableObjHandler.h"
#include "foundation/events/EventHandlerCollection.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"

namespace Model::Game {
// The running level, as far as these tests need it.
class Game : public Platform::Component {
public:
    // Ids of the events handed to this level, in order of arrival.
    std::vector<int> handled;
};
}  // namespace Model::Game

using namespace Model::GameEvents;
using Platform::GameObject;

namespace {

struct PingEvent : GameEvent {
    int value = 0;
    explicit PingEvent(int v) : value(v) {}
};
struct NeverSubscribedEvent : GameEvent {};
struct BaseEvent : GameEvent {};
struct DerivedEvent : BaseEvent {};
// Carries its own reaction: a level subscribed to it gets Handle called with itself as the
// argument.
struct TapEvent : GameEventWithHandler {
    int id;
    explicit TapEvent(int id) : id(id) {}
    void Handle(Model::Game::Game& game) const override { game.handled.push_back(id); }
};

struct Clickable : Platform::Component {
    Platform::Signal<> onClick;
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::FrameLoop::Reset(); }
    // The order matters. The reset ends the scene objects first, then the direct subscriptions go,
    // so a handler still counted is one its object left behind. Direct callbacks hold references
    // to locals of the finished test and must be gone before the next one fires. Some ids were
    // already removed in the test, so removing one twice has to be harmless.
    void TearDown() override {
        Platform::FrameLoop::Reset();
        for (auto id : direct) GameEvents<PingEvent>::Remove(id);
        EXPECT_EQ(GameEvents<PingEvent>::HandlerCount(), 0u);  // every object took its callbacks along
    }
    // Subscribes and records the id for the clean-up in TearDown. Callbacks may call this during a
    // delivery.
    GameEvents<PingEvent>::HandlerId Direct(std::function<void(const PingEvent&)> f) {
        direct.push_back(GameEvents<PingEvent>::Add(std::move(f)));
        return direct.back();
    }
    std::vector<GameEvents<PingEvent>::HandlerId> direct;
    std::vector<std::string> heard;
};

TEST_F(EventBusTest, FireDeliversInSubscriptionOrderToTheListTakenWhenItStarts) {
    GameEvents<NeverSubscribedEvent>::Fire(NeverSubscribedEvent{});  // nobody: nothing happens

    // Declared before the first callback, which captures it by reference and reads it at delivery
    // time, when the real id is in place.
    GameEvents<PingEvent>::HandlerId second = 0;
    Direct([&](const PingEvent& e) {
        heard.push_back("first " + std::to_string(e.value));
        GameEvents<PingEvent>::Remove(second);  // still part of this delivery
        Direct([&](const PingEvent&) { heard.push_back("added"); });
    });
    second = Direct([&](const PingEvent&) { heard.push_back("second"); });
    GameEvents<PingEvent>::Fire(PingEvent{1});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second"}));
    heard.clear();
    // The first callback adds another "added" in this round as well, but that one misses the list
    // already taken. So the word is heard once, from the subscription made in round one.
    GameEvents<PingEvent>::Fire(PingEvent{2});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "added"}));
}

TEST_F(EventBusTest, TheSameCallbackTwiceIsCalledTwiceAndEachChannelIsItsOwnType) {
    int calls = 0;
    auto count = [&](const PingEvent&) { ++calls; };
    Direct(count);
    // Both subscriptions hold copies of the lambda that share one counter. They have separate ids,
    // so removing one leaves the other: 2 calls, then 1 more.
    auto again = Direct(count);
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_EQ(calls, 2);
    GameEvents<PingEvent>::Remove(again);
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_EQ(calls, 3);

    int baseCalls = 0;
    auto id = GameEvents<BaseEvent>::Add([&](const BaseEvent&) { ++baseCalls; });
    // The channel is chosen by the exact type, so a subscriber to the base hears nothing of a
    // derived event.
    GameEvents<DerivedEvent>::Fire(DerivedEvent{});
    EXPECT_EQ(baseCalls, 0);
    GameEvents<BaseEvent>::Remove(id);
}

TEST_F(EventBusTest, ACallbackThatThrowsEndsTheDeliveryAndReachesThePublisher) {
    // Subscribed first, so its exception cuts the delivery off before the second callback has its
    // turn.
    Direct([](const PingEvent&) { throw std::runtime_error("handler failed"); });
    Direct([&](const PingEvent&) { heard.push_back("later"); });
    EXPECT_THROW(GameEvents<PingEvent>::Fire(PingEvent{0}), std::runtime_error);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventBusTest, ASubscriptionOnAnObjectFollowsItsEnablingAndEndsWithIt) {
    GameObject* screen = GameObject::Create("screen");
    auto* component =
        GameEventHandler::AddTo<PingEvent>(*screen, [&](const PingEvent& e) { heard.push_back(std::to_string(e.value)); });
    GameEvents<PingEvent>::Fire(PingEvent{1});  // heard right after AddTo

    // Negative values are fired while nobody should listen and would show up in the list. Going
    // round twice reveals an enable that subscribes without the disable having unsubscribed: 2
    // would then be heard more than once.
    for (int i = 0; i < 2; ++i) {
        screen->SetActive(false);
        GameEvents<PingEvent>::Fire(PingEvent{-1});
        screen->SetActive(true);
    }
    GameEvents<PingEvent>::Fire(PingEvent{2});  // exactly one subscription left
    component->SetEnabled(false);
    GameEvents<PingEvent>::Fire(PingEvent{-2});
    component->SetEnabled(true);
    GameEvents<PingEvent>::Fire(PingEvent{3});
    GameObject::DestroyImmediate(screen);
    GameEvents<PingEvent>::Fire(PingEvent{-3});
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(EventBusTest, AnObjectAddedInactiveHearsNothingUntilItIsActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child is not switched off itself, but its parent keeps it inactive, so the subscription
    // is left to the first enable.
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto* component = GameEventHandler::AddTo<PingEvent>(*child, [&](const PingEvent&) { heard.push_back("heard"); });
    EXPECT_FALSE(component->needSubscribe());
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_TRUE(heard.empty());
    parent->SetActive(true);
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventBusTest, AHandlerSetAfterTheFirstEnableSubscribesAtOnceAndAReplacedOneLeaves) {
    GameObject* a = GameObject::Create("a");
    auto* component = a->AddComponent<GameEventHandler>();
    // The component was enabled before it had a handler, so it remembers that a subscription is
    // owed. SetHandler settles it at once, without another enable.
    EXPECT_TRUE(component->needSubscribe());
    component->SetHandler(std::make_shared<GameEventHandler::HandlerImpl<PingEvent>>(
        [&](const PingEvent&) { heard.push_back("old"); }));
    EXPECT_FALSE(component->needSubscribe());
    component->SetHandler(std::make_shared<GameEventHandler::HandlerImpl<PingEvent>>(
        [&](const PingEvent&) { heard.push_back("new"); }));
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_EQ(heard, std::vector<std::string>{"new"});
}

TEST_F(EventBusTest, ACollectionSubscribesInListOrderWhileEnabled) {
    GameObject* level = GameObject::Create("level");
    level->SetActive(false);
    auto* collection = EventHandlerCollection::AddTo(*level);
    auto first = std::make_shared<GameEventHandler::HandlerImpl<PingEvent>>([&](const PingEvent&) { heard.push_back("first"); });
    auto second =
        std::make_shared<GameEventHandler::HandlerImpl<PingEvent>>([&](const PingEvent&) { heard.push_back("second"); });
    // The order of adding decides the order of subscribing once the level is activated.
    collection->Add(first);  // only stored while disabled
    collection->Add(second);
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_TRUE(heard.empty());
    level->SetActive(true);
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    heard.clear();
    // Removing while enabled also ends the subscription at once, not at the next disable.
    collection->Remove(first);
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    collection->SetEnabled(false);
    GameEvents<PingEvent>::Fire(PingEvent{0});
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(EventBusTest, TapsOnAClickableReachTheCollectionWhileItsObjectIsEnabled) {
    GameObject* level = GameObject::Create("level");
    auto* collection = EventHandlerCollection::AddTo(*level);
    auto* button = GameObject::Create("button")->AddComponent<Clickable>();
    collection->Add(std::make_shared<ClickableObjHandler>(*button, [&] { heard.push_back("tap"); }));
    button->onClick();
    // The button stays active; it is the collection's object that is switched off, so the middle
    // one of three taps is lost.
    level->SetActive(false);
    button->onClick();
    level->SetActive(true);
    button->onClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "tap"}));
    GameObject::DestroyImmediate(&button->gameObject());
    level->SetActive(false);  // unsubscribing from a gone object is harmless
    level->SetActive(true);
}

TEST_F(EventBusTest, EventsWithHandlerGoToTheRunningLevelAfterEarlierSubscribers) {
    std::vector<int> order;
    // Records negated ids, which tells these deliveries apart from the ids the level stores
    // itself.
    auto early = GameEvents<TapEvent>::Add([&](const TapEvent& e) { order.push_back(-e.id); });
    GameEvents<TapEvent>::Fire(TapEvent{1});  // no level: only the ordinary subscriber

    GameObject* levelObject = GameObject::Create("Game");
    auto* game = levelObject->AddComponent<Model::Game::Game>();
    GameEventHandler::AddToGame<TapEvent>(*game);
    GameEvents<TapEvent>::Fire(TapEvent{2});
    EXPECT_EQ(order, (std::vector<int>{-1, -2}));
    EXPECT_EQ(game->handled, std::vector<int>{2});

    GameObject::DestroyImmediate(levelObject);
    GameEvents<TapEvent>::Fire(TapEvent{3});
    EXPECT_EQ(order.back(), -3);
    GameEvents<TapEvent>::Remove(early);
    // With the early subscriber removed, a count of zero shows that the level's subscription went
    // with the level.
    EXPECT_EQ(GameEvents<TapEvent>::HandlerCount(), 0u);
}

TEST_F(EventBusTest, ALevelDestroyedByAnEarlierSubscriberDuringADeliveryIsNotHandedThatEvent) {
    GameObject* levelObject = GameObject::Create("Game");
    auto* game = levelObject->AddComponent<Model::Game::Game>();
    Platform::Ref<GameObject> level = levelObject;
    // Subscribed before the level, so it runs first and destroys it while the level's callback is
    // still in the list of this delivery. That callback has to notice the level is gone. The raw
    // pointers to the level dangle from then on, so the check below uses the reference, which
    // turns null.
    auto early = GameEvents<TapEvent>::Add([&](const TapEvent&) { GameObject::DestroyImmediate(level.Get()); });
    GameEventHandler::AddToGame<TapEvent>(*game);  // reaches the level through its component
    GameEvents<TapEvent>::Fire(TapEvent{1});
    EXPECT_TRUE(level == nullptr);
    GameEvents<TapEvent>::Remove(early);
    EXPECT_EQ(GameEvents<TapEvent>::HandlerCount(), 0u);
}

}  // namespace
