/*
 * Builds on the hotel view fixture and gives the app a main proxy, a command module and the
 * player's active skins, all kept in protected fields that the tests read directly. SetUp runs the
 * base first, because the steps after it use the app, the player and main that it provides. Own
 * and Dress bring the player into a starting state, and what a screen then does shows in the
 * player and in the list of noted commands.
 */
#pragma once
// Wardrobe tests: the HUD fixture with the wardrobe's catalogue dressing the player's
// Zev and Zidudi, a command module that notes every command it runs, and the player
// saved into a folder of its own.

#include <memory>
#include <string>
#include <vector>

#include "HotelViewFixture.h"
#include "common/MainProxy.h"
#include "data/player/Player.h"
#include "platform/device/DataFolder.h"
#include "progress/commands/CommandsModule.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/Skins.h"
#include "support/TempFolder.h"

class NotingCommands : public Core::Commands::CommandsModule {
public:
    using CommandsModule::CommandsModule;
    std::vector<std::string> ran;
    bool CheckAndExecute(Core::Commands::Command& command) override {
        // The command runs first and is noted only when the base reports it done, so a refused
        // command leaves nothing in the list.
        const bool done = CommandsModule::CheckAndExecute(command);
        if (done) ran.push_back(command.Name());
        return done;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(ran.begin(), ran.end(), name)); }
};

class WardrobeTest : public HotelViewTest {
protected:
    using SkinCharName = World::Hotel::Skins::SkinCharName;

    void SetUp() override {
        HotelViewTest::SetUp();
        Platform::DataFolder::SetPath(dataFolder.Path().string());
        mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        mainProxy->SetMain(main.get());
        app->mainProxy = mainProxy;
        commands = std::make_shared<NotingCommands>(appProxy);
        app->commands = commands;
        catalogue = World::Hotel::Skins::Skins::instance();
        skins = std::make_shared<World::Hotel::Skins::ActiveSkins>(catalogue);
        skins->Init(*player);
        app->activeSkins = skins;
    }
    void TearDown() override {
        // Both references are dropped before the base tears down, since the skins were initialised
        // from its player.
        app->activeSkins.reset();
        skins.reset();
        HotelViewTest::TearDown();
    }

    // The suit is dereferenced without a check, so the name must be one the catalogue holds for
    // that character.
    const World::Hotel::Skins::SkinSuit& Suit(SkinCharName who, const std::string& name) const {
        return *catalogue->GetSkinChar(who)->FindSuit(name);
    }
    void Dress(SkinCharName who, const std::string& suit) { skins->Get(who).DressSuit(Suit(who, suit)); }
    void Own(const std::string& serializedName, bool isNew = false) {
        player->items.skins.Add(serializedName);
        if (isNew) player->items.newSkins.Add(serializedName);
    }

    TestSupport::TempFolder dataFolder;
    std::shared_ptr<Core::AppLifetime::MainProxyImpl> mainProxy;
    std::shared_ptr<NotingCommands> commands;
    std::shared_ptr<World::Hotel::Skins::Skins> catalogue;
    std::shared_ptr<World::Hotel::Skins::ActiveSkins> skins;
};
