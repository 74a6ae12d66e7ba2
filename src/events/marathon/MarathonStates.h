#pragma once
// The marathon's phase and the states around it, stored and compared by value.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Core::AppModule::Happenings::Marathon {

enum class State : int32_t {
    inactive = 0,
    qualification = 1,
    noGroup = 2,
    active = 3,
    rewardingUnapproved = 4,
    rewardingApproved = 5,
    finished = 6,
};

inline constexpr auto stateNames = Core::Utils::MakeEnumNames<State>({
    {State::inactive, "inactive"},
    {State::qualification, "qualification"},
    {State::noGroup, "noGroup"},
    {State::active, "active"},
    {State::rewardingUnapproved, "rewardingUnapproved"},
    {State::rewardingApproved, "rewardingApproved"},
    {State::finished, "finished"},
});
constexpr const auto& EnumNamesOf(State) { return stateNames; }
inline std::string ToString(State value) { return Core::Utils::EnumToString(value); }

// The group table's loading, as the main popup shows it.
enum class LoadingState : int32_t { loading = 0, noInternet = 1, active = 2 };

// The values kept in the event record's lastPopupState.
enum class PopupState : int32_t { none = 0, qualificationRewardReceived = 10, finalRewardReceived = 90 };

// One table request.
enum class ScoreState : int32_t { none = 0, requesting = 1, finished = 2 };

struct ScoreStateHolder {
    ScoreState state = ScoreState::none;
};

// What a refresh of the group table came to.
enum class RefreshResult : int32_t {
    refreshed = 0,  // the rows are the server's answer of now
    skipped = 1,    // within the minute since the last refresh: the rows as they were
    failed = 2,     // no answer: the rows as they were, and the next call asks again
};

}  // namespace Core::AppModule::Happenings::Marathon
