// Fly slots and floating indicators: which target a source finds by its id and tag, the
// flight of a copy (its turns, the source hidden and the target shown on landing), and
// the indicators' life: the double-coin amount that doubles, a pause that holds a
// resting indicator on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelViewFixture.h"
#include "foundation/core/log/Errors.h"
#include "level/runtime/game/Game.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/hotelview/FlyIcon.h"
#include "ui/screens/hotelview/SimpleFlyIndicator.h"

using View::Components::SimpleFlyIndicator;
using View::Components::Fx::FlyIcon;
using View::Components::Fx::FlyIconTags;

namespace {

class FlySlotsTest : public HotelViewTest {
protected:
    // Makes a 60 x 60 picture with a slot on it, placed from the middle of the canvas. No tag and
    // an empty tag are passed on as they are, so a test can show that the lookup treats them
    // alike.
    FlyIcon& Slot(const char* name, FlyIcon::SlotType type, FlyIcon::SlotId id, std::optional<std::string> tag,
                  Platform::Vector2 at, float rotationZ = 0) {
        Platform::RectTransform& rect = Child(*canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, at);
        rect.gameObject().AddComponent<Platform::Image>();
        auto* slot = rect.gameObject().AddComponent<FlyIcon>();
        slot->slotType = type;
        slot->slotId = id;
        slot->slotTag = std::move(tag);
        rect.SetLocalRotationZ(rotationZ);
        return *slot;
    }
    static float Alpha(FlyIcon& slot) {
        // A slot without a CanvasGroup has nothing that fades it and so counts as fully visible.
        auto* group = slot.gameObject().GetComponent<Platform::CanvasGroup>();
        return group ? group->alpha : 1.0f;
    }
};

TEST_F(FlySlotsTest, ASourceFindsTheTargetOfItsIdAndTagAndScreensTagTheirSlots) {
    using T = FlyIcon::SlotType;
    using I = FlyIcon::SlotId;
    FlyIcon& untagged = Slot("Untagged", T::target, I::coin, std::nullopt, {0, 200});
    FlyIcon& emptyTag = Slot("EmptyTag", T::target, I::gem, std::string(), {0, 200});
    FlyIcon& gift = Slot("Gift", T::target, I::coin, std::string(FlyIconTags::giftScreenTag), {200, 200});
    Slot("OtherKind", T::target, I::goalType, std::nullopt, {200, 0});

    Platform::GameObject& screen = *Platform::GameObject::Create("GiftScreen", &canvas->transform(),
                                                                 Platform::TransformKind::rect);
    FlyIcon& source = Slot("Source", T::source, I::coin, std::nullopt, {0, 0});
    source.transform().SetParent(&screen.transform());
    FlyIcon& gemSource = Slot("GemSource", T::source, I::gem, std::nullopt, {0, 0});
    FlyIcon& noTarget = Slot("Trash", T::source, I::noTrash, std::nullopt, {0, 0});

    EXPECT_EQ(source.FindTargetSlot(), &untagged);
    EXPECT_EQ(gemSource.FindTargetSlot(), &emptyTag);  // no tag reads as the empty one
    EXPECT_EQ(noTarget.FindTargetSlot(), nullptr);
    // The tag is put on the screen's children after a first lookup, and the same source now
    // answers with another target: the first answer is not kept.
    FlyIcon::ApplyTagForChildren(screen, FlyIconTags::giftScreenTag);
    EXPECT_EQ(source.FindTargetSlot(), &gift);
    // A target flies nowhere.
    EXPECT_TRUE(untagged.Fire(FlyIcon::EffectType::fly, 0.5f, 0, Platform::Ease::linear).IsCompleted());

    // An icon that flies out and back is a source and a target on one object: never its
    // own target.
    FlyIcon& away = Slot("Away", T::target, I::noBanish, std::nullopt, {200, 0});
    FlyIcon& both = Slot("Both", T::target, I::noBanish, std::nullopt, {0, 0});
    // Slot has put the target on this object; the second FlyIcon is the source and keeps its
    // default slotType.
    auto* out = both.gameObject().AddComponent<FlyIcon>();
    out->slotId = I::noBanish;
    EXPECT_EQ(out->FindTargetSlot(), &away);
    // With the other target gone, the one left with this id sits on the source's own object, and
    // that one does not count.
    Platform::GameObject::DestroyImmediate(&away.gameObject());
    EXPECT_EQ(out->FindTargetSlot(), nullptr);
}

TEST_F(FlySlotsTest, TheEndRotationKeepsTheTargetsAngleAndAddsTheFullTurns) {
    struct Case {
        float targetZ;
        int turns;
        float expected;
    };
    // The target's angle is first brought into 0 to 360, then 360 is added per turn: 725 becomes 5
    // and with two turns 725 again, and -90 becomes 270.
    const std::vector<Case> cases = {{10, 1, 370}, {0, 0, 0}, {-90, 0, 270}, {725, 2, 725}, {350, 1, 710}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FlyIcon::EndRotationZ(c.targetZ, c.turns), c.expected) << c.targetZ << " + " << c.turns;
}

TEST_F(FlySlotsTest, ACopyFliesToTheTargetHidingTheSourceAndShowingTheTargetOnlyOnLanding) {
    using T = FlyIcon::SlotType;
    FlyIcon& target = Slot("Target", T::target, FlyIcon::SlotId::coin, std::nullopt, {300, 200}, 10);
    // The target starts invisible, so that it can be seen to appear on landing. The source is made
    // afterwards and is not touched by this.
    FlyIcon::HideAllTargets(*canvas);
    EXPECT_FLOAT_EQ(Alpha(target), 0.0f);
    FlyIcon& source = Slot("Source", T::source, FlyIcon::SlotId::coin, std::nullopt, {0, 0});
    const Platform::Vector3 sourceAt = source.transform().position();

    auto flight = source.Fire(FlyIcon::EffectType::flyAndShowTarget, 0.5f, 1, Platform::Ease::inOutCubic);
    // Fire hides the source within the call, before a frame could draw it beside its copy.
    EXPECT_FLOAT_EQ(Alpha(source), 0.0f);
    // Still on the way, with 0.3 of the 0.5 seconds gone, so the target has to stay hidden.
    pump.Advance(0.3f);
    EXPECT_FALSE(flight.IsCompleted());
    EXPECT_FLOAT_EQ(Alpha(target), 0.0f);
    pump.RunUntil([&] { return flight.IsCompleted(); }, 200);
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_FLOAT_EQ(Alpha(target), 1.0f);
    EXPECT_EQ(source.transform().position().x, sourceAt.x);  // the source itself stays

    // A slot with no target completes at once.
    FlyIcon& lonely = Slot("Lonely", T::source, FlyIcon::SlotId::noExpire, std::nullopt, {0, 0});
    EXPECT_TRUE(lonely.Fire(FlyIcon::EffectType::fly, 0.5f, 0, Platform::Ease::linear).IsCompleted());
}

TEST_F(FlySlotsTest, ADoubleCoinIndicatorShowsHalfTheCoinsThenAllOfThemTwoThirdsOfASecondAfterItAppears) {
    Model::Game::Game& game = *Model::Game::Game::Create();
    Platform::Transform& guest = Platform::GameObject::Create("Guest")->transform();
    SimpleFlyIndicator& indicator = SimpleFlyIndicator::GameDoubleCoinFlyIndicator(game, guest, 30, 2);
    EXPECT_EQ(indicator.text->text, "+15");
    // The doubling is timed from AppearAndFly and not from creation, so a second of waiting before
    // it changes nothing.
    pump.Advance(1.0f);
    EXPECT_EQ(indicator.text->text, "+15");  // until it appears
    (void)indicator.AppearAndFly(false, std::nullopt);
    // Two thirds of a second lies between the two readings, at 0.6 and 0.7.
    pump.Advance(0.6f);
    EXPECT_EQ(indicator.text->text, "+15");
    pump.Advance(0.1f);
    EXPECT_EQ(indicator.text->text, "+30");
}

TEST_F(FlySlotsTest, CoinIndicatorsExistForTwoRegionsOnly) {
    EXPECT_EQ(SimpleFlyIndicator::CoinTemplate("GameCoinFlyIndicator", 1),
              "Components/Indicators/Game/GameCoinFlyIndicator1");
    EXPECT_EQ(SimpleFlyIndicator::CoinTemplate("GameDoubleCoinFlyIndicator", 2),
              "Components/Indicators/Game/GameDoubleCoinFlyIndicator2");
    // These are the nearest regions outside 1 and 2. The error names the template but not the
    // region, so the failure text adds it.
    for (int32_t region : {0, 3}) {
        try {
            SimpleFlyIndicator::CoinTemplate("GameCoinFlyIndicator", region);
            ADD_FAILURE() << "region " << region;
        } catch (const Core::Utils::GameError& e) {
            EXPECT_STREQ(e.what(), "Undefined regionId for GameCoinFlyIndicator");
        }
    }
}

TEST_F(FlySlotsTest, ARestingIndicatorStaysForItsShowTimeAndASecondAndAPauseHoldsItLonger) {
    struct Case {
        const char* what;
        float pausedFor;
    };
    for (const Case& c : std::vector<Case>{{"unpaused", 0}, {"paused two seconds", 2}}) {
        SCOPED_TRACE(c.what);
        SimpleFlyIndicator& indicator = SimpleFlyIndicator::ViewGemFlyIndicator(nullptr);
        Platform::Ref<SimpleFlyIndicator> ref(&indicator);
        // Read while the indicator exists; later only the Ref may be asked, as the plain reference
        // would point at a destroyed object.
        const float life = indicator.showDuration + SimpleFlyIndicator::destroyDelay;
        (void)indicator.AppearAndFly(false, std::nullopt);
        if (c.pausedFor > 0) {
            // The paused seconds must not count, so in both rows the full life is still to come
            // after this block.
            indicator.OnPauseGameEvent(true);
            pump.Advance(c.pausedFor);
            indicator.OnPauseGameEvent(false);
        }
        pump.Advance(life - 0.1f);
        EXPECT_TRUE(ref) << "before its time";
        // Ends 0.7 seconds past the life (-0.1 + 0.8), a margin for a removal that comes a little
        // late.
        pump.Advance(0.8f);
        EXPECT_FALSE(ref) << "after its time";
    }
}

}  // namespace
