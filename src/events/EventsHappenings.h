/*
 * Carries news of live events, marathons and season passes to listeners as payload classes built
 * on GameEvent. The happening and marathon table events hold values or shared pointers of their
 * own, while the season-pass event holds a bare pointer that is good only as long as the state it
 * points to.
 */
#pragma once
// Events of live events, marathons and the season pass.

#include <memory>
#include <vector>

#include "data/player/happenings/ActiveHappening.h"
#include "foundation/events/EventRecordTypes.h"
#include "foundation/events/GameEvent.h"

namespace Model::GameEvents::Events {

// Fired by GetOrActivateHappening on each call that returns a running event, not just on the call
// that activates it.
class HappeningActiveEvent : public GameEvent {
public:
    explicit HappeningActiveEvent(Model::Happenings::ActiveHappening activeHappening)
        : activeHappening(std::move(activeHappening)) {}

    Model::Happenings::ActiveHappening activeHappening;
};

class HappeningFinishedEvent : public GameEvent {
public:
    explicit HappeningFinishedEvent(Model::Happenings::ActiveHappening activeHappening)
        : activeHappening(std::move(activeHappening)) {}

    Model::Happenings::ActiveHappening activeHappening;
};

// The player's marathon group was assigned.
class MarathonGroupSetEvent : public GameEvent {};

class MarathonTableUpdatedEvent : public GameEvent {
public:
    using Row = Core::AppModule::Happenings::Marathon::Service::MarathonTableRow;

    MarathonTableUpdatedEvent(std::shared_ptr<const Model::Happenings::HappeningMeta> happeningMeta,
                              std::shared_ptr<const std::vector<std::shared_ptr<const Row>>> sortedRows)
        : happeningMeta(std::move(happeningMeta)), sortedRows(std::move(sortedRows)) {}

    std::shared_ptr<const Model::Happenings::HappeningMeta> happeningMeta;
    // Shared and const at both levels: a listener can keep the rows without copying them, but
    // cannot change them through the event.
    std::shared_ptr<const std::vector<std::shared_ptr<const Row>>> sortedRows;
};

// On every change of a season-pass state.
class SeasonPassStateChangeEvent : public GameEvent {
public:
    // Stores the address of its argument, so a temporary must not be passed.
    explicit SeasonPassStateChangeEvent(const Model::Players::SubStates::PlayerHappeningSeasonPassState& state)
        : state(&state) {}

    // Owned by the player's live-event record.
    const Model::Players::SubStates::PlayerHappeningSeasonPassState* state;
};

}  // namespace Model::GameEvents::Events
