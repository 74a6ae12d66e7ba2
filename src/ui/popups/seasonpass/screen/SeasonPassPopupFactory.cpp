/*
 * Builds the season pass screens and popups from the loaded skin's templates and connects them to
 * the rest of the game. AddSeasonPassScreenViews creates the factory, lends it weakly to the shop
 * and level popup hooks, and hands the owning reference to the controller's views. A view call
 * then builds its screen through the factory, queues it and gives back a task that ends with it.
 * The popup methods that need a skin return null when none is loaded, and QueueAndWait takes null
 * as nothing to show.
 */
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"

#include <stdexcept>

#include "common/App.h"
#include "common/Main.h"
#include "data/player/happenings/HappeningMeta.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "events/seasonpass/SeasonPassViews.h"
#include "foundation/core/ServerTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/UITemplates.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/bank/BankSeasonPassHooks.h"
#include "ui/popups/level/LevelPopupHooks.h"
#include "data/player/Player.h"
#include "ui/popups/seasonpass/SeasonPassSetup.h"
#include "ui/popups/seasonpass/gold/SeasonPassGoldScreen.h"
#include "ui/popups/seasonpass/gold/SeasonPassPurchaseDoneScreen.h"
#include "ui/popups/seasonpass/offers/SeasonPassDiscountPopup.h"
#include "ui/popups/seasonpass/offers/SeasonPassDoubleWinPopup.h"
#include "ui/popups/seasonpass/offers/SeasonPassOfferPopup.h"
#include "ui/popups/seasonpass/road/SeasonPassLevelColumn.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreen.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreens.h"

