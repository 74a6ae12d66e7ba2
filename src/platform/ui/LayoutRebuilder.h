#pragma once
// Rebuilds layouts: at once for a subtree, or marked and rebuilt with the canvases
// before the next frame is drawn. Marking a rectangle marks the highest layout above
// it whose groups size each other, so one rebuild covers them.

namespace Platform {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds what was marked (and the groups whose children changed).
    static void RebuildPending();
    // Forgets what was marked, rebuilding nothing (frames that lay nothing out).
    static void DiscardPending();
    static int pendingCount();
};

}  // namespace Platform
