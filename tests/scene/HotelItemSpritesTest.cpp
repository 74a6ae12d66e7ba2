// The hotels' item pictures by tier: which picture a set shows, the copies bubbles and
// clouds take, the upgrade effect of a set, and that every hotel's set holds every
// item of its own at every tier its upgrades can give.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/Upgrades.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/HotelEntityInfo.h"
#include "level/planning/model/ItemLists.h"
#include "level/planning/upgrades/ItemToUpgrade.h"
#include "platform/render/DrawnLooks.h"
#include "platform/render/SpriteSheet.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "HotelSceneFixture.h"
#include "ItemSpritesProbe.h"
#include "RecordingEffect.h"

using Model::Director::HotelEntityInfo;
using Model::Director::ItemId;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using View::Components::HotelItemSprites;

namespace {

// A set of four items: coffee by one upgrade, a mulled wine with cake by two, a bag
// of the luggage rack, and a sandwich whose picture has a child "Center".
constexpr const char* setScene = R"({"objects": [{"name": "Sprites", "position": [5, 5, 0.01],
    "components": [{"type": "HotelItemSprites", "container": {"ref": "Sprites/Items"}}],
    "children": [{"name": "Items", "children": [
        {"name": "esCoffee", "children": [
            {"name": "0", "components": [{"type": "SpriteRenderer", "sprite": "coffee0"}]},
            {"name": "1", "position": [0.3, 0.2], "components": [{"type": "SpriteRenderer", "sprite": "coffee1"}]},
            {"name": "2", "components": [{"type": "SpriteRenderer", "sprite": "coffee2"}]}]},
        {"name": "bcMulledWineCake", "children": [
            {"name": "1", "children": [
                {"name": "1", "components": [{"type": "SpriteRenderer", "sprite": "wine11"}]},
                {"name": "2", "components": [{"type": "SpriteRenderer", "sprite": "wine12"}]}]},
            {"name": "2", "children": [
                {"name": "1", "components": [{"type": "SpriteRenderer", "sprite": "wine21"}]},
                {"name": "2", "components": [{"type": "SpriteRenderer", "sprite": "wine22"}]}]}]},
        {"name": "guestBagBaseball", "children": [
            {"name": "1", "scale": [0.5, 0.5, 1], "components": [{"type": "SpriteRenderer", "sprite": "bag"}]}]},
        {"name": "guestBagGeneric", "children": [
            {"name": "1", "components": [{"type": "SpriteRenderer", "sprite": "generic"}]}]},
        {"name": "esSandwich", "children": [
            {"name": "0", "children": [
                {"name": "Center", "position": [0.1, 0.4]},
                {"name": "Bread", "position": [0.5, 0.5], "components": [{"type": "SpriteRenderer", "sprite": "bread"}]}
            ]}]}]}]}]})";

// Tests the item set on the small scene above instead of a real hotel, so names, offsets and tiers
// are known exactly.
class HotelItemSpritesTest : public HotelSceneTest {
protected:
    void SetUp() override {
        Platform::FrameLoop::Reset();
        // The component types must be registered before Build, because the scene text names
        // HotelItemSprites and SpriteRenderer and the loader creates them through this registry.
        Platform::ComponentRegistry registry;
        World::Hotel::RegisterHotelSceneComponents(registry);
        built = Platform::SceneFileLoader(registry).Build(Platform::SceneFile::Parse(setScene, "set.json"));
        set = built.front()->GetComponent<HotelItemSprites>();
        parent = &Platform::GameObject::Create("Parent")->transform();
        // Away from the set, which stands at (5, 5), so a copy left at the set's place cannot pass
        // for one centred on its parent.
        parent->SetPosition({1, 2, 0});
    }
    void TearDown() override {
        // The scene is torn down first and the frame loop reset after it, so the next test starts
        // with a fresh loop.
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }

