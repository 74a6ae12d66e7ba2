#pragma once
// Stretches pictures for the software renderer on a few threads of its own, so that a
// sprite shown at a new size costs the frame nothing while its copy is made; the frames
// meanwhile draw it from its unscaled pixels. Work starts in the order asked for.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/window/BlendImage.h"
#include "platform/window/PagePixels.h"

namespace Platform {

class StretchWorker {
public:
    StretchWorker();
    // Stretches still waiting are dropped (their futures report a broken promise).
    ~StretchWorker();
    // As the end does, before it: the work under way finishes, none waiting starts, and
    // none is asked for after.
    void Stop();
    StretchWorker(const StretchWorker&) = delete;
    StretchWorker& operator=(const StretchWorker&) = delete;

    // The 0xAARRGGBB picture of w x h stretched to width x height: smoothly (as the
    // software renderer's linear copy) or to the nearest pixels. The pixels are shared,
    // not copied, and only read.
    std::future<BlendImage> Stretch(std::shared_ptr<const std::vector<std::uint32_t>> argb, int w, int h, int width,
                                    int height, bool smooth);

    // The largest box of opaque pixels of the 0xAARRGGBB picture of w x h (shared, only
    // read), started after the stretches asked for before it.
    std::future<BlendImage::Box> FindOpaqueBox(std::shared_ptr<const std::vector<std::uint32_t>> argb, int w, int h);

    // Frees the pictures after the work asked for before (a large picture's memory goes
    // back to the system at a cost a frame should not carry).
    void Release(std::vector<BlendImage> pictures);

    // The unscaled copy of a rectangle of an atlas page, cut from its pixels, its opaque
    // box found (what it hides of the frame, asked for by the frame that draws it).
    std::future<BlendImage> Cut(std::shared_ptr<const PagePixels> page, SDL_Rect area);
    // The rectangle of the page cut and stretched to width x height, as Stretch does.
    std::future<BlendImage> CutStretched(std::shared_ptr<const PagePixels> page, SDL_Rect area, int width, int height,
                                         bool smooth);

    // The same stretch, on the calling thread.
    static BlendImage StretchNow(const std::vector<std::uint32_t>& argb, int w, int h, int width, int height, bool smooth);

private:
    void Work();
    void Queue(std::packaged_task<void()> task);

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<void()>> waiting;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace Platform
