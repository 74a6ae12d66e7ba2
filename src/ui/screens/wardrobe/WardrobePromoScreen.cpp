/*
 * Runs the promo popup around two mappings: containers says where the pack containers stand now,
 * and packOf says which pack a container shows. Init reads the authored positions, fills packs and
 * price, and then subscribes to the buttons, the price event and the pay controller. A scroll
 * click animates the containers and turns the array when the movement ends, so its centre element
 * decides which pack OnBuy reports and records. Buying locks the buttons until the pay window
 * closes or a cooldown runs out; the purchase event closes the popup and calls the controller's
 * gift screen.
 */
#include "ui/screens/wardrobe/WardrobePromoScreen.h"

#include <algorithm>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/WardrobeOfferCommands.h"
#include "scene/skins/Skins.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tweens/UiTweens.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/wardrobe/WardrobeOfferTimer.h"
#include "ui/screens/wardrobe/WardrobeScreenPackContainer.h"

namespace View::Screen::Wardrobe {
namespace {

using Core::UI::Tweens::FadeGroup;

using Core::Utils::Engine::TweenKeeper;
namespace Events = Model::GameEvents::Events;

const Core::Utils::Log& Logger() {
    static const Core::Utils::Log logger("WardrobePromoScreen");
    return logger;
}

// Null for a missing container and for one whose transform is not a rect, so XOf and SetX need no
// checks of their own beyond this result.
Platform::RectTransform* RectOf(WardrobeScreenPackContainer* container) {
    return container ? dynamic_cast<Platform::RectTransform*>(&container->transform()) : nullptr;
}

float XOf(WardrobeScreenPackContainer* container) {
    const Platform::RectTransform* rect = RectOf(container);
    return rect ? rect->anchoredPosition().x : 0.0f;
}

void SetX(WardrobeScreenPackContainer* container, float x) {
    if (Platform::RectTransform* rect = RectOf(container)) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// The tween callbacks hold a Ref and resolve it at every step instead of keeping the raw pointer.
// When it yields null, the getter reads 0 and the setter does nothing.
Platform::Tween MoveX(WardrobeScreenPackContainer* container, float to, float duration) {
    Platform::Ref<WardrobeScreenPackContainer> target(container);
    return Platform::TweenManager::Main()
        .To<float>([target] { return XOf(target.Get()); }, [target](float x) { SetX(target.Get(), x); }, to, duration)
        .SetEase(Platform::Ease::linear);
}

void SetButton(Core::Components::Basic::Btn* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

std::shared_ptr<Core::UI::UIOptions> WardrobePromoScreen::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = false;
    return options;
}

// The base popup calls these with itself as a plain BasePopup. The static casts hold because the
// bindings are set on a WardrobePromoScreen and are meant for that same object.
void WardrobePromoScreen::InitBindings() {
    showAnim = [](BasePopup& popup, Done done) { static_cast<WardrobePromoScreen&>(popup).PlayShow(std::move(done)); };
    hideAnim = [](BasePopup& popup, Done done) { static_cast<WardrobePromoScreen&>(popup).PlayHide(std::move(done)); };
}

void WardrobePromoScreen::SetInitialState() {
    BasePopup::SetInitialState();
    gameObject().SetActive(false);
}

WardrobePromoScreen& WardrobePromoScreen::Init(Core::App& owner, std::optional<WardrobePromoCtl> controller,
                                               std::optional<std::vector<WardrobePack>> kits) {
    app = &owner;
    ctl = std::move(controller);
    // Asked for before UpdateState reads prices. If they are not there yet, the buy button stays
    // off until PricesLoadedEvent brings UpdatePrice round again.
    if (app->payController) app->payController->TryInitialize();
    // The authored places: centre, left, right.
    mainPackPosX = XOf(mainPackContainer.Get());
    leftPackPosX = XOf(leftPackContainer.Get());
    rightPackPosX = XOf(rightPackContainer.Get());
    // Order matters: index 0 is the left place, 1 the centre, 2 the right. The move methods and
    // currentPackContainer() rely on it, and RefreshList keeps it true after a turn.
    containers = {leftPackContainer.Get(), mainPackContainer.Get(), rightPackContainer.Get()};
    UpdateState(std::move(kits));

    using Model::GameEvents::GameEventHandler;
    GameEventHandler::AddTo<Events::PricesLoadedEvent>(gameObject(), [this](const Events::PricesLoadedEvent&) { UpdatePrice(); });
    // The purchase result arrives as a game event and not as a return value of OnBuy, so the popup
    // also closes when the purchase is finished by some other path that fires this event.
    GameEventHandler::AddTo<Core::Commands::Happenings::BeforeBuyWardrobeOfferEvent>(
        gameObject(), [this](const Core::Commands::Happenings::BeforeBuyWardrobeOfferEvent&) { OnBeforeBuy(); });
    if (auto* button = purchaseBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnBuy(); });
    if (app->payController)
        subscriptions += app->payController->onPayWindowClosed().Subscribe([this] { OnPayWindowClosed(); });
    if (auto* button = rightBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnScrollBtnClick(true); });
    if (auto* button = leftBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnScrollBtnClick(false); });
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* veil = blackVeil.Get()) {
        veil->gameObject().SetActive(true);
        subscriptions += veil->onClick.Subscribe([this] { HideAndClose(); });
    }
    if (auto* pane = gemsPane.Get()) pane->Init(owner);
    if (auto* text = header.Get()) text->key = Core::Nls::TextId::WardrobePromoScreen_title.key;
    // The first label is written here, since Update would leave the timer blank for its first
    // second.
    TimerTick();
    untilTick = 1;
    Initialized();
    return *this;
}

