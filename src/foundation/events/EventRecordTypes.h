#pragma once
// The types of other parts of the game that event records carry. The records
// only hand them on, so they are declared here and defined by their owners: the
// level's controllers and counters, live-event, marathon, achievement, purchase
// and tutorial types. Enumerations are declared with their 32-bit base.

#include <cstdint>

namespace Model::Game {
class Game;
class WanderingGuestCtl;
class OrderPlaceCtl;
class GuestQueue;
class GameValues;
}  // namespace Model::Game
namespace Model::Game::Guest {
class GuestCtl;
enum class GuestOrderFailContext : int32_t;
}  // namespace Model::Game::Guest
namespace Model::Game::Rooms {
class CheckinableCtl;
}
namespace Model::Game::Entities {
class EntityCtl;
}

namespace Model::Happenings {
class HappeningMeta;
struct ActiveHappening;
}  // namespace Model::Happenings
namespace Model::Players::SubStates {
class PlayerHappeningSeasonPassState;
}
namespace Core::AppModule::Happenings::Marathon::Service {
class MarathonTableRow;
}

namespace Model::AchievementsModel {
enum class AchievementTriggerId : int32_t;
class AchievementTriggerContext;
}  // namespace Model::AchievementsModel

namespace Core::AppModule::Purchasing {
class SimpleProduct;
}

namespace Core::AppModule::Tutorial {
enum class TutorialActionId : int32_t;
enum class TutorialTriggerId : int32_t;
enum class LessonStartTriggerEvent : int32_t;
class LessonStartContext;
}  // namespace Core::AppModule::Tutorial
namespace Core::AppModule::Tutorial::Lessons {
class TutorialLesson;
}
namespace View::Components::TutorialKit {
class TutorialOverlayOptions;
class HighlightElementId;
}  // namespace View::Components::TutorialKit
