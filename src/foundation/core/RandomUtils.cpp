/*
 * Both functions advance the caller's Random: a disc point takes two draws at once, while index
 * selection takes one per element as the sequence is read, so other draws made in between change
 * the later picks.
 */
#include "foundation/core/RandomUtils.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace Core::Utils {

Enumerator<int32_t> RandomUtils::SelectRandomItems(Random& random, int32_t totalItems, int32_t selectItems) {
    struct Selection {
        std::vector<int32_t> remaining;
        int32_t left = 0;
        std::optional<std::size_t> drawn;  // removed when the next index is asked for
    };
    Selection selection;
    // A negative total leaves the list empty instead of becoming a huge unsigned size.
    if (totalItems > 0) {
        selection.remaining.resize(static_cast<std::size_t>(totalItems));
        std::iota(selection.remaining.begin(), selection.remaining.end(), 0);
    }
    selection.left = selectItems;
    return Enumerator<int32_t>([&random, selection = std::move(selection)]() mutable -> std::optional<int32_t> {
        if (selection.drawn) {
            // Erasing keeps the rest in ascending order: after position 1 of 0, 1, 2, 3 is taken,
            // position 1 holds 2.
            selection.remaining.erase(selection.remaining.begin() + static_cast<std::ptrdiff_t>(*selection.drawn));
            selection.drawn.reset();
        }
        if (selection.left <= 0 || selection.remaining.empty()) return std::nullopt;
        --selection.left;
        auto position = static_cast<std::size_t>(random.Next(static_cast<int32_t>(selection.remaining.size())));
        selection.drawn = position;
        return selection.remaining[position];
    });
}

::Platform::Vector2 RandomUtils::GetPointInCircle(Random& random, float radius) {
    double u1 = random.NextDouble();
    double u2 = random.NextDouble();
    double angle = 2 * std::numbers::pi * u1;
    // Area grows with the squared radius, so the root keeps points from crowding the centre: u2 =
    // 0.25 gives half the radius.
    double distance = std::sqrt(u2) * radius;
    return {static_cast<float>(distance * std::cos(angle)), static_cast<float>(distance * std::sin(angle))};
}

}  // namespace Core::Utils
