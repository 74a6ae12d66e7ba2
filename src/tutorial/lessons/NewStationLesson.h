#pragma once
// The frame the level lessons that bring a new station, dish or service share: their
// first three steps unlock the new upgrades for free, start the lesson's level with a
// plan that holds no guest, stop the game input and the level timer and let the hotel
// deliver the new upgrades; the members then append their own middle and end with
// WaitForWin. The helpers build the members' bubbles and the actions that recur in
// their scripts (the tutorial guest, the hand-back, the new plan for the rest).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "common/ItemId.h"
#include "common/TutorialIds.h"
#include "foundation/texts/TextId.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class NewStationLesson : public TutorialLesson {
public:
    using HighlightElemId = View::Components::HighlightElemId;
    using Avatar = View::Components::TutorialKit::Avatar;
    using AvatarPlace = View::Components::TutorialKit::AvatarPlace;
    using ItemId = Model::Director::ItemId;

    // What a member fills the frame with.
    struct Frame {
        int32_t hotelId = 0;
        int32_t levelNum = 0;
        int32_t recommendedUpgradesLevel = 0;
        // Unlocked in this order.
        std::vector<UpgradeId> upgrades;
        // Unlocked but neither lowered on the scene nor delivered by the animation.
        std::vector<UpgradeId> notIntroduced;
        // Fired in this order once the level is prepared to start; empty: no callback.
        std::vector<TutorialActionId> onLevelPrepared;
    };

    ~NewStationLesson() override;

    const Frame frame;

    // Sets the item amounts in the order given.
    static void SetItems(Core::App& app, std::initializer_list<std::pair<Model::Players::PlayerItemId, int32_t>> amounts);
    // Sets the hotel's progress, then its upgrade tiers in the order given.
    static void SetHotel(Core::App& app, int32_t hotelId, int32_t level,
                         std::initializer_list<std::pair<UpgradeId, int32_t>> tiers);

protected:
    // Appends the frame's steps 1 to 3.
    NewStationLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx, Frame frame);

    // The last step: the win, which completes the lesson.
    void WaitForWin();

    // A bubble closed by a tap anywhere; none: no highlight.
    static Overlay Bubble(Avatar avatar, AvatarPlace place, std::optional<HighlightElemId> element,
                          Core::Nls::TextId0 message);
    // A pointing bubble: the hand on the element, closed only by a tap on it.
    static Overlay Pointing(Avatar avatar, AvatarPlace place, HighlightElemId element, Core::Nls::TextId0 message);

    // Post-action firing the ids in order.
    static PostAction Fire(std::initializer_list<TutorialActionId> actions);

    // The level's game input and timer on.
    static void InputAndTimerOn(Core::App& app);
    // One guest planned for the next tick whose only order is the item, with no wanted
    // room colour and no special order.
    static void AddTutorialGuest(Core::App& app, ItemId item);
    // A new plan for the rest of the level from the current tick: the planning model
    // moved on by 30 ticks with the room of the id counted dirty; none: the model as it
    // is. A room id the level lacks is left out (logged).
    static void PlanTheRest(Core::App& app, std::optional<int32_t> dirtyRoomId);
    // The release that ends most members: input and timer on, the guests' patience
    // normal again, then the rest planned.
    static void HandBack(Core::App& app, std::optional<int32_t> dirtyRoomId);
};

}  // namespace Core::AppModule::Tutorial::Lessons
