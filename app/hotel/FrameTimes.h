#pragma once
// How long each frame of the window took, whole: from the end of the frame before, its
// events, phases and drawing and the program's own work after it (preparing the next
// level, taking a result), kept in memory and written as a table at the end:
// "frame<TAB>ms<TAB>level<TAB>shown", level 1 while a level was playing, shown naming
// what the frame showed (FrameShown.h).

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace HotelApp {

class FrameTimes {
public:
    // Called as a frame's work ends, after the program's own; the first frame is timed
    // from construction. `shown` is asked after the frame's time is taken, and its own
    // time is no frame's.
    void Mark(int frame, bool levelPlaying, const std::function<std::string_view()>& shown);
    // Fails naming the file when it cannot be written.
    void Write(const std::string& path) const;

    struct Frame {
        int frame = 0;
        double ms = 0;
        bool levelPlaying = false;
        std::string_view shown;
    };
    const std::vector<Frame>& frames() const { return frames_; }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::vector<Frame> frames_;
};

}  // namespace HotelApp
