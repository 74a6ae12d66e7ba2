#include "level/runtime/game/Values.h"

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"

namespace Model::Game {

using Core::Utils::ArgumentOutOfRangeError;
using Model::Level::GoalType;

void GameValues::Add(int32_t guestsCheckedDelta, int32_t roomColorMatchedDelta, int32_t coinsDelta,
                     int32_t likesDelta, int32_t smilesDelta, int32_t foodServedDelta, int32_t roomsCleanedDelta) {
    guestsChecked += guestsCheckedDelta;
    roomColorMatched += roomColorMatchedDelta;
    coins += coinsDelta;
    likes += likesDelta;
    smiles += smilesDelta;
    foodServed += foodServedDelta;
    roomsCleaned += roomsCleanedDelta;
    using Model::GameEvents::Events::GameValuesChangedEvent;
    Model::GameEvents::GameEvents<GameValuesChangedEvent>::Fire(GameValuesChangedEvent(*this));
}

int32_t GameValues::GetValue(GoalType goalType) const {
    switch (goalType) {
        case GoalType::guests: return guestsChecked;
        case GoalType::coins: return coins;
        case GoalType::likes: return likes;
        case GoalType::smiles: return smiles;
        case GoalType::rooms: return roomColorMatched;
    }
    throw ArgumentOutOfRangeError("goalType");
}

int32_t GameValues::GetMarathonScore(MarathonTarget target) const {
    switch (target) {
        case MarathonTarget::likes: return likes;
        case MarathonTarget::smiles: return smiles;
    }
    throw ArgumentOutOfRangeError("target");
}

int32_t GameValues::GetCascadeScore(CascadeTarget target) const {
    return const_cast<GameValues*>(this)->CascadeCounter(target);
}

void GameValues::AddValuesByCascadeTarget(CascadeTarget target, int32_t count) { CascadeCounter(target) += count; }

int32_t& GameValues::CascadeCounter(CascadeTarget target) {
    switch (target) {
        case CascadeTarget::likes: return likes;
        case CascadeTarget::smiles: return smiles;
        case CascadeTarget::roomColorMatched: return roomColorMatched;
        case CascadeTarget::foodServed: return foodServed;
        case CascadeTarget::roomsCleaned: return roomsCleaned;
    }
    throw ArgumentOutOfRangeError("target");
}

}  // namespace Model::Game