namespace View::Popups::SeasonPass {
namespace {

using Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig;

// Asks for the skin only while the controller has a happening with its meta; otherwise the result
// is null and the callers build nothing.
const SeasonPassSkinConfig* LoadedSkin(const SeasonPassPopupFactory::Ctl& ctl) {
    return ctl.ah() && ctl.ah()->meta ? ctl.skinConfig() : nullptr;
}

}  // namespace

void SeasonPassPopupFactory::ReportClick(Core::Managers::Analytics::ButtonId button,
                                         const std::optional<std::string>& cause) const {
    if (!app.stats) return;
    Core::Managers::Analytics::ClickContext context;
    context.cause = cause;
    // Without a season definition the click is still reported, just without the season pass id.
    if (const auto& ah = ctl.ah(); ah && ah->meta && ah->meta->seasonPass)
        context.SetSeasonPassId(Model::Happenings::ToString(ah->meta->seasonPass->skin), std::to_string(ah->meta->id));
    app.stats->OnClick(button, context, 1);
}

SeasonPassScreen* SeasonPassPopupFactory::CreateScreen() {
    const SeasonPassSkinConfig* skin = LoadedSkin(ctl);
    if (!skin) return nullptr;
    // Comes before the template is created here and in the other methods that build from one. It
    // runs on every such call, so it has to tolerate repeats.
    RegisterSeasonPassScreens();
    auto& screen = Core::UI::Templates::Create<SeasonPassScreen>(skin->screenTemplate);
    // The factory lives as long as the controller's views hold it.
    return &screen.Init(app, ctl, shared_from_this());
}

Core::UI::UITaskPtr SeasonPassPopupFactory::CreateGoldScreen(const std::string& cause) {
    const SeasonPassSkinConfig* skin = LoadedSkin(ctl);
    if (!skin) return nullptr;
    RegisterSeasonPassScreens();
    // Reported after the skin check, so a click that can open nothing is not counted.
    ReportClick(Core::Managers::Analytics::ButtonId::seasonPassGoldTicketClick, cause);
    auto& screen = Core::UI::Templates::Create<SeasonPassGoldScreen>(skin->goldScreenTemplate);
    return screen.Init(app, ctl, shared_from_this()).task();
}

Core::UI::UITaskPtr SeasonPassPopupFactory::CreateDiscountPopup(const std::string& cause) {
    const SeasonPassSkinConfig* skin = LoadedSkin(ctl);
    if (!skin) return nullptr;
    RegisterSeasonPassScreens();
    ReportClick(Core::Managers::Analytics::ButtonId::seasonPassGoldTicketDiscountClick, cause);
    auto& popup = Core::UI::Pref::PopupWrapper::Create<SeasonPassDiscountPopup>(skin->discountPopupTemplate);
    return popup.Init(app, ctl, shared_from_this()).task();
}

Core::UI::UITaskPtr SeasonPassPopupFactory::CreateDoubleWinPopup(const std::string& cause) {
    const SeasonPassSkinConfig* skin = LoadedSkin(ctl);
    if (!skin) return nullptr;
    RegisterSeasonPassScreens();
    ReportClick(Core::Managers::Analytics::ButtonId::seasonPassDoubleWinClick, cause);
    auto& popup = Core::UI::Templates::Create<SeasonPassDoubleWinPopup>(skin->doubleWinPopupTemplate);
    return popup.Init(app, ctl).task();
}

Core::UI::UITaskPtr SeasonPassPopupFactory::CreateOfferScreen(bool automatic) {
    const SeasonPassSkinConfig* skin = LoadedSkin(ctl);
    if (!skin) return nullptr;
    RegisterSeasonPassScreens();
    using Core::Managers::Analytics::ButtonId;
    // The two button ids keep an offer that opened by itself apart from one the player tapped.
    ReportClick(automatic ? ButtonId::seasonPassOfferAuto : ButtonId::seasonPassOfferClick, std::nullopt);
    auto& popup = Core::UI::Pref::PopupWrapper::Create<SeasonPassOfferPopup>(skin->offerPopupTemplate);
    return popup.Init(app, ctl, shared_from_this()).task();
}

Core::UI::UITaskPtr SeasonPassPopupFactory::CreatePurchaseDoneScreen() {
    // Skips LoadedSkin and falls back to the screen's own template, so a purchase can still be
    // confirmed when no skin is available.
    const SeasonPassSkinConfig* skin = ctl.skinConfig();
    RegisterSeasonPassScreens();
    auto& popup = Core::UI::Pref::PopupWrapper::Create<SeasonPassPurchaseDoneScreen>(
        skin ? skin->purchaseDoneScreenTemplate : std::string(SeasonPassPurchaseDoneScreen::useTemplate.path));
    return popup.Init(app).task();
}

Core::UI::UITaskPtr SeasonPassPopupFactory::CreateGoldenTicketOffer(const std::string& cause) {
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    // The discount is checked against server time at the moment of the call. Either branch can
    // return null when no skin is loaded.
    return ctl.IsDiscountActive(now) ? CreateDiscountPopup(cause) : CreateGoldScreen(cause);
}

Core::UI::UITaskPtr SeasonPassPopupFactory::CreateGoldScreenTutorial() const {
    return parts.createGoldScreenTutorial ? parts.createGoldScreenTutorial() : nullptr;
}

Core::UI::UITaskPtr SeasonPassPopupFactory::CreateSeasonPassInfoTokenScreen() const {
    return parts.createInfoTokenScreen ? parts.createInfoTokenScreen() : nullptr;
}

// Unlike the tutorial and info token parts, createGift gets no default in
// AddSeasonPassScreenViews, so without one from the caller this returns null.
Core::UI::UITaskPtr SeasonPassPopupFactory::CreateGift(std::vector<Model::Rewards::Reward> rewards,
                                                        std::function<void()> onClaimed) const {
    return parts.createGift ? parts.createGift(std::move(rewards), std::move(onClaimed)) : nullptr;
}

RewardRoad::SeasonPassLevelColumn& SeasonPassPopupFactory::CreateSeasonPassLevelColumn(Platform::RectTransform& parent) {
    const SeasonPassSkinConfig* skin = ctl.skinConfig();
    // The method returns a reference, so it has no null to report a failure with and throws
    // instead.
    if (!skin) throw std::logic_error("No season pass skin is loaded for its level column");
    RegisterSeasonPassScreens();
    Platform::GameObject& made = Platform::UITemplates::Instantiate(skin->levelColumnTemplate, &parent);
    // SeasonPassReward::PathText builds its error text from object names such as this one.
    made.SetName(Core::UI::Templates::WithoutClone(made.name()));
    auto* column = made.GetComponent<RewardRoad::SeasonPassLevelColumn>();
    if (!column) throw std::logic_error("the template " + skin->levelColumnTemplate + " has no SeasonPassLevelColumn");
    // The column has no level or rewards yet; the caller has to run its Init.
    return *column;
}

namespace {

// The coroutine keeps its own copy of the task pointer but only a reference to the app, so the app
// must outlive the wait. A null task, or an app without main, ends it at once.
Platform::Task<void> QueueAndWait(Core::App& app, Core::UI::UITaskPtr task) {
    if (!task || !app.main()) co_return;
    // Taken before Enqueue, so that a task which ends straight away is not missed.
    Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    app.main()->taskManager().Enqueue(task);
    co_await std::move(ended);
}

}  // namespace

// In the queue helper, make runs while the coroutine's arguments are evaluated, so a screen is
// built at the moment of the view call, even if other tasks are ahead of it in the queue.
void FillSeasonPassScreenViews(std::shared_ptr<SeasonPassPopupFactory> factory,
                               Core::AppModule::Happenings::SeasonPass::SeasonPassViews& views) {
    // The views hold the factory for as long as the controller keeps them.
    const auto queue = [factory](auto make) -> Platform::Task<void> { return QueueAndWait(factory->app, make(*factory)); };
    views.showScreen = [queue](bool) {
        return queue([](SeasonPassPopupFactory& f) -> Core::UI::UITaskPtr {
            SeasonPassScreen* screen = f.CreateScreen();
            return screen ? screen->task() : nullptr;
        });
    };
    views.showDiscountPopup = [queue](const std::string& cause) {
        return queue([cause](SeasonPassPopupFactory& f) { return f.CreateDiscountPopup(cause); });
    };
    views.showDoubleWinPopup = [queue](const std::string& cause) {
        return queue([cause](SeasonPassPopupFactory& f) { return f.CreateDoubleWinPopup(cause); });
    };
    views.showOfferScreen = [queue](bool automatic) {
        return queue([automatic](SeasonPassPopupFactory& f) { return f.CreateOfferScreen(automatic); });
    };
    views.showPurchaseDone = [queue] {
        return queue([](SeasonPassPopupFactory& f) { return f.CreatePurchaseDoneScreen(); });
    };
}

// The default parts capture app and ctl by reference, so both must outlive the factory. A part the
// caller supplied is kept.
void AddSeasonPassScreenViews(Core::App& app, Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl,
                              Core::AppModule::Happenings::SeasonPass::SeasonPassViews& views, SeasonPassScreenParts parts) {
    if (!parts.createGoldScreenTutorial)
        parts.createGoldScreenTutorial = [&app, &ctl] { return View::Popups::CreateSeasonPassTutorialScreen(app, ctl); };
    if (!parts.createInfoTokenScreen)
        parts.createInfoTokenScreen = [&app, &ctl] { return View::Popups::CreateSeasonPassInfoTokenScreen(app, ctl); };
    // Has to be owned by a shared_ptr, since several Create methods call shared_from_this, which
    // throws std::bad_weak_ptr on an object without one.
    auto factory = std::make_shared<SeasonPassPopupFactory>(app, ctl, std::move(parts));
    InstallBankGoldenTicket(ctl, factory);
    InstallStartLevelDoubleWinTag(ctl, factory);
    // Moves the last local reference into the views, so it has to come after both Install calls,
    // which still need factory.
    FillSeasonPassScreenViews(std::move(factory), views);
}

void InstallBankGoldenTicket(Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl,
                             std::shared_ptr<SeasonPassPopupFactory> factory) {
    using Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;
    // The factory lives as long as the controller's views: once the app has ended the
    // hooks answer that no golden ticket is shown.
    std::weak_ptr<SeasonPassPopupFactory> held = factory;
    // A raw pointer, used only after the weak reference shows the factory still alive. This holds
    // as long as the controller lives at least as long as the factory.
    SeasonPassCtl* pass = &ctl;
    const auto running = [held, pass]() -> SeasonPassCtl* { return held.expired() ? nullptr : pass; };
    View::Popups::Bank::BankSeasonPassHooks hooks;
    hooks.showGoldenTicketInShop = [running] {
        SeasonPassCtl* p = running();
        return p && p->showGoldenTicketInShop() && p->productId().has_value();
    };
    hooks.productId = [running] {
        SeasonPassCtl* p = running();
        // An empty id stands for no pass or no product.
        return p ? p->productId().value_or(std::string()) : std::string();
    };
    // "-25%" is shown as the sticker's 25.
    hooks.currentSaleValue = [running]() -> std::optional<int> {
        SeasonPassCtl* p = running();
        const auto sale = p ? p->GetCurrentSaleValue() : std::nullopt;
        if (!sale) return std::nullopt;
        // Digits are gathered one by one and other characters skipped: in "-25%" the 2 gives 2,
        // then the 5 gives 2 * 10 + 5 = 25. A text without digits gives 0, while a missing sale
        // gives no value.
        int percent = 0;
        for (const char c : *sale)
            if (c >= '0' && c <= '9') percent = percent * 10 + (c - '0');
        return percent;
    };
    hooks.isDiscountActive = [running] {
        SeasonPassCtl* p = running();
        return p && p->IsDiscountActive(Core::Utils::ServerTime::GetTimeUnixSeconds());
    };
    hooks.createDiscountPopup = [held](const std::string& context) -> Core::UI::UITaskPtr {
        // Uses lock rather than expired, because the strong reference must keep the factory alive
        // during the call.
        auto f = held.lock();
        return f ? f->CreateDiscountPopup(context) : nullptr;
    };
    hooks.createGoldScreen = [held](const std::string& context) -> Core::UI::UITaskPtr {
        auto f = held.lock();
        return f ? f->CreateGoldScreen(context) : nullptr;
    };
    View::Popups::Bank::BankSeasonPassHooks::Install(std::move(hooks));
}

void InstallStartLevelDoubleWinTag(Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl,
                                   std::shared_ptr<SeasonPassPopupFactory> factory) {
    using Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;
    std::weak_ptr<SeasonPassPopupFactory> held = factory;
    SeasonPassCtl* pass = &ctl;
    auto& level = View::Popups::LevelPopupHooks::Get();
    level.createDoubleWinTag = [held, pass](Platform::Transform& parent, Core::App& app, std::function<void()> open) {
        // The expiry check comes first so that pass is not touched once the factory is gone.
        if (held.expired() || !pass->IsDoubleWinActive(Core::Utils::ServerTime::GetTimeUnixSeconds())) return false;
        const Model::Players::Player* player = app.player();
        const auto& hotels = player ? &player->progress.hotels : nullptr;
        // The tag appears only in the furthest hotel: with maxHotelId 5, a player in hotel 3 gets
        // none. A missing player gives none either.
        if (!hotels || hotels->currentHotelId != hotels->maxHotelId) return false;
        return View::Popups::CreateDoubleWinTag(parent, app, *pass, std::move(open)) != nullptr;
    };
    level.createDoubleWinPopup = [held](const std::string& context) -> Core::UI::UITaskPtr {
        auto f = held.lock();
        return f ? f->CreateDoubleWinPopup(context) : nullptr;
    };
}

}  // namespace View::Popups::SeasonPass
