#include "services/abtest/AbTestModule.h"

#include <charconv>
#include <random>

#include "data/player/Player.h"
#include "platform/device/PlayerPrefs.h"

namespace Core::AppModule::AbTest {
namespace {

std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int32_t AbTestModule::cohort() const {
    if (const auto overridden = GetAdmOverriddenCohort()) return *overridden;
    const Model::Players::Player* player = app ? app->player() : nullptr;
    if (!player || player->abTests.testId != static_cast<int32_t>(activeTestId)) return 0;
    return player->abTests.cohort;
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
    Model::Players::Player* player = app ? app->player() : nullptr;
    if (!player) return;
    player->abTests.testId = static_cast<int32_t>(activeTestId);
    player->abTests.cohort = assigned;
}

void AbTestModule::AssignRandomCohort() {
    static std::mt19937 random{std::random_device{}()};
    AssignCohort(std::uniform_int_distribution<int32_t>(1, activeCohorts)(random));
}

void AbTestModule::OnPlayerLoaded(bool firstStart, bool admForce) {
    (void)firstStart;
    if (admForce) AssignRandomCohort();
}

int32_t AbTestModule::GetCohortFromUserId(const std::string& userId, int32_t cohortCount) {
    uint32_t h = 7;
    // UTF-16 code units of the id.
    std::u16string units;
    for (size_t i = 0; i < userId.size();) {
        const auto c = static_cast<unsigned char>(userId[i]);
        uint32_t point = c;
        size_t length = 1;
        if (c >= 0xf0) point = c & 0x07, length = 4;
        else if (c >= 0xe0) point = c & 0x0f, length = 3;
        else if (c >= 0xc0) point = c & 0x1f, length = 2;
        for (size_t k = 1; k < length && i + k < userId.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(userId[i + k]) & 0x3f);
        i += length;
        if (point >= 0x10000) {
            point -= 0x10000;
            units += char16_t(0xd800 + (point >> 10));
            units += char16_t(0xdc00 + (point & 0x3ff));
        } else {
            units += char16_t(point);
        }
    }
    for (const char16_t unit : units) h = h * 31 + unit;
    const int64_t signedH = static_cast<int32_t>(h);
    return int32_t((signedH < 0 ? -signedH : signedH) % cohortCount) + 1;
}

}  // namespace Core::AppModule::AbTest
