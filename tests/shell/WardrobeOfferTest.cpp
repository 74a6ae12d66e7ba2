// The wardrobe offer: when it starts, its packs, its three hours, and the bought pack
// handed out once, by one command.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/HotelSkins.h"
#include "foundation/core/platform/Platform.h"
#include "progress/CommandsFixture.h"
#include "progress/commands/main/WardrobeOfferCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "shell/wardrobe/WardrobeOfferCtl.h"

namespace {

using namespace Core::AppModule::Routines::Modules;
using Model::Players::PlayerItemId;
using Model::Rewards::Reward;

// Nothing is pumped here: the step must already be complete, which the fixture's views allow by
// returning without waiting. ASSERT leaves only this function, so on an unfinished step GetResult
// is not reached, but the calling test goes on.
void Await(const Platform::Task<void>& step) {
    ASSERT_TRUE(step.IsCompleted());
    step.GetResult();
}

// Adds to the commands fixture a wardrobe offer whose views only record what they were asked to
// show. Tests move the clock and the player's progress, then read the stored offer.
class WardrobeOfferTest : public ProgressTest::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app.playerProxy);
    }

    // Puts the player just past a won level: Won(3, 2) unlocks hotels 2 and 3, makes 3 the current
    // one and sets its level to 3, the next to play. For hotel 1 the loop unlocks nothing.
    void Won(int hotel, int level) {
        auto& hotels = player->progress.hotels;
        for (int h = 2; h <= hotel; ++h) hotels.AdmUnlockHotel(h);
        hotels.currentHotelId = hotel;
        hotels.GetCurrentPlayerHotel().level = level + 1;
    }

    // Every Zev suit of the skins table; Zidudi has them all.
    static WardrobeOfferPacks::Catalogue Catalogue() {
        WardrobeOfferPacks::Catalogue catalogue;
        // rfind with position 0 matches only at the start of the name. The prefix is 10 characters
        // long, so "Zev/Suits/Bellhop" becomes "Bellhop".
        for (const auto& [name, row] : Model::GameData::HotelSkins::skinMap())
            if (name.rfind("Zev/Suits/", 0) == 0) catalogue.zevSuits.push_back(name.substr(10));
        catalogue.zidudiHasSuit = [](std::string_view) { return true; };
        return catalogue;
    }

    // Returns a controller that has already read the player's state once through UpdateState. Its
    // views point back to the fixture, so it must not outlive the test.
    std::unique_ptr<WardrobeOfferCtlImpl> Make() {
        WardrobeOfferViews views;
        views.showPromo = [this]() -> Platform::Task<void> {
            ++promos;
            co_return;
        };
        // Stands for a player who claims at once: the rewards are noted first, then the claim runs
        // before the step ends, so the items are in place when RunRoutineUpdate returns.
        views.showGift = [this](std::vector<Reward> rewards, std::function<void()> onClaimed) -> Platform::Task<void> {
            gifts.push_back(rewards);
            onClaimed();
            co_return;
        };
        views.hasHotelViewScreen = [] { return true; };
        views.isLessonRunning = [] { return false; };
        views.catalogue = [this] {
            auto catalogue = Catalogue();
            // The unlisted suits go to the front, where a pick in list order would meet them
            // first.
            for (const auto& suit : unlistedSuits) catalogue.zevSuits.insert(catalogue.zevSuits.begin(), suit);
            return catalogue;
        };
        auto offer = std::make_unique<WardrobeOfferCtlImpl>(appProxy, views);
        offer->UpdateState();
        return offer;
    }

    int promos = 0;
    std::vector<std::vector<Reward>> gifts;
    std::vector<std::string> unlistedSuits;  // suits of the skins file that the table lacks
};

