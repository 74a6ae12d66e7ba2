#pragma once
// The heap of a short tool run that builds a hotel and plays a level: grown once by a
// large step whose memory the kernel may back with huge pages, so the run's fresh
// memory costs a few page faults instead of one for every 4 KiB it first touches;
// the heap is not given back while the run lasts. The heap's start below its first
// whole huge page is held by blocks left unused. Allocation is otherwise unchanged.

#include <cstddef>

namespace Dev {

void PrepareHeapForPlay(std::size_t bytes);

}  // namespace Dev
