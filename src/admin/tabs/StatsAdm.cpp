/*
 * Draws the analytics controls and runs the test purchase. The url field and its buttons act on
 * the queue of the game stats module, so the section needs that module and shows a short message
 * without it. The purchase goes through the commands module instead, and its outcome is kept in a
 * static member that later passes display.
 */
#include "admin/tabs/StatsAdm.h"

#include "common/App.h"
#include "common/Constants.h"
#include "common/InAppProduct.h"
#include "data/player/Player.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/platform/Platform.h"
#include "platform/gui/Gui.h"
#include "progress/RewardUtils.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/main/InAppPurchaseCommand.h"
#include "services/analytics/GameStatsModule.h"
#include "services/analytics/StatisticsModule.h"

namespace View::Adm {
namespace {

using Platform::Gui;

}  // namespace

bool StatsAdm::TestPurchase() {
    // Outside a developer build a purchase without the store's receipt credits nothing.
    if (!Core::Managers::Platform::isDev || !app.player()) return false;
    Core::App& a = app;
    // The pack's rewards alone: no sale reaches the analytics and the player does not
    // become a payer.
    Core::Commands::Adm::AdmAnyActionCommand command([&a](Model::Players::Player& player) {
        const auto rewards = Core::Commands::Main::InAppPurchaseCommand::Unpack(a, Model::GameData::InAppProducts::qvCoinsFor1);
        Model::Rewards::RewardUtils::ApplyRewards(player, a, rewards, Core::Commands::Main::RewardType::inAppPurchase);
    });
    return app.commands->CheckAndExecute(command);
}

void StatsAdm::GuiAnalytics() {
    // The cast gives null both when no stats module is set and when it is of another type, so one
    // check covers both.
    auto* stats = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app.stats.get());
    if (!stats) {
        Gui::Text("No analytics module.");
        return;
    }
    auto& queue = stats->queue();
    analyticsUrlField.RenderField(queue.url(), [&queue](std::string url) { queue.SetUrl(url); }, 400);
    if (Gui::Button("Reset analyticsUrl", 200)) queue.SetUrl(std::nullopt);
    if (Gui::Button("Set DEV analyticsUrl", 200)) queue.SetUrl(Core::Constants::analyticsUrlDev());
    if (Gui::Button("Set Prod analyticsUrl", 200)) queue.SetUrl(Core::Constants::analyticsUrlProd());
    Gui::Space(5);
    Gui::Text("lastResultMsg: " + stats->lastResultMsg());
    if (Gui::Button("Track TestEvent", 200)) stats->OnTestEvent();
    if (Gui::Button("CheckAndExecute TestPurchase", 250)) testIAPResult = TestPurchase();
    Gui::SameLine();
    // The result has three states: empty until the first test, then True or False. The optional is
    // tested before it is read.
    Gui::Label("testIAPResult: " + (testIAPResult ? std::string(*testIAPResult ? "True" : "False") : std::string()));
    Gui::Text("");
    Gui::Space(10);
}

}  // namespace View::Adm
