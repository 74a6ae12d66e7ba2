// What every hotel scene and its root share, hotel by hotel: the scene file
// validates, its places are numbered and every named point is reachable, no room
// hides its guest, each station of the level model stands at its view, and the
// design answers that every hotel gives. Each hotel's own test keeps the rest.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "HotelDesignCases.h"
#include "HotelSceneFixture.h"
#include "foundation/core/ColorUtils.h"
#include "level/planning/model/CleanStrategy.h"
#include "scene/FigureCoverCheck.h"

using Model::Director::CleanStrategy;
using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using Model::Director::Upgrades::UpgradeId;
using Core::Utils::ColorUtils;

namespace {

// Pairs a room kind with the indicator colour its hotel must answer for it.
struct RoomColour {
    UpgradeId room;
    Platform::Color thankYou;
};

// The expected answers of one hotel. Rows are filled by position, so a member that is added or
// moved here has to be added or moved in every row below.
struct HotelFacts {
    int id;
    int lastLevel;
    size_t rooms, orderPlaces, sleepCapsules;
    // Compared as a set, so the order within a row does not matter. The vectors further down are
    // compared element by element, and their order is part of the expectation.
    std::set<QueueOrderType> queues;
    CleanStrategy cleanStrategy;
    ItemId cleanerItem;
    UpgradeId cleanerUpgrade, receptionUpgrade;
    std::vector<UpgradeId> checkinables;
    std::vector<ItemId> foodOrders, certainOrders;
    // The thank-you of a guest by its room kind; any other kind and none are white.
    std::vector<RoomColour> thankYouColours;
};

// The answer for a kind without a colour of its own, used both in rows of the table and for the
// questions that no row covers.
constexpr Platform::Color white = Platform::Color::white();

// One row for each hotel, and the ids must not repeat because the test names are made from them.
// Hotels 5 and 8 have an order place, and hotel 6 alone has sleep capsules, so those rows are the
// ones that exercise numbering beyond the rooms.
const HotelFacts hotels[] = {
    {1, 60, 5, 0, 0, {QueueOrderType::checkIn, QueueOrderType::checkOut}, CleanStrategy::common, ItemId::esCleaner,
     UpgradeId::esCleaner, UpgradeId::esReception, {UpgradeId::esRoom}, {ItemId::esSandwich}, {},
     {{UpgradeId::esRoom, white}}},
    {2, 60, 6, 0, 0, {QueueOrderType::checkIn, QueueOrderType::checkOut, QueueOrderType::llTaxi},
     CleanStrategy::common, ItemId::llCleaner, UpgradeId::llCleaner, UpgradeId::llReception,
     {UpgradeId::llRoomRed, UpgradeId::llRoomGreen, UpgradeId::llRoomYellow}, {ItemId::llPaella},
     {ItemId::llBathrobe},
     {{UpgradeId::llRoomRed, ColorUtils::redColor},
      {UpgradeId::llRoomGreen, ColorUtils::greenColor},
      {UpgradeId::llRoomYellow, ColorUtils::yellowColor}}},
    {3, 70, 6, 0, 0, {QueueOrderType::checkIn, QueueOrderType::checkOut, QueueOrderType::bcFireplace},
     CleanStrategy::common, ItemId::bcCleaner, UpgradeId::bcCleaner, UpgradeId::bcReception,
     {UpgradeId::bcRoomBlue, UpgradeId::bcRoomGreen, UpgradeId::bcRoomMagenta},
     {ItemId::bcCordonBlue, ItemId::bcRaclette}, {},
     {{UpgradeId::bcRoomBlue, ColorUtils::lightBlueColor},
      {UpgradeId::bcRoomGreen, ColorUtils::greenColor},
      {UpgradeId::bcRoomMagenta, ColorUtils::magentaColor}}},
    {4, 70, 6, 0, 0, {QueueOrderType::checkIn, QueueOrderType::checkOut, QueueOrderType::rpParking},
     CleanStrategy::common, ItemId::rpCleaner, UpgradeId::rpCleaner, UpgradeId::rpReception,
     {UpgradeId::rpRoomTurquoise, UpgradeId::rpRoomOrange, UpgradeId::rpRoomYellow},
     {ItemId::rpChicken, ItemId::rpChickenRice, ItemId::rpChickenSalad}, {},
     {{UpgradeId::rpRoomTurquoise, ColorUtils::turquoiseColor},
      {UpgradeId::rpRoomOrange, ColorUtils::orangeColor},
      {UpgradeId::rpRoomYellow, ColorUtils::yellowColor}}},
    {5, 70, 6, 1, 0, {QueueOrderType::checkIn, QueueOrderType::checkOut, QueueOrderType::riSouvenirRack},
     CleanStrategy::garbageRecycling, ItemId::riGarbageBag, UpgradeId::riGarbageRecycling, UpgradeId::riReception,
     {UpgradeId::riRoomBlue, UpgradeId::riRoomPink, UpgradeId::riRoomGreen}, {ItemId::riGrilledTuna}, {},
     {{UpgradeId::riRoomBlue, ColorUtils::lightBlueColor},
      {UpgradeId::riRoomPink, ColorUtils::magentaColor},
      {UpgradeId::riRoomGreen, ColorUtils::greenColor}}},
    {6, 70, 6, 0, 4, {QueueOrderType::checkIn, QueueOrderType::checkOut}, CleanStrategy::common, ItemId::nlCleaner,
     UpgradeId::nlCleaner, UpgradeId::nlReception,
     {UpgradeId::nlRoomBlue, UpgradeId::nlRoomRed, UpgradeId::nlRoomGreen, UpgradeId::nlSleepCapsules},
     {ItemId::nlTomatoMeatballs, ItemId::nlCreamyMeatballs}, {},
     {{UpgradeId::nlRoomBlue, ColorUtils::lightBlueColor},
      {UpgradeId::nlRoomRed, ColorUtils::redColor},
      {UpgradeId::nlRoomGreen, ColorUtils::greenColor},
      {UpgradeId::nlSleepCapsules, white}}},
    {7, 70, 6, 0, 0, {QueueOrderType::checkIn, QueueOrderType::checkOut}, CleanStrategy::common, ItemId::mbCleaner,
     UpgradeId::mbCleaner, UpgradeId::mbReception,
     {UpgradeId::mbRoomViolet, UpgradeId::mbRoomBeige, UpgradeId::mbRoomBlue},
     {ItemId::mbBakedLobster, ItemId::mbArepa, ItemId::mbRumbaba}, {},
     {{UpgradeId::mbRoomViolet, ColorUtils::magentaColor},
      {UpgradeId::mbRoomBeige, ColorUtils::orangeColor},
      {UpgradeId::mbRoomBlue, ColorUtils::lightBlueColor}}},
    {8, 70, 6, 1, 0, {QueueOrderType::checkIn, QueueOrderType::checkOut, QueueOrderType::trCamera},
     CleanStrategy::common, ItemId::trCleaner, UpgradeId::trCleaner, UpgradeId::trReception,
     {UpgradeId::trRoomGrey, UpgradeId::trRoomBlue, UpgradeId::trRoomBlack},
     {ItemId::trBlackBurger, ItemId::trMustardBlackBurger}, {},
     {{UpgradeId::trRoomGrey, ColorUtils::greyColor},
      {UpgradeId::trRoomBlue, ColorUtils::blueColor},
      {UpgradeId::trRoomBlack, ColorUtils::darkColor}}},
};

// Names the row in test reports.
void PrintTo(const HotelFacts& facts, std::ostream* out) { *out << "hotel " << facts.id; }

// Joins the scene loading of HotelSceneTest with one row of the table, so each test body runs
// against a single hotel and reads its expectations through GetParam.
class EveryHotelSceneTest : public HotelSceneTest, public ::testing::WithParamInterface<HotelFacts> {
protected:
    // LoadHotel returns a reference and only its address is kept here; the fixture does not own
    // the hotel. SetUp runs before every test, so each one starts from its own load.
    void SetUp() override { hotel = &LoadHotel(GetParam().id); }

