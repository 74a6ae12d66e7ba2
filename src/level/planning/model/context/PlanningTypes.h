#pragma once
// Forward declarations of the planning model's types and the handles through
// which its parts refer to each other. Values of the model (places, station
// states, guests, orders, hands) are immutable and shared: a change makes a new
// value, so copies of a context share whatever did not change.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/EntityId.h"

namespace Core::Utils {
template <typename TL, typename TR>
struct Either;
template <typename T>
class Enumerator;
template <typename T>
struct NestedItem;
}  // namespace Core::Utils

namespace Model::Level {
struct LevelGoal;
}

namespace Model::Director {

class ContextStatic;
class Context;
class MutableContext;
class ContextPlayer;
class Place;
class Room;
class OrderPlace;
class SleepCapsule;
class Act;
class BackgroundAct;
class Timings;
class Hands;
class Guest;
class Order;
class SpecialOrderProvider;
struct ActResult;
struct GuestTimerDurations;
struct HotelEntityInfo;
template <typename T>
struct InitialGuestLists;

enum class GuestTimerState : int32_t;
enum class CleanStrategy : int32_t;
enum class ZevState : int32_t;
enum class RoomState : int32_t;
enum class OrderPlaceState : int32_t;
enum class SleepCapsuleState : int32_t;

namespace Entities {
class Entity;
class EntityState;
struct ItemRecipe;
class EntityInteractContext;
}  // namespace Entities

namespace Tools {
class WaitState;
}

using PlacePtr = std::shared_ptr<const Place>;
using RoomPtr = std::shared_ptr<const Room>;
using OrderPlacePtr = std::shared_ptr<const OrderPlace>;
using SleepCapsulePtr = std::shared_ptr<const SleepCapsule>;
using GuestPtr = std::shared_ptr<const Guest>;
using OrderPtr = std::shared_ptr<const Order>;
using HandsPtr = std::shared_ptr<const Hands>;
using TimingsPtr = std::shared_ptr<const Timings>;
using EntityPtr = std::shared_ptr<const Entities::Entity>;
using EntityStatePtr = std::shared_ptr<const Entities::EntityState>;
using WaitStatePtr = std::shared_ptr<const Tools::WaitState>;
using MutableContextPtr = std::shared_ptr<MutableContext>;
// Acts record what their last execution did, so they are not const.
using ActPtr = std::shared_ptr<Act>;
using BackgroundActPtr = std::shared_ptr<BackgroundAct>;

// The wait steps a context player plays in order; an element is a wait step (a
// null one is skipped). A nested step sequence is refused by the player.
using StepItem = Core::Utils::NestedItem<WaitStatePtr>;
using StepSequence = Core::Utils::Enumerator<StepItem>;

// The station states of a dynamic context, in the order the stations were added.
using EntityStates = std::vector<std::pair<EntityId, EntityStatePtr>>;

}  // namespace Model::Director
