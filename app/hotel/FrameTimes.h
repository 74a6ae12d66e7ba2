#pragma once
// How long each frame of the window took, from the end of one frame's work to the end
// of the next (events, the frame's phases, the drawing), kept in memory and written
// as a table at the end: "frame<TAB>ms<TAB>level", level 1 while a level was playing.

#include <chrono>
#include <string>
#include <vector>

namespace HotelApp {

class FrameTimes {
public:
    // Called once a frame, after its work; the first call times from construction.
    void Mark(int frame, bool levelPlaying);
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
