#pragma once
// The cohorts of the one running A/B test. The module is switched off: nobody is a
// participant, so no rule and no analytics event depends on a cohort, while the
// stored assignment and the admin override still work.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/PlayerProxy.h"
#include "foundation/core/EnumNames.h"

namespace Core::AppModule::AbTest {

class AbTestModule {
public:
    enum class AbTestID : int32_t {
        langPtIt = 1,
        secondChanceHotel = 2,
        achievementsBook = 3,
        videoAds = 4,
        fakeMarathons = 5,
        harderForPaid = 6,
        advReel = 7,
        wardrobeOffer = 8,
        cascade = 9,
        oneCurrencyForTwoHotels = 10,
        nextTestTodo = 11,
    };
    static constexpr AbTestID activeTestId = AbTestID::nextTestTodo;
    static constexpr int32_t activeCohorts = 2;
    static constexpr const char* prefsAdmKey = "abTestsOverride";

    explicit AbTestModule(std::shared_ptr<Core::AppLifetime::PlayerProxy> playerProxy)
        : playerProxy(std::move(playerProxy)) {}

    bool isModuleEnabled() const { return false; }
    bool isParticipant() const { return false; }
    bool IsTestParticipant(AbTestID) const { return false; }
    bool IsTestParticipantAndBCohort() const { return false; }

    // The admin override, else the stored cohort of the active test, else 0.
    int32_t cohort() const;
    std::string cohortAB() const;
    bool isACohort() const { return cohort() == 1; }
    bool isBCohort() const { return cohort() == 2; }

    // A malformed override is deleted.
    std::optional<int32_t> GetAdmOverriddenCohort() const;
    void AdmOverrideCohort(std::optional<int32_t> overridden);
    void AssignCohort(int32_t assigned);
    void AssignRandomCohort();
    void OnPlayerLoaded(bool firstStart, bool admForce);

    static int32_t GetCohortFromUserId(const std::string& userId, int32_t cohortCount);

private:
    Model::Players::Player* player() const { return playerProxy ? playerProxy->player.get() : nullptr; }

    std::shared_ptr<Core::AppLifetime::PlayerProxy> playerProxy;
};

inline constexpr auto abTestIdNames = Core::Utils::MakeEnumNames<AbTestModule::AbTestID>({
    {AbTestModule::AbTestID::langPtIt, "langPtIt"},
    {AbTestModule::AbTestID::secondChanceHotel, "secondChanceHotel"},
    {AbTestModule::AbTestID::achievementsBook, "achievementsBook"},
    {AbTestModule::AbTestID::videoAds, "videoAds"},
    {AbTestModule::AbTestID::fakeMarathons, "fakeMarathons"},
    {AbTestModule::AbTestID::harderForPaid, "harderForPaid"},
    {AbTestModule::AbTestID::advReel, "advReel"},
    {AbTestModule::AbTestID::wardrobeOffer, "wardrobeOffer"},
    {AbTestModule::AbTestID::cascade, "cascade"},
    {AbTestModule::AbTestID::oneCurrencyForTwoHotels, "oneCurrencyForTwoHotels"},
    {AbTestModule::AbTestID::nextTestTodo, "nextTestTodo"},
});
constexpr const auto& EnumNamesOf(AbTestModule::AbTestID) { return abTestIdNames; }

}  // namespace Core::AppModule::AbTest
