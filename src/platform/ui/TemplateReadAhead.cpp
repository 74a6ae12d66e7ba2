#include "platform/ui/TemplateReadAhead.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/scene/SceneFile.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/UITemplates.h"

namespace Platform {
namespace {

struct Read {
    std::string path;
    std::shared_ptr<const SceneFile> file;  // none: it could not be read
};

struct Queued {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> paths;  // for the reader, in the order queued
    std::string reading;            // the reader's, while it reads
    std::deque<Read> read;          // for the frames to keep
    // A reset's count: what the reader was reading before one is dropped.
    uint64_t generation = 0;
    bool started = false;
    int busyFrames = 0;  // frames running that had no room to keep
    int hook = -1;
    int resetHook = -1;
};

// Never destroyed: the reader waits on it for the whole program.
Queued& Q() {
    static Queued* queued = new Queued();
    return *queued;
}

void RunReader() {
    Queued& q = Q();
    std::unique_lock lock(q.mutex);
    for (;;) {
        q.changed.wait(lock, [&] { return !q.paths.empty(); });
        q.reading = std::move(q.paths.front());
        q.paths.pop_front();
        const uint64_t generation = q.generation;
        const std::string path = q.reading;
        lock.unlock();
        std::shared_ptr<const SceneFile> file;
        try {
            file = UITemplates::ReadAside(path);
        } catch (const std::exception&) {
            // Ahead only: the opening that needs it reports a template it cannot read.
        }
        lock.lock();
        if (generation == q.generation) q.read.push_back({path, std::move(file)});
        q.reading.clear();
        q.changed.notify_all();
    }
}

// On the frame thread: a template read aside is kept and the files it names are read.
void Keep(Read read) {
    if (!read.file) return;
    try {
        UITemplates::PreloadAssetsOf(*UITemplates::Keep(read.path, std::move(read.file)));
    } catch (const std::exception&) {
        // As above: left to the opening.
    }
}

bool TakeOne(Read& out) {
    std::lock_guard lock(Q().mutex);
    if (Q().read.empty()) return false;
    out = std::move(Q().read.front());
    Q().read.pop_front();
    return true;
}

void KeepForAFrame() {
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::duration<double, std::milli>;
    {
        std::lock_guard lock(Q().mutex);
        if (Q().read.empty()) return;
    }
    if (Ms(FrameLoop::FrameSoFar()).count() >= TemplateReadAhead::busyFrameMs &&
        ++Q().busyFrames < TemplateReadAhead::framesWithoutRoom)
        return;
    Q().busyFrames = 0;
    const auto until = Clock::now() + std::chrono::duration<double, std::milli>(TemplateReadAhead::frameBudgetMs);
    Read read;
    do {
        if (!TakeOne(read)) return;
        Keep(std::move(read));
    } while (Clock::now() < until);
}

bool Queues(const Queued& q, const std::string& path) {
    return q.reading == path || std::find(q.paths.begin(), q.paths.end(), path) != q.paths.end() ||
           std::any_of(q.read.begin(), q.read.end(), [&](const Read& read) { return read.path == path; });
}

}  // namespace

void TemplateReadAhead::Queue(const std::vector<std::string>& paths) {
    Queued& q = Q();
    {
        std::lock_guard lock(q.mutex);
        for (const std::string& path : paths)
            if (!path.empty() && !UITemplates::IsLoaded(path) && !Queues(q, path)) q.paths.push_back(path);
        if (!q.started && !q.paths.empty()) {
            q.started = true;
            std::thread(RunReader).detach();
        }
    }
    q.changed.notify_all();
    if (q.hook < 0) q.hook = FrameLoop::AddHook(FramePhase::endOfFrame, KeepForAFrame);
    // A reset starts the game over: what was still queued or read is dropped, once the
    // reader is done with the one it reads.
    if (q.resetHook < 0)
        q.resetHook = FrameLoop::AddResetHook([] {
            std::unique_lock lock(Q().mutex);
            ++Q().generation;
            Q().paths.clear();
            Q().read.clear();
            Q().busyFrames = 0;
            Q().changed.wait(lock, [] { return Q().reading.empty(); });
        });
}

void TemplateReadAhead::Finish() {
    Queued& q = Q();
    std::deque<std::string> unread;
    {
        std::unique_lock lock(q.mutex);
        unread.swap(q.paths);
        q.changed.wait(lock, [&] { return q.reading.empty(); });
    }
    // What the reader read first, then the rest here, in the order queued.
    Read read;
    while (TakeOne(read)) Keep(std::move(read));
    for (const std::string& path : unread) {
        try {
            UITemplates::Preload(path);
        } catch (const std::exception&) {
            // As above.
        }
    }
}

std::size_t TemplateReadAhead::Pending() {
    std::lock_guard lock(Q().mutex);
    return Q().paths.size() + (Q().reading.empty() ? 0 : 1) + Q().read.size();
}

}  // namespace Platform
