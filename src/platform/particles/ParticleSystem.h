#pragma once
// A particle emitter on a scene object. While playing it emits `rateOverTime`
// particles per second of its simulation time (scaled frame time x `simulationSpeed`),
// never more than `maxParticles` alive, from its shape (a point, a circle, a box, or the
// opaque pixels of a sprite), scaled by `shapeScale`. Particles live in the object's
// local space: they start with `startSize`, `startColor` and a speed away from the
// shape's centre (straight up for a point), fall with `gravity` and fade to `endColor`
// when one is given. A ParticleSystemRenderer on the same object draws them.
//
// Play and Stop act on the systems under the object too unless told otherwise. Stop
// ends the emission and lets living particles finish (or clears them); Pause freezes
// everything until Play.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/particles/ParticleShapeMask.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class ParticleShape { point, circle, box, sprite };

struct Particle {
    Vector2 position;  // local
    Vector2 velocity;  // local units per second
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    Color startColor = Color::white();
    Color color = Color::white();
};

class ParticleSystem final : public Component {
public:
    // Main.
    float duration = 5;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    Color startColor = Color::white();
    std::optional<Color> endColor;
    float gravity = 0;  // local units per second squared, downwards
    int maxParticles = 100;
    float simulationSpeed = 1;
    uint32_t randomSeed = 1;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;
    // Shape.
    ParticleShape shape = ParticleShape::point;
    float shapeRadius = 0.5f;          // circle
    Vector2 shapeBox{1, 1};            // box
    ParticleShapeMask shapeMask;       // sprite
    Vector3 shapeScale{1, 1, 1};

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs the simulation for `seconds` at once (as frames would).
    void Simulate(float seconds);

    // Playing: emitting, or particles still alive after Stop; not while paused.
    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    bool isEmitting() const { return playing && !paused && emitting; }
    int particleCount() const { return int(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds into the current emission cycle.
    float time() const { return cycleTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    template <class F> void ForTree(bool withChildren, F&& act);
    void Step(float seconds);
    void Emit(int count);
    Vector2 ShapePoint(Vector2& direction);
    float Random01();

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    bool paused = false;
    float cycleTime = 0;
    float emitDebt = 0;  // particles owed by the rate, below one
    uint32_t randomState = 0;
};

}  // namespace Platform
