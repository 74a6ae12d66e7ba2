#pragma once
// Opens the meta popups and screens that many places open alike (upgrades, my hotels,
// the achievement book, rate-us, the wardrobe, the bank), each built, initialised with
// the app and queued the same way everywhere (App::popupOpener). Each operation answers
// the task it made.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/SkinNames.h"

namespace Core::UI {
class UITask;
}

namespace Core::AppModule {

class PopupOpener {
public:
    using Task = std::shared_ptr<Core::UI::UITask>;

    virtual ~PopupOpener() = default;

    // Queued; the visual upgrades bought in it follow in the same chain.
    virtual Task OpenUpgradePopup() = 0;
    // Not queued (a popup shows it over itself); the visual-upgrade pass is its next task.
    virtual Task CreateUpgradePopup() = 0;
    virtual Task OpenMyHotelsScreen(bool isTutorial) = 0;
    // Reports the click first.
    virtual Task OpenAchievementBookPopup() = 0;
    virtual Task OpenRateUsPopup() = 0;
    // The character whose skin tab opens first; none: the screen's default.
    virtual Task OpenWardrobeScreen(std::optional<World::Hotel::Skins::SkinCharName> selectSkinTab) = 0;
    // On a build without store payments: nothing, false. Otherwise the bank, not queued
    // but handed to openPopupFn (which shows it as the caller wants), and true.
    // uiContext names the place for the analytics of a purchase made there.
    virtual bool MaybeBankPopup(const std::string& uiContext, const std::function<void(Task)>& openPopupFn,
                                bool isShowGoldenTicket) = 0;
};

}  // namespace Core::AppModule
