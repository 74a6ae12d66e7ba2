#pragma once
// How long each frame of the window took: the drawing of the frame before, the events
// and the frame's phases, kept in memory and written as a table at the end:
// "frame<TAB>ms<TAB>level", level 1 while a level was playing. What the program does
// between frames (preparing the next level, taking a result) is not a frame's time.

#include <chrono>
#include <string>
#include <vector>

namespace HotelApp {

class FrameTimes {
public:
    // Mark is called as a frame's work ends, Resume when the program's own work after
    // it is done; the first frame is timed from construction.
    void Mark(int frame, bool levelPlaying);
    void Resume() { last = std::chrono::steady_clock::now(); }
    // Fails naming the file when it cannot be written.
    void Write(const std::string& path) const;

    struct Frame {
        int frame = 0;
        double ms = 0;
        bool levelPlaying = false;
    };
    const std::vector<Frame>& frames() const { return frames_; }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::vector<Frame> frames_;
};

}  // namespace HotelApp