    World::Hotel::Hotels::HotelObj* hotel = nullptr;
};

}  // namespace

TEST_P(EveryHotelSceneTest, SceneValidatesItsPlacesAreNumberedAndEveryPointIsReachableFromZev) {
    const HotelFacts& facts = GetParam();
    ExpectSceneValid(facts.id);
    EXPECT_EQ(hotel->id(), facts.id);

    // Rooms, then order places, then sleep capsules, counted from 0.
    ASSERT_EQ(hotel->rooms.size(), facts.rooms);
    // The counts are asserted before the ids are compared, because a missing room would shift each
    // id after it and bury the real cause.
    ASSERT_EQ(hotel->orderPlaces.size(), facts.orderPlaces);
    ASSERT_EQ(hotel->sleepCapsules.size(), facts.sleepCapsules);
    // One counter runs through all three loops, so the ids must continue from kind to kind. Hotel
    // 5 has rooms 0 to 5 and order place 6, while hotel 6 has rooms 0 to 5 and capsules 6 to 9.
    int32_t next = 0;
    for (auto& room : hotel->rooms) EXPECT_EQ(room->id(), next++);
    for (auto& place : hotel->orderPlaces) EXPECT_EQ(place->id(), next++);
    std::vector<int32_t> capsuleIds;
    for (auto& capsule : hotel->sleepCapsules) {
        EXPECT_EQ(capsule->id(), next);
        capsuleIds.push_back(next++);
    }
    // The ids gathered in the loop are the expected answer, in the same order. For a hotel without
    // capsules both lists are empty.
    EXPECT_EQ(hotel->checkinablePlaceOnlyIds(), capsuleIds);
    // After the loops the counter equals the number of places, so each place needs a guest
    // position: 10 in hotel 6.
    EXPECT_EQ(hotel->GetPlaceGuestPositions().size(), size_t(next));
    // Capsules take no deliveries and are left out of the sum, so hotel 6 has 6 delivery positions
    // against its 10 guest positions.
    EXPECT_EQ(hotel->GetPlaceDeliveryPositions().size(), facts.rooms + facts.orderPlaces);

    // Only the kinds are compared here, not where the queues stand. Set equality fails on an extra
    // queue as well as on a missing one.
    std::set<QueueOrderType> queues;
    for (const auto& [kind, head] : hotel->GetQueuePositions()) queues.insert(kind);
    EXPECT_EQ(queues, facts.queues);

    // Every kind of room or capsule the hotel names is in its scene.
    for (UpgradeId kind : hotel->CheckinableUpgradeIds()) {
        // The search goes one way, from the kinds the hotel names to the scene. A room whose kind
        // the hotel does not name is not noticed here.
        bool found = false;
        for (auto& room : hotel->rooms) found = found || room->upgradeId == kind;
        for (auto& capsule : hotel->sleepCapsules) found = found || capsule->upgradeId == kind;
        EXPECT_TRUE(found) << Model::Director::Upgrades::ToString(kind);
    }

    // The path check is judged by what it logs, so the capture has to exist before the call.
    Platform::LogCapture log;
    hotel->ValidateAllPaths(*distances);
    // The message after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_P(EveryHotelSceneTest, NoRoomDrawsItsFurnitureOverItsGuest) {
    // Each problem becomes a failure of its own, so one run lists them all; an empty list passes.
    for (const std::string& problem : World::Hotel::RoomGuestCoverProblems(*hotel)) ADD_FAILURE() << problem;
}

