#pragma once
// Developer lesson 10001: level 1 of the current hotel without guests of its own, a
// narrative balloon, then an exchange of say clouds between Zev, Zidudi and a guest
// with the game's input off; tutorial guests come in and the laundry opens on the way.

#include <memory>
#include <optional>
#include <string>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_TalksDemo final : public TutorialLesson {
public:
    explicit TutorialLesson_TalksDemo(std::shared_ptr<const LessonStartContext> lctx);

private:
    void ZevSay(std::optional<TutorialTriggerId> triggerId, std::string message, float activationDelaySec);
    void ZidudiSay(std::optional<TutorialTriggerId> triggerId, std::string message, float activationDelaySec);
    // standing: what the line waits to hold instead of a trigger, checked each frame.
    void GuestSay(std::optional<TutorialTriggerId> triggerId, std::string message, float activationDelaySec,
                  TriggerPredicate standing = nullptr);
};

}  // namespace Core::AppModule::Tutorial::Lessons
