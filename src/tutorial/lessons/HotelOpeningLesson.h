#pragma once
// What the lessons that open a hotel share: the two opening steps that start the
// hotel's level with an empty plan in place of the ordinary start, the balloons they
// show, the scripted guests they plan, and the colour-room script that three of them
// play with their own texts, places and rooms.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tutorial/lessons/LessonBalloons.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Model::Director {
class MutableContext;
}

namespace Core::AppModule::Tutorial::Lessons {

class HotelOpeningLesson : public TutorialLesson {
public:
    using Avatar = View::Components::TutorialKit::Avatar;
    using AvatarPlace = View::Components::TutorialKit::AvatarPlace;
    using HighlightElemId = View::Components::HighlightElemId;
    using ContextProvider =
        std::function<const Model::Director::MutableContext*(Model::Director::MutableContext& context)>;

    static void InputOff(Core::App& app);
    static void InputOn(Core::App& app);
    // One more planned guest of the running level, with no orders.
    static void AddGuest(Core::App& app, std::optional<int32_t> roomColor, std::optional<int32_t> spawnTick);
    // The rest of the level planned anew from the current tick; null: the model unchanged.
    static void PlanTheRest(Core::App& app, const ContextProvider& provider);
    // Guests of the running level standing at the reception to be checked in.
    static int GuestsWaitingForCheckIn(Core::App& app);
    // Fewer guests wait at the reception, or are still planned or on their way there,
    // than the step needs: a guest failed, left or was checked in another way.
    static bool TooFewGuestsForCheckIn(Core::App& app, int needed);
    // The admin set-up of one hotel: its progress, then its upgrades' tiers in order.
    static void SetHotel(Core::App& app, int32_t hotelId, int32_t level,
                         std::initializer_list<std::pair<UpgradeId, int32_t>> tiers);

    // One pointing pair of the colour-room script: the guests (or the first guest), then
    // the room the selected guest is checked in to.
    struct CheckInPair {
        float guestsDelay;
        AvatarPlace guestsPlace;
        HighlightElemId guests;
        std::string guestsKey;
        AvatarPlace roomPlace;
        HighlightElemId room;
        TutorialActionId checkIn;
        std::string roomKey;
    };
    struct ColoredRoomsScript {
        bool fixPatience = true;  // step 3 fixes every guest's patience at green and switches input off
        float openingDelay = 3;
        AvatarPlace openingPlace = AvatarPlace::MiddleCenter;
        HighlightElemId openingElement = HighlightElemId::none;
        std::string openingKey;
        std::vector<CheckInPair> pairs;  // three
        std::string closingKey;
    };

protected:
    HotelOpeningLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx);

    // Steps 1 and 2: the ordinary level start skipped, the hotel's level started with an
    // empty plan; inputOffAtStart switches input and timer off right after the start call.
    void AppendLevelStart(int32_t levelNum, std::optional<int32_t> recommendedUpgradesLevel, bool inputOffAtStart);
    // Steps 3 to 15 of the colour-room lessons.
    void AppendColoredRooms(const ColoredRoomsScript& script);
};

}  // namespace Core::AppModule::Tutorial::Lessons
