/*
 * One table ties an ease to its name and its tweeny curve, and the three public functions read
 * from it. EaseValue and EaseName index it by the enum value, so the order of its rows matters and
 * is checked at compile time. ParseEase goes the other way and searches the rows by name.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cstdint>  // tweeny's headers use the fixed-width types without including this
#include <tweeny/easing.h>

namespace Platform {

namespace {

using Curve = float (*)(float);

// Fixes tweeny's start and end values at 0 and 1, which leaves a plain function of the fraction
// whose address fits in the table.
template <class Easing>
float Run(float t) {
    return Easing::template run<float>(t, 0.0f, 1.0f);
}

using E = tweeny::easing;
struct Entry {
    Ease ease;
    const char* name;
    Curve curve;
};
// A new ease needs a row at the position of its enum value and a larger array size.
constexpr std::array<Entry, 31> entries{{
    {Ease::linear, "linear", Run<E::linearEasing>},
    {Ease::inSine, "inSine", Run<E::sinusoidalInEasing>},
    {Ease::outSine, "outSine", Run<E::sinusoidalOutEasing>},
    {Ease::inOutSine, "inOutSine", Run<E::sinusoidalInOutEasing>},
    {Ease::inQuad, "inQuad", Run<E::quadraticInEasing>},
    {Ease::outQuad, "outQuad", Run<E::quadraticOutEasing>},
    {Ease::inOutQuad, "inOutQuad", Run<E::quadraticInOutEasing>},
    {Ease::inCubic, "inCubic", Run<E::cubicInEasing>},
    {Ease::outCubic, "outCubic", Run<E::cubicOutEasing>},
    {Ease::inOutCubic, "inOutCubic", Run<E::cubicInOutEasing>},
    {Ease::inQuart, "inQuart", Run<E::quarticInEasing>},
    {Ease::outQuart, "outQuart", Run<E::quarticOutEasing>},
    {Ease::inOutQuart, "inOutQuart", Run<E::quarticInOutEasing>},
    {Ease::inQuint, "inQuint", Run<E::quinticInEasing>},
    {Ease::outQuint, "outQuint", Run<E::quinticOutEasing>},
    {Ease::inOutQuint, "inOutQuint", Run<E::quinticInOutEasing>},
    {Ease::inExpo, "inExpo", Run<E::exponentialInEasing>},
    {Ease::outExpo, "outExpo", Run<E::exponentialOutEasing>},
    {Ease::inOutExpo, "inOutExpo", Run<E::exponentialInOutEasing>},
    {Ease::inCirc, "inCirc", Run<E::circularInEasing>},
    {Ease::outCirc, "outCirc", Run<E::circularOutEasing>},
    {Ease::inOutCirc, "inOutCirc", Run<E::circularInOutEasing>},
    {Ease::inElastic, "inElastic", Run<E::elasticInEasing>},
    {Ease::outElastic, "outElastic", Run<E::elasticOutEasing>},
    {Ease::inOutElastic, "inOutElastic", Run<E::elasticInOutEasing>},
    {Ease::inBack, "inBack", Run<E::backInEasing>},
    {Ease::outBack, "outBack", Run<E::backOutEasing>},
    {Ease::inOutBack, "inOutBack", Run<E::backInOutEasing>},
    {Ease::inBounce, "inBounce", Run<E::bounceInEasing>},
    {Ease::outBounce, "outBounce", Run<E::bounceOutEasing>},
    {Ease::inOutBounce, "inOutBounce", Run<E::bounceInOutEasing>},
}};

// Swapping the rows of inSine and outSine, for example, would put value 2 at index 1 and stop the
// build.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (static_cast<std::size_t>(entries[i].ease) != i) return false;
    return true;
}
static_assert(InEnumOrder(), "the curve table is indexed by the ease");

// A value outside the table gets the default row: 31 or a negative number, which turns into a huge
// index, yields outQuad.
const Entry& EntryOf(Ease ease) {
    auto index = static_cast<std::size_t>(ease);
    return index < entries.size() ? entries[index] : entries[static_cast<std::size_t>(defaultEase)];
}

}  // namespace

float EaseValue(Ease ease, float fraction) {
    // Every curve starts and ends exactly on its ends, whatever its rounding inside.
    if (fraction <= 0.0f) return 0.0f;
    if (fraction >= 1.0f) return 1.0f;
    // Not clamped, so callers must accept results below 0 or above 1 from the overshooting curves.
    // With outQuad, 0.5 gives 0.75.
    return EntryOf(ease).curve(fraction);
}

const char* EaseName(Ease ease) { return EntryOf(ease).name; }

// The match is exact and case-sensitive: "outQuad" is found, "OutQuad" gives nullopt.
std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& entry : entries)
        if (name == entry.name) return entry.ease;
    return std::nullopt;
}

}  // namespace Platform
