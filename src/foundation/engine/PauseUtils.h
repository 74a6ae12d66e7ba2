#pragma once
// Freezes or resumes everything animated under a scene object (the object's own
// components included, inactive objects skipped). Resuming sets speeds and time
// scales to 1, not to what they were before the pause.

namespace Platform {
class GameObject;
}

namespace Core::Utils {

class PauseUtils {
public:
    // The four below, in this order.
    static void PauseAll(bool isPaused, Platform::GameObject& obj);
    // Animator speed 0 / 1.
    static void PauseChildrenAnimators(bool isPaused, Platform::GameObject& obj);
    // Time scale of the scene's skeleton animations 0 / 1.
    static void PauseChildrenSkeletonAnimation(bool isPaused, Platform::GameObject& obj);
    // Time scale of the interface's skeleton graphics 0 / 1.
    static void PauseChildrenUiSkeletons(bool isPaused, Platform::GameObject& obj);
    // Particle systems paused / played, with their children; then the interface's
    // particle systems' emission paused / resumed.
    static void PauseChildrenParticleSystems(bool isPaused, Platform::GameObject& obj);
};

}  // namespace Core::Utils
