// Particles in the interface: drawn as graphics of their canvas, and their emission
// paused and resumed on its own.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIParticleSystem.h"
#include "platform/ui/UITemplates.h"

using namespace Platform;

namespace {

// The particle system simulates and its UI graphic draws it, both on the object "Sparks". Backdrop
// and Frame stand before and after it among the canvas's children, so the draw order can be
// checked from the first and last quads.
class UiParticlesTest : public UiTest {
protected:
    // A canvas with a backdrop, the sparks and a frame over them, in that order.
    void SetUp() override {
        // The base fixture is set up first, because the canvas and the children below are built on
        // top of it.
        UiTest::SetUp();
        Screen::SetSize(800, 600);
        canvas = &MakeCanvas();
        Child(*canvas, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}).gameObject().AddComponent<Image>();
        // Placed 50 units right of the canvas's centre, so particles drawn at the canvas's origin
        // instead of at this object would be noticed.
        sparksRect = &Child(*canvas, "Sparks", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {50, 0});
        system = sparksRect->gameObject().AddComponent<ParticleSystem>();
        system->rateOverTime = 10;
        // Without speed the particles stay where they are born, which lets the drawing test
        // predict their corners exactly.
        system->startSpeed = 0;
        system->startSize = 20;
        // Far longer than any test runs, so no particle dies of age and the counts follow from
        // emission alone.
        system->startLifetime = 100;
        system->startColor = {1, 0.5f, 0, 1};
        sparks = sparksRect->gameObject().AddComponent<UIParticleSystem>();
        sparks->sprite = "sparkle";
        Child(*canvas, "Frame", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}).gameObject().AddComponent<Image>();
    }

    // Collects the canvas's draws afresh at each call and keeps those of the sparks, so changes to
    // colour or alpha show without another frame.
    std::vector<DrawItem> SparkQuads() {
        std::vector<DrawItem> quads;
        for (auto& item : RenderPhase::Collect())
            if (item.path == "Canvas/Sparks") quads.push_back(item);
        return quads;
    }

    GameObject* canvas = nullptr;
    RectTransform* sparksRect = nullptr;
    ParticleSystem* system = nullptr;
    UIParticleSystem* sparks = nullptr;
};

TEST_F(UiParticlesTest, DrawsEachParticleInTheCanvasOrderAtItsPlace) {
    pump.Frames(3);  // 0.3 s at 10 a second
    auto quads = RenderPhase::Collect();
    // Backdrop and Frame give one quad each, and every particle one more.
    ASSERT_EQ(quads.size(), 2u + 3u);
    EXPECT_EQ(quads.front().path, "Canvas/Backdrop");
    EXPECT_EQ(quads.back().path, "Canvas/Frame");
    Vector2 centre = sparksRect->TransformPoint({0, 0, 0}).xy();
    // Measures how long one local unit is after the transform, separately for x and y, so the
    // expected corners hold at whatever scale the canvas has. Half of a 20 unit particle is 10
    // such units.
    const float unitX = sparksRect->TransformPoint({1, 0, 0}).x - centre.x;
    const float unitY = sparksRect->TransformPoint({0, 1, 0}).y - centre.y;
    for (std::size_t i = 1; i <= 3; ++i) {
        const DrawItem& quad = quads[i];
        EXPECT_EQ(quad.path, "Canvas/Sparks");
        EXPECT_EQ(quad.sprite, "sparkle");
        EXPECT_EQ(quad.sortingLayer, Canvas::screenSpaceLayer);
        EXPECT_FLOAT_EQ(quad.color.g, 0.5f);
        // A point emitter without speed: every particle sits on the pivot, 20 canvas units wide.
        EXPECT_NEAR(quad.corners[0].x, centre.x - 10 * unitX, 1e-4);
        EXPECT_NEAR(quad.corners[2].x, centre.x + 10 * unitX, 1e-4);
        EXPECT_NEAR(quad.corners[0].y, centre.y - 10 * unitY, 1e-4);
        EXPECT_NEAR(quad.corners[2].y, centre.y + 10 * unitY, 1e-4);
    }
    auto* group = sparksRect->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    sparks->color = {1, 1, 1, 0.5f};
    // The alphas multiply: 1 from the start colour, 0.5 from the group and 0.5 from the graphic
    // make 0.25.
    for (const DrawItem& quad : SparkQuads()) EXPECT_FLOAT_EQ(quad.color.a, 0.25f);
    EXPECT_FALSE(sparks->raycastTarget) << "sparks do not catch taps";
}

TEST_F(UiParticlesTest, PausedEmissionFreezesTheSystemAndResumesWhereItStopped) {
    // The particles have to move here, otherwise a frozen system could not be told from a running
    // one.
    system->startSpeed = 10;
    pump.Frames(2);
    ASSERT_EQ(system->particleCount(), 2);
    // A copy, so it keeps the old position while the system goes on changing its own particles.
    const Vector2 before = system->Particles()[0].position;
    sparks->PauseEmission();
    // Half a second, in which a running system would have emitted five more particles.
    pump.Frames(5);
    EXPECT_TRUE(sparks->isEmissionPaused());
    EXPECT_EQ(system->particleCount(), 2);
    // Compared exactly, because a paused particle must not move at all.
    EXPECT_EQ(system->Particles()[0].position.y, before.y);
    EXPECT_EQ(SparkQuads().size(), 2u) << "still shown while paused";
    sparks->ResumeEmission();
    pump.Frames(1);
    EXPECT_FALSE(sparks->isEmissionPaused());
    // Two before the pause and one for this frame. The time spent paused is not made up for, or
    // there would be eight.
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_GT(system->Particles()[0].position.y, before.y);

    // Resuming goes on with a playing system; it never starts one that was stopped.
    system->Stop(true, true);
    sparks->PauseEmission();
    sparks->ResumeEmission();
    pump.Frames(2);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(UiParticlesTest, TemplatesNameTheSystemAndItsGraphic) {
    SceneFile file = SceneFile::Parse(R"({"objects": [{"name": "Stars",
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [10, 10]},
        "components": [{"type": "ParticleSystem", "rateOverTime": 20, "startSize": 12},
                       {"type": "UIParticleSystem", "sprite": "sparkle", "color": [1, 1, 0, 1]}]}]})",
                                      "stars.json");
    // Takes a parsed file directly, so no resource folder is needed, and puts the copy under the
    // fixture's canvas.
    GameObject& stars = UITemplates::Instantiate(file, &canvas->transform());
    auto* graphic = stars.GetComponent<UIParticleSystem>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->sprite, "sparkle");
    EXPECT_FALSE(graphic->raycastTarget);
    // The JSON holds no reference between the two components; the graphic has to find the system
    // on its own object.
    ASSERT_NE(graphic->particleSystem(), nullptr);
    EXPECT_EQ(graphic->particleSystem()->startSize, 12);
    pump.Frames(1);
    // A pumped frame lasts 0.1 s, so a rate of 20 gives two particles.
    EXPECT_EQ(graphic->particleSystem()->particleCount(), 2);
}

}  // namespace