// Fills the packs first, because their number picks the carousel's mode: three or more give max,
// two give half, one or none give min. With four packs the mode is max, yet just the first three
// get a container.
void WardrobePromoScreen::UpdateState(std::optional<std::vector<WardrobePack>> kits) {
    UpdatePacks(std::move(kits));
    UpdatePrice();
    const std::size_t count = shownPacks.size();
    filling = count >= 3 ? FillingState::max : count == 2 ? FillingState::half : FillingState::min;
    const auto show = [](auto* component, bool on) {
        if (component) component->gameObject().SetActive(on);
    };
    // The cases only switch things off and count on the template's initial state for the rest;
    // this runs once, from Init.
    switch (filling) {
        case FillingState::min:
            show(leftBtn.Get(), false);
            show(rightBtn.Get(), false);
            show(leftPackContainer.Get(), false);
            show(rightPackContainer.Get(), false);
            break;
        case FillingState::half:
            show(leftPackContainer.Get(), false);
            show(leftBtnArrow.Get(), false);
            // At the start pack 0 is in the centre and pack 1 on its right, so there is nothing to
            // fetch from the left. SwitchBtn turns this round after the first move.
            SetButton(leftBtn.Get(), false);
            break;
        case FillingState::max: break;
    }
}

// Packs passed in win over the player's stored offer, even when the passed list is empty. Without
// either source the list ends up empty and the containers are left unfilled.
void WardrobePromoScreen::UpdatePacks(std::optional<std::vector<WardrobePack>> kits) {
    if (kits) {
        shownPacks = std::move(*kits);
    } else if (const Model::Players::Player* player = app->player()) {
        shownPacks = player->wardrobeOffer.GetPacksFromDto(*World::Hotel::Skins::Skins::instance());
    } else {
        shownPacks.clear();
    }
    packOf = {};
    // A slot without a container or a pack keeps its null pointer from the reset above, and
    // currentPackIndex skips it.
    const auto fill = [this](WardrobeScreenPackContainer* container, std::size_t index, std::size_t slot) {
        if (!container || index >= shownPacks.size()) return;
        container->FillData(shownPacks[index]);
        packOf[slot] = {container, index};
    };
    // Pack 1 goes right and pack 2 left, so clicks on the right button bring up packs 0, 1, 2 and
    // then 0 again.
    fill(mainPackContainer.Get(), 0, 0);
    fill(rightPackContainer.Get(), 1, 1);
    fill(leftPackContainer.Get(), 2, 2);
}

// Looks the centre container up in packOf by pointer. The pairing is made once and does not change
// when the carousel turns: after one right click the centre is rightPackContainer, and the result
// is 1. None when the centre container was not filled.
std::optional<std::size_t> WardrobePromoScreen::currentPackIndex() const {
    for (const auto& [container, index] : packOf)
        if (container && container == currentPackContainer()) return index;
    return std::nullopt;
}

// Asks the controller anew at each call, because the product on sale may change while the popup is
// open. A missing controller and an empty function both count as nothing to sell.
std::optional<std::string> WardrobePromoScreen::productId() const {
    if (!ctl || !ctl->productId) return std::nullopt;
    return ctl->productId();
}

