// The drawn places of a hotel: tiers, the looks their controllers switch, the
// upgrade delivery, the icons of Zidudi's bubbles and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/Upgrades.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "platform/animation/Animator.h"
#include "platform/async/CompletionSource.h"
#include "platform/render/DrawnLooks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/entities/LuggageRackObj.h"
#include "scene/entities/StockpileEntityObj.h"
#include "scene/entities/ValetParkingObj.h"
#include "scene/hotels/Hotel_01_Zorod.h"
#include "scene/hotels/Hotel_03_DododudCastle.h"
#include "scene/hotels/Hotel_04_RovOvaraz.h"
#include "scene/views/GameSpriteProvider.h"
#include "scene/views/HotelObjTools.h"
#include "HotelSceneFixture.h"
#include "ItemSpritesProbe.h"
#include "RecordingEffect.h"

using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using Platform::GameObject;
using Platform::Ref;

namespace {

// Adds helpers that build upgrade sets for the hotels loaded through HotelSceneTest. The sets are
// values, so a test can keep one as the state before a delivery and derive the state after it.
class PlaceViewsTest : public HotelSceneTest {
protected:
    void TearDown() override {
        HotelSceneTest::TearDown();
        // Frame loop state is shared by the whole process, so it is cleared once the scene is torn
        // down and does not reach the next test.
        Platform::FrameLoop::Reset();
    }
    static ActiveUpgrades UpgradesOf(int hotelId, int level) {
        return ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, level));
    }
    // The set with one upgrade at another tier.
    static ActiveUpgrades With(const ActiveUpgrades& upgrades, UpgradeId id, int tier) {
        // Works on a copy of the rows, so the set passed in keeps its tiers. An id with no row in
        // the set changes nothing, as no row is added for it.
        std::vector<Model::GameData::Upgrade> rows = upgrades.GetUpgrades();
        for (auto& row : rows)
            if (row.id == id) row = Model::GameData::Upgrades::GetOrFail(id, tier);
        return ActiveUpgrades(rows);
    }
    // The set with a row of another hotel's upgrade too.
    static ActiveUpgrades Plus(const ActiveUpgrades& upgrades, UpgradeId id, int tier) {
        std::vector<Model::GameData::Upgrade> rows = upgrades.GetUpgrades();
        rows.push_back(Model::GameData::Upgrades::GetOrFail(id, tier));
        return ActiveUpgrades(rows);
    }
    static int ActiveCount(const std::vector<Ref<GameObject>>& objects) {
        int n = 0;
        // An empty reference counts as 0, so lists with missing entries can be counted too.
        for (const auto& o : objects) n += o && o->activeSelf();
        return n;
    }
};

}  // namespace

TEST_F(PlaceViewsTest, ExactlyTheShownTierIsActiveAndATierBeyondTheListHidesThemAll) {
    std::vector<Ref<GameObject>> tiers;
    std::vector<GameObject*> made;
    for (int i = 0; i < 5; ++i) made.push_back(GameObject::Create("Tier" + std::to_string(i)));
    for (auto* o : made) tiers.emplace_back(o);
    // The gap moves later objects up by one: the list is now Tier0, empty, Tier1, Tier2, Tier3,
    // Tier4. Index 3 is therefore made[2], and index 6 is the first one past the end.
    tiers.insert(tiers.begin() + 1, Ref<GameObject>());  // a missing entry is skipped
    World::Hotel::HotelObjTools::SelectTier(tiers, 3);
    EXPECT_EQ(ActiveCount(tiers), 1);
    EXPECT_TRUE(made[2]->activeSelf());
    World::Hotel::HotelObjTools::SelectTier(tiers, 6);
    EXPECT_EQ(ActiveCount(tiers), 0);
    for (auto* o : made) GameObject::DestroyImmediate(o);

    // The same on the scene's stations, desk and rooms.
    auto& hotel = dynamic_cast<World::Hotel::Hotels::Hotel_01_Zorod&>(LoadHotel(1));
    hotel.SetTiers(UpgradesOf(1, 60));
    EXPECT_EQ(ActiveCount(hotel.coffeeMaker->tiers), 1);
    EXPECT_EQ(ActiveCount(hotel.receptionDesk->tiers), 1);
    hotel.coffeeMaker->SetTier(int(hotel.coffeeMaker->tiers.size()));
    EXPECT_EQ(ActiveCount(hotel.coffeeMaker->tiers), 0);
    auto& room = *hotel.rooms[0];
    // The size of the list is the first index without a tier, so no tier is shown and activeTier()
    // has nothing to return.
    room.SetTier(int(room.tiers.size()));
    for (const auto& tier : room.tiers) EXPECT_FALSE(tier->gameObject().activeSelf());
    EXPECT_EQ(room.activeTier(), nullptr);
    room.SetDoor(true);  // no tier shown: only the record changes
    EXPECT_TRUE(room.look.doorClosed);
}