TEST_F(WardrobeOfferTest, TheOfferStartsAfterTheSecondAndFortySecondLevelFromHotelTwoOn) {
    // Hotel 1 is refused even at the right levels, while 3 and 41 check the levels next to 2 and
    // 42.
    const struct {
        int hotel, won;
        bool right;
    } cases[] = {{1, 2, false}, {1, 42, false}, {2, 2, true}, {2, 3, false}, {3, 42, true}, {8, 41, false}};
    // One controller serves all the cases, so IsRightLevel has to follow the player's current
    // progress, not what it was when the controller was made.
    auto offer = Make();
    for (const auto& c : cases) {
        Won(c.hotel, c.won);
        EXPECT_EQ(offer->IsRightLevel(), c.right) << c.hotel << "/" << c.won;
    }
}

TEST_F(WardrobeOfferTest, AStartOffersThreeUnownedSuitPairsTheHotelsOwnFirstForThreeHours) {
    Won(3, 2);
    player->items.skins.Add("Zev/Suits/Bellhop");  // owned: never offered
    auto offer = Make();
    offer->MaybeStartOffer();
    const auto& stored = player->wardrobeOffer;
    ASSERT_EQ(stored.lastOfferSkinsName.size(), 3u);
    // Only the first suit is bound to the current hotel, 3; the other two just have to be
    // different and not owned.
    EXPECT_EQ(Model::GameData::HotelSkins::GetOrFail("Zev/Suits/" + stored.lastOfferSkinsName[0]).startHotelToShow, 3);
    EXPECT_EQ(std::set<std::string>(stored.lastOfferSkinsName.begin(), stored.lastOfferSkinsName.end()).size(), 3u);
    for (const auto& suit : stored.lastOfferSkinsName) EXPECT_NE(suit, "Bellhop");
    EXPECT_EQ(std::set<int>(stored.lastOfferBoostersId.begin(), stored.lastOfferBoostersId.end()).size(), 3u);
    EXPECT_EQ(stored.lastOfferGemsCount, 30);
    EXPECT_TRUE(stored.isActive);
    EXPECT_TRUE(stored.productId.has_value());
    EXPECT_TRUE(offer->isIconBtnVisible());

    // A copy, because `stored` refers to the live record and would change along with it.
    const auto before = stored.lastOfferSkinsName;
    offer->MaybeStartOffer();  // already running: nothing changes
    EXPECT_EQ(stored.lastOfferSkinsName, before);

    // The second update finds the promo already shown for this start, so the count stays at 1.
    Await(offer->RunRoutineUpdate());
    Await(offer->RunRoutineUpdate());
    EXPECT_EQ(promos, 1) << "the promo opens by itself once per start";

    const int64_t started = now;
    // The end is exclusive: at 2 h 59 min the offer still runs, and at exactly 3 h, 10800 seconds
    // after the start, it is over. UpdateState is called after each move of the clock, before the
    // state is read.
    now = started + 2 * 3600 + 59 * 60;
    offer->UpdateState();
    EXPECT_EQ(offer->state(), WardrobeOfferState::active);
    now = started + 3 * 3600;
    offer->UpdateState();
    EXPECT_EQ(offer->state(), WardrobeOfferState::inactive);
    EXPECT_FALSE(offer->isIconBtnVisible());
    EXPECT_FALSE(stored.isActive);
}

// The level win that starts the offer must not fail on a suit the skins table lacks
// (the skins file's default suits): such a suit is never offered.
TEST_F(WardrobeOfferTest, ASuitTheSkinsTableLacksIsNeverOfferedAndTheStartGoesOn) {
    // Set before the offer starts, because the catalogue view adds these suits each time it is
    // called.
    unlistedSuits = {"Casual", "Default"};
    Won(2, 2);
    auto offer = Make();
    ASSERT_NO_THROW(offer->MaybeStartOffer());
    const auto& offered = player->wardrobeOffer.lastOfferSkinsName;
    // The unlisted suits must not use up places either: there are still three packs.
    ASSERT_EQ(offered.size(), 3u);
    for (const auto& suit : offered) {
        EXPECT_NE(suit, "Casual");
        EXPECT_NE(suit, "Default");
    }
}

