#pragma once
// Templates read ahead, a little each frame: what the screen shown will open soon (its
// popups, the level its play button starts) is read after the frames' own work, a
// couple of milliseconds of reading a frame, so that neither the frame that asks for
// them nor the ones after hold a long read, and the opening reads nothing. Reading a
// template wants its atlas pages (WantedPages), so the window decodes them aside.

#include <string>
#include <vector>

namespace Platform {

class TemplateReadAhead {
public:
    // Queues templates after those queued before; one read already (or queued) is skipped.
    // A template that cannot be read is left to the opening that needs it to report.
    static void Queue(const std::vector<std::string>& paths);
    // Reads what is still queued, now.
    static void Finish();
    // Templates still to read.
    static std::size_t Pending();
    // The reading a frame does: templates one after another until this has passed (one at least).
    static constexpr double frameBudgetMs = 2.0;
};

}  // namespace Platform