    // The rows of the upgrades at the tiers given, the others of hotels 1 and 6 at 0.
    static ActiveUpgrades Upgrades(std::vector<std::pair<UpgradeId, int>> tiers) {
        std::vector<Model::GameData::Upgrade> rows;
        // Tier 0 rows for the upgrades these tests use, so a lookup finds a row even where a case
        // does not name the upgrade. The sandwich copy below relies on this and shows its picture
        // "0".
        for (UpgradeId id : {UpgradeId::esCoffee, UpgradeId::esSandwich, UpgradeId::bcMulledWine,
                             UpgradeId::bcIngredientsWine, UpgradeId::nlLuggageRack})
            rows.push_back(Model::GameData::Upgrades::GetOrFail(id, 0));
        // Appended after the tier 0 rows, so a named upgrade has two rows and the later one is
        // expected to count: with esCoffee at 1 the copy must show "coffee1", not "coffee0".
        for (auto [id, tier] : tiers) rows.push_back(Model::GameData::Upgrades::GetOrFail(id, tier));
        return ActiveUpgrades(rows);
    }
    static HotelEntityInfo WithLuggage() {
        HotelEntityInfo info;
        info.luggageUpgradeId = UpgradeId::nlLuggageRack;
        return info;
    }

    HotelItemSprites* set = nullptr;
    Platform::Transform* parent = nullptr;
    Platform::HeadlessPump pump{0.1f};
};

}  // namespace