TEST_F(PlaceViewsTest, ARoomKeepsItsLookOnItsOwnTierAndStartsAnotherFromAResetLook) {
    auto& hotel = LoadHotel(1);
    hotel.SetTiers(UpgradesOf(1, 30));
    auto& room = *hotel.rooms[1];
    const int tier = room.tier();
    room.SetDoor(true);
    room.SetDirty(true);
    room.SetCheckIn(false, true);
    // The door, dirt, check-in sign and luggage icon are all set on the current tier, so that the
    // change of tier below has something of each to clear.
    room.CreateLuggageIcon(nullptr, Model::Director::ItemId::guestBagGeneric);
    EXPECT_TRUE(room.activeTier()->door->activeSelf());
    EXPECT_TRUE(room.activeTier()->checkInDeny->activeSelf());
    // Setting the tier already shown must not reset the look, or a repeated SetTiers would open
    // doors and remove dirt during play.
    room.SetTier(tier);
    EXPECT_TRUE(room.look.doorClosed);
    EXPECT_TRUE(room.activeTier()->dirty->activeSelf());

    room.SetTier(tier + 1);
    auto* shown = room.activeTier();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->door->activeSelf());
    EXPECT_FALSE(shown->dirty->activeSelf());
    EXPECT_FALSE(shown->checkInDeny->activeSelf());
    EXPECT_FALSE(room.hasLuggageIcon());

    Platform::LogCapture log;
    // The icon went with the old tier's look, so this call finds none. It has to log that rather
    // than throw.
    room.SetLuggageDelivered();
    EXPECT_TRUE(log.Contains("luggageIcon is null in SetLuggageDelivered"));
}

TEST_F(PlaceViewsTest, AnUpgradeEffectOnAPlaceAlreadyShowingTheOldTierClearsTheNewTierFirst) {
    auto& hotel = LoadHotel(1);
    hotel.SetTiers(UpgradesOf(1, 1));
    auto& room = *hotel.rooms[0];
    const int from = room.tier();
    // The new tier had a closed door and dirt left from an earlier level.
    room.SetTier(from + 1);
    room.SetDoor(true);
    room.SetDirty(true);
    // Going back to the old tier leaves the new tier's objects hidden with their door and dirt
    // still to be cleared, which is the state the effect has to deal with.
    room.SetTier(from);
    RecordingEffect effect;
    auto task = room.RunUpgradeEffect(effect, from, from + 1);
    ASSERT_EQ(effect.plays.size(), 1u);
    EXPECT_EQ(effect.plays[0].oldObject, &room.tiers[size_t(from)]->gameObject());
    EXPECT_EQ(effect.plays[0].newObject, &room.tiers[size_t(from + 1)]->gameObject());
    EXPECT_FALSE(room.tiers[size_t(from + 1)]->door->activeSelf());
    EXPECT_FALSE(room.tiers[size_t(from + 1)]->dirty->activeSelf());
    // Running the effect does not change the tier by itself: the room still reports the old one
    // while the new tier's object is already prepared.
    EXPECT_EQ(room.tier(), from);

    Platform::LogCapture log;
    // A target tier past the list, or a list with no tiers, comes back as a faulted task with a
    // log entry. Nothing is thrown at the caller, so the status is what has to be checked.
    auto beyond = World::Hotel::HotelObjTools::RunUpgradeEffect(effect, {}, hotel.receptionDesk->tiers, {}, 0, 9);
    EXPECT_EQ(beyond.status(), Platform::TaskStatus::faulted);
    EXPECT_TRUE(log.Contains("Error in RunUpgradeEffect: "));
    auto none = World::Hotel::HotelObjTools::RunUpgradeEffect(effect, {}, {}, {}, 0, 1);
    EXPECT_EQ(none.status(), Platform::TaskStatus::faulted);
    EXPECT_TRUE(log.Contains("RunUpgradeEffect require not empty tiers!"));
}

