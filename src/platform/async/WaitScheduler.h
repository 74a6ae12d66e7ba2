#pragma once
// The frame loop's side of the waits: the phases that resume them, and the reset that
// ends every one of them.

namespace Platform::Detail {

// The async phase: next-frame waits, delays and conditions.
void RunFrameWaits();
// The end-of-frame phase.
void RunEndOfFrameWaits();
// Ends every pending wait as cancelled; while it runs (and until EndWaitReset), new
// waits end at once as cancelled.
void BeginWaitReset();
void EndWaitReset();
// Pending waits (tests and benchmarks).
std::size_t PendingWaitCount();

}  // namespace Platform::Detail
