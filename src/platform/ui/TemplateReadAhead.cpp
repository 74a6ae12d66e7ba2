#include "platform/ui/TemplateReadAhead.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>

#include "platform/time/FrameLoop.h"
#include "platform/ui/UITemplates.h"

namespace Platform {
namespace {

struct Queued {
    std::deque<std::string> paths;
    int hook = -1;
    int resetHook = -1;
};

Queued& Q() {
    static Queued queued;
    return queued;
}

void ReadOne() {
    const std::string path = std::move(Q().paths.front());
    Q().paths.pop_front();
    try {
        UITemplates::Preload(path);
    } catch (const std::exception&) {
        // Ahead only: the opening that needs it reports a template it cannot read.
    }
}

void ReadForAFrame() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double, std::milli>(TemplateReadAhead::frameBudgetMs);
    do {
        if (Q().paths.empty()) return;
        ReadOne();
    } while (Clock::now() < until);
}

}  // namespace

void TemplateReadAhead::Queue(const std::vector<std::string>& paths) {
    Queued& q = Q();
    for (const std::string& path : paths)
        if (!path.empty() && !UITemplates::IsLoaded(path) && std::find(q.paths.begin(), q.paths.end(), path) == q.paths.end())
            q.paths.push_back(path);
    if (q.hook < 0) q.hook = FrameLoop::AddHook(FramePhase::endOfFrame, ReadForAFrame);
    // A reset starts the game over: what was still queued is dropped.
    if (q.resetHook < 0) q.resetHook = FrameLoop::AddResetHook([] { Q().paths.clear(); });
}

void TemplateReadAhead::Finish() {
    while (!Q().paths.empty()) ReadOne();
}

std::size_t TemplateReadAhead::Pending() { return Q().paths.size(); }

}  // namespace Platform
