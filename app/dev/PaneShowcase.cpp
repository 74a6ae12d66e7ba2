/*
 * Builds a small app around a sample player, hands it to whichever panes are bound, and starts two
 * icon flights. The registered fields bind the panes and the source; Start does the rest in one
 * pass: player, app services, panes, flights. The component holds the app, because the panes are
 * initialised with a reference to it.
 */
#include "dev/PaneShowcase.h"

#include <memory>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Hotels.h"
#include "foundation/core/ServerTime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/fly/LivesPane.h"

namespace Dev {
namespace {

using Core::Components::Fx::FlyIcons::FlyGroup;
using Model::Players::PlayerItemId;

class PaneShowcase : public Platform::Component {
public:
    // Each pane may be left unbound; Start skips the empty ones.
    Platform::Ref<View::Components::CoinsPane> coinsPane, coins2Pane;
    Platform::Ref<View::Components::GemsPane> gemsPane;
    Platform::Ref<View::Components::LivesPane> livesPane;
    Platform::Ref<Platform::RectTransform> source;

protected:
    void Start() override {
        // The panes read the hotels' regions.
        if (!Model::GameData::Hotels::initialized()) Model::GameData::DesignTables::Init();
        app = std::make_shared<Core::App>();
        proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get());
        auto player = std::make_shared<Model::Players::Player>("showcase");
        player->items.SetAmount(PlayerItemId::coin1, 12500);
        player->items.SetAmount(PlayerItemId::coin2, 640);
        player->items.SetAmount(PlayerItemId::gem, 85);
        // The refill ends 50 * 60 = 3000 seconds after the current server time.
        player->lives.livesRefillTimeEnd = Core::Utils::ServerTime::GetTimeUnixSeconds() + 50 * 60;
        app->playerProxy->SetPlayer(player);
        app->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, app->playerProxy);
        app->flyHub = std::make_shared<Core::AppModule::FlyHub>();
        if (coins2Pane) coins2Pane->Init(*app, 2);
        if (coinsPane) coinsPane->Init(*app);
        if (gemsPane) gemsPane->Init(*app);
        if (livesPane) livesPane->Init(*app);
        // Without a source there is nowhere to fly from, so the panes just keep the sample
        // amounts.
        if (!source) return;
        // Placed as the first frame will show them, so the icons start where the source is.
        Platform::Canvas::ForceUpdateCanvases();
        // Credited first, then flown from the old numbers.
        player->items.AddAmount(PlayerItemId::coin1, 500);
        // The player already holds 13000 coins here, so the old 12500 is passed for the count to
        // start from.
        app->flyHub->coins.TriggerAnim(FlyGroup::Coins(500, *source, nullptr, 12500))
            .Forget(Platform::CancelReport::ignore);
        player->items.AddAmount(PlayerItemId::gem, 10);
        FlyGroup gems = FlyGroup::Gems(10, *source);
        // The same for gems: the player has 95 by now, and the flight starts from 85.
        gems.numberOverride = 85;
        app->flyHub->gems.TriggerAnim(gems).Forget(Platform::CancelReport::ignore);
    }

private:
    // Declared before the proxy, which is built from a raw pointer to the app, so this component
    // releases its proxy first.
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy;
};

}  // namespace

void RegisterPaneShowcase(Platform::ComponentRegistry& registry) {
    // A repeated call finds the name and leaves the first registration alone.
    if (registry.Find("PaneShowcase")) return;
    registry.Add<PaneShowcase>("PaneShowcase")
        .Field("coinsPane", &PaneShowcase::coinsPane)
        .Field("coins2Pane", &PaneShowcase::coins2Pane)
        .Field("gemsPane", &PaneShowcase::gemsPane)
        .Field("livesPane", &PaneShowcase::livesPane)
        .Field("source", &PaneShowcase::source);
}

}  // namespace Dev
