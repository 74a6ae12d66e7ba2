#pragma once
// Which of the two cascades built into the game a live event runs.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Core::AppModule::Happenings::Cascade {

// monoRoomColor: one target for every slot; multi: a target per slot.
enum class CascadeType : int32_t { monoRoomColor = 0, multi = 1 };

inline constexpr auto cascadeTypeNames = Core::Utils::MakeEnumNames<CascadeType>({
    {CascadeType::monoRoomColor, "monoRoomColor"},
    {CascadeType::multi, "multi"}
});

constexpr const auto& EnumNamesOf(CascadeType) { return cascadeTypeNames; }
inline std::string ToString(CascadeType value) { return Core::Utils::EnumToString(value); }

}  // namespace Core::AppModule::Happenings::Cascade
