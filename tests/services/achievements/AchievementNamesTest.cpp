/*
 * Checks that the achievement enums can be read back from their names, and that two separate lists
 * of trigger numbers agree. One template runs the same checks over three enums at run time, while
 * the trigger numbers are compared at compile time, so a mismatch there stops the build.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "common/AchievementId.h"
#include "common/AchievementType.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "services/achievements/AchievementTriggerId.h"

using namespace Model::AchievementsModel;

namespace {

// Names have to be unique and values have to run from 0 without gaps, in the order of the entries:
// the third entry must have the value 2. The count is passed in, so adding or removing a member
// fails here until the number is changed too.
template <typename E>
void ExpectNamesRoundTrip(size_t expectedCount) {
    const auto& names = Core::Utils::NamesOf<E>();
    EXPECT_EQ(names.size(), expectedCount);
    std::set<std::string_view> seen;
    int expectedValue = 0;
    for (const auto& [value, name] : names.entries()) {
        EXPECT_EQ(static_cast<int>(value), expectedValue++) << name;
        EXPECT_EQ(Core::Utils::TryParse<E>(name), value) << name;
        EXPECT_EQ(ToString(value), name);
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

}  // namespace

TEST(AchievementNames, EveryMemberReadsBackByItsName) {
    ExpectNamesRoundTrip<AchievementId>(102);
    ExpectNamesRoundTrip<AchievementType>(98);
    EXPECT_EQ(ToString(AchievementId::portalTR), "portalTR");
    // 98 types numbered from 0 end at 97, which pins the last one.
    EXPECT_EQ(static_cast<int>(AchievementType::trEarnCoinsByMarshmallowCocktail), 97);
    ExpectNamesRoundTrip<AchievementTriggerId>(23);
}

// The running level names the triggers it fires by number: the numbers must be the
// module's.
namespace {
namespace Ids = Model::Game::LevelTriggerIds;
using T = AchievementTriggerId;
static_assert(Ids::levelWin == T::levelWin && Ids::confettiUsed == T::confettiUsed && Ids::levelLose == T::levelLose);
static_assert(Ids::superBloomUsed == T::superBloomUsed && Ids::guestReceivedOrder == T::guestReceivedOrder);
static_assert(Ids::taxiOrdered == T::taxiOrdered && Ids::fireplaceOut == T::fireplaceOut);
static_assert(Ids::guestJustThawed == T::guestJustThawed && Ids::guestCheckedIn == T::guestCheckedIn);
static_assert(Ids::guestCheckedOut == T::guestCheckedOut);
// The two lists name this trigger differently, so it is the number that ties them together.
static_assert(Ids::valetParkingCarAcceptedAchievement == T::valetParkingCarAccepted);
static_assert(Ids::achievementFinalShow == T::finalShow && Ids::dropItem == T::dropItem);
static_assert(Ids::photoAreaOrdered == T::photoAreaOrdered);
}  // namespace
