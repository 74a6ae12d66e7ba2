#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "common/AchievementId.h"
#include "common/AchievementType.h"

using namespace Model::AchievementsModel;

namespace {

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
    EXPECT_EQ(static_cast<int>(AchievementType::trEarnCoinsByMarshmallowCocktail), 97);
}
