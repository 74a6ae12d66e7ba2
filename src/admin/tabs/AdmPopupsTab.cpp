/*
 * Draws one button per popup or screen and, on a press, builds it with fixed data, shows it and
 * closes the panel. OnGuiTab runs in immediate mode, drawing and handling presses in the same
 * pass. The groups are drawn in a fixed order, and the bool ones return true once something was
 * opened, so the pass ends there and the later groups are not drawn. Popups that hand out a task
 * go through StartPopup, while those opened by a static call, the opener or the task manager call
 * hideAdm themselves. Early returns inside an id scope must pop it first.
 */
#include "admin/tabs/AdmPopupsTab.h"

#include <map>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/Main.h"
#include "common/PopupOpener.h"
#include "common/UpgradeId.h"
#include "data/tables/HotelInfo.h"
#include "data/tables/Hotels.h"
#include "data/tables/Upgrades.h"
#include "platform/gui/Gui.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/AppRestartPopup.h"
#include "ui/popups/AppUpdatePopup.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/DiskIsFullPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "ui/screens/test/TestScreens.h"
#include "admin/tabs/GiftScreenTests.h"
#include "admin/gui/GUITools.h"
#include "data/player/hotels/PlayerHotel.h"
#include "common/UpgradeLists.h"
#include "data/tables/UpgradeList.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/hotels/HotelObj.h"
#include "data/player/wardrobe/WardrobePack.h"
#include "data/tables/Boosters.h"
#include "scene/skins/Skins.h"
#include "ui/screens/wardrobe/WardrobePromoScreen.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/HotelInfo.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/achievements/AchievementPopups.h"
#include "ui/popups/marathon/MarathonAboutLeaguesScreen.h"
#include "ui/popups/marathon/MarathonLeagueChangePopup.h"

