#include "dev/ExtrasPopupSamples.h"

#include <memory>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/main/DailyBonusCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "services/ads/AdsService.h"
#include "ui/popups/ads/AdsServiceSetup.h"
#include "ui/popups/daily/DailyBonusPopup.h"
#include "ui/popups/settings/GameSettingsPopup.h"
#include "ui/popups/settings/HelpshiftInfoPopup.h"
#include "ui/popups/settings/LanguagePopup.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/screens/IdleMain.h"
#include "ui/screens/fly/FlyHub.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"

namespace Dev {
namespace {

using Model::Players::PlayerItemId;

// Builds the app inside a static's initializer, so the tables, the player and the services are set
// up once, on the first call, and later calls return the same object. The app is never deleted, so
// references handed to popups stay valid to the end of the process.
Core::App& SampleApp() {
    static Core::App* app = [] {
        Model::GameData::DesignTables::Init();
        auto* made = new Core::App();
        auto player = std::make_shared<Model::Players::Player>("sample");
        player->progress.hotels.GetCurrentPlayerHotel().level = 30;
        player->items.SetAmount(PlayerItemId::gem, 35);
        player->items.SetAmount(PlayerItemId::coin1, 860);
        made->playerProxy->SetPlayer(player);
        // The proxy wraps the bare app pointer and is then shared by the shortcuts and the ads
        // service, so it has to exist before both.
        auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(made);
        made->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, made->playerProxy);
        made->adsService = View::Popups::MakeAdsService(proxy, [] { return false; });
        made->flyHub = std::make_shared<Core::AppModule::FlyHub>();
        player->social.nick = "Mira";
        player->social.avatarEmbedded = 8;
        player->userId = "3f6c2a90-51d2-4c1e-9e0b-7a5d2c81f004";
        made->avatarCaches = std::make_shared<Core::AppModule::PlayerInfos::AvatarCaches>();
        // An aliasing shared_ptr made from an empty one: it points at the app but owns nothing. An
        // owning pointer here would let the manager, itself held by the app, delete the app or
        // keep it alive in a cycle.
        made->playerInfoManager = std::make_shared<Core::AppModule::PlayerInfos::PlayerInfoManager>(
            std::shared_ptr<Core::App>(std::shared_ptr<Core::App>(), made), nullptr);
        return made;
    }();
    return *app;
}

// day1..day5: that day in play; broken: day 4 after a missed day; startOver: its
// warning up.
void DailyBonus(Core::UI::Pref::WrappedPopup& p, const std::string& state) {
    // The cast is unchecked. It holds because the map below pairs this function with the
    // DailyBonusPopup kind alone.
    auto& popup = static_cast<View::Popups::Daily::DailyBonusPopup&>(p);
    const bool broken = state == "broken" || state == "startOver";
    // The digit is read from the four-letter names: "day3" gives '3' - '0' = 3. Both broken states
    // are fixed at day 4, and a state of another length, such as the empty one, falls back to day
    // 1.
    const int32_t day = broken ? 4 : state.size() == 4 ? state[3] - '0' : 1;
    auto collect = std::make_shared<Core::Commands::Main::DailyBonusCollectCommand>(
        Core::Utils::ServerTime::GetTimeUnixSeconds());
    popup.Init(SampleApp(), collect, day, broken);
    // The warning is put off until the popup reports that it is shown. The lambda holds the popup
    // by reference, so the popup must still exist when the signal fires.
    if (state == "startOver") Core::UI::SubscribeOnce(popup.onShown, [&popup] { popup.StartOver(); });
}

struct SampleMain final : View::Screen::IdleMain {
    Core::App& app() const override { return SampleApp(); }
    // The accessor is const but has to hand out a mutable manager. Casting const away is defined
    // here because the one SampleMain, in the GameSettingsPopup entry, is not a const object.
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    Core::UI::UITaskManagerImpl queue;
};

}  // namespace

const std::map<std::string, LevelPopupSample>& ExtrasPopupSamples() {
    static const std::map<std::string, LevelPopupSample> samples = {
        {"DailyBonusPopup", {{"day1", "day2", "day3", "day4", "day5", "broken", "startOver"}, DailyBonus}},
        {"SettingsPopup",
         {{"general", "profile"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              static_cast<View::Popups::Settings::SettingsPopup&>(p).Init(SampleApp(), state == "profile");
          }}},
        {"LanguagePopup",
         {{}, [](Core::UI::Pref::WrappedPopup& p, const std::string&) {
              static_cast<View::Popups::Settings::LanguagePopup&>(p).Init(SampleApp());
          }}},
        {"HelpshiftInfoPopup",
         {{}, [](Core::UI::Pref::WrappedPopup& p, const std::string&) {
              static_cast<View::Popups::Settings::HelpshiftInfoPopup&>(p).Init(SampleApp());
          }}},
        // exit: the level may be left; stay: it may not (the level's lesson).
        {"GameSettingsPopup",
         {{"exit", "stay"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              // Static, so that the screen and its task queue outlive this call along with any
              // reference the popup keeps to them.
              static SampleMain main;
              static_cast<View::Popups::Settings::GameSettingsPopup&>(p).Init(main, state == "exit");
          }}},
    };
    return samples;
}

}  // namespace Dev
