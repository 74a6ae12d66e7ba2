/*
 * Checks the event records through the typed bus GameEvents<A>: each test attaches receivers,
 * publishes with Fire or with a record's own static helper, and compares what arrived. Handlers
 * run inside the Fire call, so results are read on the very next line without pumping frames. The
 * bus, the reaction installed for GuestLeaveEvent, the NLS texts and the frame loop are static
 * state shared by the tests, so receivers have to be removed and the rest reset before the next
 * test.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "common/LessonStartContext.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"

namespace Model::Game {
// The running level, as far as these tests need it; the same stand-in as the
// bus tests'.
class Game : public Platform::Component {
public:
    // Filled by the reaction a test installs, one entry for each Handle call that reached this
    // level.
    std::vector<int> handled;
};
}  // namespace Model::Game

using namespace Model::GameEvents;
using namespace Model::GameEvents::Events;
using Core::AppModule::Tutorial::LessonStartContext;
using Core::AppModule::Tutorial::LessonStartTriggerEvent;
using Core::AppModule::Tutorial::TutorialActionId;
using Core::AppModule::Tutorial::TutorialTriggerId;

namespace {

// Every record of type A published while it lives.
template <class A>
class Heard {
public:
    // The handler captures `this`, so a Heard must stay where it was built; a copy would share the
    // id while the bus went on writing to the first object. `events` is declared before `id`, so
    // the vector exists by the time the handler is registered.
    Heard() : id(GameEvents<A>::Add([this](const A& ev) { events.push_back(ev); })) {}
    // The destructor body runs before the members are destroyed, so the handler is gone from the
    // bus while `events` is still alive.
    ~Heard() { GameEvents<A>::Remove(id); }

    std::vector<A> events;

private:
    typename GameEvents<A>::HandlerId id;
};

// Resets the frame loop on both sides of a test, so that no test depends on what another one left
// there.
class EventRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::FrameLoop::Reset(); }
    void TearDown() override {
        // A reaction left installed would outlive its test, and a later check that Handle throws
        // without one would fail.
        GuestLeaveEvent::handling = nullptr;
        Core::Nls::NLS::Reset();
        Platform::FrameLoop::Reset();
    }
};

}  // namespace

TEST_F(EventRecordsTest, AnEventWithHandlerIsHandledByTheReactionItsOwnerInstalled) {
    auto* game = Platform::GameObject::Create("Level")->AddComponent<Model::Game::Game>();
    const GuestLeaveEvent ev;
    // Without an installed reaction Handle throws instead of doing nothing, so a forgotten
    // installation shows at the first event.
    EXPECT_THROW(ev.Handle(*game), Core::Utils::NotImplementedError);

    GuestLeaveEvent::handling = [](const GuestLeaveEvent&, Model::Game::Game& g) { g.handled.push_back(1); };
    ev.Handle(*game);
    // The call through the base reference reaches the same reaction, so code that knows just the
    // base can handle the record. One call each way makes {1, 1}.
    const GameEventWithHandler& asBase = ev;
    asBase.Handle(*game);
    EXPECT_EQ(game->handled, (std::vector<int>{1, 1}));
    EXPECT_THROW(ItemDropToTrashEvent().Handle(*game), Core::Utils::NotImplementedError);  // each type its own
}

TEST_F(EventRecordsTest, EventsWithoutReceiversArePublishedWithoutEffect) {
    // A receiver left behind by another test would spoil the checks below, so the test stops here
    // if there is one.
    ASSERT_EQ(GameEvents<GuestSpawnedEvent>::HandlerCount(), 0u);
    ASSERT_EQ(GameEvents<LivesCountChangedEvent>::HandlerCount(), 0u);
    Platform::LogCapture log;
    GameEvents<GuestSpawnedEvent>::Fire(GuestSpawnedEvent());
    GameEvents<HandsUpdateEvent>::Fire(HandsUpdateEvent(std::nullopt, Model::Director::ItemId::esCleaner));
    GameEvents<LivesCountChangedEvent>::Fire(LivesCountChangedEvent(-1));
    EXPECT_TRUE(log.Entries().empty());

    // Nothing is kept for a receiver that comes later: it hears only what follows.
    Heard<LivesCountChangedEvent> later;
    EXPECT_TRUE(later.events.empty());
    GameEvents<LivesCountChangedEvent>::Fire(LivesCountChangedEvent(2));
    ASSERT_EQ(later.events.size(), 1u);
    EXPECT_EQ(later.events[0].delta, 2);
}

TEST_F(EventRecordsTest, OneActionHandlerHearsOnlyItsActionWhileItsObjectIsEnabled) {
    Platform::GameObject& screen = *Platform::GameObject::Create("Screen");
    const auto wanted = static_cast<TutorialActionId>(4);
    int calls = 0;
    std::vector<TutorialActionId> all;
    // Both handlers are tied to `screen`, not to an id the caller keeps. AddOneHandler filters by
    // action and its callback gets no record; AddHandler passes on each record whatever its
    // action.
    TutorialActionEvent::AddOneHandler(screen, wanted, [&] { ++calls; });
    TutorialActionEvent::AddHandler(screen, [&](const TutorialActionEvent& ev) { all.push_back(ev.actionId); });

    TutorialActionEvent::Fire(static_cast<TutorialActionId>(5));
    EXPECT_EQ(calls, 0);
    TutorialActionEvent::Fire(wanted);
    TutorialActionEvent::Fire(wanted);
    EXPECT_EQ(calls, 2);

    // Deactivating the object silences its handlers without dropping them. The action fired
    // meanwhile is lost, not queued: after reactivation one more Fire takes `calls` from 2 to 3,
    // not to 4.
    screen.SetActive(false);
    TutorialActionEvent::Fire(wanted);
    EXPECT_EQ(calls, 2);
    screen.SetActive(true);
    TutorialActionEvent::Fire(wanted);
    EXPECT_EQ(calls, 3);
    // Five actions were fired: 5, 4, 4, then 4 while inactive and 4 after that. The unfiltered
    // handler misses just the inactive one.
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(EventRecordsTest, AStartTriggerWithoutAContextCarriesAContextOfJustThatTrigger) {
    Heard<TutorialStartTriggerEvent> heard;
    const auto trigger = static_cast<LessonStartTriggerEvent>(2);
    TutorialStartTriggerEvent::Fire(trigger);
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0].triggerId, trigger);
    const auto& made = heard.events[0].ctx;
    // Stops the test on a null context, because the lines below dereference it.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->startTriggerEvent, trigger);
    EXPECT_FALSE(made->activeBoosters);
    EXPECT_FALSE(made->useAdmSetup);
    EXPECT_FALSE(made->customLevelStart);
    EXPECT_FALSE(made->onPostAction);

    // A given context is handed on as it is.
    const auto given = std::make_shared<const LessonStartContext>(static_cast<LessonStartTriggerEvent>(6),
                                                                  Model::Game::ActiveBoosters{}, true);
    // The trigger fired is 2 and the one inside the context is 6, so the checks show that neither
    // overwrites the other. Equal pointers mean that the record shares the given object and holds
    // no copy.
    TutorialStartTriggerEvent::Fire(trigger, given);
    ASSERT_EQ(heard.events.size(), 2u);
    EXPECT_EQ(heard.events[1].triggerId, trigger);
    EXPECT_EQ(heard.events[1].ctx, given);
}

TEST_F(EventRecordsTest, ASpeechWithATextIdSaysTheTextOfTheLanguageCurrentAtTheCall) {
    // The reader ignores the name it is asked for and returns one table in which each language has
    // a different greeting, so the message tells which language was used.
    Core::Nls::NLS::SetReader([](const std::string&) {
        return std::string("key,en,ru,de,fr,es,pt,it,pl\nTutorial.hello,Hello,Privet,Hallo,Salut,Hola,Ola,Ciao,Czesc\n");
    });
    Core::Nls::NLS::SetLang(Core::Nls::Lang::de);
    Heard<CharacterSayEvent> heard;
    // The text is looked up inside the call and the record holds the finished string. The later
    // change to French leaves the published Hallo alone, while the guest's speech with the same
    // key becomes Salut.
    CharacterSayEvent::FireZevSay(Core::Nls::TextId0("Tutorial.hello"), 2.5f);
    Core::Nls::NLS::SetLang(Core::Nls::Lang::fr);
    CharacterSayEvent::FireZidudiSay("plain", 1.0f);
    CharacterSayEvent::FireGuestSay(Core::Nls::TextId0("Tutorial.hello"), 3.0f);

    ASSERT_EQ(heard.events.size(), 3u);
    EXPECT_EQ(heard.events[0].message, "Hallo");
    EXPECT_EQ(heard.events[0].character, CharacterSayEvent::Character::zev);
    EXPECT_EQ(heard.events[0].duration, 2.5f);
    EXPECT_EQ(heard.events[1].character, CharacterSayEvent::Character::zidudi);
    EXPECT_EQ(heard.events[1].message, "plain");
    EXPECT_EQ(heard.events[2].message, "Salut");
    EXPECT_EQ(heard.events[2].character, CharacterSayEvent::Character::guest);
}

TEST_F(EventRecordsTest, TriggerHelpersPublishBothValues) {
    Heard<AchievementTriggerEvent> achievements;
    Heard<TutorialTriggerEvent> tutorial;
    AchievementTriggerEvent::Fire(static_cast<Model::AchievementsModel::AchievementTriggerId>(7));
    TutorialTriggerEvent::Fire(static_cast<TutorialTriggerId>(3), std::string("captured"));
    TutorialTriggerEvent::Fire(static_cast<TutorialTriggerId>(4));

    ASSERT_EQ(achievements.events.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(achievements.events[0].triggerId), 7);
    EXPECT_EQ(achievements.events[0].context, nullptr);
    ASSERT_EQ(tutorial.events.size(), 2u);
    // any_cast needs the exact stored type, so this also shows that the helper keeps a
    // std::string; anything else would throw bad_any_cast.
    EXPECT_EQ(std::any_cast<std::string>(tutorial.events[0].capturedData), "captured");
    EXPECT_FALSE(tutorial.events[1].capturedData.has_value());
}
