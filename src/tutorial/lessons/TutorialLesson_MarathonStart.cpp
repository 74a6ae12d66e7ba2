/*
 * Explains how to qualify for a marathon, in a likes and a smiles variant that share one base
 * constructor. The target is used only while the steps are built, to choose text keys, and is not
 * stored. Control passes from the balloons to the player at the marathon icon, where the popup is
 * opened and the buttons come back on, and the lesson then waits for the popup to close.
 */
#include "tutorial/lessons/TutorialLesson_MarathonStart.h"

#include <string>
#include <vector>

#include "foundation/texts/TextId.h"
#include "tutorial/lessons/MarathonLessonBalloons.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Happenings::MarathonTarget;
using View::Components::HighlightElemId;
using View::Components::TutorialKit::Avatar;
using View::Components::TutorialKit::AvatarPlace;
using A = TutorialActionId;
using T = TutorialTriggerId;

// Appends the variant to the key: "Tutor.MarathonStart.01" becomes "Tutor.MarathonStart.01.smiles"
// for smiles. Any other target gets ".likes", so a third kind of marathon would need its own
// branch here.
Core::Nls::TextId0 ForTarget(const std::string& key, MarathonTarget target) {
    return Core::Nls::TextId0(key + (target == MarathonTarget::smiles ? ".smiles" : ".likes"));
}

}  // namespace

TutorialLesson_MarathonStartBase::TutorialLesson_MarathonStartBase(std::shared_ptr<const LessonStartContext> lctx,
                                                                   MarathonTarget target, LessonId lessonId)
    : TutorialLesson(lessonId, std::move(lctx), false, {}, {}) {
    Step(std::nullopt, nullptr, nullptr, [](Core::App&, const std::any&) { DisableBtns(); }, nullptr);
    Step(std::nullopt, nullptr,
         MarathonLessonBalloons::Talk(ForTarget("Tutor.MarathonStart.01", target), Avatar::zidudi, AvatarPlace::MiddleRight),
         nullptr, nullptr);
    // This text is the same for both targets, so its key is used without a suffix; passing it
    // through ForTarget would ask for a different key.
    Step(std::nullopt, nullptr,
         MarathonLessonBalloons::Talk(Core::Nls::TextId0("Tutor.MarathonStart.02"), Avatar::zev, AvatarPlace::MiddleLeft),
         nullptr, nullptr);
    Step(std::nullopt, nullptr,
         MarathonLessonBalloons::Talk(ForTarget("Tutor.MarathonStart.03", target), Avatar::zidudi, AvatarPlace::MiddleRight),
         nullptr, nullptr);
    Step(std::nullopt, nullptr,
         MarathonLessonBalloons::Talk(ForTarget("Tutor.MarathonStart.04", target), Avatar::zev, AvatarPlace::MiddleLeft),
         nullptr, nullptr);
    // A hand without any text.
    Step(std::nullopt, nullptr,
         MarathonLessonBalloons::Point(std::nullopt, AvatarPlace::MiddleCenter, HighlightElemId::uiMarathonIconBtn), nullptr,
         [](Core::App&) {
             // The buttons have been off since the first step and must be on again here, since the
             // popup is now the player's to close and the last step waits for that.
             FireActionEvents({A::openMarathonQualificationPopup});
             EnableBtns();
         });
    Step(T::marathonQualificationPopupClosed, nullptr, nullptr, nullptr, nullptr);
}

// The target and the lesson id are passed side by side and nothing compares them, so each subclass
// must name a matching pair.
TutorialLesson_MarathonStartLikes::TutorialLesson_MarathonStartLikes(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson_MarathonStartBase(std::move(lctx), MarathonTarget::likes, LessonId::tutorialLesson_MarathonStartLikes) {}

TutorialLesson_MarathonStartSmiles::TutorialLesson_MarathonStartSmiles(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson_MarathonStartBase(std::move(lctx), MarathonTarget::smiles, LessonId::tutorialLesson_MarathonStartSmiles) {}

}  // namespace Core::AppModule::Tutorial::Lessons
