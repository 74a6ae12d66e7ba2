/*
 * Advances an emitter through Step, which both Update and Simulate call with time already scaled
 * by simulationSpeed. A step ages and moves the living particles, removes the expired ones, then
 * emits new ones from the time that passed. The flags playing, emitting and paused are separate:
 * after Stop a system keeps playing without emitting until its last particle is gone.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {
// Rates times frame times land a hair below whole numbers in single precision.
constexpr float emitSlack = 1e-4f;
}  // namespace

template <class F> void ParticleSystem::ForTree(bool withChildren, F&& act) {
    if (!withChildren) {
        act(*this);
        return;
    }
    for (auto* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) act(*system);
}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        playing = emitting = true;
        randomState = randomSeed ? randomSeed : 1;
    }
}

// A paused system resumes where it was, with its particles, cycle time and emitting flag
// untouched. One still finishing after Stop begins a new cycle but goes on with its random
// sequence; one fully stopped also reseeds, so it repeats the same sequence.
void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s.paused && s.playing) {
            s.paused = false;
            return;
        }
        s.paused = false;
        if (!s.playing || !s.emitting) {
            s.cycleTime = 0;
            s.emitDebt = 0;
            if (!s.playing) s.randomState = s.randomSeed ? s.randomSeed : 1;
        }
        s.playing = s.emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& s) {
        s.emitting = false;
        s.paused = false;
        if (clear) s.particles.clear();
        // With particles left, playing stays true so that Step can finish them and clear the flag
        // itself.
        if (s.particles.empty()) s.playing = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s.playing) s.paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        s.particles.clear();
        if (!s.emitting) s.playing = false;
    });
}

void ParticleSystem::Simulate(float seconds) { Step(seconds * simulationSpeed); }

void ParticleSystem::Update() { Step(Time::deltaTime() * simulationSpeed); }

float ParticleSystem::Random01() {
    // Zero must not be the state: shifts and xors of zero give zero again for ever.
    uint32_t x = randomState ? randomState : 1;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and below 1. From state 1
    // the next state is 270369, which gives 1056 / 2^24.
    return float(x >> 8) / float(1u << 24);
}

Vector2 ParticleSystem::ShapePoint(Vector2& direction) {
    Vector2 p{0, 0};
    direction = {0, 1};
    switch (shape) {
        case ParticleShape::point: break;
        case ParticleShape::circle: {
            float angle = Random01() * 2 * std::numbers::pi_v<float>;
            // The square root spreads points evenly over the area: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the disc.
            float r = shapeRadius * std::sqrt(Random01());
            direction = {std::cos(angle), std::sin(angle)};
            p = direction * r;
            break;
        }
        case ParticleShape::box:
            p = {(Random01() - 0.5f) * shapeBox.x, (Random01() - 0.5f) * shapeBox.y};
            break;
        case ParticleShape::sprite:
            if (!shapeMask.empty()) {
                // The min keeps the index valid should single-precision rounding carry the product
                // up to the size.
                size_t i = std::min(shapeMask.pixelCentres.size() - 1, size_t(Random01() * float(shapeMask.pixelCentres.size())));
                p = shapeMask.pixelCentres[i] +
                    Vector2{(Random01() - 0.5f) * shapeMask.pixelSize, (Random01() - 0.5f) * shapeMask.pixelSize};
            }
            break;
    }
    // Only the position is scaled; direction keeps length 1, so startSpeed holds at any
    // shapeScale.
    return {p.x * shapeScale.x, p.y * shapeScale.y};
}

void ParticleSystem::Emit(int count) {
    // With a maximum of 100 and 95 alive, a request for 10 emits 5. If maxParticles was lowered
    // below the living count, the result is 0.
    count = std::min(count, std::max(0, maxParticles - int(particles.size())));
    for (int i = 0; i < count; ++i) {
        Particle particle;
        Vector2 direction;
        particle.position = ShapePoint(direction);
        particle.velocity = direction * startSpeed;
        particle.lifetime = startLifetime;
        particle.size = startSize;
        particle.startColor = particle.color = startColor;
        particles.push_back(particle);
    }
}

void ParticleSystem::Step(float dt) {
    if (!playing || paused || dt <= 0) return;
    for (auto& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        if (endColor) {
            // A zero lifetime counts as fully faded, which avoids dividing by zero. Mixing from
            // startColor, not from the last colour, keeps the fade linear.
            float f = p.lifetime > 0 ? std::min(1.f, p.age / p.lifetime) : 1.f;
            auto mix = [f](float a, float b) { return a + (b - a) * f; };
            p.color = {mix(p.startColor.r, endColor->r), mix(p.startColor.g, endColor->g),
                       mix(p.startColor.b, endColor->b), mix(p.startColor.a, endColor->a)};
        }
    }
    // Erasing before emission frees places under maxParticles for this same step.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting) {
        float emitTime = dt;
        // The last step of a single cycle pays only for the time left: duration 5, cycleTime 4.75
        // and dt 0.5 emit for 0.25 seconds.
        if (!loop && cycleTime + dt >= duration) emitTime = std::max(0.f, duration - cycleTime);
        if (emissionEnabled && rateOverTime > 0) {
            // The fraction carries over: at rate 10 and dt 0.25 the debt is 2.5, so 2 are emitted
            // and 0.5 stays; the next step reaches 3.
            emitDebt += rateOverTime * emitTime;
            float whole = std::floor(emitDebt + emitSlack);
            emitDebt = std::max(0.f, emitDebt - whole);
            // Comparing as floats first keeps a huge count from overflowing the int conversion.
            Emit(whole >= float(maxParticles) ? maxParticles : int(whole));
        }
        cycleTime += dt;
        if (loop) {
            // fmod keeps the overshoot, so 5.25 of a 5 second cycle becomes 0.25; a zero divisor
            // would give NaN.
            if (duration > 0) cycleTime = std::fmod(cycleTime, duration);
        } else if (cycleTime >= duration) {
            emitting = false;
        }
    }
    if (!emitting && particles.empty()) playing = false;
}

}  // namespace Platform
