/*
 * Runs picture work (stretching, cutting from a page, finding the opaque box, freeing) on one to
 * three threads that share one queue. Each request that yields a result wraps its work and a
 * promise in a task, queues it and hands back the future at once. The mutex guards the queue and
 * the stopping flag, while tasks run outside it, so they start in order but may finish out of
 * order.
 */
#include "platform/window/StretchWorker.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace Platform {

StretchWorker::StretchWorker() {
    // A few, so that the copies a scene's first frames ask for are ready a frame or two on.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
    // A core count of 0 (unknown) still gives one thread; 4 gives two, and 8 is held to three.
    for (unsigned k = 0; k < count; ++k) threads.emplace_back([this] { Work(); });
}

StretchWorker::~StretchWorker() { Stop(); }

// Waits only for tasks already running; those still queued are destroyed with their promises, so
// their futures throw when read. A second call finds no threads and does nothing.
void StretchWorker::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        waiting.clear();
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
    threads.clear();
}

std::future<BlendImage> StretchWorker::Stretch(std::shared_ptr<const std::vector<std::uint32_t>> argb, int w, int h,
                                              int width, int height, bool smooth) {
    auto promise = std::make_shared<std::promise<BlendImage>>();
    std::future<BlendImage> result = promise->get_future();
    // The task shares ownership of the pixels, so the caller may drop its own pointer before the
    // work runs.
    Queue(std::packaged_task<void()>([promise, argb = std::move(argb), w, h, width, height, smooth] {
        promise->set_value(StretchNow(*argb, w, h, width, height, smooth));
    }));
    return result;
}

std::future<BlendImage::Box> StretchWorker::FindOpaqueBox(std::shared_ptr<const std::vector<std::uint32_t>> argb, int w,
                                                          int h) {
    auto promise = std::make_shared<std::promise<BlendImage::Box>>();
    std::future<BlendImage::Box> result = promise->get_future();
    Queue(std::packaged_task<void()>([promise, argb = std::move(argb), w, h] {
        promise->set_value(BlendImage::OpaqueBoxOf(*argb, w, h));
    }));
    return result;
}

void StretchWorker::Release(std::vector<BlendImage> pictures) {
    if (pictures.empty()) return;
    // The pixels are freed on a worker, or on the calling thread when Queue turns the task away.
    Queue(std::packaged_task<void()>([pictures = std::move(pictures)]() mutable { pictures.clear(); }));
}

std::future<BlendImage> StretchWorker::Cut(std::shared_ptr<const PagePixels> page, SDL_Rect area) {
    auto promise = std::make_shared<std::promise<BlendImage>>();
    std::future<BlendImage> result = promise->get_future();
    Queue(std::packaged_task<void()>([promise, page = std::move(page), area] {
        BlendImage cut = page->Cut(area);
        // The opaque box is found here too, so the receiver need not scan the pixels.
        if (!cut.empty()) cut.KnowOpaqueBox(BlendImage::OpaqueBoxOf(cut.argb(), cut.width(), cut.height()));
        promise->set_value(std::move(cut));
    }));
    return result;
}

std::future<BlendImage> StretchWorker::CutStretched(std::shared_ptr<const PagePixels> page, SDL_Rect area, int width,
                                                   int height, bool smooth) {
    auto promise = std::make_shared<std::promise<BlendImage>>();
    std::future<BlendImage> result = promise->get_future();
    Queue(std::packaged_task<void()>([promise, page = std::move(page), area, width, height, smooth] {
        const BlendImage cut = page->Cut(area);
        promise->set_value(cut.empty() ? BlendImage{} : StretchNow(cut.argb(), area.w, area.h, width, height, smooth));
    }));
    return result;
}

void StretchWorker::Queue(std::packaged_task<void()> task) {
    {
        std::lock_guard lock(mutex);
        if (stopping) return;  // its future reports a broken promise
        waiting.push_back(std::move(task));
    }
    wake.notify_one();
}

BlendImage StretchWorker::StretchNow(const std::vector<std::uint32_t>& argb, int w, int h, int width, int height,
                                     bool smooth) {
    std::vector<std::uint32_t> out(std::size_t(width) * std::size_t(height));
    // The source surface is only read from.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), w, h, 32, w * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    // Both surfaces only wrap the vectors' memory, with rows of width * 4 bytes (100 pixels: 400),
    // so freeing them leaves `out` intact to be moved into the result.
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    bool stretched = from && to &&
                     (smooth ? SDL_SoftStretchLinear(from, nullptr, to, nullptr) : SDL_SoftStretch(from, nullptr, to, nullptr)) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return stretched ? BlendImage(std::move(out), width, height) : BlendImage();
}

void StretchWorker::Work() {
    for (;;) {
        std::packaged_task<void()> task;
        {
            std::unique_lock lock(mutex);
            // The condition is tested before sleeping as well, so a task queued while all threads
            // were busy is not missed.
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (stopping) return;
            task = std::move(waiting.front());
            waiting.pop_front();
        }
        // Run without the lock, or the other threads and callers of Queue would wait for it.
        task();
    }
}

}  // namespace Platform
