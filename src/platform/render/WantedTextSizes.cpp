/*
 * Queues font face sizes to be opened ahead of use, behind a mutex, until TakeWantedTextSizes
 * empties the list. FaceSizeFor works out a face size from a quad's height.
 */
#include "platform/render/WantedTextSizes.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

namespace Platform {
namespace {

struct Wanted {
    std::mutex lock;  // templates may be kept on a worker
    std::vector<WantedTextSize> sizes;
};

Wanted& Sizes() {
    static Wanted wanted;
    return wanted;
}

}  // namespace

// 48 pixels at em 1.2 give 40. The floor of 0.1 prevents division by zero, and the result is at
// least 1.
int FaceSizeFor(int pixelHeight, float em) {
    return std::max(1, int(std::lround(float(pixelHeight) / std::max(em, 0.1f))));
}

void WantTextSize(WantedTextSize size) {
    if (size.fontFile.empty() || size.pixelHeight <= 0) return;
    Wanted& wanted = Sizes();
    std::lock_guard guard(wanted.lock);
    // `em` and `sample` are not compared, so the first request's values stay.
    const bool queued = std::any_of(wanted.sizes.begin(), wanted.sizes.end(), [&size](const WantedTextSize& other) {
        return other.fontFile == size.fontFile && other.pixelHeight == size.pixelHeight;
    });
    if (!queued) wanted.sizes.push_back(std::move(size));
}

std::vector<WantedTextSize> TakeWantedTextSizes() {
    Wanted& wanted = Sizes();
    std::lock_guard guard(wanted.lock);
    return std::exchange(wanted.sizes, {});
}

}  // namespace Platform