// Rebuilds everything that depends on the price: the buy button, its text, the full price and the
// loading dots. The old price is dropped first, so a product that has gone or lost its price
// cannot be bought at a stale one.
void WardrobePromoScreen::UpdatePrice() {
    storePrice.reset();
    std::optional<Core::AppModule::Purchasing::Price> fullPrice;
    const auto product = productId();
    if (product && app->payController) {
        storePrice = app->payController->GetPrice(*product);
        // The full price is the store price of a second product, paired with the one on sale in
        // the product table. Without such a pair there is no full price to show.
        if (const auto* old = Model::GameData::InAppProducts::GetWardrobeOfferOldProduct(*product))
            fullPrice = app->payController->GetPrice(std::string(old->productId));
    }
    if (auto* button = purchaseBtn.Get()) {
        button->SetInteractable(storePrice.has_value());
        button->SetText(storePrice ? storePrice->title : std::string());
    }
    // The full price needs the sale price beside it; alone it would read as the price to pay.
    if (auto* text = fullPriceTxt.Get()) text->text = storePrice && fullPrice ? fullPrice->title : std::string();
    if (auto* dots = loadingDots.Get()) dots->SetActive(!storePrice);
}

void WardrobePromoScreen::Update() {
    // Unscaled time, so a slowed or paused game clock does not hold up the label. As in the icon
    // button, the remainder is carried over into the next second.
    untilTick -= Platform::Time::unscaledDeltaTime();
    if (untilTick > 0) return;
    untilTick += 1;
    TimerTick();
}

void WardrobePromoScreen::TimerTick() {
    if (auto* text = timer.Get(); text && app) text->text = WardrobeOfferTimerText(*app);
}

// Works in a fixed order: report the click, record the chosen pack, lock the buttons, ask the
// store. The pack itself is not handed out here; that follows from BeforeBuyWardrobeOfferEvent.
void WardrobePromoScreen::OnBuy() {
    const auto product = productId();
    // The price was cached by UpdatePrice while the product is asked for now, so both are tested
    // again even though the button is off without a price.
    if (!storePrice || !product) {
        Logger().warn("Price for ProductId: " + product.value_or(std::string()) + " is null");
        return;
    }
    const auto index = currentPackIndex();
    if (app->stats) {
        Core::Managers::Analytics::ClickContext context;
        context.productId = *product;
        context.priceValue = storePrice->value;
        context.priceCurrency = storePrice->currency;
        // The product and price are reported even when the centre pack is unknown; the pack's own
        // details are added when there is one.
        if (index) {
            const WardrobePack& pack = shownPacks[*index];
            if (pack.wardrobePackSkinSet) context.wardrobeOfferSkin = pack.wardrobePackSkinSet->zevSuit;
            if (pack.booster) context.wardrobeOfferBoosterId = std::to_string(static_cast<int32_t>(pack.booster->boosterId));
            context.wardrobeOfferGems = std::to_string(pack.gemsCount);
        }
        app->stats->OnClick(Core::Managers::Analytics::ButtonId::wardrobeOfferBuy, context, 1);
    }
    // The product id is the same whichever pack stands in the centre, so the choice has to be
    // stored separately, and before the purchase starts. An unknown centre pack is stored as no
    // index.
    Core::Commands::Main::SetWardrobeLastBoughtPackIndexCommand command(
        index ? std::optional<int32_t>(static_cast<int32_t>(*index)) : std::nullopt);
    app->commands->ExecuteOrFail(command);
    // Locked before the store is asked: a store that refuses at once closes its window
    // (and unlocks) within the call.
    OnPayWindowOpened();
    if (app->payController) app->payController->BuyProductIdAsync(*product, uiContext);
}

// Locks the buttons and makes sure something will unlock them. A store that reports its window
// closing does so through onPayWindowClosed; for others a two-second timer stands in for that
// signal.
void WardrobePromoScreen::OnPayWindowOpened() {
    UpdatePayButtonsState(false);
    if (app->payController && app->payController->IsSupportPayWindowCloseCallback()) return;
    Platform::Sequence wait = TweenKeeper::Sequence(gameObject());
    wait.AppendInterval(payClickCooldown);
    wait.AppendCallback([this] { OnPayWindowClosed(); });
}

