#pragma once
// Ease curves of tweens: a fraction of the tween's time (0..1) to a fraction of its
// way (0 at the start, 1 at the end; back and elastic curves overshoot between).

#include <optional>
#include <string_view>

namespace Platform {

enum class Ease {
    linear,
    inSine, outSine, inOutSine,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inQuint, outQuint, inOutQuint,
    inExpo, outExpo, inOutExpo,
    inCirc, outCirc, inOutCirc,
    inElastic, outElastic, inOutElastic,
    inBack, outBack, inOutBack,
    inBounce, outBounce, inOutBounce,
};

// The ease of a tween that names none; sequences run linearly unless given an ease.
inline constexpr Ease defaultEase = Ease::outQuad;

float EaseValue(Ease ease, float fraction);

const char* EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Platform