TEST_F(PlaceViewsTest, TheDeliveryPlaysEveryDeliveredUpgradeAtOnceAndThenShowsTheTiers) {
    auto& hotel = dynamic_cast<World::Hotel::Hotels::Hotel_01_Zorod&>(LoadHotel(1));
    const ActiveUpgrades before = UpgradesOf(1, 1);
    hotel.SetTiers(before);
    RecordingEffect effect;
    // The factory hands out a reference to the local recorder, so every play lands in one list and
    // ends only when the test calls EndAll.
    hotel.upgradeEffectFactory = [&]() -> World::Hotel::UpgradeEffect& { return effect; };

    // An empty list ends at once and still shows the set.
    const ActiveUpgrades after =
        Plus(With(With(before, UpgradeId::esCoffeeMaker, 1), UpgradeId::esRoom, 2), UpgradeId::llKitchen, 1);
    // With nothing to play the task is finished on return, and the tiers of the new set are
    // applied even so.
    auto empty = hotel.AnimateUpgradesDelivery(after, {});
    EXPECT_EQ(empty.status(), Platform::TaskStatus::succeeded);
    EXPECT_EQ(hotel.coffeeMaker->tier(), 1);
    // Puts the coffee maker back to tier 0 and the rooms to their first state, so that the real
    // delivery starts from the old tiers.
    hotel.SetTiers(before);

    Platform::LogCapture log;
    auto task = hotel.AnimateUpgradesDelivery(
        after, {UpgradeId::esCoffeeMaker, UpgradeId::esRoom, UpgradeId::esSandwichMaker, UpgradeId::llKitchen});
    // esSandwichMaker is at tier 0: nothing; llKitchen is no station of this hotel.
    EXPECT_TRUE(log.Contains("No upgrade effect played for upgradeId: llKitchen, tier: "));
    // One play for the coffee maker and one for each room, because a single room upgrade covers
    // all of the hotel's rooms. All are recorded before any has ended, which shows that they run
    // together.
    EXPECT_EQ(effect.plays.size(), 1u + hotel.rooms.size());
    EXPECT_EQ(effect.plays[0].oldObject, hotel.coffeeMaker->tiers[0].Get());
    EXPECT_EQ(effect.plays[0].newObject, hotel.coffeeMaker->tiers[1].Get());
    EXPECT_EQ(task.status(), Platform::TaskStatus::pending);
    // The places keep their old tiers while the effects play. Only when the last one ends does the
    // task finish and the new set get applied.
    EXPECT_EQ(hotel.coffeeMaker->tier(), 0);
    effect.EndAll();
    EXPECT_EQ(task.status(), Platform::TaskStatus::succeeded);
    EXPECT_EQ(hotel.coffeeMaker->tier(), 1);
    EXPECT_EQ(hotel.rooms[0]->tier(), 2);
}

TEST_F(PlaceViewsTest, StationsShowTheirCountsBagsAndBarrier) {
    auto& castle = dynamic_cast<World::Hotel::Hotels::Hotel_03_DododudCastle&>(LoadHotel(3));
    auto& firebox = *castle.firebox;
    // Writes one digit per fill level, so a single comparison shows which level is active and that
    // the others are not.
    auto shown = [&] {
        std::string s;
        for (const auto& level : firebox.fillLevels) s += level->activeSelf() ? '1' : '0';
        return s;
    };
    firebox.SetItems(0);
    EXPECT_EQ(shown(), "000");
    // Two items show the second level alone: levels replace each other and do not add up. Zero
    // items show none, and neither does a count beyond the list, which is not cut down to the
    // fullest level.
    firebox.SetItems(2);
    EXPECT_EQ(shown(), "010");
    firebox.SetItems(7);
    EXPECT_EQ(shown(), "000");
    for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);

    auto& hotel4 = dynamic_cast<World::Hotel::Hotels::Hotel_04_RovOvaraz&>(LoadHotel(4));
    auto& parking = *hotel4.parking;
    // Only the addresses matter here: they stand for two separate users of the barrier, and the
    // values are never used.
    int a = 0, b = 0;
    parking.OpenCloseBarrierFor(&a, true);
    parking.OpenCloseBarrierFor(&b, true);
    parking.OpenCloseBarrierFor(&a, false);
    // The first user has let go but the second still holds the barrier, so it stays open until the
    // last of them closes it.
    EXPECT_TRUE(parking.barrierOpen());
    parking.OpenCloseBarrierFor(&b, false);
    EXPECT_FALSE(parking.barrierOpen());
    auto& show = *hotel4.show;
    show.SetTier(0);
    EXPECT_FALSE(show.audienceContainer->activeSelf());
    show.SetTier(2);
    EXPECT_TRUE(show.audienceContainer->activeSelf());
}

