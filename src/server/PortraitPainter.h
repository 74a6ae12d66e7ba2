#pragma once
// The stock portraits of generated competitors, drawn in the look of the game's
// built-in avatars: a head and shoulders with a warm outline and flat colours over a
// round backdrop. A portrait's look (skin, hair, clothes, backdrop, small extras)
// follows from its gender and number alone, so every server draws the same picture
// for the same address; neighbouring numbers always differ in their backdrop.

#include <cstdint>

#include "server/PortraitCanvas.h"

namespace Server {

enum class PortraitGender { male, female };

struct PortraitLook {
    enum class Hair { shortCrop, sideSwept, quiff, buzz, curly, spiky, receding, longFringe, longParted, bob, bun,
                      ponytail, pigtails, curlyLong, pixie };
    enum class Collar { vNeck, shirtCollar, crewNeck, stripes };
    enum class Mouth { smile, open, small };

    PortraitGender gender = PortraitGender::male;
    int skin = 0, hairColour = 0, backdrop = 0, shirt = 0;  // indices into the painter's palettes
    Hair hair = Hair::shortCrop;
    Collar collar = Collar::vNeck;
    Mouth mouth = Mouth::smile;
    bool glasses = false, beard = false, moustache = false, earrings = false, bow = false, freckles = false;
};

class PortraitPainter {
public:
    static constexpr int size = 128;
    static constexpr int skinTones = 8, hairColours = 8, backdrops = 8, shirts = 10;

    static PortraitLook LookOf(PortraitGender gender, int number);
    static PortraitCanvas Paint(const PortraitLook& look);
};

}  // namespace Server
