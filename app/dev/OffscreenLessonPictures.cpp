/*
 * Registers a maker of lesson pictures, each holding its own 1280 by 720 frames with a window to
 * save from.
 */
#include <memory>
#include <string>

#include "dev/LessonRun.h"
#include "dev/OffscreenFrames.h"

namespace Dev {
namespace {

class OffscreenLessonPictures : public LessonPictures {
public:
    // The /dev/null path keeps the draw list off standard output.
    void Write(const std::string& picture) override { frames.Write(picture, "/dev/null"); }

private:
    OffscreenFrames frames{1280, 720, true};
};

const LessonPictures::Registrar offscreenLessonPictures{
    []() -> std::unique_ptr<LessonPictures> { return std::make_unique<OffscreenLessonPictures>(); }};

}  // namespace
}  // namespace Dev