// Bags drop onto the next place (those beyond the last stack on it) and the others
// slide forward when the first is taken; a paused level holds them, a reset clears
// the rack and the next bag lands on the first place again.
TEST_F(PlaceViewsTest, ALuggageRackDropsBagsOntoTheNextPlaceAndSlidesTheRestForward) {
    using Rack = World::Hotel::Entities::LuggageRackObj;
    using Model::Director::ItemId;
    auto& hotel = LoadHotel(6);
    auto* rack = dynamic_cast<Rack*>(hotel.EntityView(Model::Director::EntityId::nlLuggageRack));
    ASSERT_NE(rack, nullptr);
    ASSERT_EQ(rack->bagPlaces.size(), 3u);
    auto place = [&](size_t i) { return rack->bagPlaces[i]->position(); };
    auto at = [&](size_t bag) { return rack->bags[bag]->transform().position(); };
    // The fall is played on the bag's first child. The bag itself stands on its place from the
    // start, which is why at() can be checked before a single frame has run.
    auto drop = [&](size_t bag) { return rack->bags[bag]->transform().GetChild(0); };
    auto seconds = [](float s) {
        // Runs whole frames of 1/30 s and drops the remainder: 0.07 s gives 2 frames, early enough
        // to catch the bag in the air.
        for (int i = 0; i < int(s * 30); ++i) Platform::FrameLoop::RunFrame(1 / 30.0f);
    };
    // Compares x and y only, so a difference in depth between a bag and its place does not matter.
    auto near = [](Platform::Vector3 a, Platform::Vector3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-3f; };

    EXPECT_FALSE(rack->working);
    rack->AddBagAnimated(nullptr, ItemId::guestBagGeneric);
    rack->AddBagAnimated(nullptr, ItemId::guestBagSportGirl);
    EXPECT_TRUE(rack->working);
    EXPECT_EQ(rack->bags[1]->name(), "GuestBag of guestBagSportGirl");
    EXPECT_TRUE(near(at(1), place(1)));
    EXPECT_FLOAT_EQ(drop(1)->localPosition().y, Rack::bagStartDropY) << "it starts above its place";
    seconds(0.07f);
    EXPECT_GT(drop(1)->localPosition().y, 0.0f) << "falling";
    EXPECT_LT(drop(1)->localPosition().y, Rack::bagStartDropY);
    seconds(0.3f);
    EXPECT_NEAR(drop(1)->localPosition().y, 0.0f, 1e-4f) << "landed";
    EXPECT_NEAR(drop(1)->localScale().y, 1.0f, 1e-4f) << "the squash is over";

    rack->AddBagAnimated(nullptr, ItemId::guestBagGeneric);
    rack->AddBagAnimated(nullptr, ItemId::guestBagBaseball);
    EXPECT_TRUE(near(at(3), place(2))) << "a fourth bag stacks on the last place";

    rack->RemoveBagAnimated();
    ASSERT_EQ(rack->bags.size(), 3u);
    // The list has already moved up while the objects have not: bag 0 is the former second bag and
    // still stands on the second place.
    EXPECT_TRUE(near(at(0), place(1))) << "the slide has not begun";
    seconds(0.6f);
    // The container is counted apart from the bags list, as the taken bag leaves the list at once
    // but its object has to be gone from the scene too.
    ASSERT_EQ(rack->bagContainer->children().size(), 3u) << "the taken bag is gone";
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(near(at(i), place(i))) << i;

    rack->PauseAnimations(true);
    rack->RemoveBagAnimated();
    // A full second is longer than the 0.6 s in which the earlier slide finished, so an unmoved
    // bag can only be due to the pause.
    seconds(1);
    EXPECT_TRUE(near(at(0), place(1))) << "a paused level holds the slide";
    rack->PauseAnimations(false);
    seconds(0.6f);
    EXPECT_TRUE(near(at(0), place(0)));
    EXPECT_TRUE(near(at(1), place(1)));

    rack->ResetState();
    EXPECT_TRUE(rack->bags.empty());
    EXPECT_FALSE(rack->working);
    EXPECT_THROW(rack->RemoveBagAnimated(), Core::Utils::InvalidOperationError);
    rack->AddBagAnimated(nullptr, ItemId::guestBagGeneric);
    EXPECT_TRUE(near(at(0), place(0)));
    seconds(0.1f);
    // One child in the container means that the reset removed the old bags' objects too, not just
    // their entries in the list.
    EXPECT_EQ(rack->bagContainer->children().size(), 1u);
}