namespace View::Adm {
namespace {

using Model::Director::Upgrades::UpgradeId;
using Platform::Gui;

// The text is filed under the single language key "en", so the notice carries no other
// translation.
View::Popups::UpdateNotice Notice(const std::string& text, bool blockApp) {
    return {std::map<std::string, std::string>{{"en", text}}, blockApp};
}

// The offer's packs of the first suits of both characters ("Casual", then "Vampire",
// then "Futurism"); a suit one of them lacks gives no pack.
std::vector<View::Screen::Wardrobe::WardrobePack> Kits(int amount) {
    using World::Hotel::Skins::SkinCharName;
    // The amount is how many suits are tried, not how many packs come back. With amount 2 and
    // "Vampire" missing for one character, the result is one pack, and "Futurism" is not tried in
    // its place.
    std::vector<View::Screen::Wardrobe::WardrobePack> packs;
    const auto skins = World::Hotel::Skins::Skins::instance();
    // Without a skins instance the list is empty, and callers must cope with that.
    if (!skins) return packs;
    const char* suits[] = {"Casual", "Vampire", "Futurism"};
    // The second bound keeps the index inside the three suits whatever amount is asked for.
    for (int i = 0; i < amount && i < 3; ++i) {
        if (!skins->HasSuit(SkinCharName::Zev, suits[i]) || !skins->HasSuit(SkinCharName::Zidudi, suits[i])) continue;
        // The booster is asked for anew for each pack and passed by address, so it has to refer to
        // an entry that outlives this call. The same suit name is given for both characters, which
        // is why both were checked above.
        packs.push_back({45, &Model::GameData::Boosters::GetRandomBoosterInfo(),
                         View::Screen::Wardrobe::WardrobePackSkinSet{suits[i], suits[i]}});
    }
    return packs;
}

}  // namespace

// The popup must have been given its data by Init before it gets here, because its task starts on
// the first line. Callers return right after it, so nothing more is drawn in that pass.
void AdmPopupsTab::StartPopup(const Core::UI::UITaskPtr& uiTask) {
    uiTask->StartTask();
    hideAdm();
}

void AdmPopupsTab::OnGuiTab() {
    if (Gui::Button("AppUpdatePopup", 200)) {
        auto& popup = View::Popups::AppUpdatePopup::Create();
        popup.Init(Notice("Please update!", false));
        StartPopup(popup.task());
        return;
    }
    Gui::SameLine();
    if (Gui::Button("with blockApp", 100)) {
        auto& popup = View::Popups::AppUpdatePopup::Create();
        popup.Init(Notice("Please update!\nThis popup should block application", true));
        StartPopup(popup.task());
        return;
    }
    if (Gui::Button("RestartClientAlertCommand(FB)", 200)) {
        // The callback runs later, when the popup calls it, so it captures the app rather than
        // this tab and does not depend on the tab still existing. The main object is looked up at
        // that moment, and if there is none the callback does nothing.
        Core::App* restarted = &app;
        View::Popups::AppRestartPopup::Open([restarted] {
            if (Core::Main* main = restarted->main()) main->RestartApp();
        });
        hideAdm();
        return;
    }
    const std::pair<const char*, std::vector<UpgradeId>> ready[] = {
        {"UpgradeReadyPopup (1 upg)", {UpgradeId::esCoffeeMaker}},
        {"2 upg", {UpgradeId::esCoffee, UpgradeId::esReception}},
        {"3 upg", {UpgradeId::esCleaner, UpgradeId::esSandwichMaker, UpgradeId::esRoom}},
    };
    // The number of ids also drives the layout: the one-upgrade row starts a new line with a wide
    // button, and the longer ones join it with narrow buttons.
    for (const auto& [title, ids] : ready) {
        if (ids.size() > 1) Gui::SameLine();
        if (Gui::Button(title, ids.size() > 1 ? 50 : 180)) {
            std::vector<Model::GameData::Upgrade> upgrades;
            // GetOrFail is used because these ids are fixed here: a missing table entry should
            // show up at once, not as a popup with fewer upgrades.
            for (UpgradeId id : ids) upgrades.push_back(Model::GameData::Upgrades::GetOrFail(id, 2));
            auto& popup = View::Popups::UpgradeReadyPopup::Create();
            popup.Init(app, std::move(upgrades));
            StartPopup(popup.task());
            return;
        }
    }
    Gui::Space(10);
    // True means a replay has begun and the panel was told to close, so the rest of the tab is
    // skipped. A folded section or a pass without a press gives false and drawing goes on.
    if (GuiHotelVisualUpgrade()) return;
    if (GiftScreenTests::OnGui(app)) {
        hideAdm();
        return;
    }
    // The short-circuit keeps the drawing order and stops at the first group that opened
    // something. Reordering the calls moves the groups on screen.
    if (GuiAchievementPopups() || GuiMarathonScreens() || GuiOpenerPopups()) return;
    GuiOtherPopups();
}

bool AdmPopupsTab::GuiHotelVisualUpgrade() {
    if (!Components::ImmediateGUI::GUISection::Title("Hotel visual upgrade", 200, hotelVisualUpgradeOpened)) return false;
    Core::Main* main = app.main();
    // The replay needs both a hotel scene to change and the player's shortcuts to read from;
    // without either, the section shows its title only.
    if (!main || !main->hotel() || !app.shortcuts) return false;
    const auto active = app.shortcuts->playerHotel().GetActiveUpgrades();
    const auto& ids = Model::Director::Upgrades::UpgradeLists::HotelUpgradeIds(app.shortcuts->hotelId());
    // Only upgrades with a tier below theirs can be delivered again.
    std::vector<UpgradeId> candidates;
    // The comparison is strict: with a minTier of 1, an upgrade at tier 1 is left out and one at
    // tier 2 is offered.
    for (const UpgradeId id : ids)
        if (Model::GameData::Upgrades::Get(id).minTier < active.Get(id).tier) candidates.push_back(id);
    // Stays empty unless a button is pressed in this very pass, which makes it the signal for
    // whether to go on after drawing.
    std::vector<UpgradeId> replay;
    Gui::PushId("Hotel visual upgrade");
    for (const UpgradeId id : candidates)
        if (Gui::Button(std::string(Model::Director::Upgrades::upgradeIdNames.NameOf(id)), 150)) replay = {id};
    Gui::Space(5);
    // With no candidates this press leaves the list empty, so nothing is replayed and the panel
    // stays open.
    if (Gui::Button("All upgrades", 200)) replay = candidates;
    if (candidates.size() < ids.size()) {
        Gui::Space(5);
        Gui::Label("Some upgrades are not shown here because their levels are too low.");
        Gui::Label("Do more hotel upgrades to make them appear.");
    }
    Gui::Space(15);
    // The scope is closed before either return below, so the id stack is balanced whether or not a
    // replay starts.
    Gui::PopId();
    if (replay.empty()) return false;
    // The scene shows them a tier lower and plays their delivery; the player keeps his.
    main->hotel()->SetTiers(active.WithDecreasedUpgrades(replay));
    // These rows carry the tiers the player really has. An upgrade at tier 3 was just set to 2 in
    // the scene and is delivered here as 3, so the scene ends up matching the player again.
    // Lowering must therefore come first.
    std::vector<Model::GameData::Upgrade> rows;
    for (const UpgradeId id : replay) rows.push_back(active.Get(id));
    // The delivery is not awaited, so the panel can close while it plays.
    main->ApplyVisualHotelUpgrades(Model::Director::Upgrades::ActiveUpgrades(rows)).Forget();
    hideAdm();
    return true;
}

// Unlike the popups started by StartPopup, the notification is queued in the task manager and
// waits its turn. Without a main object nothing is queued, but the panel still closes.
bool AdmPopupsTab::GuiAchievementPopups() {
    if (!Gui::Button("AchievementNotification", 200)) return false;
    if (Core::Main* main = app.main())
        main->taskManager().Enqueue(View::Popups::AchievementBook::CreateAchievementNotification(
            Model::AchievementsModel::AchievementId::cleanWork, 1, 0.2f));
    hideAdm();
    return true;
}

bool AdmPopupsTab::GuiMarathonScreens() {
    using View::Popups::Marathon::MarathonAboutLeaguesScreen;
    using View::Popups::Marathon::MarathonLeagueChangePopup;
    Gui::PushId("Marathon");
    Gui::Label("MarathonAboutLeaguesScreen:", 200);
    // Pairs of a number and a total, ending with a case whose total is 3, so the screen can also
    // be seen with a shorter list than five.
    const std::pair<int, int> about[] = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {1, 3}};
    for (const auto& [num, count] : about) {
        Gui::SameLine();
        if (Gui::Button(std::to_string(num) + " of " + std::to_string(count), 50)) {
            auto& screen = Core::UI::Templates::Create<MarathonAboutLeaguesScreen>();
            screen.Init(num, count);
            Gui::PopId();
            StartPopup(screen.task());
            return true;
        }
    }
    using Type = MarathonLeagueChangePopup::Type;
    // Closes the outer "Marathon" scope itself, so a caller must already have left any inner one:
    // the number loops pop "up" or "down" first, and "king" has none to pop. It returns true so
    // that callers can pass its result straight on.
    const auto change = [this](int num, Type type) {
        auto& popup = MarathonLeagueChangePopup::Create();
        popup.Init(num, type);
        Gui::PopId();
        StartPopup(popup.task());
        return true;
    };
    Gui::Label("MarathonLeagueChangePopup up:", 200);
    // The two number rows share the labels 2, 3 and 4, and the separate "up" and "down" scopes
    // keep the ids of those buttons apart.
    Gui::PushId("up");
    for (int num = 2; num <= 5; ++num) {
        Gui::SameLine();
        if (Gui::Button(std::to_string(num), 30)) {
            Gui::PopId();
            return change(num, Type::promotion);
        }
    }
    Gui::PopId();
    Gui::SameLine();
    if (Gui::Button("king", 50)) return change(5, Type::king);
    Gui::SameLine();
    Gui::Label("down:", 40);
    Gui::PushId("down");
    for (int num = 1; num <= 4; ++num) {
        Gui::SameLine();
        if (Gui::Button(std::to_string(num), 30)) {
            Gui::PopId();
            return change(num, Type::demotion);
        }
    }
    Gui::PopId();
    Gui::PopId();
    return false;
}

