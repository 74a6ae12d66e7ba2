/*
 * Keeps a list of layout roots awaiting a rebuild and lays out rectangle trees in two passes per
 * axis. A mark climbs through enabled groups to the outermost rectangle they reach and is stored
 * once. A pending rebuild first dirties groups whose child count changed, then takes the list and
 * rebuilds just the active roots that no other root contains. The list holds refs, so an object
 * can go away between its mark and the rebuild.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform {
namespace {

std::vector<Ref<Transform>>& Pending() {
    static std::vector<Ref<Transform>> pending;
    // The static initializer registers the hook once, on the first call; a reset then drops the
    // marks.
    static int resetHook = FrameLoop::AddResetHook([] { pending.clear(); });
    (void)resetHook;
    return pending;
}

bool HasGroup(const Transform& t) {
    auto* group = t.gameObject().GetComponent<LayoutGroup>();
    return group && group->enabled();
}

// Lists a parent before its descendants, so walking the result backwards meets children before
// parents. An inactive object or a child that is no rectangle ends the descent there.
void Collect(RectTransform& rect, std::vector<RectTransform*>& out) {
    if (!rect.gameObject().activeInHierarchy()) return;
    out.push_back(&rect);
    for (Transform* child : rect.children())
        if (child->isRect()) Collect(*static_cast<RectTransform*>(child), out);
}

}  // namespace

// The horizontal axis finishes both passes before the vertical one starts, so heights can depend
// on widths already set.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<RectTransform*> tree;
    Collect(root, tree);
    for (int axis = 0; axis < 2; ++axis) {
        // Sizes deepest first, so a group knows its children's totals...
        for (auto it = tree.rbegin(); it != tree.rend(); ++it)
            for (LayoutGroup* group : (*it)->gameObject().GetComponents<LayoutGroup>())
                if (group->enabled()) group->CalculateLayoutInput(axis);
        // ...then places top down: a fitter sizes its rectangle before its group fills it.
        for (RectTransform* rect : tree) {
            for (ContentSizeFitter* fitter : rect->gameObject().GetComponents<ContentSizeFitter>())
                if (fitter->enabled()) fitter->SetLayout(axis);
            for (LayoutGroup* group : rect->gameObject().GetComponents<LayoutGroup>())
                if (group->enabled()) {
                    group->SetLayout(axis);
                    // RebuildPending compares this count: placed with 3 children and now holding
                    // 4, the group is dirtied.
                    group->placedChildren = int(group->rectChildren().size());
                }
        }
    }
}

// With groups on A and B in A > B > C, marking C stores A. The climb stops at a parent without an
// enabled group.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    Transform* root = &rect;
    while (root->parent() && root->parent()->isRect() && HasGroup(*root->parent()))
        root = root->parent();
    auto& pending = Pending();
    for (auto& ref : pending)
        if (ref.Get() == root) return;
    pending.emplace_back(root);
}

void LayoutRebuilder::RebuildPending() {
    // Groups that gained or lost children since they last placed them.
    for (LayoutGroup* group : std::vector<LayoutGroup*>(LayoutGroup::All()))
        if (group->placedChildren != int(group->rectChildren().size())) group->SetDirty();
    auto pending = std::move(Pending());
    // A moved-from vector has no guaranteed content, hence the clear. Marks made during the
    // rebuilds below wait for the next call.
    Pending().clear();
    // Roots first: a rebuild of an outer layout covers the inner ones it holds.
    std::vector<RectTransform*> roots;
    // Marks of gone or inactive objects are dropped here, not kept for later.
    for (auto& ref : pending)
        if (auto* rect = dynamic_cast<RectTransform*>(ref.Get()); rect && rect->gameObject().activeInHierarchy())
            roots.push_back(rect);
    for (RectTransform* rect : roots) {
        bool covered = std::any_of(roots.begin(), roots.end(), [&](RectTransform* other) {
            return other != rect && rect->IsChildOf(*other);
        });
        if (!covered) ForceRebuildLayoutImmediate(*rect);
    }
}

void LayoutRebuilder::ForgetGone() {
    std::erase_if(Pending(), [](const Ref<Transform>& ref) { return !ref.Get(); });
}

int LayoutRebuilder::pendingCount() { return int(Pending().size()); }

}  // namespace Platform
