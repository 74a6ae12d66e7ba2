#pragma once
// What runs a fly group: a pane's animator, or a stand-in in tests.

#include "platform/async/Task.h"

namespace Core::Components::Fx::FlyIcons {

struct FlyGroup;

class FlyGroupAnimator {
public:
    virtual ~FlyGroupAnimator() = default;
    // Starts the group; the result is the group's own wait.
    virtual Platform::Task<void> RunItemsAnim(const FlyGroup& group) = 0;
};

}  // namespace Core::Components::Fx::FlyIcons
