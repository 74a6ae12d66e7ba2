#pragma once
// Templates read ahead, aside: what the screen shown will open soon (its popups, the
// level its play button starts) is read and built on a reader thread of its own, and
// each frame keeps, after its own work, what was read (a couple of milliseconds a
// frame: the files a template names, its controllers, skeletons and fonts, are read
// then), so that neither the frame that asks for them nor the ones after hold a long
// read, and the opening reads nothing. Keeping a template wants its atlas pages
// (WantedPages), so the window decodes them aside. The reader tells the resources'
// read observer nothing: what it reads is no frame's.

#include <string>
#include <vector>

namespace Platform {

class TemplateReadAhead {
public:
    // Queues templates after those queued before; one read already (or queued) is skipped.
    // A template that cannot be read is left to the opening that needs it to report.
    static void Queue(const std::vector<std::string>& paths);
    // Keeps what is read already and reads what is still queued, now.
    static void Finish();
    // Templates still to read or keep.
    static std::size_t Pending();
    // The keeping a frame does: templates one after another until this has passed (one at least).
    static constexpr double frameBudgetMs = 2.0;
    // A frame that has taken this long before its keeping keeps nothing (a scene's first
    // frames: the hotel view's first two are its longest), unless that many frames running
    // had no room: then it keeps one. Not lower: hotel 8's view frames take 3-4 ms, and the
    // bank opened a second after the start wants its templates kept by then.
    static constexpr double busyFrameMs = 5.0;
    static constexpr int framesWithoutRoom = 30;
};

}  // namespace Platform