// The bag's picture hangs from its handle and is lifted onto its place by the size of its
// sprite; a process that draws nothing shows the same bag unlifted and reads no sheet.
TEST_F(PlaceViewsTest, UndrawnARacksBagIsTheSameBagAtTheSamePlacesUnliftedAndTheSheetIsNotRead) {
    using Rack = World::Hotel::Entities::LuggageRackObj;
    using Model::Director::ItemId;
    auto& hotel = LoadHotel(6);
    auto* rack = dynamic_cast<Rack*>(hotel.EntityView(Model::Director::EntityId::nlLuggageRack));
    ASSERT_NE(rack, nullptr);
    struct Shown {
        std::string sprite;
        Platform::Vector3 lift, at, landed;
    };
    std::vector<std::string> reads;
    // The observer sees each resource path as it is read, and the list is emptied at the start of
    // each pass, so the counts below belong to one pass only.
    Platform::Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    // Both settings are global and the observer refers to the local reads list. A destructor
    // restores them even when an ASSERT leaves the test early, and it runs before reads is
    // destroyed because it is declared later.
    struct Restore {
        ~Restore() {
            Platform::Resources::SetReadObserver({});
            Platform::DrawnLooks::SetUpdated(true);
        }
    } restore;
    // Indexed by the drawn flag: shown[1] holds the bags of the drawn pass and shown[0] those of
    // the undrawn one.
    std::vector<Shown> shown[2];
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "undrawn");
        Platform::DrawnLooks::SetUpdated(drawn);
        // Drops the sheet already loaded, so that each pass would have to read it again if it
        // needed it. Without this a cached sheet could hide a read.
        Platform::SpriteSheet::ResetMain();
        reads.clear();
        rack->ResetState();
        for (ItemId bag : {ItemId::guestBagSportGirl, ItemId::guestBagGeneric}) rack->AddBagAnimated(nullptr, bag);
        // 12 frames are 0.4 s, enough for both bags to land, so the positions compared are those
        // at rest.
        for (int i = 0; i < 12; ++i) Platform::FrameLoop::RunFrame(1 / 30.0f);
        for (const auto& bag : rack->bags) {
            const Platform::Transform* picture = bag->transform().Find("Drop/Picture");
            ASSERT_NE(picture, nullptr);
            shown[drawn].push_back({picture->gameObject().GetComponent<Platform::SpriteRenderer>()->sprite,
                                    picture->localPosition(), bag->transform().position(),
                                    bag->transform().GetChild(0)->localPosition()});
        }
        // The drawn pass reads the sheet once although it adds two bags. The undrawn pass must not
        // read it at all.
        EXPECT_EQ(std::count(reads.begin(), reads.end(), std::string(Platform::SpriteSheet::resourcePath)), drawn ? 1 : 0);
    }
    ASSERT_EQ(shown[0].size(), 2u);
    ASSERT_EQ(shown[1].size(), 2u);
    EXPECT_EQ(shown[1][0].sprite, "characters/guests/bags/guestBagSportGirl");
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[0][i].sprite, shown[1][i].sprite);
        EXPECT_EQ(shown[0][i].at, shown[1][i].at);
        EXPECT_EQ(shown[0][i].landed, shown[1][i].landed);
        EXPECT_GT(shown[1][i].lift.y, 0.0f) << "drawn, lifted by its sprite's height below the handle";
        // Only the lift differs between the passes. Sprite, place and landed position have to
        // match, so that a run without drawing behaves like a drawn one.
        EXPECT_EQ(shown[0][i].lift, (Platform::Vector3{0, 0, 0}));
    }
}