bool AdmPopupsTab::RateUsCanShow() {
    auto* player = app.player();
    if (!player) return false;
    // The check uses the furthest hotel available to the player, which need not be the one being
    // played now.
    auto& furthest = player->progress.hotels.GetMaxAvailableHotel();
    return View::Popups::RateUsPopup::IsCanShow(player->rateUs.rated, furthest.hotelInfo().rateUsPopup, furthest.level);
}

bool AdmPopupsTab::GuiOpenerPopups() {
    auto* opener = app.popupOpener.get();
    if (!opener) return false;
    using Open = Core::AppModule::PopupOpener::Task (Core::AppModule::PopupOpener::*)();
    // Holds only opener methods that take no arguments, since they share one member pointer type.
    // Those that need an argument are written out below.
    const std::pair<const char*, Open> popups[] = {
        {"Upgrades", &Core::AppModule::PopupOpener::OpenUpgradePopup},
        {"Achievement book", &Core::AppModule::PopupOpener::OpenAchievementBookPopup},
        {"Rate us", &Core::AppModule::PopupOpener::OpenRateUsPopup},
    };
    for (const auto& [title, open] : popups) {
        if (Gui::Button(title, 200)) {
            // Here the panel is closed before the opener is called, the reverse of StartPopup.
            // "Rate us" in this table opens without asking RateUsCanShow.
            hideAdm();
            (opener->*open)();
            return true;
        }
    }
    // Opens only while the game itself would show it.
    if (Gui::Button("RateUsPopup(isCanShow=" + std::string(RateUsCanShow() ? "True" : "False") + ")", 210) &&
        RateUsCanShow()) {
        // The button stands left of the && and so is drawn whatever the answer. A press while the
        // label says False falls through to the next buttons and leaves the panel open.
        hideAdm();
        opener->OpenRateUsPopup();
        return true;
    }
    if (Gui::Button("My hotels", 200)) {
        hideAdm();
        opener->OpenMyHotelsScreen(false);
        return true;
    }
    if (Gui::Button("Wardrobe", 200)) {
        hideAdm();
        opener->OpenWardrobeScreen(std::nullopt);
        return true;
    }
    return false;
}

