#pragma once
// The frame of the lessons that take a level's start over (hotels 6 to 8): the lesson
// holds the player's level start, starts a tutorial level of its own with the new
// upgrades unlocked, lets them arrive with their delivery animation, brings its known
// guest, and after the guest is served gives input back and has the rest of the level
// planned anew. It completes on the level's win and stops on a loss or an admin finish.
// The named procedures are step actions; the bubble makers hold the kind's defaults.

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "common/HighlightElemId.h"
#include "common/ItemId.h"
#include "common/TutorialIds.h"
#include "level/planning/scenario/GuestPlan.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TakeoverLesson : public TutorialLesson {
public:
    using ItemId = Model::Director::ItemId;
    using HighlightElemId = View::Components::HighlightElemId;
    using Avatar = View::Components::TutorialKit::Avatar;
    using AvatarPlace = View::Components::TutorialKit::AvatarPlace;

    // The arguments of *start the tutorial level*.
    struct TutorialLevel {
        int32_t hotel = 0;
        std::vector<UpgradeId> upgrades;  // unlocked in this order
        std::vector<Model::Director::Scenario::GuestPlanPtr> guests;  // the tutorial scenario's plans
        int32_t level = 0;
        std::optional<int32_t> recommendedLevel;  // none: the level's own
        // Fired in one call once the level's game is prepared; empty: no action.
        std::vector<TutorialActionId> onPrepared;
        // The level's input and timer right after the start (both held by default).
        bool gameInput = false;
        bool gameTimer = false;
        // The scene shows the just-unlocked upgrades a tier lower until they arrive.
        bool lowerIntroducedTiers = true;
    };

    ~TakeoverLesson() override;

    // The on-prepared actions of the new-station lessons: the door of the room the
    // tutorial guest takes is closed (one planned guest fewer), patience held green.
    static std::vector<TutorialActionId> CloseDoorAndHoldPatience(TutorialActionId door);

    // The bubble defaults: a text key, no step skin, shading and balloon on, at most
    // one highlighted element; the hand exactly on the pointing ones.
    // Closed by a tap anywhere.
    static Overlay Bubble(const char* textKey, Avatar avatar, AvatarPlace place,
                          std::optional<HighlightElemId> element = std::nullopt);
    // Closed by a tap on the element.
    static Overlay Pointing(const char* textKey, Avatar avatar, AvatarPlace place, HighlightElemId element,
                            bool showHand = true);

    // Step actions: one FireActionEvents call with the ids in order; actions in order.
    static PostAction Fire(std::initializer_list<TutorialActionId> actionIds);
    static PostAction Then(std::vector<PostAction> actions);

    // The named procedures as step actions.
    static PostAction HoldLevelStart();
    PreAction StartTutorialLevel(TutorialLevel level);
    PostAction PlayUpgradeIntroduction();
    static PostAction AddTutorialGuest(ItemId item);
    static PostAction GiveInputBack();
    static PostAction ReplaceScenario();
    static PostAction ReplaceScenarioAfterFirstGuest();

    // The same, at once, for actions that do more.
    void StartTutorialLevel(Core::App& app, const TutorialLevel& level);
    static void AddTutorialGuest(Core::App& app, ItemId item);
    static void GiveInputBack(Core::App& app);
    // contextAtCurrentTick true; advanceTicks more ticks and the room of dirtyRoomId
    // made dirty (without a check) before the rest is planned.
    static void ReplaceScenario(Core::App& app, int32_t advanceTicks = 0, std::optional<int32_t> dirtyRoomId = std::nullopt);

protected:
    // Pre-complete {playerWinLevel}; interrupted by playerLoseLevel and admFinishLevel.
    TakeoverLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx);

    // Steps 1 to 3 of every lesson of the kind: hold the level start; start the tutorial
    // level; on readyToIntroduceNewUpgrades play the upgrade introduction.
    void OpenTutorialLevel(TutorialLevel level);
    // The last step: waits for the win and does nothing.
    void AwaitWin();

    // The admin set-up's common form: the hotel's progress at the level, then each
    // upgrade of the order at tier 1, or 0 when it is one of tierZero.
    static void SetHotelState(Core::App& app, int32_t hotelId, int32_t level, const std::vector<UpgradeId>& order,
                              std::initializer_list<UpgradeId> tierZero);
    // The upgrades the admin set-ups of hotels 6, 7 and 8 set, in their order (hotel 6
    // leaves nlCoffee alone, hotel 7 mbAquarium).
    static const std::vector<UpgradeId>& Hotel6Upgrades();
    static const std::vector<UpgradeId>& Hotel7Upgrades();
    static const std::vector<UpgradeId>& Hotel8Upgrades();
};

}  // namespace Core::AppModule::Tutorial::Lessons