TEST_F(PlaceViewsTest, TheBubblesIconsAreTheHotelsMiscSprites) {
    auto& hotel = LoadHotel(4);
    auto* game = GameObject::Create("Game")->AddComponent<Model::Game::Game>();
    // The providers take the game and find the sprites through its hotel, so this link is set
    // before they are asked.
    game->hotel = &hotel;
    using namespace World::Core;
    // Without a room upgrade the provider falls back to the plain check-in icon, and with one it
    // uses the icon named after that upgrade.
    EXPECT_EQ(CheckInSpriteProvider(std::nullopt).GetSprite(*game), "hotels/h04/icon_checkIn");
    EXPECT_EQ(CheckInSpriteProvider(UpgradeId::rpRoomOrange).GetSprite(*game), "hotels/h04/icon_rpRoomOrange");
    EXPECT_EQ(QueueOrderTypeSpriteProvider(Model::Director::QueueOrderType::rpParking).GetSprite(*game),
              "hotels/h04/icon_rpParking");
    EXPECT_EQ(ShowOrderSpriteProvider(4).GetSprite(*game), "hotels/h04/icon_show4");
    // An order number without a sprite raises an error naming the missing key. The try block is
    // there to check that text as well as the type.
    try {
        (void)ShowOrderSpriteProvider(9).GetSprite(*game);
        ADD_FAILURE() << "show9 is no sprite of the hotel";
    } catch (const Core::Utils::KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "HotelMiscSprites: Sprite not defined: show9");
    }
    GameObject::DestroyImmediate(&game->gameObject());
}

TEST_F(PlaceViewsTest, APausedLevelStopsThePlacesAnimationsAndResumingRestoresSpeedOne) {
    auto& hotel = LoadHotel(1);
    hotel.SetTiers(UpgradesOf(1, 30));
    auto& room = *hotel.rooms[0];
    auto* station = hotel.EntityView(Model::Director::EntityId::esCoffeeMaker);
    // A speed other than 1 before the pause shows what resuming does: it sets 1 and does not bring
    // back the 0.5.
    station->animator->SetSpeed(0.5f);
    using Model::GameEvents::Events::PauseGameEvent;
    // The pause is sent only as an event, so this also checks that the room and the station are
    // listening for it.
    Model::GameEvents::GameEvents<PauseGameEvent>::Fire(PauseGameEvent(true));
    EXPECT_EQ(room.roomCleanAnimator->speed(), 0.0f);
    EXPECT_EQ(room.activeTier()->plateDndAnimator->speed(), 0.0f);
    EXPECT_EQ(station->animator->speed(), 0.0f);
    Model::GameEvents::GameEvents<PauseGameEvent>::Fire(PauseGameEvent(false));
    EXPECT_EQ(room.superBloomAnimator->speed(), 1.0f);
    EXPECT_EQ(station->animator->speed(), 1.0f);
}

TEST_F(PlaceViewsTest, TheSceneUpgradeEffectSwapsTheDesksTierObjects) {
    auto& hotel = LoadHotel(1);
    const ActiveUpgrades before = UpgradesOf(1, 1);
    hotel.SetTiers(before);
    // The desk may start on either of its first two tiers, so the shown one is looked up and the
    // upgrade goes to the tier after it.
    const int from = hotel.receptionDesk->tiers[0]->activeSelf() ? 0 : 1;
    // No effect factory is set in this test, so the hotel plays its own effect and real frames are
    // needed to bring it to an end.
    auto task = hotel.AnimateUpgradesDelivery(With(before, UpgradeId::esReception, from + 1), {UpgradeId::esReception});
    Platform::HeadlessPump pump{0.1f};
    // The wait ends on any result, also a faulted one, which is why success is checked separately
    // afterwards.
    ASSERT_TRUE(pump.RunUntil([&] { return task.status() != Platform::TaskStatus::pending; }, 40));
    EXPECT_EQ(task.status(), Platform::TaskStatus::succeeded);
    EXPECT_FALSE(hotel.receptionDesk->tiers[size_t(from)]->activeSelf());
    EXPECT_TRUE(hotel.receptionDesk->tiers[size_t(from + 1)]->activeSelf());
}

