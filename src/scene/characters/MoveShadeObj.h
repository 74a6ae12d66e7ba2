#pragma once
// The speed booster's shades: four fading copies of a walking hero that follow the
// same route a little later (alphas 0.48, 0.36, 0.24, 0.12, starting 0.02, 0.04, 0.06
// and 0.08 s after the hero) and remove themselves when their walk ends, when their
// route cannot be built, or when the level's end sends DisableShades.

#include <functional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/math/Vector.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "scene/characters/MoveAgent2D.h"

namespace Platform {
class NavMesh;
class SkeletonAnimation;
class Transform;
}  // namespace Platform

namespace World::Hotel::Skins {
class ActiveSkinSet;
}

namespace World::Hotel::Characters {

class MoveShadeObj : public Platform::Component {
public:
    static constexpr int shadeCount = 4;
    static constexpr float zStep = 0.1f;
    static float AlphaOf(int step) { return 0.48f - 0.12f * static_cast<float>(step); }
    static float DelayOf(int step) { return 0.02f * static_cast<float>(step + 1); }

    // --- Set in the template
    Platform::Ref<World::Core::MoveAgent2D> agent;
    Platform::Ref<Platform::SkeletonAnimation> skelAnim;
    std::string runAnimation;

    int step = 0;

    struct Walk {
        Platform::Transform* parent = nullptr;  // the hotel's characters
        std::string shadeTemplate;
        std::string runAnim;
        Platform::Vector3 position;
        std::vector<Platform::Vector3> path;
        float speed = 1;
        std::function<bool()> isPaused;
        const Platform::NavMesh* navMesh = nullptr;  // the hero's; the loaded scene's when null
        const World::Hotel::Skins::ActiveSkinSet* skin = nullptr;  // the hero's look, when dressed
    };
    // Spawns the four shades of one walk; their starts are not awaited.
    static std::vector<MoveShadeObj*> CreateMoveShades(const Walk& walk);

    // Binds the walk, deepens the figure by step x zStep, fades it to the alpha and
    // hides the shade until its walk starts.
    void Init(std::function<bool()> isPaused, std::string runAnim, float speed, float alpha, int step);
    // After `wait` seconds of scaled time: shows the shade, plays the run and walks.
    Platform::Task<void> SetPath(std::vector<Platform::Vector3> path, float wait);
    void PauseAnimations(bool pause);

protected:
    void Awake() override;

private:
    Platform::Subscription removeOnStop;
    void Remove();
};

}  // namespace World::Hotel::Characters
