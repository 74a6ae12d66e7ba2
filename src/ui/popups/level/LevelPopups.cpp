/*
 * Hands the same registry to the level popups' Register methods in turn. Those of the lose,
 * no-lives and not-enough-coins popups add the class under its own name, with WrappedPopup as base
 * and their references as named fields.
 */
#include "ui/popups/level/LevelPopups.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/level/BoosterInfoPopup.h"
#include "ui/popups/level/BuyBoosterPopup.h"
#include "ui/popups/level/LevelLosePopup.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/popups/level/NotEnoughCoinsPopup.h"
#include "ui/popups/level/SecondChancePopup.h"
#include "ui/popups/level/StartLevelPopup.h"

namespace View::Popups {

void RegisterLevelPopups(Platform::ComponentRegistry& registry) {
    StartLevelPopup::Register(registry);
    BoosterInfoPopup::Register(registry);
    BuyBoosterPopup::Register(registry);
    SecondChancePopup::Register(registry);
    LevelLosePopup::Register(registry);
    NoLivesPopup::Register(registry);
    NotEnoughCoinsPopup::Register(registry);
}

}  // namespace View::Popups
