/*
 * Builds characters from their template paths and checks that the copies hold the components,
 * clips, parameters and sprites that the guest, hero and shade views use. Guest copies are
 * compared field by field with the row that GuestPrefs gives for the same path, so a template and
 * its row have to change together. Two shared helpers follow names across assets: from animator
 * states to skeleton clips, and from skeleton draws to the sprite sheet. The copies are inspected
 * as they are created, with no frames run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "level/runtime/guests/GuestSkinProvider.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/DrawItem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/characters/GuestAnimator.h"
#include "scene/characters/GuestObj.h"
#include "scene/characters/HeroObj.h"
#include "scene/characters/MoveShadeObj.h"
#include "scene/views/ClickableObj.h"

using Model::Game::Guest::GuestPrefs;
using World::Hotel::Characters::CharacterTemplates;
using World::Hotel::Characters::GuestObj;

namespace {

// Holds only triggers that a guest look must have whatever its luggage or capsule. Parameters that
// depend on the look are compared with the look's own flags in the test, so adding one of them
// here would fail the looks that rightly lack it.
const std::vector<std::string> guestTriggers = {
    "Walk", "WalkHappy", "WalkAngry", "WaitGreen", "WaitYellow", "WaitRed", "WaitGrey", "MakeAnOrder", "MakeAnOrder_Happy",
    "Take", "Speaks", "Happy", "Drive", "EnterPlace", "IdlePlace", "DropLuggage", "LeavePlace"};

class CharacterTemplatesTest : public testing::Test {
protected:
    // The frame loop is reached through a static call and outlives the fixture, so it is reset
    // here to keep one test's objects from running into the next.
    void TearDown() override { Platform::FrameLoop::Reset(); }

    // Every clip a state of the animator plays is one of the skeleton's.
    static void ExpectClipsOfEveryState(const Platform::Animator& animator, const Platform::SkeletonAnimation& skeleton) {
        for (const auto& state : animator.controller()->states)
            EXPECT_NE(skeleton.player.skeletonData->FindAnimation(state.animation), nullptr)
                << state.name << " plays " << state.animation;
    }
    // What the figure draws is in the sprite sheet.
    static void ExpectDrawnSpritesInTheSheet(const Platform::SkeletonAnimation& skeleton) {
        const auto& sheet = Platform::SpriteSheet::Main();
        // The skip returns from this helper only. The calling test goes on with its remaining
        // checks, although gtest then marks it as skipped.
        if (sheet.pages().empty()) GTEST_SKIP() << "no sprite sheet among the resources";
        std::vector<Platform::DrawItem> draws;
        skeleton.CollectDraws(draws);
        // An empty draw list would pass the loop below without checking anything, so at least 16
        // draws are asked for first.
        EXPECT_GT(draws.size(), 15u);
        for (const auto& draw : draws) EXPECT_TRUE(sheet.Has(draw.sprite)) << draw.sprite;
    }
};

}  // namespace

TEST_F(CharacterTemplatesTest, EveryGuestLookAgreesWithTheTableOfLooks) {
    // Pins the size of the table, so that an empty one cannot pass by skipping the loop. A look
    // added to the table needs this number raised.
    ASSERT_EQ(GuestPrefs::all().size(), 19u);
    for (const std::string& path : GuestPrefs::all()) {
        SCOPED_TRACE(path);
        Platform::GameObject& copy = CharacterTemplates::Instantiate(path, nullptr);
        // The expected name is what follows the first slash: "Characters/GuestAfro" gives
        // "GuestAfro(Clone)". A path without a slash would be kept whole, because npos + 1 wraps
        // to 0.
        EXPECT_EQ(copy.name(), path.substr(path.find('/') + 1) + "(Clone)");
        auto* guest = copy.GetComponent<GuestObj>();
        ASSERT_NE(guest, nullptr);
        const auto look = GuestPrefs::Look(path);
        EXPECT_EQ(guest->hasHat, look.hasHat);
        EXPECT_EQ(guest->canUseSleepCapsule, look.canUseSleepCapsule);
        EXPECT_EQ(guest->luggageItem(), look.luggageItemId);
        // The bag object must exist exactly when the look names a luggage item, so a bag left on a
        // look without luggage fails as well.
        EXPECT_EQ(bool(guest->luggageObject), look.luggageItemId.has_value());
        for (bool set : {bool(guest->agent), bool(guest->clickableOrder), bool(guest->orderPoint),
                         bool(guest->roomColorMatchedPoint), bool(guest->handContainer), bool(guest->handItemSprite),
                         bool(guest->animator), bool(guest->coldTimerContainer), bool(guest->highlightElementId)})
            EXPECT_TRUE(set);
        EXPECT_GT(guest->orderPoint->position().y, 1.4f);  // above the head
        // The order's clickable has to start hidden on a fresh copy.
        EXPECT_FALSE(guest->clickableOrder->gameObject().activeSelf());

        Platform::Animator& animator = *guest->animator->animator();
        for (const std::string& trigger : guestTriggers) EXPECT_TRUE(animator.HasParameter(trigger)) << trigger;
        EXPECT_TRUE(animator.HasParameter("Frozen"));
        EXPECT_TRUE(animator.HasParameter("Pose"));
        // Equality with the flag checks both directions: a capsule look needs all three
        // parameters, and any other look must have none of them.
        for (const char* capsule : {"WaitInCapsule", "SleepInCapsule", "SleepInCapsuleTrigger"})
            EXPECT_EQ(animator.HasParameter(capsule), look.canUseSleepCapsule) << capsule;
        EXPECT_EQ(animator.HasParameter("WaitForLuggage"), look.luggageItemId.has_value());

        // Collects pairs such as "Happy:onHappyFinish" from the behaviours that report the end of
        // a state. Other pairs may be present too, since only the three below are looked up.
        std::set<std::string> reporting;
        for (const auto& state : animator.controller()->states)
            for (const auto& behaviour : state.behaviours)
                if (behaviour.type == "GuestAnimSmb") reporting.insert(state.name + ":" + behaviour.fields.at("exitAnimTrigger"));
        // PlayHappy, PlayWaitGrey and PlayLeavePlace return tasks that end when these states are
        // left, so a state without its report could leave a caller waiting.
        for (const char* ends : {"Happy:onHappyFinish", "WaitGrey:onWaitGreyFinish", "LeavePlace:onLeavePlaceFinish"})
            EXPECT_TRUE(reporting.contains(ends)) << ends;

        const auto* skeleton = guest->animator->GetComponent<Platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        ExpectClipsOfEveryState(animator, *skeleton);
        ExpectDrawnSpritesInTheSheet(*skeleton);
        if (guest->luggageObject) {
            const auto* bag = guest->luggageObject->GetComponentInChildren<Platform::SpriteRenderer>();
            ASSERT_NE(bag, nullptr);
            // The sprite's name is built from the item id, so renaming the item's string form also
            // means renaming the bag sprite.
            EXPECT_EQ(bag->sprite, "characters/guests/bags/" + Model::Director::ToString(guest->luggageItemId));
        }
    }
}

TEST_F(CharacterTemplatesTest, TheSideGuestsOfHotelsFiveAndEightHaveLooksOfTheirOwn) {
    for (const char* path : {"Characters/GuestSideBather", "Characters/GuestSideDiner"}) {
        SCOPED_TRACE(path);
        auto* guest = CharacterTemplates::Instantiate(path, nullptr).GetComponent<GuestObj>();
        ASSERT_NE(guest, nullptr);
        // Both side guests are expected without capsule or luggage, so their animators are checked
        // only for clips and sprites.
        EXPECT_FALSE(guest->canUseSleepCapsule);
        EXPECT_FALSE(guest->luggageItem());
        const auto* skeleton = guest->animator->GetComponent<Platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        ExpectClipsOfEveryState(*guest->animator->animator(), *skeleton);
        ExpectDrawnSpritesInTheSheet(*skeleton);
    }
}

TEST_F(CharacterTemplatesTest, TheHeroesAndTheirShadesHaveWhatTheirViewsDrive) {
    struct Case {
        const char* path;
        std::vector<std::string> bools;
        const char* run;
    };
    // The run clips differ in case, "Zev_run" and "Zidudi_Run", and have to match the skeleton's
    // spelling.
    for (const Case& c : {Case{"Characters/Zev", {"run", "drive", "cant_do", "back", "keep_l", "keep_r", "win", "lose"}, "Zev_run"},
                          Case{"Characters/Zidudi", {"run", "cant_do", "back", "registration", "show_start", "win", "lose"},
                               "Zidudi_Run"}}) {
        SCOPED_TRACE(c.path);
        auto* hero = CharacterTemplates::Instantiate(c.path, nullptr).GetComponent<World::Hotel::Characters::HeroObj>();
        ASSERT_NE(hero, nullptr);
        for (bool set : {bool(hero->agent), bool(hero->simpleTimerContainer), bool(hero->cloudContainer),
                         bool(hero->animator), bool(hero->magicMoveParticleSystem), bool(hero->skeletonRenderer)})
            EXPECT_TRUE(set);
        // No name repeats within a list, so the equal count together with the lookups below means
        // the animator has exactly these parameters: 8 for the first hero and 7 for the second.
        EXPECT_EQ(hero->animator->parameters().size(), c.bools.size());
        for (const std::string& b : c.bools) EXPECT_TRUE(hero->animator->HasParameter(b)) << b;
        ExpectClipsOfEveryState(*hero->animator, *hero->skeletonRenderer);
        ExpectDrawnSpritesInTheSheet(*hero->skeletonRenderer);

        // The shade's template path is the hero's with "Shade" added, as in "Characters/ZevShade".
        auto* shade = CharacterTemplates::Instantiate(std::string(c.path) + "Shade", nullptr)
                          .GetComponent<World::Hotel::Characters::MoveShadeObj>();
        ASSERT_NE(shade, nullptr);
        EXPECT_EQ(shade->runAnimation, c.run);
        // Checking the name alone would not show that the shade can play it, so the clip is also
        // looked up in the shade's own skeleton.
        EXPECT_NE(shade->skelAnim->player.skeletonData->FindAnimation(c.run), nullptr);
    }
    // The hand and bubble references are reached through ZevObj, so they are checked outside the
    // loop that both heroes share.
    auto* zev = CharacterTemplates::Instantiate("Characters/Zev", nullptr).GetComponent<World::Hotel::Characters::ZevObj>();
    for (bool set : {bool(zev->leftHandContainer), bool(zev->rightHandContainer), bool(zev->leftHandItemSprite),
                     bool(zev->rightHandItemSprite), bool(zev->bubblesParticles)})
        EXPECT_TRUE(set);
}
