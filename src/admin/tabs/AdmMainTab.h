#pragma once
// The admin panel's "Main" tab: the player's coins and gems, lives, the current
// hotel's level and the hotels, and every item; changes run as admin commands.

#include <functional>
#include <map>

#include "admin/AdmTab.h"
#include "admin/gui/Fields.h"
#include "common/PlayerItemId.h"
#include "foundation/core/files/OneBooleanFile.h"

namespace Core {
class App;
}
namespace Core::Commands {
class Command;
}

namespace View::Adm {

class AdmMainTab final : public AdmTab {
public:
    AdmMainTab(Core::App& app, std::function<void()> hideAdm);

    std::string GetName() const override { return "Main"; }
    void OnGuiTab() override;

private:
    void GuiPlayerItem(Model::Players::PlayerItemId item, bool shortLabel);
    void GuiLives();
    void GuiLevel();
    void GuiHotels();
    void GuiItems();
    void GuiPlayer();
    void Run(Core::Commands::Command& command);
    void SetItemsCmd(Model::Players::PlayerItemId item, int value, bool add);
    void SetLivesCmd(int addLives, int addUnlimited, bool clearUnlimited);
    void SetLevelCmd(int level);
    void SetChapterLevelCmd(int chapterLevel);

    Core::App& app;
    std::function<void()> hideAdm;
    std::map<Model::Players::PlayerItemId, Components::ImmediateGUI::IntField> playerItemFields;
    Components::ImmediateGUI::IntField levelField{std::nullopt};
    bool approveHotelLock = false;
    bool showItems = false;
    bool showPlayer = false;
    Core::Utils::OneBooleanFile useZeroPlayer;
    Core::Utils::OneBooleanFile noServerSync;
};

}  // namespace View::Adm
