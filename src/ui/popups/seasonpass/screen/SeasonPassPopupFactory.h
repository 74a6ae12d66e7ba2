#pragma once
// Makes the season's screens and popups from the templates of the loaded skin, and
// the views the season pass controller shows through (FillSeasonPassScreenViews).
// The gift screen, the golden-ticket tutorial and the token information screen are
// built elsewhere and handed in as SeasonPassScreenParts.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "ui/framework/tasks/UITask.h"

namespace Core::Managers::Analytics {
enum class ButtonId : int32_t;
}

namespace Platform {
class RectTransform;
}
namespace Core {
class App;
}
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
struct SeasonPassViews;
}  // namespace Core::AppModule::Happenings::SeasonPass

namespace View::Popups::SeasonPass {

namespace RewardRoad {
class SeasonPassLevelColumn;
}
class SeasonPassScreen;

struct SeasonPassScreenParts {
    // A gift screen (no box skin, claim button) to run inside another popup; onClaimed
    // runs once when the player claims.
    std::function<Core::UI::UITaskPtr(std::vector<Model::Rewards::Reward> rewards, std::function<void()> onClaimed)>
        createGift;
    std::function<Core::UI::UITaskPtr()> createGoldScreenTutorial;
    std::function<Core::UI::UITaskPtr()> createInfoTokenScreen;
    // Shows the HUD again (a forced notification of the game's interface flag), before
    // a bought ticket's screens.
    std::function<void()> showHud;
};

class SeasonPassPopupFactory : public std::enable_shared_from_this<SeasonPassPopupFactory> {
public:
    using Ctl = Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;

    SeasonPassPopupFactory(Core::App& app, Ctl& ctl, SeasonPassScreenParts parts)
        : app(app), ctl(ctl), parts(std::move(parts)) {}

    // Each needs the skin loaded and a running pass; otherwise none.
    SeasonPassScreen* CreateScreen();
    Core::UI::UITaskPtr CreateGoldScreen(const std::string& cause);
    Core::UI::UITaskPtr CreateDiscountPopup(const std::string& cause);
    Core::UI::UITaskPtr CreateDoubleWinPopup(const std::string& cause);
    Core::UI::UITaskPtr CreateOfferScreen(bool automatic);
    Core::UI::UITaskPtr CreatePurchaseDoneScreen();
    // The golden ticket's screen, or the discount popup while the discount runs.
    Core::UI::UITaskPtr CreateGoldenTicketOffer(const std::string& cause);
    Core::UI::UITaskPtr CreateGoldScreenTutorial() const;
    Core::UI::UITaskPtr CreateSeasonPassInfoTokenScreen() const;
    Core::UI::UITaskPtr CreateGift(std::vector<Model::Rewards::Reward> rewards, std::function<void()> onClaimed) const;
    void ShowHud() const {
        if (parts.showHud) parts.showHud();
    }
    // A copy of the skin's level column under the parent; throws without a skin.
    RewardRoad::SeasonPassLevelColumn& CreateSeasonPassLevelColumn(::Platform::RectTransform& parent);

    Core::App& app;
    Ctl& ctl;

private:
    // The click with the pass's id, and the cause when there is one.
    void ReportClick(Core::Managers::Analytics::ButtonId button, const std::optional<std::string>& cause) const;

    SeasonPassScreenParts parts;
};

// Fills the controller's views of the screens above: the season pass screen, the
// discount, double-win and offer popups and the purchase-done screen. Each show queues
// its view and ends when the view has left the queue.
void FillSeasonPassScreenViews(std::shared_ptr<SeasonPassPopupFactory> factory,
                               Core::AppModule::Happenings::SeasonPass::SeasonPassViews& views);
// The bank's golden-ticket slot answers from the pass and opens its windows.
void InstallBankGoldenTicket(Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl,
                             std::shared_ptr<SeasonPassPopupFactory> factory);
// The start-level popup's double-win tag and its popup, from the pass.
void InstallStartLevelDoubleWinTag(Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl,
                                   std::shared_ptr<SeasonPassPopupFactory> factory);
// The same with a factory of its own; the tutorial and token screens default to the
// skin's own, and the bank's golden-ticket slot is installed. For InstallSeasonPassCtl's
// addViews.
void AddSeasonPassScreenViews(Core::App& app, Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl,
                              Core::AppModule::Happenings::SeasonPass::SeasonPassViews& views, SeasonPassScreenParts parts);

}  // namespace View::Popups::SeasonPass
