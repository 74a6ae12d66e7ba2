#pragma once
// One lesson played headless as a new player meets it: the game started from its own
// start-up on a fresh data folder, the lesson's start event raised, each bubble answered
// as a player would (a tap on the first highlighted element when the step points at it,
// anywhere otherwise) through the overlay's own tap routing, and the level played on by
// taps after the lesson hands it over. Frames are 1/30 s of game time, as fast as they run.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/TutorialIds.h"

namespace Dev {

struct LessonRunResult {
    bool completed = false;
    // One line a step: its trigger, delay, bubble and what it fired.
    std::vector<std::string> dump;
    // What went wrong (a watchdog naming the step, an assert after the end), or none.
    std::vector<std::string> failures;
    int32_t lastCompleted = 0;
};

LessonRunResult RunLesson(Core::AppModule::Tutorial::LessonId lessonId);

// The bubbles kept as pictures (HOTEL_LESSON_PICTURES), drawn in an offscreen window.
// Only hotel-dev-window can draw: its own file registers the maker, so that the lesson's
// run is compiled once for both programs; without a maker no picture is kept.
class LessonPictures {
public:
    using Maker = std::unique_ptr<LessonPictures> (*)();
    struct Registrar {
        explicit Registrar(Maker make);
    };

    virtual ~LessonPictures() = default;
    // Saves the last frame drawn to `picture`.
    virtual void Write(const std::string& picture) = 0;
};

}  // namespace Dev
