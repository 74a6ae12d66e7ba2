#include "ui/popups/level/LevelPopupHooks.h"

namespace View::Popups {

LevelPopupHooks& LevelPopupHooks::Get() {
    static LevelPopupHooks hooks;
    return hooks;
}

}  // namespace View::Popups