void WardrobePromoScreen::OnPayWindowClosed() { UpdatePayButtonsState(true); }

// Unlocking is not the same as switching everything on: the buy button still needs a price, and
// the side buttons depend on the mode and the centre pack.
void WardrobePromoScreen::UpdatePayButtonsState(bool enabled) {
    if (auto* button = purchaseBtn.Get()) button->SetInteractable(enabled && storePrice.has_value());
    // The side buttons keep what the carousel's state allows.
    switch (filling) {
        case FillingState::max: SetSideButtons(enabled, enabled); break;
        case FillingState::half: {
            // With two packs one direction is open at a time. Pack 1 in the centre leaves the left
            // button on and the right one off; pack 0 gives the reverse.
            const bool secondInCentre = currentPackIndex() == std::optional<std::size_t>(1);
            SetSideButtons(enabled && secondInCentre, enabled && !secondInCentre);
            break;
        }
        case FillingState::min: break;
    }
}

void WardrobePromoScreen::SetSideButtons(bool leftOn, bool rightOn) {
    SetButton(leftBtn.Get(), leftOn);
    SetButton(rightBtn.Get(), rightOn);
}

// Closing starts before the gift screen is asked for, so the promo is already on its way out when
// the gift screen is requested.
void WardrobePromoScreen::OnBeforeBuy() {
    HideAndClose();
    if (ctl && ctl->showGiftScreen) ctl->showGiftScreen();
}

void WardrobePromoScreen::OnScrollBtnClick(bool isRight) {
    // Disabled buttons alone would not do: a pay window closing during a move switches them on
    // again through UpdatePayButtonsState. A second move would start from half-way positions and
    // turn the array twice.
    if (moving) return;
    switch (filling) {
        case FillingState::half: MovePacksSimple(isRight); break;
        case FillingState::max: MovePacksByCircle(isRight); break;
        case FillingState::min: break;
    }
}

// Turns three packs by one place. Two containers slide straight to the neighbouring place over the
// full 0.7 s, while the outer one leaves the screen, jumps to the far side and comes in from
// there.
void WardrobePromoScreen::MovePacksByCircle(bool isRightBtnClick) {
    moving = true;
    SetSideButtons(false, false);
    // Taken by present position, not by name: after a turn the container standing left is no
    // longer leftPackContainer.
    WardrobeScreenPackContainer *left = containers[0], *centre = containers[1], *right = containers[2];
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    const float half = moveDuration / 2;
    if (isRightBtnClick) {
        // On a right click the left container reaches -1270 at 0.35 s, is put at +1270 in that
        // instant, and slides into the right place by 0.7 s. The jump happens off screen, so it is
        // not seen crossing the other packs.
        sequence.Insert(0, MoveX(left, -offScreenX, half));
        sequence.InsertCallback(half, [jumping = Platform::Ref(left)] { SetX(jumping.Get(), offScreenX); });
        sequence.Insert(half, MoveX(left, rightPackPosX, half));
        sequence.Insert(0, MoveX(centre, leftPackPosX, moveDuration));
        sequence.Insert(0, MoveX(right, mainPackPosX, moveDuration));
        // The tables switch as the move starts, so the pack coming into the centre already shows
        // its table while it slides.
        if (centre) centre->ChangeTableVisibility(false);
        if (right) right->ChangeTableVisibility(true);
    } else {
        sequence.Insert(0, MoveX(left, mainPackPosX, moveDuration));
        sequence.Insert(0, MoveX(centre, rightPackPosX, moveDuration));
        sequence.Insert(0, MoveX(right, offScreenX, half));
        sequence.InsertCallback(half, [jumping = Platform::Ref(right)] { SetX(jumping.Get(), -offScreenX); });
        sequence.Insert(half, MoveX(right, leftPackPosX, half));
        if (left) left->ChangeTableVisibility(true);
        if (centre) centre->ChangeTableVisibility(false);
    }
    // The array turns when the containers have arrived; during the move currentPackContainer() is
    // still the one that is leaving the centre. The moving flag is cleared last, after array and
    // buttons agree again.
    sequence.OnComplete([this, isRightBtnClick] {
        RefreshList(isRightBtnClick);
        SetSideButtons(true, true);
        moving = false;
    });
}

