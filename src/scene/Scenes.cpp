/*
 * Maps a hotel id to its scene path through a fixed table.
 */
#include "scene/Scenes.h"

#include <array>
#include <stdexcept>

namespace World::Hotel {

std::string Scenes::ScenePath(int32_t hotelId) {
    static constexpr std::array scenesById{Hotel01Scene, Hotel02Scene, Hotel03Scene, Hotel04Scene,
                                           Hotel05Scene, Hotel06Scene, Hotel07Scene, Hotel08Scene};
    // Ids start at 1 and the table at 0: id 1 reads entry 0, id 8 entry 7, while 0 and 9 throw.
    if (hotelId < 1 || hotelId > int32_t(scenesById.size())) {
        throw std::runtime_error("No Scene defined for hotel " + std::to_string(hotelId) + " in Scenes class");
    }
    return scenesById[size_t(hotelId - 1)];
}

}  // namespace World::Hotel
