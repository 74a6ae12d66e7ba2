/*
 * Pairs each thing a cascade slot can count with a fixed number and a text name, so that targets
 * can be converted to text.
 */
#pragma once
// What the current slot of a cascade counts in a level.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Core::AppModule::Happenings::Cascade {

enum class CascadeTarget : int32_t { likes = 0, smiles = 1, roomColorMatched = 2, foodServed = 3, roomsCleaned = 4 };

// The names are listed apart from the enum, so a new target needs its own row here.
inline constexpr auto cascadeTargetNames = Core::Utils::MakeEnumNames<CascadeTarget>({
    {CascadeTarget::likes, "likes"},
    {CascadeTarget::smiles, "smiles"},
    {CascadeTarget::roomColorMatched, "roomColorMatched"},
    {CascadeTarget::foodServed, "foodServed"},
    {CascadeTarget::roomsCleaned, "roomsCleaned"}
});

constexpr const auto& EnumNamesOf(CascadeTarget) { return cascadeTargetNames; }
inline std::string ToString(CascadeTarget value) { return Core::Utils::EnumToString(value); }

}  // namespace Core::AppModule::Happenings::Cascade
