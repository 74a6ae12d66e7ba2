#include "level/runtime/guests/WanderingGuestCtl.h"

#include "level/runtime/guests/GuestMoveScenario.h"
#include "platform/math/GlobalRandom.h"
#include "platform/scene/GameObject.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

WanderingGuestCtl::WanderingGuestCtl(World::Hotel::Hotels::HotelObj* hotelObj, World::Hotel::Characters::GuestObj* view)
    : hotel(hotelObj), guest(view) {
    if (guest) guest->SetLoseReasonHighlightElementActive(false);
}

void WanderingGuestCtl::LeaveHotel(World::Hotel::Characters::GuestMoveMood mood, bool,
                                   std::shared_ptr<Guest::GuestMoveScenario> leaveScenario) {
    if (!guest || !hotel || hotel->guestLeavePoints.empty()) {
        Destroy();
        return;
    }
    // The way out is not part of the plan: the engine's random source.
    const auto& points = hotel->guestLeavePoints;
    const Platform::Vector3 exit = points[size_t(Platform::GlobalRandom::Range(0, int(points.size())))]->position();
    guest->Show(true);
    World::Hotel::Characters::GuestPath path(exit, mood);
    std::shared_ptr<WanderingGuestCtl> self = shared_from_this();
    path.callbackAfterMove = [self] { self->Destroy(); };
    if (leaveScenario) leaveScenario->PlayNoGame(*guest, std::move(path));
    else guest->SetPath(std::move(path), true);
}

void WanderingGuestCtl::SetWait(Model::Director::GuestTimerState timerState) {
    if (guest) guest->SetWait(timerState);
}

void WanderingGuestCtl::Destroy() {
    if (guest) Platform::GameObject::Destroy(&guest->gameObject());
}

}  // namespace Model::Game
