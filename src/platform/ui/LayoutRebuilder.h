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
    // Forgets the marks of objects that are gone, rebuilding nothing: frames that lay
    // nothing out keep the rest for the next rebuild.
    static void ForgetGone();
    static int pendingCount();
};

}  // namespace Platform
