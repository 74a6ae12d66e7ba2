/*
 * Runs particle systems frame by frame and compares the number of living particles with what rate,
 * lifetime, cap and duration allow. Each test builds its systems through the fixture's helper,
 * changes a few settings, pumps frames and then counts. The expected counts on the shared pump
 * rest on frames of 0.1 s: a rate of 10 gives one particle a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RuntimeFixture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

class ParticleSystemTest : public RuntimeTest {
protected:
    // A system whose particles outlive the test, so the count is what was emitted.
    ParticleSystem& Emitter(float rate, const char* name = "Sparks", Transform* parent = nullptr) {
        auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        system->rateOverTime = rate;
        system->startLifetime = 100;
        system->maxParticles = 1000;
        return *system;
    }
};

TEST_F(ParticleSystemTest, TheRateIsParticlesPerSecondOfSimulationTime) {
    struct Case {
        float rate, frameSeconds, simulationSpeed;
        int frames, emitted;
    };
    // The expected count is rate x frameSeconds x simulationSpeed x frames. At 0.5/s and 0.25 s a
    // frame adds 0.125 of a particle, so the first one is due on the eighth frame.
    const Case cases[] = {
        {10, 0.1f, 1, 10, 10},
        {20, 1 / 60.f, 1, 60, 20},
        {7, 0.1f, 1, 30, 21},    // fractions carry over between frames
        {10, 0.1f, 2, 10, 20},   // simulation speed
        {10, 0.1f, 0.5f, 10, 5},
        {0.5f, 0.25f, 1, 8, 1},
    };
    for (const Case& c : cases) {
        FrameLoop::Reset();
        // A pump of its own, because the frame length differs from case to case.
        HeadlessPump steps{c.frameSeconds};
        ParticleSystem& system = Emitter(c.rate);
        system.simulationSpeed = c.simulationSpeed;
        steps.Frames(c.frames);
        EXPECT_EQ(system.particleCount(), c.emitted)
            << c.rate << "/s, " << c.frames << " frames of " << c.frameSeconds << " s at x" << c.simulationSpeed;
    }
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheLivingAndTheDeadMakeRoom) {
    ParticleSystem& system = Emitter(50);
    system.maxParticles = 8;
    system.startLifetime = 0.5f;
    // Five particles are due each frame, so the cap of 8 already cuts the second frame short.
    pump.Frames(3);
    EXPECT_EQ(system.particleCount(), 8);
    // A further second is two lifetimes: the first particles have died and new ones have filled
    // their places up to the cap.
    pump.Frames(10);
    EXPECT_EQ(system.particleCount(), 8);
    for (auto& p : system.Particles()) EXPECT_LT(p.age, 0.5f);
}

TEST_F(ParticleSystemTest, StopLetsTheLivingFinishAndPauseFreezesUntilPlay) {
    ParticleSystem& system = Emitter(10);
    system.startLifetime = 1;
    pump.Frames(5);
    EXPECT_EQ(system.particleCount(), 5);

    system.Pause();
    // Twenty frames are two seconds, twice the lifetime, so an unchanged count shows that ageing
    // stops along with emission.
    pump.Frames(20);
    EXPECT_TRUE(system.isPaused());
    EXPECT_EQ(system.particleCount(), 5);
    system.Play();
    // Only one particle is added: the paused time is not caught up.
    pump.Frames(1);
    EXPECT_EQ(system.particleCount(), 6);

    system.Stop();
    EXPECT_TRUE(system.isPlaying()) << "particles still alive";
    // The youngest particle needs about ten more frames to reach its lifetime of 1 s; the eleventh
    // leaves a margin.
    pump.Frames(11);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());

    system.Play();
    pump.Frames(2);
    EXPECT_EQ(system.particleCount(), 2);
    // The second argument removes the living at once, where the plain Stop above let them finish.
    system.Stop(true, true);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, PlayStopAndPauseReachTheChildrenUnlessToldOtherwise) {
    ParticleSystem& parent = Emitter(10, "Fountain");
    ParticleSystem& child = Emitter(10, "Drops", &parent.transform());
    parent.Pause();
    EXPECT_TRUE(child.isPaused());
    // False keeps the call to the parent itself, so the child stays paused until the next Play.
    parent.Play(false);
    EXPECT_FALSE(parent.isPaused());
    EXPECT_TRUE(child.isPaused());
    parent.Play();
    EXPECT_FALSE(child.isPaused());
    parent.Stop(true, true);
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationOnly) {
    ParticleSystem& system = Emitter(10);
    system.loop = false;
    system.duration = 1;
    // Three seconds pass but emission ends after one, and the long lifetime keeps all 10 particles
    // countable.
    pump.Frames(30);
    EXPECT_EQ(system.particleCount(), 10);
    EXPECT_FALSE(system.isEmitting());
}

TEST_F(ParticleSystemTest, ASpriteShapeEmitsFromItsOpaquePixelsOnly) {
    // 4x2 pixels, rows from the bottom: only the top-right pixel is opaque.
    std::vector<uint8_t> rgba(4 * 2 * 4, 0);
    // Row 1, column 3, alpha byte: (1 * 4 + 3) * 4 + 3 = 31, the last byte of the buffer.
    rgba[(1 * 4 + 3) * 4 + 3] = 255;
    ParticleSystem& system = Emitter(100);
    system.startSpeed = 0;
    system.shape = ParticleShape::sprite;
    // One pixel per unit with the pivot in the middle puts the picture at x -2..2 and y -1..1.
    system.shapeMask = ParticleShapeMask::FromRgba(4, 2, rgba.data(), 1, {0.5f, 0.5f});
    system.shapeScale = {2, 3, 1};
    ASSERT_EQ(system.shapeMask.pixelCentres.size(), 1u);
    pump.Frames(1);
    ASSERT_EQ(system.particleCount(), 10);
    for (auto& p : system.Particles()) {  // pixel x 1..2, y 0..1, then scaled
        EXPECT_GE(p.position.x, 2.f);
        EXPECT_LE(p.position.x, 4.f);
        EXPECT_GE(p.position.y, 0.f);
        EXPECT_LE(p.position.y, 3.f);
    }
}

TEST_F(ParticleSystemTest, TheRendererDrawsOneQuadPerParticle) {
    ParticleSystem& system = Emitter(10);
    system.startSpeed = 0;
    system.startSize = 0.5f;
    system.startColor = {1, 0.5f, 0, 1};
    system.transform().SetLocalPosition({3, 4, 1});
    auto* renderer = system.gameObject().AddComponent<ParticleSystemRenderer>();
    renderer->sprite = "fx/spark";
    renderer->sortingLayer = 2;
    pump.Frames(2);
    std::vector<DrawItem> draws;
    renderer->CollectDraws(draws);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].sprite, "fx/spark");
    EXPECT_EQ(draws[0].sortingLayer, 2);
    EXPECT_EQ(draws[0].color, (Color{1, 0.5f, 0, 1}));
    // Without speed the particle stays at the emitter, (3, 4), and half its size of 0.5 reaches
    // 0.25 to each side. Corners 0 and 2 are opposite ones.
    EXPECT_EQ(draws[0].corners[0], (Vector2{2.75f, 3.75f}));
    EXPECT_EQ(draws[0].corners[2], (Vector2{3.25f, 4.25f}));
    EXPECT_EQ(draws[0].path, "Sparks");
}

}  // namespace
