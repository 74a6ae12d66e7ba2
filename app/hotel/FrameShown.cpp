/*
 * Names the frame by the first match in a fixed order: the win screen, then a level's state, then
 * the popups, and the hotel view when none of these is found.
 */
#include "hotel/FrameShown.h"

#include "level/runtime/game/Game.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/screens/levelwin/LevelWinScreen.h"

namespace HotelApp {

std::string_view FrameShown(const Model::Game::Game* level) {
    if (Platform::SceneManager::FindObjectOfType<View::Screen::LevelWin::LevelWinScreen>()) return "win screen";
    // A level started from the hotel view's play button runs outside the level loop.
    if (!level) level = Platform::SceneManager::FindObjectOfType<Model::Game::Game>();
    if (level) {
        switch (level->state()) {
            case Model::Game::GameState::starting:
                return "level start";
            case Model::Game::GameState::playing:
                return "level";
            // Any state but starting and playing counts as the end, and popups over a level are
            // never looked at.
            default:
                return "level end";
        }
    }
    std::string_view shown = "hotel view";
    // An opening popup decides at once, while a closing one is only noted: one closing and one
    // open give "popup" in either order.
    for (const Core::UI::Pref::BasePopup* popup : Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::BasePopup>()) {
        if (popup->IsFinishingOrFinished()) {
            if (shown == "hotel view") shown = "popup closing";
        } else if (popup->isShowing() || popup->state() != Core::UI::UITaskState::running) {
            return "popup opening";
        } else {
            shown = "popup";
        }
    }
    return shown;
}

}  // namespace HotelApp
