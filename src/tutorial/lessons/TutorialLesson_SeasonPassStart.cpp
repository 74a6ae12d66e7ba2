/*
 * Walks the player through a new season pass, from its icon to the golden ticket. The base
 * constructor resolves the texts to plain strings and queues eight steps, and the subclasses
 * supply only the season and the lesson id. The buttons are off throughout except around the first
 * reward, whose gift screen the player handles alone. The steps depend on each other's actions:
 * the screen opened in step 2 holds the elements pointed at later.
 */
#include "tutorial/lessons/TutorialLesson_SeasonPassStart.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/texts/TextId.h"
#include "tutorial/lessons/LessonStepKit.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace StepKit;
using Model::Happenings::SeasonPassSkin;
using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::OverlayMessage;
using View::Components::TutorialKit::TutorialOverlayOptions;
using A = TutorialActionId;
using T = TutorialTriggerId;

// Zidudi with a text fixed in the language of the lesson's making.
TutorialLesson::Overlay Say(std::string text, AvatarPlace place, std::vector<HighlightElemId> elements, ExitRule exit,
                            bool shading = true) {
    // The hand follows from the exit rule: it is shown when the element itself must be tapped, and
    // left out when a tap anywhere on the screen is enough.
    const bool hand = exit == ExitRule::tapOnElement;
    return std::make_shared<const TutorialOverlayOptions>(OverlayMessage(std::move(text)), std::move(elements),
                                                          Avatar::zidudi, place, exit, std::nullopt, hand, shading);
}

// Looks the text up at once, so a language change after the lesson is made does not reach it.
std::string Text(const char* key) { return Core::Nls::TextId0(std::string(key)).GetText(); }

}  // namespace

TutorialLesson_SeasonPassStartBase::TutorialLesson_SeasonPassStartBase(std::shared_ptr<const LessonStartContext> lctx,
                                                                       SeasonPassSkin seasonPassSkin, LessonId lessonId)
    : TutorialLesson(lessonId, std::move(lctx), false, {}, {}) {
    // The key is built from the enumerator's name, so cabaret asks for
    // "SeasonPass.seasonName.cabaret". Renaming an enumerator, or adding one, needs a text under
    // the same name.
    const std::string season =
        Core::Nls::TextId0(fmt::format("SeasonPass.seasonName.{0}", Core::Utils::EnumName(seasonPassSkin))).GetText();
    // Holds the season's name by reference, which is valid only inside this constructor. It is
    // called here while the steps are built and returns a finished string; it must not be captured
    // by a step's action, which runs later.
    const auto withSeason = [&season](const char* key) {
        return Core::Nls::TextId1(std::string(key)).GetText(season);
    };
    // 1. The buttons off; nothing saved or synchronised while the lesson runs.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) {
        DisableBtns();
        StepKit::Flags(app).setDisableSync(true);
    });
    // 2-4. The pass's screen opened from its icon; the free road.
    Step(std::nullopt, nullptr,
         Say(withSeason("SeasonPassTutorial.step1$1"), AvatarPlace::MiddleCenter, {HighlightElemId::uiSeasonPassBtn},
             ExitRule::tapOnElement),
         nullptr, Fire({A::openSeasonPassScreen}), 0.5f);
    // No element and no shading, so the newly opened screen is seen whole behind the text. From
    // here the text keys run one behind the step numbers, and two behind after the gift, which has
    // a step but no text: "step5" belongs to step 7.
    Step(std::nullopt, nullptr,
         Say(withSeason("SeasonPassTutorial.step2$1"), AvatarPlace::UpperCenter, {}, ExitRule::tapOnScreen, false), nullptr,
         nullptr);
    Step(std::nullopt, nullptr,
         Say(Text("SeasonPassTutorial.step3"), AvatarPlace::MiddleCenter, {HighlightElemId::SeasonPassFreeRewardsRoad},
             ExitRule::tapOnScreen),
         nullptr, nullptr);
    // 5-6. The first free reward collected; its gift screen is the player's to claim.
    Step(std::nullopt, nullptr,
         Say(Text("SeasonPassTutorial.step4"), AvatarPlace::LowerRight, {HighlightElemId::seasonPassFirstFreeReward},
             ExitRule::tapOnElement),
         nullptr, [](Core::App&) {
             // The reward is collected by the lesson, but the gift screen that follows needs the
             // player's own taps, so the buttons come on here.
             FireActionEvents({A::collectFirstSeasonPassReward});
             EnableBtns();
         });
    // Waits until the gift is collected and only then takes the buttons away again; doing so
    // earlier would leave them off during the claim.
    Step(T::giftCollected, nullptr, nullptr, nullptr, [](Core::App&) { DisableBtns(); });
    // 7-8. The gold road and the golden ticket's button.
    Step(std::nullopt, nullptr,
         Say(Text("SeasonPassTutorial.step5"), AvatarPlace::LowerRight, {HighlightElemId::SeasonPassGoldRewardsRoad},
             ExitRule::tapOnScreen),
         nullptr, nullptr, 0.5f);
    // The last step, so the lesson leaves the player at the golden ticket.
    Step(std::nullopt, nullptr,
         Say(Text("SeasonPassTutorial.step6"), AvatarPlace::UpperLeft, {HighlightElemId::SeasonPassBuyGoldenPassBtn},
             ExitRule::tapOnElement),
         nullptr, Fire({A::openSeasonPassGoldenTicket}));
}

// A further season takes a subclass like this one, with its own skin and lesson id.
TutorialLesson_SeasonPassStartCabaret::TutorialLesson_SeasonPassStartCabaret(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson_SeasonPassStartBase(std::move(lctx), SeasonPassSkin::cabaret,
                                         LessonId::tutorialLesson_SeasonPassStartCabaret) {}

TutorialLesson_SeasonPassStartHalloween::TutorialLesson_SeasonPassStartHalloween(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson_SeasonPassStartBase(std::move(lctx), SeasonPassSkin::halloween,
                                         LessonId::tutorialLesson_SeasonPassStartHalloween) {}

}  // namespace Core::AppModule::Tutorial::Lessons
