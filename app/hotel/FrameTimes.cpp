/*
 * Each Mark measures from the clock reading the one before it left, and Write prints the collected
 * rows without clearing them.
 */
#include "hotel/FrameTimes.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace HotelApp {

void FrameTimes::Mark(int frame, bool levelPlaying, const std::function<std::string_view()>& shown) {
    const auto now = std::chrono::steady_clock::now();
    // The view itself is stored, so its characters must outlive this object, as those of string
    // literals do.
    frames_.push_back({frame, std::chrono::duration<double, std::milli>(now - last).count(), levelPlaying, shown()});
    last = std::chrono::steady_clock::now();
}

void FrameTimes::Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "frame\tms\tlevel\tshown\n";
    for (const Frame& f : frames_)
        out << fmt::format("{}\t{:.3f}\t{}\t{}\n", f.frame, f.ms, f.levelPlaying ? 1 : 0, f.shown);
    // A failed open ends here too, since the stream stays failed through the writes.
    if (!out) throw std::runtime_error("cannot write the frame times " + path);
}

}  // namespace HotelApp
