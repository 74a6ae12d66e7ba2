#pragma once
// The admin panel's "Main" tab: the player's coins and gems, lives, the current
// hotel's level and the hotels, every item, the social record, the player file's
// switches, the daily bonus, the wardrobe offer, the ad reel, the season pass's slow
// assets, simulated network errors and the player's segment; changes of the player record run as admin
// commands, device switches are set by their owners.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <map>

#include "admin/AdmTab.h"
#include "admin/tabs/AbTestAdm.h"
#include "admin/tabs/DailyBonusCtlAdm.h"
#include "admin/tabs/StatsAdm.h"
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
    void GuiSocial();
    void GuiPlayer();
    void GuiDailyBonus();
    void GuiWardrobeOffer();
    void GuiAdvReel();
    void GuiSeasonPass();
    void GuiNetwork();
    void GuiAbTests();
    void GuiAnalytics();
    void GuiSegmentation();
    void SetSegment(std::optional<std::string> segment, std::optional<float> maxGross,
                    std::chrono::sys_seconds maxGrossTime);
    void GuiUtils();
    // One log line for each sprite of the game's sheet: its texture, size, format and packing.
    void CheckSprites();
    void GuiBuildInfo();
    void SkipAdvReel(int64_t seconds);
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
    bool showSocial = false;
    bool showPlayer = false;
    bool showDailyBonus = false;
    bool showWardrobeOffer = false;
    bool showAdvReel = false;
    bool showSeasonPass = false;
    bool showNetwork = false;
    bool showAbTests = false;
    bool showAnalytics = false;
    bool segmentation = false;
    bool utils = false;
    Components::ImmediateGUI::IntField maxGrossField{"maxGross(int)", 100};
    // Replacing the server's copy of the progress asks once more before it runs.
    bool approveReplaceProgress = false;
    bool playerProgressReplaced = false;
    Components::ImmediateGUI::IntField advReelCurrentSlotField{std::nullopt};
    Core::Utils::OneBooleanFile useZeroPlayer;
    Core::Utils::OneBooleanFile noServerSync;
    Core::Utils::OneBooleanFile seasonPassSlowAssets;
    Core::AppModule::Routines::Modules::DailyBonusCtlAdm dailyBonusCtlAdm;
    AbTestAdm abTestAdm{app};
    StatsAdm statsAdm{app};
};

}  // namespace View::Adm
