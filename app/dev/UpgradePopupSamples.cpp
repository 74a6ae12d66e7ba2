/*
 * Supplies sample content for the upgrade popups: a map from popup kind to its state names and a
 * function that fills a popup for one of them. Both fillers take their app from SampleApp, which
 * reuses one app but gives it a new player on each call, and pass it to the popup's Init.
 * Selecting an upgrade or receiving a delivery comes after Init, as these act on a filled popup.
 */
#include "dev/UpgradePopupSamples.h"

#include <chrono>
#include <memory>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/ServerTime.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/popups/upgrades/UpgradePopup.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"

namespace Dev {
namespace {

using Model::GameData::UpgradeId;
using Model::Players::PlayerItemId;
using namespace View::Popups;

// A new player of hotel 1 at level 30 whose upgrades stand as the state asks.
Core::App& SampleApp(const std::string& state) {
    // The tables and the app are made on the first call only. The app is not deleted here, so the
    // returned reference stays good after the filler has returned and the popup runs on.
    static Core::App* app = [] {
        Model::GameData::DesignTables::Init();
        auto* made = new Core::App();
        made->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(
            std::make_shared<Core::AppLifetime::AppProxyImpl>(made), made->playerProxy);
        return made;
    }();
    // A new player for each call, so tiers and a delivery time set for one state do not carry over
    // into the next.
    auto player = std::make_shared<Model::Players::Player>("sample");
    auto& hotel = player->progress.hotels.GetCurrentPlayerHotel();
    hotel.level = state == "locked" ? 1 : 30;
    player->items.SetAmount(PlayerItemId::gem, 35);
    player->items.SetAmount(PlayerItemId::coin1, 1860);
    const auto now = std::chrono::sys_seconds(std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds()));
    for (auto& [id, upgrade] : hotel.upgrades) {
        const auto& rows = Model::GameData::Upgrades::Get(id);
        // The last branch aims at tier 2 but stays within the upgrade's own range: a range of 0 to
        // 5 gives 2, 0 to 1 gives 1, and 3 to 5 gives 3. "locked" matches no branch and keeps the
        // new player's tiers.
        if (state == "maxed") upgrade.tier = upgrade.visualTier = rows.maxTier;
        else if (state == "unbought") upgrade.tier = upgrade.visualTier = rows.minTier;
        else if (state != "locked") upgrade.tier = upgrade.visualTier = std::min(rows.maxTier, std::max(rows.minTier, 2));
    }
    // Only the coffee maker is under way, with 42 minutes left by server time; the loop above has
    // already given it its tier.
    if (state == "delivery") hotel.upgrades.at(UpgradeId::esCoffeeMaker).deliveryTime = now + std::chrono::minutes(42);
    app->playerProxy->SetPlayer(player);
    return *app;
}

UpgradeHotelFacts HotelOne() { return {1, UpgradeId::esCleaner, UpgradeId::esReception, {UpgradeId::esRoom}}; }

// The popup may be gone when the delay ends, so it is held by Ref and looked up again before use.
// The Ref is taken by value because the coroutine outlives the call that started it.
Platform::Task<void> ReceiveWhenAsked(Platform::Ref<UpgradeReadyPopup> popup) {
    co_await Platform::Delay(UpgradeReadyPopup::initialAnimDuration + 0.5f);
    if (auto* p = popup.Get()) p->Receive();
}

}  // namespace

const std::map<std::string, LevelPopupSample>& UpgradePopupSamples() {
    static const std::map<std::string, LevelPopupSample> samples = {
        {"UpgradePopup",
         {{"buyable", "delivery", "locked", "maxed", "unbought"}, [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              // The cast is unchecked: the caller must pass a popup of the kind that this entry's
              // key names.
              auto& popup = static_cast<UpgradePopup&>(p);
              popup.Init(SampleApp(state), HotelOne(), {});
              if (state == "delivery" || state == "unbought") popup.TrySelectUpgrade(UpgradeId::esCoffeeMaker);
              if (state == "buyable") popup.TrySelectUpgrade(UpgradeId::esCleaner);
          }}},
        {"UpgradeReadyPopup",
         {{"message", "received"}, [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              auto& popup = static_cast<UpgradeReadyPopup&>(p);
              Core::App& app = SampleApp("buyable");
              const auto& list = Model::GameData::Upgrades::Get(UpgradeId::esCoffeeMaker);
              std::vector<Model::GameData::Upgrade> delivered{list.Get(3)};
              if (state == "received") delivered.push_back(Model::GameData::Upgrades::Get(UpgradeId::esCleaner).Get(2));
              popup.Init(app, delivered);
              // Nobody awaits this task: the filler returns at once, and Receive comes later,
              // while frames are being run.
              if (state == "received")
                  ReceiveWhenAsked(Platform::Ref<UpgradeReadyPopup>(&popup)).Forget(Platform::CancelReport::ignore);
          }}},
    };
    return samples;
}

}  // namespace Dev
