/*
 * Checks the timeline of the upgrade effect, which hides an old picture, reveals a new one under
 * particles and then destroys itself. Each test starts PlayAndDestroy, checks what the call has
 * already done before any frame, and lets Watch play the frames and note when each condition first
 * holds. The variants add smoke, leave out the old sprite, use one object as both old and new, or
 * flash over a single picture.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/ui/fx/UpgradeEntityEffect.h"
#include "SceneUiFixture.h"

using View::Components::Fx::UpgradeEntityEffect;

namespace {

// What the effect shows, sampled every 0.01 s: the seconds at which each thing first
// became true.
class UpgradeEntityEffectTest : public SceneUiTest {
protected:
    void SetUp() override {
        SceneUiTest::SetUp();
        // Must follow the base SetUp and applies to the pump alone. Run still counts its frames by
        // the 0.05 s constant, so these tests advance time through Watch.
        pump.SetStep(0.01f);
        oldPicture = Picture("Old", "station_counter", true);
        newPicture = Picture("New", "reception_desk", true);
        effect = &UpgradeEntityEffect::Create(container);
        // The effect destroys itself while a test runs; the Ref tells whether the raw pointer may
        // still be used.
        effectRef = effect;
    }

    Platform::SpriteRenderer* Picture(const char* name, const char* sprite, bool active) {
        auto* object = Platform::GameObject::Create(name, container);
        object->SetActive(active);
        auto* renderer = object->AddComponent<Platform::SpriteRenderer>();
        renderer->sprite = sprite;
        return renderer;
    }
    Platform::GameObject& Old() const { return oldPicture->gameObject(); }
    Platform::GameObject& New() const { return newPicture->gameObject(); }

    using Probe = std::function<bool()>;
    // Runs the seconds and answers when each probe first held (none: never).
    std::map<std::string, std::optional<float>> Watch(float seconds, const std::map<std::string, Probe>& probes) {
        std::map<std::string, std::optional<float>> first;
        float now = 0;
        // Probes are asked before the frame is played, so what already holds at the start is
        // recorded as 0. A probe is asked once a frame until it first holds, and asking creates
        // its entry, so one that never held stays in the map as an empty optional.
        for (int frame = 0; now < seconds; ++frame) {
            for (const auto& [name, probe] : probes)
                if (!first[name] && probe()) first[name] = now;
            pump.Frames(1);
            // Counted from the frame number instead of summed up, so rounding errors do not pile
            // up over hundreds of frames.
            now = float(frame + 1) * pump.step();
        }
        return first;
    }

    // The Ref is asked first because the particles go with the effect; a destroyed effect counts
    // as not emitting.
    bool WhiteEmitting() const { return effectRef && effect->upgradeWhiteParticles->isEmitting(); }
    bool StarsEmitting() const { return effectRef && effect->upgradeStarParticles->isEmitting(); }

    Platform::SpriteRenderer* oldPicture = nullptr;
    Platform::SpriteRenderer* newPicture = nullptr;
    UpgradeEntityEffect* effect = nullptr;
    Platform::Ref<UpgradeEntityEffect> effectRef;
    View::Components::Fx::UpgradeEntityEffectConfig config;
};

// Three and a half frames of 0.01 s. Later moments are allowed a multiple of it, as each step of
// the sequence can add its own frame of delay.
constexpr float frameSlack = 0.035f;

}  // namespace

TEST_F(UpgradeEntityEffectTest, ASwapHidesTheOldPictureShowsTheNewOneAndEndsAtOneTwoSeconds) {
    config.particleNum = 300;
    config.starEmissionRate = 7;
    // The call itself hides the new picture, which SetUp left active, and starts both particle
    // systems before the first frame.
    auto task = effect->PlayAndDestroy(config, &Old(), oldPicture, &New(), newPicture, false);
    EXPECT_TRUE(Old().activeSelf());
    EXPECT_FALSE(New().activeSelf());
    EXPECT_TRUE(WhiteEmitting()) << "shaped on the old picture at once";
    EXPECT_TRUE(StarsEmitting());
    // particleNum sets both the white particles' limit and their rate per second.
    EXPECT_EQ(effect->upgradeWhiteParticles->maxParticles, 300);
    EXPECT_FLOAT_EQ(effect->upgradeWhiteParticles->rateOverTime, 300);
    EXPECT_FLOAT_EQ(effect->upgradeStarParticles->rateOverTime, 7);
    // Five seconds cover the longest wait: the effect object outlives its task by about 3 s, from
    // 1.2 to 4.2.
    auto at = Watch(5.0f, {{"old hidden", [&] { return !Old().activeSelf(); }},
                           {"new shown", [&] { return New().activeSelf(); }},
                           {"particles stop", [&] { return !WhiteEmitting(); }},
                           {"done", [&] { return task.IsCompleted(); }},
                           {"effect gone", [&] { return !effectRef; }}});
    EXPECT_NEAR(*at["old hidden"], 0.3f, frameSlack);
    EXPECT_NEAR(*at["new shown"], 0.6f, 2 * frameSlack);
    EXPECT_NEAR(*at["particles stop"], 0.9f, 3 * frameSlack);
    EXPECT_NEAR(*at["done"], 1.2f, 4 * frameSlack);
    EXPECT_NEAR(*at["effect gone"], 4.2f, 5 * frameSlack);
    EXPECT_TRUE(New().activeSelf());
}

TEST_F(UpgradeEntityEffectTest, WithSmokeTheNewPictureShowsFromZeroSixToTwoFiveAndTheTaskEndsAtThreeFive) {
    auto task = effect->PlayAndDestroy(config, &Old(), oldPicture, &New(), newPicture, true);
    EXPECT_FALSE(effect->smokeDisappear->activeSelf());
    // The new picture is already hidden when watching starts, so being inactive would hold at 0 s.
    // The flag makes the probe wait until the picture has been shown once.
    bool shown = false;
    auto at = Watch(4.0f, {{"new shown", [&] { return New().activeSelf(); }},
                           {"smoke", [&] { return effectRef && effect->smokeDisappear->activeSelf(); }},
                           {"new hidden again",
                            [&] {
                                shown = shown || New().activeSelf();
                                return shown && !New().activeSelf();
                            }},
                           {"done", [&] { return task.IsCompleted(); }}});
    EXPECT_NEAR(*at["new shown"], 0.6f, 2 * frameSlack);
    EXPECT_NEAR(*at["smoke"], 2.2f, 5 * frameSlack);
    EXPECT_NEAR(*at["new hidden again"], 2.5f, 6 * frameSlack);
    EXPECT_NEAR(*at["done"], 3.5f, 7 * frameSlack);
    EXPECT_FALSE(New().activeSelf());
}

TEST_F(UpgradeEntityEffectTest, AnOldPictureWithoutASpriteStartsTheParticlesOnTheNewOneAndPlaysNoStars) {
    // Without a sprite there is no old shape to emit from, so the white particles wait until 0.3
    // s, when the old picture would be hidden.
    oldPicture->sprite.clear();
    auto task = effect->PlayAndDestroy(config, &Old(), oldPicture, &New(), newPicture, false);
    EXPECT_FALSE(WhiteEmitting());
    auto at = Watch(1.0f, {{"particles", [&] { return WhiteEmitting(); }}, {"stars", [&] { return StarsEmitting(); }}});
    EXPECT_NEAR(*at["particles"], 0.3f, frameSlack);
    // An empty optional: no star was emitted in the whole second.
    EXPECT_FALSE(at["stars"]);
}

TEST_F(UpgradeEntityEffectTest, ASwapOfAnObjectForItselfOnlyRevealsIt) {
    // Old and new are the same object, so hiding the new one at the start would take away what is
    // on screen. Only the reveal plays, with its particles from 0.3 s and the usual end at 1.2 s.
    auto task = effect->PlayAndDestroy(config, &New(), newPicture, &New(), newPicture, false);
    EXPECT_TRUE(New().activeSelf()) << "the reveal does not hide what is shown";
    EXPECT_FALSE(WhiteEmitting());
    auto at = Watch(2.0f, {{"particles", [&] { return WhiteEmitting(); }},
                           {"done", [&] { return task.IsCompleted(); }}});
    EXPECT_NEAR(*at["particles"], 0.3f, frameSlack);
    EXPECT_NEAR(*at["done"], 1.2f, 4 * frameSlack);
}

TEST_F(UpgradeEntityEffectTest, AFlashOverAPictureShowsAndHidesNothing) {
    // This overload takes only a renderer. Its particles start at once and keep the swap's times,
    // stopping at 0.9 s and ending at 1.2 s.
    auto task = effect->PlayAndDestroy(config, *newPicture);
    EXPECT_TRUE(WhiteEmitting());
    auto at = Watch(2.0f, {{"particles stop", [&] { return !WhiteEmitting(); }},
                           {"done", [&] { return task.IsCompleted(); }}});
    EXPECT_NEAR(*at["particles stop"], 0.9f, frameSlack);
    EXPECT_NEAR(*at["done"], 1.2f, 2 * frameSlack);
    EXPECT_TRUE(New().activeSelf());
}
