/*
 * Teaches the fireplace by driving one frozen guest through it. The constructor lays out a chain
 * of steps in which an action leads to the event that the next step waits for: the guest is added,
 * wood is taken, the firebox is filled, the fire is lit. The helpers above it read the running
 * level afresh on each call and keep no state of their own. One step waits for a condition instead
 * of an event, and NoGuestToThaw covers the case where that condition can no longer come true.
 */
#include "tutorial/lessons/TutorialLesson_31_Fireplace.h"

#include <stdexcept>

#include "common/App.h"
#include "common/Main.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/FireplaceStates.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"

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

// Called while the base class is still being constructed, so it is a free function that touches no
// member of the lesson.
NewStationLesson::Frame Lesson31Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 3;
    f.levelNum = 4;
    f.recommendedUpgradesLevel = 5;
    f.upgrades = {U::bcFireplace};
    return f;
}

// Runs as the action of the first step, and the step after it waits for guestSpawned. Without a
// running level no guest could spawn, so it throws instead of leaving the lesson waiting.
void AddFrozenGuest(Core::App& app) {
    auto* game = app.main()->game();
    if (!game) throw std::logic_error("A tutorial guest needs a running level");
    game->guests.AddTutorialGuest({}, 0, std::nullopt, Model::Director::Scenario::GuestSpecialOrder::frozen);
}

// Guests of the running level in the state S.
template <class S>
int GuestsIn(Core::App& app) {
    auto* game = app.main()->game();
    // Without a level or a scenario player there is nobody to count, so the answer is 0 and not an
    // error.
    if (!game || !game->scenario.player) return 0;
    int count = 0;
    for (const auto& levelGuest : game->scenario.player->Guests()) {
        const auto* guest = dynamic_cast<const Model::Game::Guest::GuestCtl*>(levelGuest.get());
        // dynamic_cast gives null for another kind of guest or another state, so those are
        // skipped; a state derived from S counts as S.
        if (guest && dynamic_cast<const S*>(guest->state())) ++count;
    }
    return count;
}

// Also false when no level is running, since the count is then 0.
bool GuestThawing(Core::App& app) { return GuestsIn<Model::Game::Guest::ThawingState>(app) > 0; }

// The frozen guest neither thaws at the fireplace, nor walks to it, nor is still to come.
bool NoGuestToThaw(Core::App& app) {
    auto* game = app.main()->game();
    // With no level to look at nothing is known about the guest, so the lesson must not be given
    // up on that account.
    if (!game || !game->scenario.player) return false;
    const auto& player = *game->scenario.player;
    using namespace Model::Game::Guest;
    // Waiting plans and spawning guests count whoever they are, not just the frozen guest. With
    // none of either but one guest in MoveToFireplaceState the second sum is 0 + 1, so the answer
    // is false: that guest can still reach the thawing state.
    return player.waitingPlans() + player.SpawningGuests().size() == 0 &&
           GuestsIn<ThawingState>(app) + GuestsIn<MoveToFireplaceState>(app) == 0;
}

}  // namespace

TutorialLesson_31_Fireplace::TutorialLesson_31_Fireplace(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_31_Fireplace, std::move(lctx), Lesson31Frame()) {
    // 4. The fireplace; then the frozen guest.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.31.01.hotel3Level4.fireplaceBubble.zidudi.text1")),
         nullptr, AddFrozenGuest, 1.0f);
    // 5. Where the guest came in.
    Step(T::guestSpawned, nullptr,
         Bubble(V::zidudi, P::LowerCenter, E::hotelEnterZone, TextId0("Tutor.31.02.hotel3Level4.fireplaceBubble.zidudi.text2")),
         nullptr, nullptr, 5.2f);
    // 6-7. Zev fetches firewood.
    Step(std::nullopt, nullptr,
         Pointing(V::zev, P::MiddleCenter, E::hotelWoodpiles, TextId0("Tutor.31.03.hotel3Level4.fireplaceTutor.zev.text1")),
         nullptr, Fire({A::activateWoodpiles}), 0.5f);
    // Shows nothing and does nothing; it only holds the chain until the wood is taken, because the
    // next step waits for a condition and has no trigger of its own.
    Step(T::zevTookItem, nullptr, nullptr, nullptr, nullptr);
    // 8. Once the guest sits thawing by the fireplace: the wood into the firebox.
    Step(std::nullopt, GuestThawing,
         Pointing(V::zidudi, P::MiddleRight, E::hotelFirebox, TextId0("Tutor.31.04.hotel3Level4.fireplaceTutor.zidudi.text1")),
         nullptr, Fire({A::activateFirebox}), 0.5f);
    // If the guest is gone, GuestThawing would stay false and the lesson would hang on it; this is
    // the way out.
    GiveUpWhen(NoGuestToThaw);
    // 9-10. The fire lit; the guest thaws; the level handed back.
    Step(T::fireBoxInteracted, nullptr,
         Pointing(V::zidudi, P::MiddleCenter, E::hotelFireplace, TextId0("Tutor.31.05.hotel3Level4.fireplaceTutor.zidudi.text2")),
         nullptr, Fire({A::activateFireplace}));
    Step(T::fireplaceFired, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, E::hotelFirstFireplaceGuest,
                TextId0("Tutor.31.06.hotel3Level4.fireplaceBubble.zidudi.text3")),
         nullptr, [](Core::App& app) {
             InputAndTimerOn(app);
             PlanTheRest(app, std::nullopt);
         });
    WaitForWin();
}

void TutorialLesson_31_Fireplace::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1080}, {I::gem, 1}});
    SetHotel(app, 1, 41,
             {{U::esCleaner, 2}, {U::esRoom, 1}, {U::esReception, 1}, {U::esCoffeeMaker, 0}, {U::esCoffee, 1},
              {U::esSandwichMaker, 0}, {U::esSandwich, 1}});
    SetHotel(app, 2, 81,
             {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1}, {U::llReception, 1},
              {U::llSangriaPot, 0}, {U::llSangria, 1}, {U::llKitchen, 0}, {U::llPaella, 1}, {U::llTaxi, 0},
              {U::llBathrobe, 0}});
    // The pot from the lesson before is at 1 now, while bcFireplace is still at 0 for this lesson
    // to bring.
    SetHotel(app, 3, 4,
             {{U::bcCleaner, 1}, {U::bcRoomBlue, 1}, {U::bcRoomGreen, 1}, {U::bcRoomMagenta, 1}, {U::bcReception, 1},
              {U::bcFireplace, 0}, {U::bcMulledWinePot, 1}, {U::bcMulledWine, 1}, {U::bcIngredientsWine, 0},
              {U::bcCupcake, 0}, {U::bcCake, 0}, {U::bcFruits, 0}, {U::bcKitchen, 0}, {U::bcRaclette, 0},
              {U::bcCordonBlue, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
