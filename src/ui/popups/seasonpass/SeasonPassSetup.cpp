/*
 * Builds the season pass controller and connects it to the rest of the game through two sets of
 * callbacks: one that runs commands and reads player, store and analytics data, and one that shows
 * views. The callbacks share the application proxy and look the app up at each call, so they
 * follow whatever app it holds then. Those that need the controller hold it weakly and do nothing
 * once it is gone. The skin configuration, loaded by a function given to the controller, supplies
 * the template paths for the screens, the tag and the bank slot; the hotel view's icons use fixed
 * paths.
 */
#include "ui/popups/seasonpass/SeasonPassSetup.h"

#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "data/player/happenings/PlayerHappening.h"
#include "foundation/core/log/Errors.h"
#include "foundation/engine/Addrs.h"
#include "foundation/engine/Interacts.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/assets/Assets.h"
#include "platform/ui/UITemplates.h"
#include "progress/RewardUtils.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/HappeningCommands.h"
#include "progress/commands/happenings/SeasonPassCommands.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"
#include "services/purchasing/Price.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/framework/templates/Templates.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/popups/seasonpass/icon/SeasonPassIconBtn.h"
#include "ui/popups/seasonpass/notices/SeasonPassNoticeScreens.h"
#include "ui/popups/seasonpass/notices/TagSaleTimer.h"
#include "ui/popups/seasonpass/offers/SeasonPassOfferIconBtn.h"
#include "ui/screens/HotelViewScreen.h"

