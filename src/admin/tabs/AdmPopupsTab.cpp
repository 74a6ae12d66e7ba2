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
#include "ui/popups/AppUpdatePopup.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/DiskIsFullPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "ui/screens/test/TestScreens.h"
#include "admin/tabs/GiftScreenTests.h"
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

View::Popups::UpdateNotice Notice(const std::string& text, bool blockApp) {
    return {std::map<std::string, std::string>{{"en", text}}, blockApp};
}

}  // namespace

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
    const std::pair<const char*, std::vector<UpgradeId>> ready[] = {
        {"UpgradeReadyPopup (1 upg)", {UpgradeId::esCoffeeMaker}},
        {"2 upg", {UpgradeId::esCoffee, UpgradeId::esReception}},
        {"3 upg", {UpgradeId::esCleaner, UpgradeId::esSandwichMaker, UpgradeId::esRoom}},
    };
    for (const auto& [title, ids] : ready) {
        if (ids.size() > 1) Gui::SameLine();
        if (Gui::Button(title, ids.size() > 1 ? 50 : 180)) {
            std::vector<Model::GameData::Upgrade> upgrades;
            for (UpgradeId id : ids) upgrades.push_back(Model::GameData::Upgrades::GetOrFail(id, 2));
            auto& popup = View::Popups::UpgradeReadyPopup::Create();
            popup.Init(app, std::move(upgrades));
            StartPopup(popup.task());
            return;
        }
    }
    Gui::Space(10);
    if (GiftScreenTests::OnGui(app)) {
        hideAdm();
        return;
    }
    if (GuiAchievementPopups() || GuiMarathonScreens() || GuiOpenerPopups()) return;
    GuiOtherPopups();
}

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
    const auto change = [this](int num, Type type) {
        auto& popup = MarathonLeagueChangePopup::Create();
        popup.Init(num, type);
        Gui::PopId();
        StartPopup(popup.task());
        return true;
    };
    Gui::Label("MarathonLeagueChangePopup up:", 200);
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
    auto& furthest = player->progress.hotels.GetMaxAvailableHotel();
    return View::Popups::RateUsPopup::IsCanShow(player->rateUs.rated, furthest.hotelInfo().rateUsPopup, furthest.level);
}

bool AdmPopupsTab::GuiOpenerPopups() {
    auto* opener = app.popupOpener.get();
    if (!opener) return false;
    using Open = Core::AppModule::PopupOpener::Task (Core::AppModule::PopupOpener::*)();
    const std::pair<const char*, Open> popups[] = {
        {"Upgrades", &Core::AppModule::PopupOpener::OpenUpgradePopup},
        {"Achievement book", &Core::AppModule::PopupOpener::OpenAchievementBookPopup},
        {"Rate us", &Core::AppModule::PopupOpener::OpenRateUsPopup},
    };
    for (const auto& [title, open] : popups) {
        if (Gui::Button(title, 200)) {
            hideAdm();
            (opener->*open)();
            return true;
        }
    }
    // Opens only while the game itself would show it.
    if (Gui::Button("RateUsPopup(isCanShow=" + std::string(RateUsCanShow() ? "True" : "False") + ")", 210) &&
        RateUsCanShow()) {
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
}

}  // namespace View::Adm
