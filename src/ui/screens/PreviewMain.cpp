/*
 * Sets up an application record around a made-up player, so that HUD code can read hotel, level
 * and avatars as it would from a real one. The constructor does all the work and its order
 * matters: the player is filled with hotel progress, handed to the record's player proxy, and then
 * the shortcuts are built on that proxy.
 */
#include "ui/screens/PreviewMain.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "platform/scene/GameObject.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "ui/framework/tasks/UITaskManager.h"

namespace View::Screen {

// Members are initialised in the order the header declares them. The proxy takes a raw pointer to
// the record, so record has to stay declared before it.
PreviewMain::PreviewMain(int32_t hotelId, int32_t level)
    : record(std::make_shared<Core::App>()),
      proxy(std::make_shared<Core::AppLifetime::AppProxyImpl>(record.get())),
      previewPlayer(std::make_shared<Model::Players::Player>("preview")),
      queue(std::make_unique<Core::UI::UITaskManagerImpl>()),
      holder(Platform::GameObject::Create("PreviewMain")) {
    Platform::GameObject::DontDestroyOnLoad(holder.Get());
    auto& hotels = previewPlayer->progress.hotels;
    hotels.AdmUnlockHotel(hotelId);
    // Set before GetCurrentPlayerHotel() is asked, so that the level goes to the requested hotel.
    hotels.currentHotelId = hotelId;
    hotels.GetCurrentPlayerHotel().level = level;
    hotels.GetCurrentPlayerHotel().chapterLevel = level;
    record->playerProxy->SetPlayer(previewPlayer);
    record->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, record->playerProxy);
    // The player's own portrait: built-in number 5 and two new avatars.
    previewPlayer->social.avatarEmbedded = 5;
    previewPlayer->items.newAvatars.Add("avatar01");
    previewPlayer->items.newAvatars.Add("avatar02");
    record->avatarCaches = std::make_shared<Core::AppModule::PlayerInfos::AvatarCaches>();
    // Not owning: the record holds the manager.
    record->playerInfoManager = std::make_shared<Core::AppModule::PlayerInfos::PlayerInfoManager>(
        std::shared_ptr<Core::App>(std::shared_ptr<Core::App>(), record.get()), nullptr);
}

PreviewMain::~PreviewMain() {
    // The holder was kept out of scene unloading by DontDestroyOnLoad, so it has to be destroyed
    // by hand.
    if (holder) Platform::GameObject::Destroy(holder.Get());
}

Platform::GameObject& PreviewMain::sceneObject() const { return *holder.Get(); }

Core::UI::UITaskManager& PreviewMain::taskManager() const { return *queue; }

}  // namespace View::Screen
