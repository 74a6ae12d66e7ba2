#include "tutorial/lessons/TutorialLesson_11_01_AchievementBook.h"

#include <string>
#include <vector>

#include "common/AchievementId.h"
#include "common/App.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "data/player/achievements/PlayerAchievement.h"
#include "data/tables/AchievementMeta.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "tutorial/lessons/LessonStepKit.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/notices/GameExitPopup.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/hotelview/AchievementBookBtn.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace StepKit;
using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::OverlayMessage;
using View::Components::TutorialKit::TutorialOverlayOptions;
using View::Components::AchievementBookBtn;
using A = TutorialActionId;
using T = TutorialTriggerId;

// Over the black veil: a transparent blocker instead of the shading.
TutorialLesson::Overlay OverTheVeil(const char* message) {
    return std::make_shared<const TutorialOverlayOptions>(Core::Nls::TextId0(message), std::vector<HighlightElemId>{},
                                                          Avatar::zidudi, AvatarPlace::MiddleLeft, ExitRule::tapOnScreen,
                                                          std::nullopt, false, false);
}

View::Screen::HotelViewScreen* HotelView(Core::App& app) {
    return app.main() ? app.main()->hotelViewScreen() : nullptr;
}

// The popup that hands the book's icon over; once its button has flown the icon to the
// hud, the book's button plays its lesson animation, the veil fades and the lesson goes on.
void HandTheBookOver(Core::App& app) {
    View::Popups::RegisterSystemPopups();
    auto& popup = Core::UI::Pref::PopupWrapper::Create<View::Popups::BookIconStartPopup>();
    Core::App* owner = &app;
    popup.Init([owner] {
        AchievementBookBtn::ShowTutorialAnimation();
        if (auto* view = HotelView(*owner)) view->HideBlackVeil(1.5f);
        Model::GameEvents::Events::TutorialTriggerEvent::Fire(T::bookTutorialPopupClosed);
    });
    popup.StartTask();
}

}  // namespace

TutorialLesson_11_01_AchievementBook::TutorialLesson_11_01_AchievementBook(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_11_01_AchievementBook, std::move(lctx), false, {}, {}) {
    // 1. The book's button hidden, the hotel view under its veil.
    Step(
        std::nullopt, nullptr, nullptr,
        [](Core::App& app, const std::any&) {
            DisableBtns();
            AchievementBookBtn::HideAchievementBtn();
            if (auto* view = HotelView(app)) view->ShowBlackVeil(0.7f, 1.0f);
        },
        nullptr);
    // 2-4. Three bubbles over the veil; the book's icon handed over.
    Step(std::nullopt, nullptr, OverTheVeil("Tutor.AchievementBook.01"), nullptr, nullptr);
    Step(std::nullopt, nullptr, OverTheVeil("Tutor.AchievementBook.02"), nullptr, nullptr);
    Step(std::nullopt, nullptr, OverTheVeil("Tutor.AchievementBook.03"), nullptr, [](Core::App& app) {
        EnableBtns();
        HandTheBookOver(app);
    });
    // 5. The icon's popup closed by its own button.
    Step(T::bookTutorialPopupClosed, nullptr, nullptr, [](Core::App&, const std::any&) { DisableBtns(); }, nullptr);
    // 6. The hand alone on the book's button: no avatar, no balloon.
    Step(std::nullopt, nullptr,
         std::make_shared<const TutorialOverlayOptions>(OverlayMessage(std::string()),
                                                        std::vector<HighlightElemId>{HighlightElemId::uiAchievementBook},
                                                        Avatar::none, AvatarPlace::MiddleCenter, ExitRule::tapOnElement,
                                                        std::nullopt, true, true, false),
         nullptr, Fire({A::openAchievementBook}), 1.2f);
    // 7-8. The first achievement, and its reward collected.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.AchievementBook.04", Avatar::zidudi, AvatarPlace::UpperRight,
                {HighlightElemId::achievementBookFirstAchievement}),
         nullptr, nullptr);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.AchievementBook.05", Avatar::zidudi, AvatarPlace::UpperRight,
                  HighlightElemId::achievementBookFirstAchievementCollectBtn),
         nullptr, [](Core::App&) {
             FireActionEvents({A::collectFirstAchievement});
             EnableBtns();
         });
    // 9. The book closed.
    Step(T::achievementBookPopupClosed, nullptr, nullptr, nullptr, nullptr);
}

void TutorialLesson_11_01_AchievementBook::OnPostAction(Core::App&) {
    // A lesson of the hotel view may start at once.
    Model::GameEvents::Events::TutorialStartTriggerEvent::Fire(LessonStartTriggerEvent::metaOpened);
}

void TutorialLesson_11_01_AchievementBook::AdmSetup(Core::App& app) {
    using Model::AchievementsModel::AchievementId;
    Core::Commands::Adm::AdmAnyActionCommand achievement([](Model::Players::Player& player) {
        if (auto* record = player.achievements.GetPlayerAchievement(AchievementId::upTheAvenueEs)) {
            // At its first stage, past that stage's goal: the reward is ready to collect.
            record->stage = record->achievementMeta->FirstStage();
            record->SetProgress(10);
            Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementChangedEvent>::Fire(
                Model::GameEvents::Events::AchievementChangedEvent(AchievementId::upTheAvenueEs, record->stage,
                                                                   record->progress));
        }
    });
    app.commands->ExecuteOrFail(achievement);
    SetHotelProgress(app, 1, 11);
}

}  // namespace Core::AppModule::Tutorial::Lessons