namespace View::Popups {
namespace {

using Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;
using Core::AppModule::Happenings::SeasonPass::SeasonPassCtlImpl;
using Core::AppModule::Happenings::SeasonPass::SeasonPassGame;
using Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig;
using Core::AppModule::Happenings::SeasonPass::SeasonPassViews;
using Core::AppModule::Happenings::SeasonPass::StartScreenType;
using Core::AppModule::Happenings::SeasonPass::View::SeasonPassIconBtn;

constexpr const char* iconTemplate = "Components/SeasonPass/SeasonPassIconBtn";
constexpr const char* hotelTooltipTemplate = "Components/Tooltips/FixedRightUpTippedTooltip";
constexpr float hotelTooltipSeconds = 2;

// The lenient lookup, null without a proxy or an app: used where a missing app has a harmless
// answer, such as no price, a hidden icon or an unreported click.
Core::App* AppOf(const std::shared_ptr<Core::AppLifetime::AppProxy>& proxy) { return proxy ? proxy->app() : nullptr; }

// The strict lookup, for work that must not be dropped silently, such as commands and reward
// payouts.
Core::App& Must(const std::shared_ptr<Core::AppLifetime::AppProxy>& proxy) {
    Core::App* app = AppOf(proxy);
    if (!app) throw Core::Utils::NullReferenceError("The application record is not set");
    return *app;
}

// The command is taken by reference and stays owned by the caller, which keeps it on its stack for
// the length of the call.
void Run(Core::App& app, Core::Commands::Command& command) { app.commands->ExecuteOrFail(command); }

// Queues a view's task; ends when it has left the queue.
Platform::Task<void> Queue(Core::App& app, const Core::UI::UITaskPtr& task) {
    // A plain function and not a coroutine, so a missing main controller throws at the call itself
    // and not when the returned task is awaited.
    Core::Main* main = app.main();
    if (!main) throw Core::Utils::InvalidOperationError("No main controller to show a season-pass view on");
    main->taskManager().Enqueue(task);
    return Core::UI::UITaskTools::ToTaskOnEndQueue(task);
}

// The icon under the hotel view's slot, made on first use; none without the view.
SeasonPassIconBtn* IconOf(Core::App& app, SeasonPassCtl& ctl) {
    Core::Main* main = app.main();
    ::View::Screen::HotelViewScreen* view = main ? main->hotelViewScreen() : nullptr;
    Platform::GameObject* slot = view ? view->seasonPassIconBtn.Get() : nullptr;
    if (!slot) return nullptr;
    // The lookup comes before the creation so that repeated calls reuse the icon already under the
    // slot; without it every update would add another one.
    if (auto* icon = slot->GetComponentInChildren<SeasonPassIconBtn>(true)) return icon;
    auto& icon = Core::UI::Templates::Create<SeasonPassIconBtn>(
        iconTemplate, [slot](const Platform::SceneFile& file) -> Platform::GameObject& {
            return Platform::UITemplates::Instantiate(file, &slot->transform());
        });
    // Runs only for a newly made icon; an existing one has returned above and keeps its first
    // setup.
    icon.Init(app, ctl);
    return &icon;
}

// The offer's button under the hotel view's slot, made on first use; none without the view.
View::Popups::SeasonPass::SeasonPassOfferIconBtn* OfferIconOf(Core::App& app, SeasonPassCtl& ctl) {
    using View::Popups::SeasonPass::SeasonPassOfferIconBtn;
    Core::Main* main = app.main();
    ::View::Screen::HotelViewScreen* view = main ? main->hotelViewScreen() : nullptr;
    Platform::GameObject* slot = view ? view->seasonPassOfferIconBtn.Get() : nullptr;
    if (!slot) return nullptr;
    auto* icon = slot->GetComponentInChildren<SeasonPassOfferIconBtn>(true);
    if (!icon) {
        icon = &Core::UI::Templates::Create<SeasonPassOfferIconBtn>(
            SeasonPassOfferIconBtn::templatePath, [slot](const Platform::SceneFile& file) -> Platform::GameObject& {
                return Platform::UITemplates::Instantiate(file, &slot->transform());
            });
    }
    // Unlike the season pass icon, this one is set up again on every call, whether it was just
    // made or found under the slot.
    icon->Init(ctl);
    return icon;
}

// The reference points into the controller's own configuration, so callers read the template path
// from it at once and don't keep it.
const SeasonPassSkinConfig& SkinOf(SeasonPassCtl& ctl) {
    const SeasonPassSkinConfig* config = ctl.skinConfig();
    if (!config) throw Core::Utils::InvalidOperationError("The season pass's skin is not loaded");
    return *config;
}

}  // namespace

Platform::Task<SeasonPassSkinConfig> LoadSeasonPassSkinConfig(Model::Happenings::SeasonPassSkin skin) {
    const auto key = Core::AppModule::Happenings::SeasonPass::SkinConfigPath(skin);
    // A skin without a path fails before any load is started.
    if (!key) throw Core::Utils::ArgumentError("No season-pass skin configuration for " + Model::Happenings::ToString(skin));
    // The load is made in its own statement: a callable made inside the co_await
    // expression is freed twice by this compiler.
    Core::Utils::Addrs::HandleFn load = [path = *key] { return Platform::Assets::LoadAsync(path); };
    Platform::Task<Platform::AssetHandle> loading = Core::Utils::Addrs::MustLoad(std::move(load));
    Platform::AssetHandle handle = co_await loading;
    std::string text;
    // With no result, or a first result without bytes, the text stays empty and the parser is
    // handed an empty string. Only the first result is read.
    if (!handle.Result().empty() && handle.Result().front().bytes) {
        const auto& bytes = *handle.Result().front().bytes;
        text.assign(bytes.begin(), bytes.end());
    }
    // The configuration is a few paths: read, then the asset is given back.
    Platform::Assets::Release(handle);
    // The text is a copy of the asset's bytes, so it can still be parsed after the release.
    co_return SeasonPassSkinConfig::FromJson(text);
}

// Returns the task without queuing it; showing the screen is up to the caller.
Core::UI::UITaskPtr CreateSeasonPassTutorialScreen(Core::App& app, SeasonPassCtl& ctl) {
    auto& screen = Core::UI::Templates::Create<Core::AppModule::Happenings::SeasonPass::View::SeasonPassTutorialScreen>(
        SkinOf(ctl).tutorialScreenTemplate);
    return screen.Init(app);
}

Core::UI::UITaskPtr CreateSeasonPassInfoTokenScreen(Core::App& app, SeasonPassCtl& ctl) {
    auto& screen = Core::UI::Templates::Create<Core::AppModule::Happenings::SeasonPass::View::SeasonPassInfoTokenScreen>(
        SkinOf(ctl).infoTokenScreenTemplate);
    return screen.Init(app);
}

// A missing skin gives null here instead of the exception that SkinOf throws, so the caller must
// test the result before using the tag.
Core::AppModule::Happenings::SeasonPass::View::TagSaleTimer* CreateDoubleWinTag(Platform::Transform& parent, Core::App& app,
                                                                                SeasonPassCtl& ctl,
                                                                                std::function<void()> openDoubleWinPopup) {
    const SeasonPassSkinConfig* config = ctl.skinConfig();
    if (!config) return nullptr;
    auto& tag = Core::UI::Templates::Create<Core::AppModule::Happenings::SeasonPass::View::TagSaleTimer>(
        config->tagSaleTimerTemplate, [&parent](const Platform::SceneFile& file) -> Platform::GameObject& {
            return Platform::UITemplates::Instantiate(file, &parent);
        });
    // The callback is moved into the tag, so nothing is left of it in this function.
    tag.Init(app, ctl, std::move(openDoubleWinPopup));
    return &tag;
}

// Only instantiates the slot: no setup call is made, so the caller receives it as the template
// left it.
Core::AppModule::Happenings::SeasonPass::View::SeasonPassBankSlot& CreateGoldTicketShopSlot(Platform::Transform& parent,
                                                                                           SeasonPassCtl& ctl) {
    return Core::UI::Templates::Create<Core::AppModule::Happenings::SeasonPass::View::SeasonPassBankSlot>(
        SkinOf(ctl).bankSlotTemplate, [&parent](const Platform::SceneFile& file) -> Platform::GameObject& {
            return Platform::UITemplates::Instantiate(file, &parent);
        });
}

// The order matters: the empty game callbacks are filled first, because the controller takes them
// when it is built; the view defaults follow, because they need a weak pointer to that controller;
// addViews runs next, and SetViews hands everything over last.
std::shared_ptr<SeasonPassCtlImpl> InstallSeasonPassCtl(
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, SeasonPassViews views, SeasonPassGame game,
    std::function<void(SeasonPassCtlImpl&, SeasonPassViews&)> addViews) {
    // Each closure copies this shared pointer, so the proxy lives as long as any of them, while
    // the app itself is looked up only when a callback runs.
    auto proxy = appProxy;
    if (!game.startScreenShown)
        game.startScreenShown = [proxy](int32_t id, Core::Utils::DateTimeOffset now, StartScreenType type) {
            // Every type other than start is recorded as the over screen.
            if (type == StartScreenType::start) {
                Core::Commands::Happenings::SeasonPassStartScreenShownCommand command(id, now);
                Run(Must(proxy), command);
            } else {
                Core::Commands::Happenings::SeasonPassStartScreenOverShownCommand command(id, now);
                Run(Must(proxy), command);
            }
        };
    if (!game.discountStarted)
        game.discountStarted = [proxy](int32_t id, Core::Utils::DateTimeOffset now, int32_t skipped) {
            Core::Commands::Happenings::SeasonPassDiscountStartedCommand command(id, now, skipped);
            Run(Must(proxy), command);
        };
    if (!game.doubleWinStarted)
        game.doubleWinStarted = [proxy](int32_t id, Core::Utils::DateTimeOffset now) {
            Core::Commands::Happenings::SeasonPassDoubleWinStartedCommand command(id, now);
            Run(Must(proxy), command);
        };
    if (!game.offerScreenShown)
        game.offerScreenShown = [proxy](int32_t id, Core::Utils::DateTimeOffset now) {
            Core::Commands::Happenings::SeasonPassOfferScreenShownCommand command(id, now);
            Run(Must(proxy), command);
        };
    if (!game.savePayingStatus)
        game.savePayingStatus = [proxy](bool isPayer) {
            Core::Commands::Happenings::SavePlayerPayingStatusCommand command(isPayer);
            Run(Must(proxy), command);
        };
    if (!game.popupShown)
        game.popupShown = [proxy](int32_t id, int32_t state) {
            // Two commands, in this order: the showing is recorded with the current server time,
            // then the state the popup was shown in. If the first throws, the second does not run.
            Core::Commands::Happenings::HappeningPopupShownCommand shown(id, Core::Utils::ServerTime::GetUtcNow());
            Run(Must(proxy), shown);
            Core::Commands::Happenings::HappeningPopupStoreLastPopupStateCommand stored(id, state);
            Run(Must(proxy), stored);
        };
    if (!game.collectReward)
        game.collectReward = [proxy](const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta, int32_t levelIdx,
                                     bool isGold, const std::vector<Model::Rewards::Reward>& rewards) {
            // The meta, level, gold flag and rewards come from the controller as they are; nothing
            // is worked out again here.
            Core::Commands::Happenings::CollectSeasonPassRewardCommand command(meta, levelIdx, isGold, rewards);
            Run(Must(proxy), command);
        };
    if (!game.collectGoldenSafe)
        game.collectGoldenSafe = [proxy](const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta,
                                         const std::vector<Model::Rewards::Reward>& rewards) {
            Core::Commands::Happenings::CollectSeasonPassGoldenSafeCommand command(meta, rewards);
            Run(Must(proxy), command);
        };
    if (!game.applyOfferRewards)
        game.applyOfferRewards = [proxy](const std::vector<Model::Rewards::Reward>& rewards, const std::string& idText) {
            Core::App& app = Must(proxy);
            // Checked before anything is granted, so without a player neither the rewards nor the
            // spent pack is touched.
            if (!app.player()) throw Core::Utils::NullReferenceError("No player for the offer pack's rewards");
            // The rewards go in before the spend below. If applying them throws, the command is
            // never reached and the pack is not spent.
            Model::Rewards::RewardUtils::ApplyRewards(*app.player(), app, rewards,
                                                      Core::Commands::Main::RewardType::seasonPassOfferReward, 0, idText);
            // Saves the rewards with the spent pack.
            Core::Commands::Main::SpendItemCommand spend(Model::Players::PlayerItemId::seasonPassOfferPack, 1);
            Run(app, spend);
        };
    if (!game.priceTitle)
        game.priceTitle = [proxy](const std::string& productId) -> std::optional<std::string> {
            // No app, no store and no price for the product all give the same answer, nullopt; the
            // caller cannot tell them apart.
            Core::App* app = AppOf(proxy);
            if (!app || !app->payController) return std::nullopt;
            const auto price = app->payController->GetPrice(productId);
            if (!price) return std::nullopt;
            return price->title;
        };
    if (!game.reportClick)
        game.reportClick = [proxy](const std::string& click, const std::string& cause, const std::string& seasonPassId) {
            Core::App* app = AppOf(proxy);
            // The click arrives as text and must match a known button id; any other text is
            // dropped without an error.
            const auto button = Core::Utils::TryParse<Core::Managers::Analytics::ButtonId>(click);
            if (!app || !app->stats || !button) return;
            Core::Managers::Analytics::ClickContext context;
            // Empty strings leave the context's fields unset instead of reporting an empty value.
            if (!cause.empty()) context.cause = cause;
            if (!seasonPassId.empty()) context.seasonPassId = seasonPassId;
            app->stats->OnClick(*button, context, 1);
        };
    if (!game.isInMaxAvailableHotel)
        game.isInMaxAvailableHotel = [proxy] {
            Core::App* app = AppOf(proxy);
            // Without an app or its shortcuts the answer is false, the same as being in a lower
            // hotel.
            return app && app->shortcuts && app->shortcuts->isInMaxAvailableHotel();
        };
    if (!game.maxAvailableHotelId)
        game.maxAvailableHotelId = [proxy] {
            Core::App* app = AppOf(proxy);
            // Hotel 1 stands in while there is no app or player, so the caller always gets a
            // number.
            return app && app->player() ? app->player()->progress.hotels.maxHotelId : 1;
        };

    // The game callbacks are moved away here, so any further default for them has to be set above
    // this line.
    auto ctl = std::make_shared<SeasonPassCtlImpl>(appProxy, std::move(game), LoadSeasonPassSkinConfig);
    // The view closures below are handed to this same controller. A shared pointer inside them
    // would make it own itself, and it would never be freed.
    std::weak_ptr<SeasonPassCtlImpl> weak = ctl;

    if (!views.hasHotelViewScreen)
        views.hasHotelViewScreen = [proxy] {
            Core::App* app = AppOf(proxy);
            return app && app->main() && app->main()->hotelViewScreen();
        };
    if (!views.setIconVisible)
        views.setIconVisible = [proxy, weak](bool visible) {
            // The lock holds the controller for the length of this call, even if its last other
            // owner lets go meanwhile.
            auto self = weak.lock();
            Core::App* app = AppOf(proxy);
            Core::Main* main = app ? app->main() : nullptr;
            ::View::Screen::HotelViewScreen* view = main ? main->hotelViewScreen() : nullptr;
            Platform::GameObject* slot = view ? view->seasonPassIconBtn.Get() : nullptr;
            // A slot can only have been found through an app, so a non-null slot also means that
            // app can be dereferenced below.
            if (!self || !slot) return;
            // The icon is made before its slot is switched on; hiding never creates one.
            if (visible) IconOf(*app, *self);
            slot->SetActive(visible);
        };
    if (!views.setOfferIconVisible)
        views.setOfferIconVisible = [proxy, weak](bool visible) {
            auto self = weak.lock();
            Core::App* app = AppOf(proxy);
            Core::Main* main = app ? app->main() : nullptr;
            ::View::Screen::HotelViewScreen* view = main ? main->hotelViewScreen() : nullptr;
            Platform::GameObject* slot = view ? view->seasonPassOfferIconBtn.Get() : nullptr;
            if (!self || !slot) return;
            // Each showing also sets the offer button up again with the controller, since
            // OfferIconOf does so on every call.
            if (visible) OfferIconOf(*app, *self);
            slot->SetActive(visible);
        };
    if (!views.updateIcon)
        views.updateIcon = [proxy, weak] {
            auto self = weak.lock();
            Core::App* app = AppOf(proxy);
            if (!self || !app) return;
            // This can create the icon too, if the hotel view is there and its slot is still
            // empty; it does not change the slot's visibility.
            if (auto* icon = IconOf(*app, *self)) icon->UpdateIcon();
        };
    if (!views.playIconIncome)
        views.playIconIncome = [proxy, weak]() -> Platform::Task<void> {
            auto self = weak.lock();
            Core::App* app = AppOf(proxy);
            SeasonPassIconBtn* icon = self && app ? IconOf(*app, *self) : nullptr;
            // Without an icon the caller gets a task that is already finished, so a chain that
            // awaits the animation simply goes on.
            return icon ? icon->PlayIncomeAnim() : Platform::CompletedTask();
        };
    if (!views.showStartScreen)
        views.showStartScreen = [proxy, weak](StartScreenType type) -> Platform::Task<void> {
            auto self = weak.lock();
            // A controller that is gone counts as nothing to show and ends at once, whereas a
            // missing app or an unloaded skin throws below.
            if (!self) return Platform::CompletedTask();
            Core::App& app = Must(proxy);
            auto& screen = Core::UI::Templates::Create<Core::AppModule::Happenings::SeasonPass::View::SeasonPassStartScreen>(SkinOf(*self).startScreenTemplate);
            return Queue(app, screen.Init(app, *self, type));
        };
    if (!views.showOverScreen)
        views.showOverScreen = [proxy, weak]() -> Platform::Task<void> {
            auto self = weak.lock();
            if (!self) return Platform::CompletedTask();
            Core::App& app = Must(proxy);
            auto& screen = Core::UI::Templates::Create<Core::AppModule::Happenings::SeasonPass::View::SeasonPassOverScreen>(SkinOf(*self).overScreenTemplate);
            // The returned task ends when the screen has left the queue, not when it appears, so
            // awaiting it waits for the player to be done with the screen.
            return Queue(app, screen.Init(app));
        };
    if (!views.showHotelTooltip)
        views.showHotelTooltip = [](Platform::Transform* anchor, int32_t hotelId) {
            // The tooltip hangs on the anchor, so without one there is nowhere to show it.
            if (!anchor) return;
            // The hotel's name is resolved first because it is inserted into the tooltip's own
            // text.
            const std::string hotel = ::TextIdFn::HotelName(hotelId).GetText();
            ::View::Components::Tooltips::SimpleTextTooltip::ShowIfNotShownAndHideAt(
                *anchor, Core::Nls::TextId::Tooltops_eventActiveInHotel.GetText(hotel), hotelTooltipSeconds,
                hotelTooltipTemplate);
        };
    if (!views.enableRoutineInput)
        views.enableRoutineInput = [] {
            // Names the routines' own input context and no other.
            Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::appRoutines);
        };
    // Runs after the defaults, so it sees a filled set and whatever it assigns replaces them; it
    // must come before the next line, which moves the views away.
    if (addViews) addViews(*ctl, views);
    ctl->SetViews(std::move(views));

    // Done once, at installation, and not looked up again later: the source is set only if the app
    // and its shortcuts are already there.
    if (Core::App* app = AppOf(appProxy); app && app->shortcuts) {
        app->shortcuts->SetGoldenTicketSource([weak] {
            auto self = weak.lock();
            // The shortcuts may outlive the controller; once it is gone they are told that no
            // golden ticket is held.
            return self && self->HoldsGoldenTicket();
        });
    }
    // The closures made in this function hold the controller weakly, so the caller has to keep
    // this pointer for the season pass to stay alive.
    return ctl;
}

}  // namespace View::Popups
