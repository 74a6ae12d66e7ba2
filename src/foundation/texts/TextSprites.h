#pragma once
// The inline sprite tags that put the currency icons of the sprite sheet between
// the words of a text (after a price or a reward count).

#include <optional>
#include <string>

#include "common/PlayerItemId.h"

class TextSprites {
public:
    static inline const std::string coin1 = "<sprite=\"coin1\" index=0>";
    static inline const std::string coin2 = "<sprite=\"coin2\" index=0>";
    static inline const std::string gem = "<sprite=\"gem\" index=0>";
    static inline const std::string token = "<sprite=\"token\" index=0>";

    // The tag of coin1, coin2 or gem; nothing for other items.
    static std::optional<std::string> FromPlayerItemId(Model::Players::PlayerItemId playerItemId) {
        using Model::Players::PlayerItemId;
        switch (playerItemId) {
            case PlayerItemId::coin1: return coin1;
            case PlayerItemId::coin2: return coin2;
            case PlayerItemId::gem: return gem;
            default: return std::nullopt;
        }
    }
};
