#pragma once
// What a guest failed at.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Game::Guest {

enum class GuestOrderFailContext : int32_t { checkIn = 0, checkOut = 1, commonOrder = 2, valet = 3 };

inline constexpr auto guestOrderFailContextNames = Core::Utils::MakeEnumNames<GuestOrderFailContext>({
    {GuestOrderFailContext::checkIn, "checkIn"},
    {GuestOrderFailContext::checkOut, "checkOut"},
    {GuestOrderFailContext::commonOrder, "commonOrder"},
    {GuestOrderFailContext::valet, "valet"}
});

constexpr const auto& EnumNamesOf(GuestOrderFailContext) { return guestOrderFailContextNames; }
inline std::string ToString(GuestOrderFailContext value) { return Core::Utils::EnumToString(value); }

struct GuestOrderFailContexts {
    // A guest lost before being served counts against the no-banish restriction;
    // the other failures count as expired orders.
    static constexpr bool IsNoBanishFailed(GuestOrderFailContext context) {
        return context == GuestOrderFailContext::checkIn || context == GuestOrderFailContext::valet;
    }
};

}  // namespace Model::Game::Guest
