#pragma once
// The wardrobe's lessons on the hotel view: the casual suits of Zev and Zidudi given on
// a gift screen and put on in the wardrobe, and one bubble on the wardrobe's avatars.

#include <memory>
#include <vector>

#include "common/Reward.h"
#include "platform/scene/Ref.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace View::Screen::Gift {
class GiftScreen;
}

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_WardrobeFirstSuit final : public TutorialLesson {
public:
    explicit TutorialLesson_WardrobeFirstSuit(std::shared_ptr<const LessonStartContext> lctx);

private:
    void ShowSuitsGift(Core::App& app);

    Platform::Ref<View::Screen::Gift::GiftScreen> giftScreen;
    std::vector<Model::Rewards::Reward> rewards;
};

class TutorialLesson_WardrobeAvatars final : public TutorialLesson {
public:
    explicit TutorialLesson_WardrobeAvatars(std::shared_ptr<const LessonStartContext> lctx);
};

}  // namespace Core::AppModule::Tutorial::Lessons
