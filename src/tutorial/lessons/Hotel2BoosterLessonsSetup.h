#pragma once
// The admin set-up the booster lessons of hotel 2 share (the gift-screen and the
// start-level popup lessons): the items, hotel 1 finished and hotel 2 at the lesson's
// level with its first stations.

#include <cstdint>
#include <optional>

namespace Core {
class App;
}

namespace Core::AppModule::Tutorial::Lessons {

struct Hotel2BoosterLessonItems {
    int32_t coins;
    int32_t gems;
    std::optional<int32_t> moneyBoosters;  // none: left as it is
};

void SetUpHotel2BoosterLesson(Core::App& app, const Hotel2BoosterLessonItems& items, int32_t hotel2Level,
                              int32_t kitchenTier);

}  // namespace Core::AppModule::Tutorial::Lessons
