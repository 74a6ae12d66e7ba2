/*
 * Publishes tutorial events and attaches listeners to them. The speech helpers fix the character
 * and pass through CharacterSayEvent::Fire, so both text forms end as one kind of event. The
 * action helpers tie a callback to a scene object through GameEventHandler::AddTo, and the lesson
 * trigger completes its context before publishing.
 */
#include "foundation/events/EventsTutorial.h"

#include "common/LessonStartContext.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"

namespace Model::GameEvents::Events {

void CharacterSayEvent::FireZidudiSay(std::string message, float duration) {
    Fire(Character::zidudi, std::move(message), duration);
}
void CharacterSayEvent::FireZidudiSay(const Core::Nls::TextId0& message, float duration) {
    // The text is resolved here, so the event carries a plain string that a later language change
    // does not alter.
    Fire(Character::zidudi, message.GetText(), duration);
}
void CharacterSayEvent::FireZevSay(std::string message, float duration) {
    Fire(Character::zev, std::move(message), duration);
}
void CharacterSayEvent::FireZevSay(const Core::Nls::TextId0& message, float duration) {
    Fire(Character::zev, message.GetText(), duration);
}
void CharacterSayEvent::FireGuestSay(std::string message, float duration) {
    Fire(Character::guest, std::move(message), duration);
}
void CharacterSayEvent::FireGuestSay(const Core::Nls::TextId0& message, float duration) {
    Fire(Character::guest, message.GetText(), duration);
}

GameEventHandler* TutorialActionEvent::AddHandler(Platform::GameObject& gameObject,
                                                  std::function<void(const TutorialActionEvent&)> handler) {
    return GameEventHandler::AddTo<TutorialActionEvent>(gameObject, std::move(handler));
}

GameEventHandler* TutorialActionEvent::AddOneHandler(Platform::GameObject& gameObject, ActionId actionId,
                                                     std::function<void()> handler) {
    return GameEventHandler::AddTo<TutorialActionEvent>(
        gameObject, [actionId, handler = std::move(handler)](const TutorialActionEvent& ev) {
            // The subscription receives every action, so the filter sits in the callback; both
            // captures are held by value because they are used after AddOneHandler returns.
            if (ev.actionId == actionId) handler();
        });
}

void TutorialStartTriggerEvent::Fire(TriggerId triggerId, Context ctx) {
    // Listeners to a trigger fired through here can read ctx without a null check; an event built
    // directly with the constructor gets no such default.
    if (!ctx) ctx = std::make_shared<const Core::AppModule::Tutorial::LessonStartContext>(triggerId);
    GameEvents<TutorialStartTriggerEvent>::Fire(TutorialStartTriggerEvent(triggerId, std::move(ctx)));
}

}  // namespace Model::GameEvents::Events