// Drawn last, so it has no need to report whether something was opened; its early returns only end
// the pass.
void AdmPopupsTab::GuiOtherPopups() {
    Gui::Space(10);
    // The test screens show themselves: no task.
    if (Gui::Button("SafeAreaTestScreen", 150)) {
        Core::UI::Templates::Create<View::Screen::Test::SafeAreaTestScreen>();
        hideAdm();
        return;
    }
    if (Gui::Button("TransparencyTestScreen", 200)) {
        Core::UI::Templates::Create<View::Screen::Test::TransparencyTestScreen>();
        hideAdm();
        return;
    }
    if (Gui::Button("ErrorPopup", 150)) {
        View::Popups::ErrorPopup::Open([] {});
        hideAdm();
        return;
    }
    Gui::SameLine();
    if (Gui::Button("ConnectionErrorPopup", 150)) {
        View::Popups::ConnectionErrorPopup::Show([] {});
        hideAdm();
        return;
    }
    if (Gui::Button("TextMessagePopup", 150)) {
        auto& popup = View::Popups::TextMessagePopup::Create();
        popup.Init("Rewarded video result: True", View::Popups::TextMessagePopup::Continue, nullptr);
        StartPopup(popup.task());
        return;
    }
    if (Gui::Button("DiskIsFullPopup", 150)) {
        View::Popups::DiskIsFullPopup::Open();
        hideAdm();
        return;
    }
    Gui::PushId("NextHotelScreen");
    Gui::Label("NextHotelScreen:", 150);
    // Hotel ids start at 1 and are taken to run without gaps up to the maximum, as GetOrFail is
    // called with the pressed number.
    for (int hotelId = 1; hotelId <= Model::GameData::Hotels::maxHotelId(); ++hotelId) {
        if (hotelId > 1) Gui::SameLine();
        if (Gui::Button(std::to_string(hotelId), 30)) {
            auto& screen = Core::UI::Templates::Create<View::Screen::NextHotel::NextHotelScreen>();
            screen.Init(app, Model::GameData::Hotels::GetOrFail(hotelId).HotelCompletedReward(), hotelId, hotelId == 4);
            Gui::PopId();
            StartPopup(screen.task());
            return;
        }
    }
    Gui::PopId();
    // The number is the count asked of Kits, so the screen may get fewer packs than its button
    // says, or none when there are no skins.
    for (int kits = 1; kits <= 3; ++kits) {
        if (Gui::Button("WardrobePromoPopup " + std::to_string(kits) + " kit", 200)) {
            auto& screen = Core::UI::Templates::Create<View::Screen::Wardrobe::WardrobePromoScreen>();
            screen.Init(app, std::nullopt, Kits(kits));
            StartPopup(screen.task());
            return;
        }
    }
}

}  // namespace View::Adm
