#include "tutorial/lessons/TutorialLesson_41_Show.h"

#include "common/App.h"
#include "common/Main.h"
#include "foundation/events/EventsTutorial.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/stations/ShowCtl.h"
#include "tutorial/lessons/EarlierHotelsSetup.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using I = Model::Players::PlayerItemId;
using P = View::Components::TutorialKit::AvatarPlace;
using U = Model::Director::Upgrades::UpgradeId;
using V = View::Components::TutorialKit::Avatar;
using Core::Nls::TextId0;
using Model::GameEvents::Events::CharacterSayEvent;

NewStationLesson::Frame Lesson41Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 4;
    f.levelNum = 9;
    f.recommendedUpgradesLevel = 10;
    f.upgrades = {U::rpShow};
    return f;
}

// The stage asks Zidudi for the level's final show. Read from the stage each frame: the
// stage's trigger for it comes while the player plays and may fall into another step's
// activation, where it would reach no step.
bool FinalShowAskedFor(Core::App& app) {
    auto* game = app.main()->game();
    if (!game) return false;
    const auto* show = dynamic_cast<const Model::Game::Entities::ShowCtl*>(game->FindEntity(Model::Director::EntityId::rpShow));
    return show && show->obj && show->showNum == show->obj->finalShowNum &&
           show->state == Model::Game::Entities::ShowState::waitForZidudi;
}

}  // namespace

TutorialLesson_41_Show::TutorialLesson_41_Show(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_41_Show, std::move(lctx), Lesson41Frame()) {
    // 4. The show: three of them in this level, the first at once.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.41.01.hotel4Level1.showBubble.zidudi.text")),
         nullptr, Fire({A::setThreeShowCount, A::tryToStartShow}), 0.5f);
    // 5-6. The stage asks; the tap on it sends Zidudi, who performs.
    Step(T::showOrderCreated, nullptr,
         Pointing(V::zidudi, P::MiddleLeft, E::hotelShow, TextId0("Tutor.41.02.hotel4Level1.showTutor.zidudi.text")),
         nullptr, Fire({A::activateShow}), 1.0f);
    Step(T::zidudiInteractShow, nullptr, nullptr, nullptr, [](Core::App&) {
        CharacterSayEvent::FireZidudiSay(TextId0("Tutor.41.03.hotel4Level1.showBuble.zidudi.text"), 2.0f);
    });
    // 7. The level handed back with the rest of it planned.
    Step(std::nullopt, nullptr, nullptr, nullptr,
         [](Core::App& app) {
             PlanTheRest(app, std::nullopt);
             InputAndTimerOn(app);
         },
         2.0f);
    // 8-9. The final show.
    Step(std::nullopt, FinalShowAskedFor,
         Pointing(V::zidudi, P::MiddleLeft, E::hotelShow, TextId0("Tutor.41.04.hotel4Level1.showTutor.zidudi.text1")),
         nullptr, Fire({A::activateShow}), 0.5f);
    Step(T::zidudiInteractShow, nullptr, nullptr, nullptr, [](Core::App&) {
        CharacterSayEvent::FireZidudiSay(TextId0("Tutor.41.05.hotel4Level1.showBuble.zidudi.text1"), 3.0f);
    });
    WaitForWin();
}

void TutorialLesson_41_Show::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 374}, {I::gem, 3900}, {I::confetti, 1}, {I::superBloom, 6}, {I::timeBoosterToken, 5},
                   {I::speedBoosterToken, 3}, {I::moneyBoosterToken, 3}, {I::piggyScore3, 80}});
    EarlierHotelsSetup::ForHotelFour(app);
    SetHotel(app, 4, 9,
             {{U::rpCleaner, 2}, {U::rpReception, 2}, {U::rpRoomTurquoise, 2}, {U::rpRoomOrange, 2},
              {U::rpRoomYellow, 2}, {U::rpTandoor, 2}, {U::rpChicken, 2}, {U::rpAdditionals, 0}, {U::rpRice, 0},
              {U::rpSalad, 0}, {U::rpTeaMaker, 1}, {U::rpMasalaTea, 0}, {U::rpGingerTea, 1}, {U::rpParking, 1},
              {U::rpShow, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
