#pragma once
// Where the live-event definitions come from: the released file, the developers'
// file, or nowhere (no live events).

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Core::AppModule::Happenings {

enum class HappeningMetaMode : int32_t { prod = 0, dev = 1, none = 2 };

inline constexpr auto happeningMetaModeNames = Core::Utils::MakeEnumNames<HappeningMetaMode>({
    {HappeningMetaMode::prod, "prod"},
    {HappeningMetaMode::dev, "dev"},
    {HappeningMetaMode::none, "none"}
});

constexpr const auto& EnumNamesOf(HappeningMetaMode) { return happeningMetaModeNames; }
inline std::string ToString(HappeningMetaMode value) { return Core::Utils::EnumToString(value); }

}  // namespace Core::AppModule::Happenings
