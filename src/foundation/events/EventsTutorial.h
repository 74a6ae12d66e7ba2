#pragma once
// Events of the tutorial: speech clouds, scripted actions, lesson triggers and
// starts, the overlay and its highlighted elements.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/core/EnumNames.h"
#include "foundation/events/EventRecordTypes.h"
#include "foundation/events/GameEvent.h"
#include "foundation/events/GameEvents.h"
#include "foundation/events/HandledGameEvent.h"

namespace Core::Nls {
class TextId0;
}
namespace Platform {
class GameObject;
}

namespace Model::GameEvents {
class GameEventHandler;
}

namespace Model::GameEvents::Events {

// A speech cloud on one of the characters.
class CharacterSayEvent : public GameEvent {
public:
    enum class Character : int32_t { zidudi = 0, zev = 1, guest = 2 };

    CharacterSayEvent(Character character, std::string message, float duration)
        : message(std::move(message)), character(character), duration(duration) {}

    static void Fire(Character character, std::string message, float time) {
        GameEvents<CharacterSayEvent>::Fire(CharacterSayEvent(character, std::move(message), time));
    }
    // The text id's text in the language current at the call.
    static void FireZidudiSay(std::string message, float duration);
    static void FireZidudiSay(const Core::Nls::TextId0& message, float duration);
    static void FireZevSay(std::string message, float duration);
    static void FireZevSay(const Core::Nls::TextId0& message, float duration);
    static void FireGuestSay(std::string message, float duration);
    static void FireGuestSay(const Core::Nls::TextId0& message, float duration);

    std::string message;
    Character character;
    float duration;  // seconds
};

inline constexpr auto characterNames = Core::Utils::MakeEnumNames<CharacterSayEvent::Character>({
    {CharacterSayEvent::Character::zidudi, "zidudi"},
    {CharacterSayEvent::Character::zev, "zev"},
    {CharacterSayEvent::Character::guest, "guest"}
});
constexpr const auto& EnumNamesOf(CharacterSayEvent::Character) { return characterNames; }

// A highlightable element left the screen (was disabled).
class HighlightElementDisableEvent : public GameEvent {
public:
    explicit HighlightElementDisableEvent(View::Components::TutorialKit::HighlightElementId* highlightElementId)
        : highlightElementId(highlightElementId) {}

    View::Components::TutorialKit::HighlightElementId* highlightElementId;
};

// A highlightable element came on screen (was enabled).
class HighlightElementEnableEvent : public GameEvent {
public:
    explicit HighlightElementEnableEvent(View::Components::TutorialKit::HighlightElementId* highlightElementId)
        : highlightElementId(highlightElementId) {}

    View::Components::TutorialKit::HighlightElementId* highlightElementId;
};

// A scripted action of a lesson, performed by the running level.
class TutorialActionEvent : public HandledGameEvent<TutorialActionEvent> {
public:
    using ActionId = Core::AppModule::Tutorial::TutorialActionId;

    explicit TutorialActionEvent(ActionId actionId) : actionId(actionId) {}

    static void Fire(ActionId actionId) { GameEvents<TutorialActionEvent>::Fire(TutorialActionEvent(actionId)); }
    // The handler hears every action while the object is enabled.
    static GameEventHandler* AddHandler(Platform::GameObject& gameObject,
                                        std::function<void(const TutorialActionEvent&)> handler);
    // The handler is called for every action with exactly that id while the object
    // is enabled, and for no other.
    static GameEventHandler* AddOneHandler(Platform::GameObject& gameObject, ActionId actionId,
                                           std::function<void()> handler);

    ActionId actionId;
};

class TutorialLessonFinishedEvent : public GameEvent {
public:
    explicit TutorialLessonFinishedEvent(std::shared_ptr<Core::AppModule::Tutorial::Lessons::TutorialLesson> lesson)
        : lesson(std::move(lesson)) {}

    std::shared_ptr<Core::AppModule::Tutorial::Lessons::TutorialLesson> lesson;
};

class TutorialLessonPreStartEvent : public GameEvent {
public:
    explicit TutorialLessonPreStartEvent(std::shared_ptr<Core::AppModule::Tutorial::Lessons::TutorialLesson> lesson)
        : lesson(std::move(lesson)) {}

    std::shared_ptr<Core::AppModule::Tutorial::Lessons::TutorialLesson> lesson;
};

// The overlay is shown: the running level pauses its time for the tutorial.
class TutorialOverlayEnterEvent : public HandledGameEvent<TutorialOverlayEnterEvent> {
public:
    explicit TutorialOverlayEnterEvent(std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions> options)
        : options(std::move(options)) {}

    std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions> options;
};

// The overlay hides: the running level resumes its time.
class TutorialOverlayExitEvent : public HandledGameEvent<TutorialOverlayExitEvent> {
public:
    explicit TutorialOverlayExitEvent(std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions> options)
        : options(std::move(options)) {}

    std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions> options;  // may be none
};

// May start a lesson.
class TutorialStartTriggerEvent : public GameEvent {
public:
    using TriggerId = Core::AppModule::Tutorial::LessonStartTriggerEvent;
    using Context = std::shared_ptr<const Core::AppModule::Tutorial::LessonStartContext>;

    TutorialStartTriggerEvent(TriggerId triggerId, Context ctx) : triggerId(triggerId), ctx(std::move(ctx)) {}

    // Without a context, the context of just that trigger is made first: no
    // boosters, no admin set-up, no custom level start, no follow-up action.
    static void Fire(TriggerId triggerId, Context ctx = nullptr);

    TriggerId triggerId;
    Context ctx;
};

class TutorialTriggerEvent : public GameEvent {
public:
    using TriggerId = Core::AppModule::Tutorial::TutorialTriggerId;

    TutorialTriggerEvent(TriggerId triggerId, std::any capturedData)
        : triggerId(triggerId), capturedData(std::move(capturedData)) {}

    static void Fire(TriggerId triggerId, std::any capturedData = {}) {
        GameEvents<TutorialTriggerEvent>::Fire(TutorialTriggerEvent(triggerId, std::move(capturedData)));
    }

    TriggerId triggerId;
    std::any capturedData;  // any object, or none
};

}  // namespace Model::GameEvents::Events