TEST_F(PlaceViewsTest, AnItemUpgradeRevealsItsDishOnItsDisplayOrOnTheStationThatMakesIt) {
    struct Case {
        const char* name;
        int hotelId;
        UpgradeId upgradeId;
        int toTier;
        // The item set the effect plays on: a table display (its index), or else the
        // first item set of the hotel's station that makes the item.
        std::optional<size_t> display;
        Model::Director::ItemId item;
        // The picture shown when the effect starts. It is the old tier for the sandwich (0) and
        // the better raclette (1), but for the first raclette it is already 1, so there the old
        // and new object are the same picture.
        int fromPicture;
        // The source the first tier also stocks, played together from its tier 0 to 1.
        World::Hotel::Entities::CommonEntityObj* (*source)(World::Hotel::Hotels::HotelObj&);
    } cases[] = {
        {"a dish on its display", 1, UpgradeId::esSandwich, 1, 0, Model::Director::ItemId::esSandwich, 0, nullptr},
        {"a drink on its machine", 1, UpgradeId::esCoffee, 2, std::nullopt, Model::Director::ItemId::esCoffee, 1,
         nullptr},
        {"the first raclette, with its cheese", 3, UpgradeId::bcRaclette, 1, 0, Model::Director::ItemId::bcRaclette, 1,
         [](World::Hotel::Hotels::HotelObj& h) -> World::Hotel::Entities::CommonEntityObj* {
             return dynamic_cast<World::Hotel::Hotels::Hotel_03_DododudCastle&>(h).cheeseStorage.Get();
         }},
        {"a better raclette", 3, UpgradeId::bcRaclette, 2, 0, Model::Director::ItemId::bcRaclette, 1, nullptr},
    };
    Platform::HeadlessPump pump{0.1f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& hotel = LoadHotel(c.hotelId);
        // Puts the upgrade one tier below its target, whatever the recommended set contains, so
        // that each case delivers exactly one step.
        const ActiveUpgrades before = With(UpgradesOf(c.hotelId, c.hotelId <= 2 ? 60 : 70), c.upgradeId, c.toTier - 1);
        hotel.SetTiers(before);
        RecordingEffect effect;
        hotel.upgradeEffectFactory = [&]() -> World::Hotel::UpgradeEffect& { return effect; };
        View::Components::HotelItemSprites* set = nullptr;
        if (c.display) {
            set = hotel.GetTableUpgradeItems()[*c.display].Get();
            // Switched on first, so that finding it inactive afterwards proves that InitHotel hid
            // it.
            set->gameObject().SetActive(true);
            hotel.InitHotel();
            EXPECT_FALSE(set->gameObject().activeSelf()) << "hidden by InitHotel";
        } else {
            set = dynamic_cast<World::Hotel::Hotels::Hotel_01_Zorod&>(hotel).coffeeMaker->items.front().Get();
        }

        auto task = hotel.AnimateUpgradesDelivery(With(before, c.upgradeId, c.toTier), {c.upgradeId});
        // The delivery has to bring a hidden display back, including its parents, before the
        // effect is over, or the effect would play on something nobody can see.
        EXPECT_TRUE(set->gameObject().activeInHierarchy());
        // For the coffee case this expects "esCoffee/1" alone: the old picture is still shown, and
        // no other dish or tier beside it.
        EXPECT_EQ(ShownPictures(*set), Model::Director::ToString(c.item) + "/" + std::to_string(c.fromPicture));
        ASSERT_EQ(effect.plays.size(), c.source ? 2u : 1u);
        EXPECT_EQ(effect.plays[0].oldObject, &set->GetItem(c.item, c.fromPicture));
        EXPECT_EQ(effect.plays[0].newObject, &set->GetItem(c.item, c.toTier));
        EXPECT_TRUE(effect.plays[0].smoke);
        if (c.source) {
            // The cheese storage goes from tier 0 to 1 within the same delivery, after the dish in
            // the list of plays.
            EXPECT_EQ(effect.plays[1].oldObject, c.source(hotel)->tiers[0].Get());
            EXPECT_EQ(effect.plays[1].newObject, c.source(hotel)->tiers[1].Get());
        }
        // Frames passing while the effect is still running must not hide the set again.
        pump.Frames(2);
        EXPECT_TRUE(set->visible());
        effect.EndAll();
        EXPECT_EQ(task.status(), Platform::TaskStatus::succeeded);
        EXPECT_TRUE(set->visible());
        for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
        // The list still points to the roots just destroyed, so it is emptied before the next case
        // loads its hotel and this loop runs over it again.
        built.clear();
        Platform::FrameLoop::Reset();
    }
}
