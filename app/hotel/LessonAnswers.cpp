#include "hotel/LessonAnswers.h"

#include <algorithm>
#include <optional>

#include "foundation/core/EnumNames.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/states/GuestLeaveStates.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZevSteps.h"
#include "level/runtime/heroes/ZidudiSteps.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/rooms/SleepCapsuleCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/stations/EntityCtl.h"
#include "level/runtime/stations/SleepCapsuleButtonCtl.h"
#include "level/runtime/stations/SouvenirRackCheckInCtl.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "tutorial/LessonExecutor.h"
#include "tutorial/highlights/HighlightArea.h"
#include "tutorial/highlights/HighlightsOverlay.h"
#include "tutorial/overlay/TutorialOverlay.h"

namespace HotelApp::LessonAnswers {
namespace {

using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::TutorialOverlay;

Platform::Vector2 Centre(const Platform::RectTransform& rect) {
    Platform::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const Platform::Rect world = Platform::BoundsOfCorners(corners);
    const Platform::Rect view = Platform::RenderPhase::MainView().world;
    const float sx = float(Platform::Screen::width()) / view.width, sy = float(Platform::Screen::height()) / view.height;
    return {(world.x - view.x + world.width / 2) * sx, (world.y - view.y + world.height / 2) * sy};
}

}  // namespace

std::optional<Platform::Vector2> CentreOf(const Platform::Component* target) {
    if (!target || !target->gameObject().activeInHierarchy()) return std::nullopt;
    const auto* rect = target->gameObject().GetComponent<Platform::RectTransform>();
    if (!rect) return std::nullopt;
    return Centre(*rect);
}

std::optional<BubbleTap> NextBubbleTap(
    const std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions>& answered) {
    if (!TutorialOverlay::IsVisible()) return std::nullopt;
    TutorialOverlay& overlay = TutorialOverlay::instance();
    if (overlay.state() != TutorialOverlay::State::opened) return std::nullopt;
    const auto& shown = overlay.currentOptions();
    if (!shown || shown == answered) return std::nullopt;
    BubbleTap tap{shown, shadeCorner, false, false};
    if (overlay.exitRule() != ExitRule::tapOnElement) return tap;
    const auto& layer = *overlay.highlights;
    if (layer.hasMissingElements() || layer.registered().empty() || layer.areas.empty() || !layer.areas[0]->selfRect) {
        tap.missingElement = true;  // the overlay closes on any tap then
        return tap;
    }
    tap.at = Centre(*layer.areas[0]->selfRect);
    tap.onElement = true;
    return tap;
}

std::vector<std::string> HandBackTargets(Model::Game::Game& game) {
    std::vector<std::string> targets;
    if (!game.isPlaying() || !game.scenario.player) return targets;
    bool atCheckIn = false, atCheckOut = false;
    for (const auto& guest : game.scenario.player->Guests()) {
        auto* ctl = dynamic_cast<Model::Game::Guest::GuestCtl*>(guest.get());
        if (!ctl || !ctl->state()) continue;
        atCheckIn |= Model::Game::Guest::Is<Model::Game::Guest::ReceptionCheckInState>(ctl->state());
        atCheckOut |= Model::Game::Guest::Is<Model::Game::Guest::ReceptionCheckOutState>(ctl->state());
    }
    if (auto* selected = game.interact.checkInModeGuestCtl) {
        // A free clean room or capsule, of the guest's colour when one is free.
        std::optional<int32_t> free;
        for (const auto& [id, room] : game.checkinables) {
            if (!room->isClean() || !room->CanCheckinGuest(*selected)) continue;
            const bool colour = selected->desiredRoomUpgradeId() == room->upgradeId();
            if (!free || colour) free = id;
            if (colour) break;
        }
        if (free) targets.push_back("room:" + std::to_string(*free));
    } else if (atCheckIn) {
        targets.push_back("desk:checkIn");
    }
    if (atCheckOut) targets.push_back("desk:checkOut");
    // Capsule guests sleep only while the capsules have power: the button, when one
    // waits in an unpowered capsule and Zidudi is not already on his way to it.
    using Model::Director::EntityId;
    if (const auto* button = dynamic_cast<const Model::Game::Entities::SleepCapsuleButtonCtl*>(
            game.FindEntity(EntityId::nlSleepCapsuleButton));
        button && !button->active && !button->capsules.empty() && !button->capsules.front()->hasPower()) {
        const auto guests = button->CapsuleGuests();
        const bool waiting = std::any_of(guests.begin(), guests.end(), [](const Model::Game::Guest::GuestCtl* guest) {
            return Model::Game::Guest::Is<Model::Game::Guest::SleepInCapsuleState>(guest->state());
        });
        const bool onHisWay = game.zidudiQueue && game.zidudiQueue->HasStep([](const Model::Game::Queue::CharQueueStep* step) {
            const auto* station = dynamic_cast<const Model::Game::Queue::ZidudiEntityStep*>(step);
            return station && station->entityId == EntityId::nlSleepCapsuleButton;
        });
        if (waiting && !onHisWay) targets.push_back("station:nlSleepCapsuleButton");
    }
    // A guest on its way to its room waits at the souvenir rack for Zidudi to sell it one.
    if (const auto* rack = dynamic_cast<const Model::Game::Entities::SouvenirRackCheckInCtl*>(
            game.FindEntity(EntityId::riSouvenirRack));
        rack && rack->WaitingGuest()) {
        const bool onHisWay =
            game.zidudiQueue && game.zidudiQueue->HasStep([](const Model::Game::Queue::CharQueueStep* step) {
                const auto* station = dynamic_cast<const Model::Game::Queue::ZidudiEntityStep*>(step);
                return station && station->entityId == EntityId::riSouvenirRack;
            });
        if (!onHisWay) targets.push_back("station:riSouvenirRack");
    }
    // A car waiting at the valet point for Zev, and the show stage asking Zidudi for a
    // show: each has its hero called once.
    const auto heroCalled = [&](EntityId entityId) {
        const auto calledTo = [entityId](const Model::Game::Queue::CharQueueStep* step) {
            const auto* zev = dynamic_cast<const Model::Game::Queue::ZevEntityStep*>(step);
            const auto* zidudi = dynamic_cast<const Model::Game::Queue::ZidudiEntityStep*>(step);
            return (zev && zev->entityId == entityId) || (zidudi && zidudi->entityId == entityId);
        };
        return (game.zevQueue && game.zevQueue->HasStep(calledTo)) ||
               (game.zidudiQueue && game.zidudiQueue->HasStep(calledTo));
    };
    for (const EntityId entityId : {EntityId::rpParking, EntityId::rpShow}) {
        auto* entity = game.FindEntity(entityId);
        if (entity && entity->PreInteract() == Model::Game::Entities::EntityPreInteractResult::custom &&
            !heroCalled(entityId))
            targets.push_back("station:" + std::string(Core::Utils::EnumName(entityId)));
    }
    // The hotel's own cleaner: soap from the laundry (the first hotel's), or the garbage
    // bag a dirty room gives Zev, which he takes to the recycling bin.
    const Model::Director::ItemId cleaner = game.cs->cleanerItemId();
    const bool garbage = game.cs->cleanStrategy() == Model::Director::CleanStrategy::garbageRecycling;
    const Model::Director::EntityPtr laundry =
        !garbage && game.cs->IsItemProduced(cleaner) ? game.cs->GetEntityByItemProduced(cleaner) : nullptr;
    const Model::Director::EntityPtr bin = garbage ? game.cs->GetEntityByItemConsumed(cleaner) : nullptr;
    const auto station = [](const Model::Director::EntityPtr& entity) {
        return "station:" + std::string(Core::Utils::EnumName(entity->id()));
    };
    // One cleaning at a time: a tap while Zev has one queued queues it again, and the
    // copies keep the dishes out of his queue. The dishes come first: a room is cleaned
    // when Zev has nothing else to do, or when a guest at the desk finds no clean room.
    const bool cleaning = game.zevQueue && game.zevQueue->HasStep([&](const Model::Game::Queue::CharQueueStep* step) {
        if (dynamic_cast<const Model::Game::Queue::CheckinableCleanStep*>(step)) return true;
        const auto* at = dynamic_cast<const Model::Game::Queue::ZevEntityStep*>(step);
        const auto& cleanerStation = garbage ? bin : laundry;
        return at && cleanerStation && at->entityId == cleanerStation->id();
    });
    const bool zevIdle = !game.zevQueue || (game.zevQueue->IsEmpty() && !game.zevQueue->executingStep());
    const bool roomWanted = (atCheckIn || game.interact.checkInModeGuestCtl) &&
                            std::none_of(game.rooms.begin(), game.rooms.end(),
                                         [](const auto& entry) { return entry.second->isClean(); });
    const bool holdsCleaner = game.zev && game.zev->Has(cleaner);
    if (cleaning || !(zevIdle || roomWanted)) return targets;
    // A garbage bag in Zev's hand goes to the bin first: his hands are the dishes'.
    if (garbage && holdsCleaner && bin) {
        targets.push_back(station(bin));
        return targets;
    }
    for (const auto& [id, room] : game.rooms) {
        if (!room->isDirty()) continue;
        const bool canClean = garbage ? game.zev && game.zev->HasEmptyHand() : holdsCleaner;
        if (canClean) targets.push_back("room:" + std::to_string(id));
        else if (laundry) targets.push_back(station(laundry));
        break;
    }
    return targets;
}

bool StepsAheadOfTheWin(const Core::AppModule::Tutorial::LessonExecutor& executor) {
    const auto& steps = executor.lesson()->stepInfos();
    if (steps.empty() || steps.back().triggerId != Core::AppModule::Tutorial::TutorialTriggerId::playerWinLevel) return false;
    return executor.stepIndex() + 1 < static_cast<int32_t>(steps.size());
}

}  // namespace HotelApp::LessonAnswers
