#pragma once
// The companion of an animator that keeps its named awaitable triggers: code awaits
// a trigger (an animation state played to its end, or left), state behaviours complete
// it. At most one per object; triggers are made on first request and tied to the
// sidecar's object (destroying it cancels their waits).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/engine/TaskTrigger.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
}

namespace Core::Utils::Engine::AnimationTools {

class AnimatorSidecar : public Platform::Component {
public:
    // The animator object's sidecar, added when missing.
    static AnimatorSidecar& Get(Platform::Animator& animator);

    TaskTrigger& GetTaskTrigger(const std::string& name);
    // Completes the pending wait of the trigger (if it exists) and forgets it; a name
    // never asked for makes no trigger.
    void SetTaskTriggerResult(std::string_view name);
    // Cancels every trigger's pending wait, then forgets the triggers.
    void ResetTaskTriggers();

    bool HasTaskTrigger(std::string_view name) const { return taskTriggers.contains(name); }

private:
    std::map<std::string, std::unique_ptr<TaskTrigger>, std::less<>> taskTriggers;
};

}  // namespace Core::Utils::Engine::AnimationTools
