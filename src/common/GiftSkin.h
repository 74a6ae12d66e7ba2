#pragma once
// The look of a gift on the gift screen, as the rewards that show one choose it.

#include <cstdint>

namespace Model::Rewards {

// `empty` shows no box and opens at once.
enum class GiftSkin : int32_t { empty = 0, blue = 1, red = 2, chest1 = 3, chest2 = 4, chest3 = 5 };

}  // namespace Model::Rewards