TEST_F(HotelItemSpritesTest, SelectingAnItemShowsOnlyThePictureOfItsTier) {
    struct Case {
        const char* name;
        ItemId item;
        int tier1;
        std::optional<int> tier2;
        const char* shown;
    } cases[] = {
        {"one upgrade", ItemId::esCoffee, 1, std::nullopt, "esCoffee/1"},
        {"two upgrades", ItemId::bcMulledWineCake, 2, 1, "bcMulledWineCake/2/1"},
        {"an item the set lacks hides them all", ItemId::riTuna, 0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two earlier selections leave something to hide. The coffee at tier 2 is a sibling of the
        // tier 1 picture the first case selects, and the wine has the same two levels as the
        // second case's item, so a selection that fails to hide the old picture shows up as an
        // extra path.
        set->SelectItem(ItemId::bcMulledWineCake, 1, 2);  // something else shown before
        set->SelectItem(ItemId::esCoffee, 2);
        set->SelectItem(c.item, c.tier1, c.tier2);
        // ShownPictures gives paths below the container. For riTuna it must be empty: selecting an
        // item the set lacks hides everything without throwing, unlike GetItem in the next test.
        EXPECT_EQ(ShownPictures(*set), c.shown);
    }
    // By the upgrades: the wine's tier and the ingredients' tier.
    set->SelectItem(Upgrades({{UpgradeId::bcMulledWine, 2}, {UpgradeId::bcIngredientsWine, 1}}), {},
                    ItemId::bcMulledWineCake);
    // The first upgrade picks the outer child and the second the inner one, so wine 2 with
    // ingredients 1 leads to "2/1", the picture "wine21". Swapped tiers would give "1/2".
    EXPECT_EQ(ShownPictures(*set), "bcMulledWineCake/2/1");
}

TEST_F(HotelItemSpritesTest, AMissingPictureIsNamedWithItsTiers) {
    // The three ways a lookup can fail: the item is absent, its tier is absent (coffee has 0 to 2,
    // 3 is asked for), or the outer tier exists but the inner one does not. The message mentions
    // tier2 just where one was passed.
    struct Case {
        ItemId item;
        int tier1;
        std::optional<int> tier2;
        const char* message;
    } cases[] = {
        {ItemId::riTuna, 1, std::nullopt, "GetItem not found for itemId:riTuna, tier:1"},
        {ItemId::esCoffee, 3, std::nullopt, "GetItem: no tier sprite for itemId:esCoffee, tier:3"},
        {ItemId::bcMulledWineCake, 2, 3, "GetItem: no tier sprite for itemId:bcMulledWineCake, tier:2, tier2:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            set->GetItem(c.item, c.tier1, c.tier2);
            // Without this a call that throws nothing would pass, as the message is compared in
            // the handler.
            ADD_FAILURE() << "no error";
        } catch (const Core::Utils::InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(HotelItemSpritesTest, ACopyIsCentredOnItsParentInFrontOfItAndOnlyAConcreteBagShrinksForClouds) {
    struct Case {
        const char* name;
        ItemId item;
        bool special;
        // Expected scale of the "Item" wrapper. The baseball bag's picture has scale 0.5, so in a
        // cloud the wrapper gets 0.5 * 0.98 = 0.49. Elsewhere the wrapper stays at 1, and the
        // generic bag does so even in a cloud.
        float scale;
    } cases[] = {
        {"a bag of a guest look in a cloud", ItemId::guestBagBaseball, true, 0.5f * 0.98f},
        {"that bag elsewhere", ItemId::guestBagBaseball, false, 1},
        {"the generic bag is not of the list", ItemId::guestBagGeneric, true, 1},
        {"no bag", ItemId::esCoffee, true, 1},
    };
    // The rack is at tier 2, while the scene's bags hold a single picture named "1". The copies
    // are expected to find it all the same.
    const ActiveUpgrades upgrades = Upgrades({{UpgradeId::esCoffee, 1}, {UpgradeId::nlLuggageRack, 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is two objects deep: a wrapper "Item" under the parent, which carries the
        // cloud scale and the placement, and inside it "ItemSprite", the copied picture.
        Platform::GameObject& item = set->CloneSpritesTo(*parent, upgrades, WithLuggage(), c.item, c.special);
        EXPECT_EQ(item.name(), "Item");
        EXPECT_EQ(&*item.transform().parent(), parent);
        EXPECT_FLOAT_EQ(item.transform().localScale().x, c.scale);
        ASSERT_EQ(item.transform().childCount(), 1);
        const Platform::GameObject& copy = item.transform().GetChild(0)->gameObject();
        EXPECT_EQ(copy.name(), "ItemSprite");
        // The copy must be active whatever the set itself is showing, since no item was selected
        // beforehand.
        EXPECT_TRUE(copy.activeInHierarchy());
        EXPECT_FLOAT_EQ(item.transform().localPosition().z, -0.01f);
        // Destroyed at once, so copies do not pile up under the shared parent.
        Platform::GameObject::DestroyImmediate(&item);
    }
    // The picture lands on the parent: the tier's own offset, or the child "Center", is taken off.
    for (ItemId item : {ItemId::esCoffee, ItemId::esSandwich}) {
        // The coffee's tier 1 picture sits at (0.3, 0.2) in the set. The wrapper is shifted by the
        // opposite amount, so in x the picture lands at 1 - 0.3 + 0.3 = 1, the parent's own x.
        Platform::GameObject& clone =
            set->CloneSpritesTo(*parent, Upgrades({{UpgradeId::esCoffee, 1}}), {}, item, false);
        const Platform::Transform& copy = *clone.transform().GetChild(0);
        // The sandwich is aligned by its "Center" child at (0.1, 0.4), not by the origin of its
        // picture. It is that child which must end up at (1, 2).
        const Platform::Transform* centre = item == ItemId::esSandwich ? copy.Find("Center") : &copy;
        ASSERT_NE(centre, nullptr);
        EXPECT_NEAR(centre->position().x, 1, 1e-4f) << Core::Utils::EnumToString(item);
        EXPECT_NEAR(centre->position().y, 2, 1e-4f) << Core::Utils::EnumToString(item);
        // The sandwich's tier object has no renderer of its own, its "Bread" child does, so this
        // check is for the coffee alone.
        if (item == ItemId::esCoffee) {
            ASSERT_NE(copy.gameObject().GetComponent<Platform::SpriteRenderer>(), nullptr);
            EXPECT_EQ(copy.gameObject().GetComponent<Platform::SpriteRenderer>()->sprite, "coffee1");
        }
    }
}

// A process that draws nothing leaves the copy where it was made: its place comes from the
// sizes of the pictures in the sprite sheet, which it then never reads.
TEST_F(HotelItemSpritesTest, UndrawnACopyHasItsPicturesAndScaleButNoPlaceAndTheSheetIsNotRead) {
    struct Shown {
        std::string sprite;
        Platform::Vector3 scale, at;
    };
    std::vector<std::string> reads;
    // Notes the path of each resource read, so the test can count how often the sprite sheet is
    // loaded.
    Platform::Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    // Puts the global observer and drawing switch back on every exit, including the early return
    // of a failed ASSERT. It is declared after the list the observer writes to, so it is destroyed
    // first and the observer never outlives that list.
    struct Restore {
        ~Restore() {
            Platform::Resources::SetReadObserver({});
            Platform::DrawnLooks::SetUpdated(true);
        }
    } restore;
    const ActiveUpgrades upgrades = Upgrades({{UpgradeId::esCoffee, 1}, {UpgradeId::nlLuggageRack, 2}});
    // Indexed by the bool below: 0 holds the undrawn pass, 1 the drawn one.
    std::vector<Shown> shown[2];
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "undrawn");
        Platform::DrawnLooks::SetUpdated(drawn);
        // Drops the loaded sheet so that the drawn pass has to read it again. Otherwise the count
        // would depend on whether an earlier pass or test had already loaded it.
        Platform::SpriteSheet::ResetMain();
        reads.clear();
        for (const auto& [item, special] : {std::pair{ItemId::esCoffee, false}, std::pair{ItemId::guestBagBaseball, true}}) {
            Platform::GameObject& clone = set->CloneSpritesTo(*parent, upgrades, WithLuggage(), item, special);
            const Platform::GameObject& copy = clone.transform().GetChild(0)->gameObject();
            EXPECT_EQ(copy.name(), "ItemSprite");
            ASSERT_NE(copy.GetComponent<Platform::SpriteRenderer>(), nullptr);
            shown[drawn].push_back({copy.GetComponent<Platform::SpriteRenderer>()->sprite, clone.transform().localScale(),
                                    clone.transform().localPosition()});
            Platform::GameObject::DestroyImmediate(&clone);
        }
        // Two copies are made in the drawn pass but one read is expected, since the sheet is kept
        // once loaded. Undrawn there must be none.
        EXPECT_EQ(std::count(reads.begin(), reads.end(), std::string(Platform::SpriteSheet::resourcePath)), drawn ? 1 : 0);
    }
    // Asserted, as the checks below index both lists.
    ASSERT_EQ(shown[0].size(), 2u);
    ASSERT_EQ(shown[1].size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Picture and scale must not depend on drawing; the place is the one thing that may
        // differ.
        EXPECT_EQ(shown[0][i].sprite, shown[1][i].sprite);
        EXPECT_EQ(shown[0][i].scale, shown[1][i].scale);
        EXPECT_EQ(shown[0][i].at, (Platform::Vector3{0, 0, 0}));
    }
    EXPECT_EQ(shown[1][0].sprite, "coffee1");
    EXPECT_NEAR(shown[1][0].at.x, -0.3f, 1e-4f) << "drawn, the tier's own offset is taken off";
    EXPECT_FLOAT_EQ(shown[1][1].scale.x, 0.5f * 0.98f);
}

// A figure that holds few items copies the set without them and puts in each item's
// pictures when it first holds it: the copy then shows each of them as a copy of the
// whole set does, at the same place.
TEST_F(HotelItemSpritesTest, ACopyMadeWithoutItemsShowsTheItemsPutInAsAWholeCopyDoes) {
    // Both copies hang under the same parent, so positions in them can be compared directly later.
    HotelItemSprites& whole = set->CopySetTo(*parent);
    HotelItemSprites& few = set->CopyEmptySetTo(*parent);
    ASSERT_TRUE(few.container);
    EXPECT_EQ(few.container->gameObject().name(), "Items");
    EXPECT_EQ(few.container->childCount(), 0);
    set->CopyItemInto(few, ItemId::bcMulledWineCake);
    set->CopyItemInto(few, ItemId::esCoffee);
    // Putting in a held item must not add a second one, and an item the set lacks is passed over
    // without an error. The list below therefore has two names, in the order they were put in.
    set->CopyItemInto(few, ItemId::esCoffee);  // held already
    set->CopyItemInto(few, ItemId::riTuna);    // the set has none
    std::vector<std::string> held;
    for (const Platform::Transform* item : few.container->children()) held.push_back(item->gameObject().name());
    EXPECT_EQ(held, (std::vector<std::string>{"bcMulledWineCake", "esCoffee"}));

    // Coffee comes back at another tier after the wine, so the copy filled item by item must also
    // switch between items and tiers, not just show its first selection.
    struct Case {
        ItemId item;
        int tier1;
        std::optional<int> tier2;
    } cases[] = {{ItemId::esCoffee, 1, std::nullopt}, {ItemId::bcMulledWineCake, 2, 1}, {ItemId::esCoffee, 2, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::Utils::EnumToString(c.item) + "/" + std::to_string(c.tier1));
        whole.SelectItem(c.item, c.tier1, c.tier2);
        few.SelectItem(c.item, c.tier1, c.tier2);
        const std::string shown = ShownPictures(whole);
        // Two empty results would compare equal, so without this the test could pass with nothing
        // shown in either copy.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(ShownPictures(few), shown);
        const Platform::Transform* a = whole.container->Find(shown);
        const Platform::Transform* b = few.container->Find(shown);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // World positions: an item put in later must keep the offset it has in the original set.
        EXPECT_EQ(a->position(), b->position());
        EXPECT_EQ(a->gameObject().GetComponent<Platform::SpriteRenderer>()->sprite,
                  b->gameObject().GetComponent<Platform::SpriteRenderer>()->sprite);
    }
}

TEST_F(HotelItemSpritesTest, TheUpgradeEffectShowsTheOldTierAndEndsWithTheSetVisibleAgain) {
    // Starts inactive, so the test can tell that the call itself activates the set.
    set->gameObject().SetActive(false);
    RecordingEffect effect;
    // The effect starts within the call, so the checks up to the next frame describe the state
    // before the loop has run.
    auto task = set->ActivateAndRunUpgradeEffect(effect, ItemId::esCoffee, 0, 2);
    EXPECT_TRUE(set->gameObject().activeSelf());
    EXPECT_EQ(ShownPictures(*set), "esCoffee/0");
    // The set is active and has the old tier selected, but is itself not visible while the effect
    // begins.
    EXPECT_FALSE(set->visible());
    ASSERT_EQ(effect.plays.size(), 1u);
    // Compared by address: the effect must get the set's own tier objects, tier 0 as old and tier
    // 2 as new. The mask carries the picture of the new tier.
    EXPECT_EQ(effect.plays[0].oldObject, &set->GetItem(ItemId::esCoffee, 0));
    EXPECT_EQ(effect.plays[0].newObject, &set->GetItem(ItemId::esCoffee, 2));
    EXPECT_EQ(effect.plays[0].mask->sprite, "coffee2");
    EXPECT_TRUE(effect.plays[0].smoke);
    // One frame is enough to make the set visible again, yet the task stays pending: it waits for
    // the effect, which this recording one ends when told to.
    pump.Frames(1);
    EXPECT_TRUE(set->visible());
    EXPECT_EQ(task.status(), Platform::TaskStatus::pending);
    effect.EndAll();
    EXPECT_EQ(task.status(), Platform::TaskStatus::succeeded);
    EXPECT_TRUE(set->visible());
}

namespace {

// Loads the real hotels, so it does without the small scene and the set of the fixture above.
class HotelItemArtTest : public HotelSceneTest {};

// Each hotel's items: those whose names start with its prefix, and the guests' bags
// where it has a luggage rack.
std::vector<ItemId> ItemsOf(int hotelId, const HotelEntityInfo& info) {
    // Indexed by hotel number from 1 to 8. Entry 0 just fills the slot; as an empty prefix it
    // would match every name.
    static const char* prefixes[] = {"", "es", "ll", "bc", "rp", "ri", "nl", "mb", "tr"};
    std::vector<ItemId> items;
    for (const auto& [item, policy] : Model::Director::Upgrades::ItemToUpgrade::dict())
        if (Core::Utils::EnumToString(item).rfind(prefixes[hotelId], 0) == 0) items.push_back(item);
    // Bag names carry no hotel prefix, so the loop above misses them and they are added by hand.
    if (info.luggageUpgradeId) {
        items.push_back(ItemId::guestBagGeneric);
        for (ItemId bag : Model::Director::ItemLists::concreteGuestBags()) items.push_back(bag);
    }
    return items;
}

}  // namespace

TEST_F(HotelItemArtTest, EveryHotelShowsEachOfItsItemsAtEveryTierItsUpgradesGive) {
    for (int hotelId = 1; hotelId <= 8; ++hotelId) {
        SCOPED_TRACE(hotelId);
        auto& hotel = LoadHotel(hotelId);
        ASSERT_TRUE(hotel.itemSprites);
        const HotelEntityInfo info = hotel.GetEntityInfo();
        for (ItemId item : ItemsOf(hotelId, info)) {
            const auto policy = Model::Director::Upgrades::ItemToUpgrade::GetOrFail(item, info);
            // Takes the tier of the last row as the highest, which relies on the rows being in
            // ascending order.
            const int top1 = Model::GameData::Upgrades::Get(policy->upgradeId()).GetLast().tier;
            const auto second = policy->upgradeId2();
            // With no second upgrade the top is 0, so the inner loop runs once and its tier is not
            // used.
            const int top2 = second ? Model::GameData::Upgrades::Get(*second).GetLast().tier : 0;
            // Covers all pairs from tier 0 up: tops of 3 and 2 would give 4 * 3 = 12 lookups for
            // one item.
            for (int tier1 = 0; tier1 <= top1; ++tier1) {
                for (int tier2 = 0; tier2 <= top2; ++tier2) {
                    // Holds just the rows this item's policy names, so the lookup has to manage
                    // with those.
                    std::vector<Model::GameData::Upgrade> rows{
                        Model::GameData::Upgrades::GetOrFail(policy->upgradeId(), tier1)};
                    if (second) rows.push_back(Model::GameData::Upgrades::GetOrFail(*second, tier2));
                    // Caught inside the loops, so one missing picture is reported and the
                    // remaining tiers, items and hotels are still checked.
                    try {
                        const auto& picture = hotel.itemSprites->GetItem(ActiveUpgrades(rows), info, item);
                        // The flag includes inactive objects, which matters because pictures that
                        // are not selected are hidden.
                        const auto* renderer = picture.GetComponentInChildren<Platform::SpriteRenderer>(true);
                        EXPECT_TRUE(renderer && !renderer->sprite.empty()) << Core::Utils::EnumToString(item);
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << e.what();
                    }
                }
            }
        }
        // The dishes' displays wait hidden for their upgrades.
        for (const auto& display : hotel.GetTableUpgradeItems()) {
            ASSERT_TRUE(display);
            EXPECT_FALSE(display->gameObject().activeSelf()) << display->gameObject().name();
        }
        // Removes this hotel before the next one loads, so one scene exists at a time. The list is
        // cleared afterwards because its pointers now lead to destroyed objects.
        for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
        built.clear();
    }
}
