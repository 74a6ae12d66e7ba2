/*
 * Blends a value from start to end and hands each result to a setter. ValueTweenCore picks the
 * TweenLerp overload for T, so a new value type needs one of its own. Startup has to run before
 * Apply when the start comes from a getter, or the blend begins at T{}.
 */
#pragma once
// A tween of one value through a getter and a setter. The start value is read when the
// tween starts (after its delay, or when its sequence reaches it), unless given.

#include <cmath>
#include <functional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/tween/TweenCore.h"

namespace Platform {

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
// Works in double so that the difference of two far apart ints does not overflow, then rounds to
// the nearest, halves away from zero: 0 to 5 at 0.5 is 2.5 and gives 3.
inline int TweenLerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)}; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Color TweenLerp(Color a, Color b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

namespace Detail {

template <class T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T to, float length)
        : getter(std::move(getter)), setter(std::move(setter)), to(std::move(to)) {
        duration = length;
    }
    ValueTweenCore(T from, T to, float length, std::function<void(T)> setter)
        : setter(std::move(setter)), from(std::move(from)), to(std::move(to)), hasFrom(true) {
        duration = length;
    }

private:
    void Startup() override {
        if (!hasFrom && getter) from = getter();
    }
    void Apply(float fraction) override {
        if (!setter) return;
        // The end passes the exact target, without easing or the rounding error of the blend.
        if (fraction >= 1.0f)
            setter(to);
        else
            setter(TweenLerp(from, to, EaseValue(ease, fraction)));
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T to;
    // Needed because T{} is also a valid start value, so from alone cannot show whether it was
    // given.
    bool hasFrom = false;
};

}  // namespace Detail
}  // namespace Platform
