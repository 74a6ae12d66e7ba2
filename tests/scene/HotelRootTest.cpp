// Every hotel scene's root, as the game prepares it after a load: Zev and Zidudi are
// spawned once at their points, and the confetti bursts over the game view.

#include <gtest/gtest.h>

#include "HotelSceneFixture.h"
#include "common/App.h"
#include "foundation/core/log/Errors.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/camera/HotelCamera.h"
#include "scene/characters/HeroObj.h"

using World::Hotel::Characters::ZevObj;
using World::Hotel::Characters::ZidudiObj;

namespace {

// Each test runs once per hotel, with the hotel number as its parameter.
class HotelRootTest : public HotelSceneTest, public ::testing::WithParamInterface<int> {
protected:
    // The scene's objects go first, then the frame loop, whose state is static and would otherwise
    // carry over into the next test.
    void TearDown() override {
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }
};

}  // namespace

TEST_P(HotelRootTest, ZevAndZidudiAreSpawnedOnceAtTheirPoints) {
    // Passing false leaves the heroes out, so the test can see the hotel without them and make the
    // spawning call itself.
    auto& hotel = LoadHotel(GetParam(), false);
    EXPECT_EQ(hotel.zev(), nullptr);
    EXPECT_EQ(hotel.zidudi(), nullptr);

    hotel.SpawnMainChars(Core::App());
    ZevObj* zev = hotel.zev();
    ZidudiObj* zidudi = hotel.zidudi();
    ASSERT_TRUE(zev);
    ASSERT_TRUE(zidudi);
    // The same fallback the hotel uses: its container if the scene has one, otherwise the root.
    Platform::Transform* container = hotel.charContainer ? hotel.charContainer.Get() : &hotel.transform();
    for (const World::Hotel::Characters::HeroObj* hero : {static_cast<World::Hotel::Characters::HeroObj*>(zev),
                                                            static_cast<World::Hotel::Characters::HeroObj*>(zidudi)})
        EXPECT_EQ(hero->transform().parent(), container);
    EXPECT_EQ(zev->gameObject().name(), "Zev");
    EXPECT_EQ(zidudi->gameObject().name(), "Zidudi");
    EXPECT_EQ(zev->position(), hotel.zevStandPoint->position());
    EXPECT_EQ(zidudi->position(), hotel.receptionDesk->zidudiCheckInPoint->position());
    EXPECT_EQ(zidudi->agent->dir(), hotel.receptionDesk->zidudiCheckInDir);

    // The second call must throw without leaving another hero behind, which the two counts below
    // confirm. The hotel also keeps pointing at the first Zev.
    EXPECT_THROW(hotel.SpawnMainChars(Core::App()), Core::Utils::InvalidOperationError);
    EXPECT_EQ(Platform::SceneManager::FindObjectsOfType<ZevObj>(true).size(), 1u);
    EXPECT_EQ(Platform::SceneManager::FindObjectsOfType<ZidudiObj>(true).size(), 1u);
    EXPECT_EQ(hotel.zev(), zev);
}

TEST_P(HotelRootTest, TheConfettiBurstsOverTheGameViewAndIsGoneWhenItEnds) {
    Platform::Screen::SetSize(1280, 720);
    auto& hotel = LoadHotel(GetParam());
    ASSERT_TRUE(hotel.confettiAnimator);
    Platform::Animator& animator = *hotel.confettiAnimator;
    Platform::Transform* burst = animator.transform().Find("Burst");
    ASSERT_TRUE(burst);
    // Game mode is set before the view is read, as the pieces are measured against that view. The
    // rectangle is a copy taken at this moment.
    hotel.cam->SetGameMode(true);
    const Platform::Rect view = hotel.cam->cam().ViewRect();
    // Frames of 0.05 s, so 20 frames make one second.
    Platform::HeadlessPump pump(0.05f);
    pump.Frames(2);
    EXPECT_FALSE(burst->gameObject().activeSelf());

    hotel.PlayConfettiAnim();
    // The call only asks for the animation; the new state and the active object are looked for
    // after a frame has run.
    pump.Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Burst"));
    EXPECT_TRUE(burst->gameObject().activeSelf());

    // A second after the shot the pieces fly over the view, most of them inside it.
    pump.Frames(20);
    int shown = 0, inside = 0;
    for (Platform::Transform* piece : burst->children()) {
        if (!piece->gameObject().activeSelf()) continue;
        ++shown;
        const Platform::Vector3 at = piece->position();
        // The comparison adds 1 or 0, and a piece exactly on the edge counts as inside.
        inside += at.x >= view.xMin() && at.x <= view.xMax() && at.y >= view.yMin() && at.y <= view.yMax();
    }
    // Whole-number arithmetic rounds the limits down: of 24 pieces at least 21 must be shown, and
    // of 21 shown at least 16 must be inside.
    EXPECT_GE(shown, int(burst->children().size()) * 9 / 10);
    EXPECT_GE(inside, shown * 8 / 10);

    // The length has to be read while Burst is still the current state. Some 21 frames of it have
    // already passed, so running its full length again goes beyond the end even though the
    // division drops a part frame.
    const float length = animator.GetCurrentAnimatorStateInfo().length;
    pump.Frames(int(length / 0.05f));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_FALSE(burst->gameObject().activeSelf());
}

// The end of the range is excluded, so hotels 1 to 8 are tested.
INSTANTIATE_TEST_SUITE_P(EveryHotel, HotelRootTest, ::testing::Range(1, 9));
