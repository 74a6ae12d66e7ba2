#pragma once
// The season pass controller as the game builds it: the skins' configurations read
// from the assets (a failed load offers the connection-error retry), its commands
// through the command module, the store's prices, the analytics clicks, the
// hotel-view icon on its slot of the hotel view, the start and over screens from
// the skin's templates, the hotel tooltip; and the shortcuts' golden ticket read
// from it. What the caller gives in `views` and `game` (the views of the season
// pass screen and its popups, the gift screen, the tutorial, the routine chain's
// input) is kept; only the empty members are filled. addViews, when given, adds
// views that need the controller (the season pass screen's factory) before the
// controller takes them.

#include <functional>
#include <memory>

#include "events/seasonpass/SeasonPassCtlImpl.h"

#include "ui/framework/tasks/UITask.h"

namespace Platform {
class Transform;
}
namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule::Happenings::SeasonPass::View {
class TagSaleTimer;
class SeasonPassBankSlot;
}  // namespace Core::AppModule::Happenings::SeasonPass::View

namespace View::Popups {

std::shared_ptr<Core::AppModule::Happenings::SeasonPass::SeasonPassCtlImpl> InstallSeasonPassCtl(
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, Core::AppModule::Happenings::SeasonPass::SeasonPassViews views,
    Core::AppModule::Happenings::SeasonPass::SeasonPassGame game,
    std::function<void(Core::AppModule::Happenings::SeasonPass::SeasonPassCtlImpl&,
                       Core::AppModule::Happenings::SeasonPass::SeasonPassViews&)>
        addViews = {});

// The views of the loaded skin that other screens open or hold; each throws while
// the skin is not loaded, except the tag, which is none then.
Core::UI::UITaskPtr CreateSeasonPassTutorialScreen(Core::App& app, Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl);
Core::UI::UITaskPtr CreateSeasonPassInfoTokenScreen(Core::App& app, Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl);
// The double win's tag under the parent; openDoubleWinPopup answers its tap.
Core::AppModule::Happenings::SeasonPass::View::TagSaleTimer* CreateDoubleWinTag(
    Platform::Transform& parent, Core::App& app, Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl,
    std::function<void()> openDoubleWinPopup);
// The bank's golden-ticket slot under the parent, for the bank to fill.
Core::AppModule::Happenings::SeasonPass::View::SeasonPassBankSlot& CreateGoldTicketShopSlot(
    Platform::Transform& parent, Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl);

// The skin's configuration, loaded from the assets until it succeeds.
Platform::Task<Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig> LoadSeasonPassSkinConfig(
    Model::Happenings::SeasonPassSkin skin);

}  // namespace View::Popups
