#pragma once
// Which scene file each hotel is: a resource path under content/resources.

#include <cstdint>
#include <string>

namespace World::Hotel {

class Scenes {
public:
    static constexpr const char* Hotel01Scene = "Hotels/Hotel-01-Zorod";
    static constexpr const char* Hotel02Scene = "Hotels/Hotel-02-RoZaze";
    static constexpr const char* Hotel03Scene = "Hotels/Hotel-03-DododudCastle";
    static constexpr const char* Hotel04Scene = "Hotels/Hotel-04-RovOvaraz";
    static constexpr const char* Hotel05Scene = "Hotels/Hotel-05-ZudevIdadid";
    static constexpr const char* Hotel06Scene = "Hotels/Hotel-06-RazavozaRuzada";
    static constexpr const char* Hotel07Scene = "Hotels/Hotel-07-ZirarEzorev";
    static constexpr const char* Hotel08Scene = "Hotels/Hotel-08-Zadivirerevu";

    // Fails with "No Scene defined for hotel {0} in Scenes class" for an id
    // outside 1 to 8.
    static std::string ScenePath(int32_t hotelId);
};

}  // namespace World::Hotel