TEST_P(EveryHotelSceneTest, EveryStationOfTheLastLevelStandsAtItsView) {
    // Uses the upgrades recommended for the hotel's last level, 60 for hotels 1 and 2 and 70 for
    // the others, so the stations are those of the end of the hotel.
    const auto upgrades = HotelDesignCases::Recommended(GetParam().id, GetParam().lastLevel);
    const auto entities = hotel->CreateEntities(upgrades, Model::Game::ActiveBoosters{});
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(entities.empty());
    for (const auto& entity : entities) {
        SCOPED_TRACE(Model::Director::ToString(entity->id()));
        const World::Hotel::Entities::CommonEntityObj* view = hotel->EntityView(entity->id());
        ASSERT_NE(view, nullptr);
        // The model's position must equal the view's stand position. Moving a station in the scene
        // is fine as long as the entity still gets its place from there.
        EXPECT_EQ(entity->pos(), view->standPos());
    }
}

TEST_P(EveryHotelSceneTest, DesignAnswers) {
    const HotelFacts& facts = GetParam();
    EXPECT_EQ(hotel->GetCleanStrategy(), facts.cleanStrategy);
    EXPECT_EQ(hotel->CleanerItemId(), facts.cleanerItem);
    EXPECT_EQ(hotel->CleanerUpgradeId(), facts.cleanerUpgrade);
    EXPECT_EQ(hotel->ReceptionUpgradeId(), facts.receptionUpgrade);
    // This list and the two order lists below are compared in sequence, so reordering an answer in
    // a hotel fails even when its content is the same.
    EXPECT_EQ(hotel->CheckinableUpgradeIds(), facts.checkinables);
    EXPECT_EQ(hotel->FoodOrderItems(), facts.foodOrders);
    EXPECT_EQ(hotel->CertainOrderItems(), facts.certainOrders);

    for (const RoomColour& entry : facts.thankYouColours) {
        SCOPED_TRACE(Model::Director::Upgrades::ToString(entry.room));
        EXPECT_EQ(hotel->GetThankYouIndicatorColor(entry.room), entry.thankYou);
    }
    // A guest without a room has no kind to ask about, and the answer must still be a usable
    // colour.
    EXPECT_EQ(hotel->GetThankYouIndicatorColor(std::nullopt), white);
    // Another hotel's room kind gives no colour here.
    const UpgradeId foreign = facts.id == 2 ? UpgradeId::bcRoomBlue : UpgradeId::llRoomRed;
    // Hotel 2 is asked about bcRoomBlue because llRoomRed is its own and answers red; the other
    // seven are asked about llRoomRed.
    EXPECT_EQ(hotel->GetThankYouIndicatorColor(foreign), white);
}

// Runs the four tests above once per row, 32 in all with eight hotels. gtest needs the generated
// names, such as "Hotel5", to be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryHotel, EveryHotelSceneTest, ::testing::ValuesIn(hotels),
                         [](const ::testing::TestParamInfo<HotelFacts>& info) {
                             return "Hotel" + std::to_string(info.param.id);
                         });
