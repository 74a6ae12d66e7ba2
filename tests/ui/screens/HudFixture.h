/*
 * Builds the surroundings a HUD pane needs and takes them down after each test. SetUp goes from
 * the shared parts to the test's own: tables and texts, components, screen size and frame step,
 * then the application record with its player and modules, and last the canvas. Make hangs
 * templates under that canvas, so it can be used only once SetUp has run. A derived fixture calls
 * this SetUp before adding to the record.
 */
#pragma once
// HUD tests: the game's tables and English texts, a player in a given hotel held by an
// application record with its shortcuts and fly hub, a 1280 x 720 screen canvas, and
// the panes made from their shipped templates. Frames are 1/100 s.

#include <memory>
#include <string>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/Singletons.h"
#include "foundation/texts/NLS.h"
#include "platform/UiFixture.h"
#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UITemplates.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/fly/FlyHub.h"

class HudTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The static runs its lambda once per process, in the first SetUp, so later tests reuse
        // the loaded tables and would see a change made to them.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
            return true;
        }();
        (void)tables;
        View::Screen::RegisterScreenComponents();
        Platform::Screen::SetSize(1280, 720);
        pump.SetStep(0.01f);
        app = std::make_shared<Core::App>();
        // The proxy takes a raw pointer, which does not keep the record alive.
        appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get());
        player = std::make_shared<Model::Players::Player>("p");
        app->playerProxy->SetPlayer(player);
        app->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app->playerProxy);
        app->flyHub = std::make_shared<Core::AppModule::FlyHub>();
        canvas = &MakeCanvas("Hud");
        auto* scaler = canvas->AddComponent<Platform::CanvasScaler>();
        // The same size as the screen set above, so one canvas unit is one pixel.
        scaler->referenceResolution = {1280, 720};
        Platform::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        Core::Utils::Singletons::Reset();
        Platform::FrameLoop::Reset();
        Platform::UITemplates::Unload();
        app.reset();
        UiTest::TearDown();
    }

    // Unlocks the hotel before making it the current one, so the player is never placed in a
    // locked hotel.
    void MoveToHotel(int hotelId) {
        player->progress.hotels.AdmUnlockHotel(hotelId);
        player->progress.hotels.currentHotelId = hotelId;
    }

    // The template's root must carry a T, because the result of GetComponent is dereferenced at
    // once.
    template <class T>
    T& Make(const std::string& path) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(path, &canvas->transform());
        made.SetActive(true);
        return *made.GetComponent<T>();
    }

    std::shared_ptr<Core::App> app;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> appProxy;
    std::shared_ptr<Model::Players::Player> player;
    Platform::GameObject* canvas = nullptr;
};