// Shifts two packs sideways without wrapping. After a right click from the start, pack 0 stands
// left and pack 1 in the centre, and the hidden third container takes the right end of the array,
// where the disabled right button keeps it from being called in.
void WardrobePromoScreen::MovePacksSimple(bool isRightBtnClick) {
    moving = true;
    SetSideButtons(false, false);
    WardrobeScreenPackContainer *left = containers[0], *centre = containers[1], *right = containers[2];
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    if (isRightBtnClick) {
        sequence.Insert(0, MoveX(centre, leftPackPosX, moveDuration));
        sequence.Insert(0, MoveX(right, mainPackPosX, moveDuration));
        if (centre) centre->ChangeTableVisibility(false);
        if (right) right->ChangeTableVisibility(true);
    } else {
        // The mirror case can be reached after a right move, so left here is a filled container
        // and not the hidden one.
        sequence.Insert(0, MoveX(left, mainPackPosX, moveDuration));
        sequence.Insert(0, MoveX(centre, rightPackPosX, moveDuration));
        if (left) left->ChangeTableVisibility(true);
        if (centre) centre->ChangeTableVisibility(false);
    }
    sequence.OnComplete([this, isRightBtnClick] {
        RefreshList(isRightBtnClick);
        SwitchBtn(isRightBtnClick);
        moving = false;
    });
}

// Turns the array to match the finished move. From {L, C, R} a right click gives {C, R, L}, so the
// former right container is now the centre; a left click gives {R, L, C}.
void WardrobePromoScreen::RefreshList(bool isRight) {
    if (isRight)
        std::rotate(containers.begin(), containers.begin() + 1, containers.end());
    else
        std::rotate(containers.begin(), containers.end() - 1, containers.end());
}

// After a move in one direction just the way back remains: a right click leaves the left button
// and its arrow on, and the right pair off.
void WardrobePromoScreen::SwitchBtn(bool isRightBtnClick) {
    SetSideButtons(isRightBtnClick, !isRightBtnClick);
    if (auto* arrow = leftBtnArrow.Get()) arrow->gameObject().SetActive(isRightBtnClick);
    if (auto* arrow = rightBtnArrow.Get()) arrow->gameObject().SetActive(!isRightBtnClick);
}

void WardrobePromoScreen::PlayShow(Done done) {
    ShowRaw();
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    if (auto* group = selfGroup.Get()) {
        // Set to zero before the fade begins, so the popup does not flash at full strength for a
        // frame.
        group->alpha = 0;
        sequence.Insert(0, FadeGroup(*group, 1, fadeDuration));
    }
    sequence.OnComplete(std::move(done));
}

void WardrobePromoScreen::PlayHide(Done done) {
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    if (auto* group = selfGroup.Get()) sequence.Insert(0, FadeGroup(*group, 0, fadeDuration));
    // The popup is hidden before done runs, so whoever waits for the end finds it already gone
    // from view.
    sequence.OnComplete(Guarded([this, done = std::move(done)] {
        HideRaw();
        done();
    }));
}

// The strings are the field names that the template's data refers to, so renaming a member is free
// while renaming a string is not.
void WardrobePromoScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<WardrobePromoScreen>("WardrobePromoScreen")
        .Extends<BasePopup>()
        .Field("blackVeil", &WardrobePromoScreen::blackVeil)
        .Field("purchaseBtn", &WardrobePromoScreen::purchaseBtn)
        .Field("closeBtn", &WardrobePromoScreen::closeBtn)
        .Field("leftBtn", &WardrobePromoScreen::leftBtn)
        .Field("rightBtn", &WardrobePromoScreen::rightBtn)
        .Field("leftBtnArrow", &WardrobePromoScreen::leftBtnArrow)
        .Field("rightBtnArrow", &WardrobePromoScreen::rightBtnArrow)
        .Field("mainPackContainer", &WardrobePromoScreen::mainPackContainer)
        .Field("leftPackContainer", &WardrobePromoScreen::leftPackContainer)
        .Field("rightPackContainer", &WardrobePromoScreen::rightPackContainer)
        .Field("gemsPane", &WardrobePromoScreen::gemsPane)
        .Field("timer", &WardrobePromoScreen::timer)
        .Field("header", &WardrobePromoScreen::header)
        .Field("fullPriceTxt", &WardrobePromoScreen::fullPriceTxt)
        .Field("loadingDots", &WardrobePromoScreen::loadingDots)
        .Field("selfGroup", &WardrobePromoScreen::selfGroup);
}

}  // namespace View::Screen::Wardrobe
