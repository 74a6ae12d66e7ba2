#pragma once
// The popup opener of the app scope. How each kind is made is a maker of its own:
// the kinds the game has are filled in by DefaultMakers; asking for a kind without a
// maker fails naming it, and queues nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/PopupOpener.h"
#include "platform/async/Task.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::UI {
class UITaskManager;
}

namespace Core::AppModule {

class PopupOpenerImpl final : public PopupOpener {
public:
    struct Makers {
        std::function<Task(Core::App&)> upgradePopup;
        std::function<Task(Core::App&, bool isTutorial)> myHotelsScreen;
        std::function<Task(Core::App&)> achievementBookPopup;
        std::function<Task(Core::App&)> rateUsPopup;
        std::function<Task(Core::App&, std::optional<World::Hotel::Skins::SkinCharName>)> wardrobeScreen;
        std::function<Task(Core::App&, const std::string& uiContext, bool isShowGoldenTicket)> bankPopup;
        // The upgrade-ready routine's pass that activates delivered tiers and plays
        // their visual upgrades, outside the queue; none: nothing follows the popup.
        std::function<Platform::Task<void>()> applyUpgradesVisualTier;
    };

    // The kinds this game builds.
    static Makers DefaultMakers();

    PopupOpenerImpl(std::shared_ptr<Core::UI::UITaskManager> taskManager,
                    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, Makers makers);

    Task OpenUpgradePopup() override;
    Task CreateUpgradePopup() override;
    Task OpenMyHotelsScreen(bool isTutorial) override;
    Task OpenAchievementBookPopup() override;
    Task OpenRateUsPopup() override;
    Task OpenWardrobeScreen(std::optional<World::Hotel::Skins::SkinCharName> selectSkinTab) override;
    bool MaybeBankPopup(const std::string& uiContext, const std::function<void(Task)>& openPopupFn,
                        bool isShowGoldenTicket) override;

    Makers& makers() { return made; }

private:
    Core::App& app() const;
    Task Queue(Task task);

    std::shared_ptr<Core::UI::UITaskManager> taskManager;
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    Makers made;
};

}  // namespace Core::AppModule