TEST_F(WardrobeOfferTest, ABoughtPackIsHandedOutOnceAndTheLastOneEndsTheOffer) {
    Won(3, 2);
    auto offer = Make();
    offer->MaybeStartOffer();
    auto& stored = player->wardrobeOffer;
    // Copied before the claim, which removes the bought suit from the stored list.
    const std::vector<std::string> suits = stored.lastOfferSkinsName;
    const int gems = Count(PlayerItemId::gem);
    const auto booster = static_cast<PlayerItemId>(stored.lastOfferBoostersId[1]);
    const int boosters = Count(booster);

    // A bought pack is two things together: one wardrobePack item held, and the index of the pack
    // it stands for. Index 1 means the second suit and the second booster.
    stored.lastBoughtPackIndex = 1;
    SetCount(PlayerItemId::wardrobePack, 1);
    Await(offer->RunRoutineUpdate());
    ASSERT_EQ(gifts.size(), 1u);
    // The four rewards are the 30 gems, the 3 boosters and the suit for both Zev and Zidudi.
    EXPECT_EQ(gifts[0].size(), 4u);
    EXPECT_EQ(Count(PlayerItemId::gem), gems + 30);
    EXPECT_EQ(Count(booster), boosters + 3);
    EXPECT_TRUE(player->items.skins.Contains("Zev/Suits/" + suits[1]));
    EXPECT_TRUE(player->items.skins.Contains("Zidudi/Suits/" + suits[1]));
    EXPECT_EQ(Count(PlayerItemId::wardrobePack), 0);
    EXPECT_EQ(stored.lastOfferSkinsName, (std::vector<std::string>{suits[0], suits[2]}));
    // The held pack is what guards against a double hand-out: the claim has used it up, so the
    // same rewards sent again are refused.
    EXPECT_FALSE(Run(Core::Commands::Main::ClaimWardrobePackCommand(gifts[0]))) << "nothing held: nothing to hand out";
    EXPECT_TRUE(stored.isActive);

    // The last two packs bought, one after the other: the offer ends with the last.
    for (int round = 0; round < 2; ++round) {
        // The list closes up after each claim, so index 0 is right both times: it holds suits[0]
        // in the first round and suits[2] in the second.
        stored.lastBoughtPackIndex = 0;
        SetCount(PlayerItemId::wardrobePack, 1);
        EXPECT_TRUE(Run(Core::Commands::Main::ClaimWardrobePackCommand(offer->GetRewards())));
    }
    EXPECT_TRUE(stored.lastOfferSkinsName.empty());
    EXPECT_FALSE(stored.isActive);
}

TEST_F(WardrobeOfferTest, FewerSuitsGiveFewerPacksAndMoreBoostersThanCanBeDrawnGiveWhatThereIs) {
    Won(2, 2);
    player->items.skins.Add("Zev/Suits/Bellhop");
    // Hotel 2 has Flamenco and Matador left to offer: two packs, not three.
    EXPECT_EQ(WardrobeOfferPacks(app, WardrobeOfferTest::Catalogue()).GetPacks(3).size(), 2u);
    WardrobeOfferPacks packs(app, WardrobeOfferTest::Catalogue());
    // Ten is more than there are to draw. The result must be shorter instead of repeating a
    // booster, which the set below checks.
    const auto boosters = packs.GetBoosters(10);
    EXPECT_GE(boosters.size(), 3u);
    EXPECT_LT(boosters.size(), 10u);
    std::set<PlayerItemId> distinct;
    for (const auto* b : boosters) distinct.insert(b->boosterId);
    EXPECT_EQ(distinct.size(), boosters.size());

    // These flags are global, so they are put back as soon as the start has been tried, or later
    // tests would run with them. The icon is checked after that, so it is hidden because no offer
    // started.
    Core::Managers::Platform::isIg = true;
    Core::Managers::Platform::hasPayments = false;
    auto excluded = Make();
    excluded->MaybeStartOffer();
    Core::Managers::Platform::isIg = false;
    Core::Managers::Platform::hasPayments = true;
    EXPECT_FALSE(player->wardrobeOffer.isActive);
    EXPECT_FALSE(excluded->isIconBtnVisible());
}

}  // namespace
