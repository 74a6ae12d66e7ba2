/*
 * Reads a player's cohort from two places, an override in the preferences first and then the
 * player's record, and writes both. Without a player the stored cohort reads as 0 and an
 * assignment does nothing, while an override still counts.
 */
#include "services/abtest/AbTestModule.h"

#include <charconv>
#include <random>

#include "data/player/Player.h"
#include "platform/device/PlayerPrefs.h"
#include "services/Utf16Units.h"

namespace Core::AppModule::AbTest {
namespace {

// The whole text must be one number in range: "2" gives 2, while "", " 2", "+2" and "2x" give
// nothing.
std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int32_t AbTestModule::cohort() const {
    if (const auto overridden = GetAdmOverriddenCohort()) return *overridden;
    const Model::Players::Player* record = player();
    // A cohort stored for another test does not carry over to the active one: it reads as 0, which
    // cohortAB shows as "N/A".
    if (!record || record->abTests.testId != static_cast<int32_t>(activeTestId)) return 0;
    return record->abTests.cohort;
}

std::string AbTestModule::cohortAB() const {
    switch (cohort()) {
        case 1: return "A";
        case 2: return "B";
        default: return "N/A";
    }
}

std::optional<int32_t> AbTestModule::GetAdmOverriddenCohort() const {
    const std::string value = ::Platform::PlayerPrefs::GetString(prefsAdmKey, "");
    if (value.empty()) return std::nullopt;
    const auto comma = value.find(',');
    // Exactly one comma, with the active test's name before it: "nextTestTodo,2" gives 2, while
    // "videoAds,2" and "nextTestTodo,2,1" are deleted. An override thus ends when the active test
    // changes.
    if (comma != std::string::npos && value.find(',', comma + 1) == std::string::npos &&
        value.substr(0, comma) == Core::Utils::EnumToString(activeTestId)) {
        if (const auto number = ParseInt(value.substr(comma + 1))) return number;
    }
    ::Platform::PlayerPrefs::DeleteKey(prefsAdmKey);
    return std::nullopt;
}

void AbTestModule::AdmOverrideCohort(std::optional<int32_t> overridden) {
    if (overridden)
        ::Platform::PlayerPrefs::SetString(prefsAdmKey,
                                           Core::Utils::EnumToString(activeTestId) + "," + std::to_string(*overridden));
    else
        ::Platform::PlayerPrefs::DeleteKey(prefsAdmKey);
}

void AbTestModule::AssignCohort(int32_t assigned) {
    Model::Players::Player* record = player();
    if (!record) return;
    record->abTests.testId = static_cast<int32_t>(activeTestId);
    record->abTests.cohort = assigned;
}

void AbTestModule::AssignRandomCohort() {
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are included, so two cohorts give 1 or 2.
    AssignCohort(std::uniform_int_distribution<int32_t>(1, activeCohorts)(random));
}

void AbTestModule::OnPlayerLoaded(bool firstStart, bool admForce) {
    (void)firstStart;
    if (admForce) AssignRandomCohort();
}

// Hashes the UTF-16 units from a start of 7, wrapping at 32 bits, and maps the result to 1 up to
// `cohortCount`, which must be positive. With two cohorts "a" gives 7 * 31 + 97 = 314, so cohort
// 1, and "b" gives 315, so cohort 2.
int32_t AbTestModule::GetCohortFromUserId(const std::string& userId, int32_t cohortCount) {
    uint32_t h = 7;
    const std::u16string units = Core::Services::Utf16Units(userId);
    for (const char16_t unit : units) h = h * 31 + unit;
    // Read as signed, then widened to 64 bits, so that even the lowest 32-bit value can be
    // negated.
    const int64_t signedH = static_cast<int32_t>(h);
    return int32_t((signedH < 0 ? -signedH : signedH) % cohortCount) + 1;
}

}  // namespace Core::AppModule::AbTest
