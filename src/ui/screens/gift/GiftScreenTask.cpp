/*
 * Builds a gift screen from its template, hooks up the caller's callbacks, fills the screen from
 * the options and hands back its task for queueing.
 */
#include "ui/screens/gift/GiftScreenTask.h"

#include <utility>

#include "ui/framework/templates/Templates.h"
#include "ui/screens/gift/GiftScreen.h"

namespace View::Screen::Gift {

Core::UI::UITaskPtr CreateGiftScreenTask(Core::App& app, GiftScreenOptions options) {
    auto& screen = Core::UI::Templates::Create<GiftScreen>();
    // Both subscriptions come before Init, so a signal raised during it is heard.
    if (options.onShown) Core::UI::SubscribeOnce(screen.onShown, std::move(options.onShown));
    if (options.onClaim) Core::UI::SubscribeOnce(screen.onClaim, std::move(options.onClaim));
    screen.Init(app, std::move(options.rewards), options.skin, std::move(options.titleText),
                std::move(options.mainText), options.boxFlyFrom, options.showClaimBtn, options.isCascadeRewards);
    return screen.task();
}

}  // namespace View::Screen::Gift
