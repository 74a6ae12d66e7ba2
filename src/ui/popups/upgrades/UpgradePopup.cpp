/*
 * Drives the shop through one selection: Init wires the buttons and builds the list, and
 * SelectUpgrade then loads the tier rows and the player's state for one upgrade and decides which
 * panel shows. Buying and speeding up run commands on the player's data, call the hooks, and
 * select the same upgrade again so that the cached state is rebuilt. TimerStep works from that
 * cached state between selections. Callbacks that can outlive the popup hold a Ref and check it
 * before touching the popup, while those kept in the subscription bag capture it directly.
 */
#include "ui/popups/upgrades/UpgradePopup.h"

#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/App.h"
#include "common/LessonSwitches.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialIds.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/engine/ScrollRectExtensions.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "foundation/texts/TextSprites.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/Log.h"
#include "platform/async/Waits.h"
#include "platform/gui/Gui.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/tutorial/HighlightElementId.h"
#include "services/achievements/AchievementTriggerContext.h"
#include "services/achievements/AchievementTriggerId.h"
#include "services/ads/AdsService.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/NotEnoughCoinsPopup.h"
#include "ui/popups/upgrades/UpgradePopupItemBtn.h"
#include "ui/popups/upgrades/UpgradePrices.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/fly/HotelUpgradeImages.h"

namespace View::Popups {

using Core::Utils::TimeFormatUtils;
using Model::GameData::Upgrade;
using Model::GameData::UpgradeState;
using Property = UpgradePopup::Slider::Property;

namespace {

constexpr std::string_view logTag = "UpgradePopup";

// An unset reference is skipped, so a template without this element still works.
void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

template <class T>
void ShowComponent(const Platform::Ref<T>& component, bool shown) {
    if (auto* c = component.Get()) c->gameObject().SetActive(shown);
}

// The key is emptied first because a label here carries either a text key or a literal string, and
// this one is to show the literal.
void Write(const Platform::Ref<Platform::Text>& text, std::string value) {
    if (auto* t = text.Get()) {
        t->key.clear();
        t->SetText(std::move(value));
    }
}

std::string Duration(std::chrono::seconds span) {
    return TimeFormatUtils::FormatMaybeHourMinSec(std::chrono::duration_cast<TimeFormatUtils::Span>(span));
}

// Gems come before coins here, while PayAndBuy takes coins before gems. Both are int32_t, so the
// compiler will not notice a swap.
void FireAchievement(Model::AchievementsModel::AchievementTriggerId id, int32_t gems, int32_t coins, int32_t hotelId) {
    auto context = std::make_shared<Model::AchievementsModel::AchievementTriggerContext>();
    context->upgradeCrystalCost = gems;
    context->upgradeCoinsCost = coins;
    context->hotelId = hotelId;
    Model::GameEvents::Events::AchievementTriggerEvent::Fire(id, std::move(context));
}

}  // namespace

UpgradePopup::UpgradePopup() = default;
// Defined here rather than in the header because the unique_ptr to AdmPane needs the complete type
// to delete it, and the header only declares that class.
UpgradePopup::~UpgradePopup() = default;

void UpgradePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<UpgradePopup>("UpgradePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &UpgradePopup::titleTxt)
        .Field("closeBtn", &UpgradePopup::closeBtn)
        .Field("itemBtnContainer", &UpgradePopup::itemBtnContainer)
        .Field("itemScroll", &UpgradePopup::itemScroll)
        .Field("completionTimeSlider", &UpgradePopup::completionTimeSlider)
        .Field("productionTimeSlider", &UpgradePopup::productionTimeSlider)
        .Field("bonusPatienceSlider", &UpgradePopup::bonusPatienceSlider)
        .Field("slotsSlider", &UpgradePopup::slotsSlider)
        .Field("costSlider", &UpgradePopup::costSlider)
        .Field("checkInSlider", &UpgradePopup::checkInSlider)
        .Field("checkOutSlider", &UpgradePopup::checkOutSlider)
        .Field("itemTitleTxt", &UpgradePopup::itemTitleTxt)
        .Field("itemImageContainer", &UpgradePopup::itemImageContainer)
        .Field("itemInfoBtn", &UpgradePopup::itemInfoBtn)
        .Field("itemInfoTooltipAnchor", &UpgradePopup::itemInfoTooltipAnchor)
        .Field("purchasePanel", &UpgradePopup::purchasePanel)
        .Field("purchaseTitleTxt", &UpgradePopup::purchaseTitleTxt)
        .Field("purchaseTimerTxt", &UpgradePopup::purchaseTimerTxt)
        .Field("purchaseBtn", &UpgradePopup::purchaseBtn)
        .Field("deliveryPanel", &UpgradePopup::deliveryPanel)
        .Field("deliverySlider", &UpgradePopup::deliverySlider)
        .Field("deliveryTimerTxt", &UpgradePopup::deliveryTimerTxt)
        .Field("deliverySpeedupBtn", &UpgradePopup::deliverySpeedupBtn)
        .Field("deliverySpeedupForAdsBtn", &UpgradePopup::deliverySpeedupForAdsBtn)
        .Field("lockedPanel", &UpgradePopup::lockedPanel)
        .Field("lockedTxt", &UpgradePopup::lockedTxt)
        .Field("yourMoneyTxt", &UpgradePopup::yourMoneyTxt)
        .Field("coinsPane", &UpgradePopup::coinsPane)
        .Field("gemsPane", &UpgradePopup::gemsPane);
}

UpgradePopup& UpgradePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<UpgradePopup>();
}

// Must run once before the other methods are used: app, hotel and hooks are stored first because
// the list, the selection and the timer read them.
void UpgradePopup::Init(Core::App& owner, UpgradeHotelFacts facts, UpgradePopupHooks popupHooks) {
    app = &owner;
    hotel = std::move(facts);
    hooks = std::move(popupHooks);
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    // A click on the dark veil around the popup closes it through the same handler as the close
    // button.
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });

    if (auto* text = titleTxt.Get()) text->key = "UpgradePopup.title";
    if (auto* text = yourMoneyTxt.Get()) text->key = "UpgradePopup.yourMoney";
    if (auto* pane = coinsPane.Get()) pane->Init(*app);
    if (auto* pane = gemsPane.Get()) {
        pane->Init(*app);
        // Without payments on the platform the gems pane gets no click handler here, so it only
        // displays.
        if (Core::Managers::Platform::hasPayments)
            subscriptions += pane->onClick.Subscribe([this] { RunGuarded([this] { OpenBank("UpgradesPopup/GemsPane"); }); });
    }

    // The pictures have to exist before BuildItemList, since that makes the first selection and
    // SelectUpgrade sets the image. Made later, the first item would open without its picture.
    if (auto* container = itemImageContainer.Get()) {
        Platform::GameObject& pictures = Platform::UITemplates::Instantiate(UpgradeHotelFacts::PictureTemplate(hotel.hotelId), container);
        pictures.SetActive(true);
        upgradeImages = pictures.GetComponent<View::Components::HotelUpgradeImages>();
    }

    if (auto* button = itemInfoBtn.Get()) subscriptions += button->onClick.Subscribe([this] { ShowItemInfo(); });
    BuildItemList();
    if (auto* button = purchaseBtn.Get()) subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { Buy(); }); });
    if (auto* button = deliverySpeedupBtn.Get())
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { SpeedupWithGems(); }); });
    if (auto* button = deliverySpeedupForAdsBtn.Get())
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { SpeedupWithAdvert(); }); });

    MarkForLessons();
    // Started after BuildItemList, so the first TimerStep already finds a selection if the list
    // has one. Cancellation is the normal end of this task and is not reported.
    RunTimer().Forget(Platform::CancelReport::ignore);
    if (View::Adm::AdmPane::PlayerIsAdm(owner)) {
        // The pane is owned by the popup, so the drawing callback's captured pointer is meant to
        // live as long as the pane does.
        adm = std::make_unique<View::Adm::AdmPane>(owner, task(), Platform::Vector2{260, 250});
        adm->DrawEachPass([this] { DrawAdmControls(); });
    }
    Initialized();
}

// Wraps the change in a command that captures the hotel id and the change by value, so it does not
// depend on the popup. Nothing changes when the player does not have the hotel. Selecting again
// afterwards rebuilds the cached tier and delivery time, which the change may have made stale.
void UpgradePopup::RunAdm(const std::function<void(Model::Players::SubStates::PlayerHotel&)>& change) {
    if (!app || !app->commands) return;
    const int32_t hotelId = hotel.hotelId;
    Core::Commands::Adm::AdmAnyActionCommand command([hotelId, change](Model::Players::Player& player) {
        if (player.progress.hotels.HasHotelId(hotelId)) change(player.progress.hotels.Get(hotelId));
    });
    app->commands->CheckAndExecute(command);
    RefreshItemButtons();
    if (hasSelection) SelectAgain();
}

void UpgradePopup::DrawAdmControls() {
    using Platform::Gui;
    using Model::Players::SubStates::PlayerHotel;
    // The first press sets the flag, which only changes the caption; the second clears it and runs
    // the reset. The flag is therefore false again whenever the change is made, and the next reset
    // asks anew. The button for the maximum tier works the same way.
    if (Gui::Button(confirmResetAll ? "Really reset?" : "Reset all upgrades to 0", 200)) {
        confirmResetAll = !confirmResetAll;
        if (!confirmResetAll) RunAdm([](PlayerHotel& playerHotel) { playerHotel.AdmResetUpgrades(); });
    }
    if (Gui::Button(confirmSetAllToMaxTier ? "Really set to maxTier?" : "Set all upgrades to maxTier", 200)) {
        confirmSetAllToMaxTier = !confirmSetAllToMaxTier;
        if (!confirmSetAllToMaxTier) {
            RunAdm([](PlayerHotel& playerHotel) { playerHotel.AdmSetUpgradesMaxTier(); });
            FireAchievement(Model::AchievementsModel::AchievementTriggerId::upgradesActivated, 0, 0, hotel.hotelId);
        }
    }
    for (const int seconds : {15, 5}) {
        if (!Gui::Button("Test Speedup (end-" + std::to_string(seconds) + "sec)", 200)) continue;
        // The arrival time is worked out at the press and given to the upgrades that are on their
        // way; those without a delivery time are left alone, so no delivery is started. The panel
        // can then be watched through its last 15 or 5 seconds.
        RunAdm([arrives = Now() + std::chrono::seconds(seconds)](PlayerHotel& playerHotel) {
            for (auto& entry : playerHotel.upgrades)
                if (entry.second.deliveryTime) entry.second.deliveryTime = arrives;
        });
    }
    // The controls below concern one upgrade, so they need a selection, a player and an entry for
    // that upgrade in the player's hotel.
    if (!hasSelection || !app || !app->player()) return;
    const auto& playerHotel = Core::Commands::ShortcutsOf(*app).playerHotel();
    const auto found = playerHotel.upgrades.find(activeUpgradeId);
    if (found == playerHotel.upgrades.end()) return;
    const auto& upgrade = found->second;
    Gui::Text("Set " + std::string(Core::Utils::EnumName(activeUpgradeId)) + " to");
    // One button per tier, both ends included: tiers 0 to 3 give four buttons on one line, since
    // SameLine is skipped before the first. The button of the tier already held gets false as its
    // last argument.
    for (int32_t tier = upgrade.minTier(); tier <= upgrade.maxTier(); ++tier) {
        if (tier > upgrade.minTier()) Gui::SameLine();
        if (!Gui::Button(std::to_string(tier), 25, tier != upgrade.tier)) continue;
        RunAdm([id = activeUpgradeId, tier](PlayerHotel& changed) {
            if (auto it = changed.upgrades.find(id); it != changed.upgrades.end()) {
                // Both tiers are set together, so the tier shown does not lag behind the tier
                // held.
                it->second.tier = tier;
                it->second.visualTier = tier;
            }
        });
    }
}

// Makes one button per visible upgrade, in the order the table gives, then selects the first item
// to show. The buttons map does not own the buttons; they live under the list's container.
void UpgradePopup::BuildItemList() {
    const auto& playerHotel = Core::Commands::ShortcutsOf(*app).playerHotel();
    const std::vector<UpgradeId> visible = Model::GameData::Upgrades::GetVisibleUpgrades(playerHotel);
    for (UpgradeId id : visible) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(
            std::string(ItemBtn::useTemplate.path), itemBtnContainer.Get());
        made.SetActive(true);
        auto* button = made.GetComponent<ItemBtn>();
        if (!button) {
            // The instance is destroyed before the throw, or a useless object would stay in the
            // list.
            Platform::GameObject::DestroyImmediate(&made);
            throw std::logic_error("the template Components/UpgradePopupItemBtn has no UpgradePopupItemBtn");
        }
        button->Init(*app, id);
        subscriptions += button->onClick.Subscribe([this](UpgradeId clicked) { SelectUpgrade(clicked); });
        buttons[id] = button;
    }
    // With nothing visible there is no selection: hasSelection stays false and the cached rows and
    // state stay empty. This is why later methods test us or hasSelection before use.
    if (visible.empty()) return;
    // With recommendations off (a lesson leads the popup) it opens on its first item, as the
    // item buttons show no recommendation then either.
    const bool off = Core::AppModule::Tutorial::LessonSwitches(*app).disableUpgradeRecommendation;
    const Upgrade* recommended = off ? nullptr : playerHotel.GetNextRecommendVisualUpgrade();
    // The recommended upgrade is taken only if it has a button in this list; otherwise the first
    // visible one is selected, so the selection made here has a button to highlight.
    SelectUpgrade(recommended && buttons.contains(recommended->id) ? recommended->id : visible.front());
}

// Tags the three buttons so that lessons can point at them, and lets lesson actions run the same
// methods as the player's clicks, with the same checks.
void UpgradePopup::MarkForLessons() {
    using View::Components::HighlightElemId;
    const auto mark = [](Platform::Component* element, HighlightElemId id) {
        if (!element) return;
        // A tag already on the template is reused and given the new id, so an element does not end
        // up with two.
        auto* found = element->GetComponent<View::Components::HighlightElementId>();
        if (!found) found = element->gameObject().AddComponent<View::Components::HighlightElementId>();
        found->SetId(id);
    };
    mark(purchaseBtn.Get(), HighlightElemId::upgradesBuyButton);
    mark(closeBtn.Get(), HighlightElemId::upgradesCloseButton);
    mark(deliverySpeedupBtn.Get(), HighlightElemId::upgradesSpeedUpButton);

    using Model::GameEvents::Events::TutorialActionEvent;
    using Model::GameEvents::Events::TutorialTriggerEvent;
    using Core::AppModule::Tutorial::TutorialActionId;
    subscriptions += onShown.Subscribe(
        [] { TutorialTriggerEvent::Fire(Core::AppModule::Tutorial::TutorialTriggerId::upgradesPopupOpened); });
    TutorialActionEvent::AddHandler(gameObject(), [this](const TutorialActionEvent& e) {
        if (e.actionId == TutorialActionId::buyCleanerUpgrade) {
            // Buys only when the cleaner is in the list. Without this check Buy would act on
            // whichever upgrade happens to be selected.
            if (TrySelectUpgrade(UpgradeId::esCleaner)) RunGuarded([this] { Buy(); });
        } else if (e.actionId == TutorialActionId::upgradesSelectSandwichMaker) {
            TrySelectUpgrade(UpgradeId::esSandwichMaker);
        } else if (e.actionId == TutorialActionId::upgradesPurchaseUpgrade) {
            RunGuarded([this] { Buy(); });
        } else if (e.actionId == TutorialActionId::upgradesPurchaseDeliverySpeedup) {
            RunGuarded([this] { SpeedupWithGems(); });
        } else if (e.actionId == TutorialActionId::closeUpgradePopup) {
            OnCloseClick();
        }
    });
}

bool UpgradePopup::TrySelectUpgrade(UpgradeId upgradeId) {
    if (!buttons.contains(upgradeId)) return false;
    SelectUpgrade(upgradeId);
    return true;
}

// Rebuilds everything that depends on the selection. It is also called with the current id after a
// purchase or speed-up, so it has to work as a plain refresh.
void UpgradePopup::SelectUpgrade(UpgradeId upgradeId) {
    // The old button is switched off before the new one is switched on. When the same upgrade is
    // selected again both are one button, and the opposite order would leave it unhighlighted.
    if (hasSelection)
        if (auto found = buttons.find(activeUpgradeId); found != buttons.end()) found->second->SetActive(false);
    if (auto found = buttons.find(upgradeId); found != buttons.end()) found->second->SetActive(true);
    activeUpgradeId = upgradeId;
    hasSelection = true;
    // Replaces the previous rows and state in place. A reference taken into either of them earlier
    // must not be used after a call that selects again.
    upgrades.emplace(Model::GameData::Upgrades::Get(upgradeId));
    us.emplace(Core::Commands::ShortcutsOf(*app).playerHotel(), upgradeId);

    if (auto* text = itemTitleTxt.Get()) text->key = std::string(::TextIdFn::UpgradeName(upgradeId).key);
    // The three panels are hidden first, and at most one is shown below. An upgrade at its maximum
    // tier shows none, which shownPanel reports as none.
    SetShown(purchasePanel, false);
    SetShown(deliveryPanel, false);
    SetShown(lockedPanel, false);
    // The picture previews what the player would get: tier 1 held shows tier 2, while an upgrade
    // at its maximum shows the tier held. A locked one shows tier 1 whatever the tier held.
    int pictureTier = us->isMaxTier() ? us->tier : us->tier + 1;
    if (!us->isMaxTier()) {
        if (us->isLocked()) {
            SetShown(lockedPanel, true);
            // The text names the level to complete, which is one below the level that unlocks: an
            // upgrade unlocked at level 10 asks for level 9.
            Write(lockedTxt, Core::Nls::TextId::UpgradePopup_completeLevelToUnlock.GetText(us->unlockAtLevel - 1));
            pictureTier = 1;
        } else if (us->deliveryTime) {
            SetUpDeliveryPanel();
        } else {
            SetUpPurchasePanel();
        }
    }
    if (upgradeImages) upgradeImages->SetImage(upgradeId, pictureTier);

    const std::pair<const Platform::Ref<Slider>*, Property> sliders[] = {
        {&completionTimeSlider, Property::completionTime}, {&productionTimeSlider, Property::productionTime},
        {&bonusPatienceSlider, Property::bonusPatience},   {&slotsSlider, Property::slots},
        {&costSlider, Property::cost},                     {&checkInSlider, Property::checkIn},
        {&checkOutSlider, Property::checkOut}};
    for (const auto& [slider, property] : sliders)
        if (Slider* s = slider->Get()) s->Init(*app, hotel, *upgrades, *us).Set(property);
    RefreshItemButtons();
}

void UpgradePopup::RefreshItemButtons() {
    for (auto& [id, button] : buttons) button->UpdateState();
}

// Reads the answer from the panels themselves, so no separate field has to be kept in step when
// TimerStep hides the delivery panel.
UpgradePopup::Panel UpgradePopup::shownPanel() const {
    const auto shown = [](const Platform::Ref<Platform::GameObject>& o) { return o && o->activeSelf(); };
    if (shown(purchasePanel)) return Panel::purchase;
    if (shown(deliveryPanel)) return Panel::delivery;
    if (shown(lockedPanel)) return Panel::locked;
    return Panel::none;
}

// Needs a selected upgrade below its maximum tier, because it reads the row of the tier after the
// one held. SelectUpgrade checks this before calling.
void UpgradePopup::SetUpPurchasePanel() {
    SetShown(purchasePanel, true);
    const Upgrade& next = upgrades->Get(us->tier + 1);
    // The time depends on whether the player has the golden ticket. Zero minutes means the upgrade
    // comes at once: the title changes and the timer is hidden rather than showing a zero time.
    const int32_t minutes = next.DeliveryTime(Core::Commands::ShortcutsOf(*app).hasGoldenTicket());
    if (auto* text = purchaseTitleTxt.Get())
        text->key = minutes != 0 ? "UpgradePopup.deliveryTitle" : "UpgradePopup.instantDeliveryTitle";
    if (auto* text = purchaseTimerTxt.Get()) {
        text->gameObject().SetActive(minutes != 0);
        if (minutes != 0) Write(purchaseTimerTxt, Duration(std::chrono::minutes(minutes)));
    }
    if (auto* button = purchaseBtn.Get()) {
        const Model::GameData::UpgradeCost cost = next.GetCost();
        // Only the parts of the price that are not zero are shown. A cost of 500 coins and 5 gems
        // gives two parts joined by two spaces, 500 coins alone gives one, and no cost at all
        // gives the plain buy text.
        std::vector<std::string> parts;
        if (cost.coins != 0) {
            const auto coin = Core::Commands::ShortcutsOf(*app).hotelCoin();
            parts.push_back(fmt::format("{0} {1}", TextSprites::FromPlayerItemId(coin).value_or(""), cost.coins));
        }
        if (cost.gems != 0) parts.push_back(fmt::format("{0} {1}", TextSprites::gem, cost.gems));
        if (auto* label = button->buttonText.Get()) {
            if (parts.empty()) {
                label->key = "Universal.buy";
            } else {
                label->key.clear();
                label->SetText(fmt::format("{}", fmt::join(parts, "  ")));
            }
        }
    }
    ShowComponent(deliverySpeedupForAdsBtn, false);
}

// The slider's range has to be set before TimerStep, which computes the position from maxValue.
// The call fills in the countdown immediately instead of leaving the old text until the next tick.
void UpgradePopup::SetUpDeliveryPanel() {
    SetShown(deliveryPanel, true);
    if (auto* slider = deliverySlider.Get()) {
        const int32_t minutes = upgrades->Get(us->tier + 1).DeliveryTime(Core::Commands::ShortcutsOf(*app).hasGoldenTicket());
        slider->minValue = 0;
        // The range is in seconds, as TimerStep counts: a delivery of 30 minutes gives 1800.
        slider->maxValue = static_cast<float>(minutes * 60);
    }
    TimerStep();
}

std::chrono::sys_seconds UpgradePopup::Now() const {
    return std::chrono::sys_seconds(std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds()));
}

// Fractions are kept, so 90 seconds left give 1.5. The result is 0 without a delivery and negative
// once the delivery time has passed, as the difference is not clamped.
double UpgradePopup::RemainingMinutes() const {
    if (!us || !us->deliveryTime) return 0;
    return static_cast<double>((*us->deliveryTime - Now()).count()) / 60.0;
}

// Depends on the time left at the moment of the call, so the figure on the button can differ from
// the one worked out at the click. SpeedupWithGems charges the latter.
int32_t UpgradePopup::SpeedupPrice() const {
    return UpgradePrices::SpeedupGems(RemainingMinutes(), us && us->isTutorialFreeSpeedup());
}

bool UpgradePopup::AdvertOffered() const { return app && app->adsService && app->adsService->IsAdsForUpgradeSpeedUpAvailable(); }

void UpgradePopup::TimerStep() {
    if (!app) return;
    // Runs even when nothing is selected or on its way, since other upgrades of the hotel may have
    // been delivered.
    hooks.ActivateDelivered();
    if (us && us->deliveryTime) {
        const std::chrono::seconds remaining = *us->deliveryTime - Now();
        if (remaining.count() > 0) {
            if (auto* slider = deliverySlider.Get())
                slider->SetValueWithoutNotify(slider->maxValue - static_cast<float>(remaining.count()));
            Write(deliveryTimerTxt, Duration(remaining));
            const int32_t price = SpeedupPrice();
            if (auto* button = deliverySpeedupBtn.Get()) {
                const std::string speedUp = Core::Nls::TextId::UpgradePopup_speedUp.GetText();
                // A free speed-up says so, as a paid one shows its price.
                button->SetText(us->isTutorialFreeSpeedup()
                                    ? speedUp + "\n" + Core::Nls::TextId::AdvWatchPane_free.GetText()
                                    : speedUp + fmt::format("\n{0} {1}", TextSprites::gem, price));
                // Where gems cannot be bought, the button appears only if the player already holds
                // enough; where they can, it stays and a click without enough gems leads to the
                // bank.
                button->gameObject().SetActive(Core::Managers::Platform::hasPayments ||
                                               Core::Commands::ShortcutsOf(*app).gemAmount() >= price);
            }
            if (auto* button = deliverySpeedupForAdsBtn.Get()) {
                const bool offered = AdvertOffered();
                button->gameObject().SetActive(offered);
                if (offered)
                    button->SetText(RemainingMinutes() < Core::Constants::upgradeMinSpeedupTimeMins
                                        ? Core::Nls::TextId::UpgradePopup_getFreeBtn.GetText()
                                        : Core::Nls::TextId::UpgradePopup_speedUp2x.GetText());
            }
        } else {
            // The panels come back when an upgrade is selected again.
            ShowComponent(deliverySpeedupForAdsBtn, false);
            // Only the display ends here. The cached state keeps its old delivery time until the
            // next selection, so later ticks take this branch again and do no more than hide what
            // is hidden.
            SetShown(deliveryPanel, false);
        }
    }
    RefreshItemButtons();
}

// The loop has no exit of its own; the destroy token given to the delay is what stops it. The step
// comes before the wait, so the first one does not cost a second's delay.
Platform::Task<void> UpgradePopup::RunTimer() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    for (;;) {
        RunGuarded([this] { TimerStep(); });
        co_await Platform::Delay(timerPeriod, token);
    }
}

void UpgradePopup::Buy() {
    // Lesson actions can call this at any time, so the conditions under which the purchase panel
    // shows are checked again, and a popup that is closing buys nothing.
    if (!us || us->isMaxTier() || us->isLocked() || us->deliveryTime || IsFinishingOrFinished()) return;
    const Upgrade& next = upgrades->Get(us->tier + 1);
    const Model::GameData::UpgradeCost cost = next.GetCost();
    // Holding exactly the price is enough. Only coins are checked here; PayAndBuy checks the gems.
    if (Core::Commands::ShortcutsOf(*app).hotelCoinAmount() >= cost.coins) {
        PayAndBuy(cost.coins, cost.gems);
        return;
    }
    NotEnoughCoinsPopup& lack = NotEnoughCoinsPopup::Create();
    lack.Init(*app, cost.coins, cost.gems);
    // Shared by the two callbacks, so it stays valid after this method returns. It separates an
    // accepted offer from a popup that was merely closed.
    auto reported = std::make_shared<bool>(false);
    subscriptions += lack.onPurchase.Subscribe([reported](int32_t) { *reported = true; });
    const UpgradeId bought = activeUpgradeId;
    const Core::UI::UITaskPtr task = lack.task();
    GoInSubtask(task);
    Core::UI::SubscribeOnce(task->onEndQueue(), Guarded([this, reported, bought, cost] {
        // Nothing is bought if the offer was declined, this popup is closing, or another upgrade
        // has been selected meanwhile, since PayAndBuy works on the current selection.
        if (!*reported || IsFinishingOrFinished() || bought != activeUpgradeId) return;
        // The coins may have changed while the offer was open: pay from what is held now.
        const UpgradePrices::Payment payment =
            UpgradePrices::ForCoinsHeld(cost.coins, cost.gems, Core::Commands::ShortcutsOf(*app).hotelCoinAmount());
        PayAndBuy(payment.coins, payment.gems);
    }));
}

// The common end of both ways to buy; coins and gems are the final amounts to charge. Too few gems
// open the bank and end the attempt, so after a visit there the player has to press buy again.
void UpgradePopup::PayAndBuy(int32_t coins, int32_t gems) {
    if (Core::Commands::ShortcutsOf(*app).gemAmount() < gems) {
        OpenBank("UpgradesPopup/Purchase");
        return;
    }
    // A copy, because the row is still needed after the command and the hook have run.
    const Upgrade next = upgrades->Get(us->tier + 1);
    Core::Commands::Main::BuyUpgradeCommand buy(hotel.hotelId, next, coins, gems);
    app->commands->ExecuteOrFail(buy);
    hooks.ActivateDelivered();
    FireAchievement(Model::AchievementsModel::AchievementTriggerId::upgradeBought, gems, coins, hotel.hotelId);
    // An upgrade without delivery time is usable at once, so the hook is told to skip the
    // automatic ready popup for it. A timed delivery is not skipped.
    if (next.DeliveryTime(Core::Commands::ShortcutsOf(*app).hasGoldenTicket()) == 0) hooks.SkipAutoReadyPopup(next.id);
    SelectAgain();
}

void UpgradePopup::OpenBank(const std::string& context) {
    if (!hooks.createBankPopup) return;
    Core::UI::UITaskPtr bank = hooks.createBankPopup(context);
    if (!bank) return;
    // The list position is remembered before the bank opens and put back after it closes; without
    // a scroll the value is 1 and goes unused.
    const float scroll = itemScroll ? itemScroll->verticalNormalizedPosition() : 1.0f;
    // The Ref is checked when the bank ends, as this popup may be gone by then.
    Core::UI::SubscribeOnce(bank->onEndQueue(), [self = Platform::Ref<UpgradePopup>(this), scroll] {
        if (UpgradePopup* popup = self.Get()) popup->RestoreScrollNextFrame(scroll).Forget(Platform::CancelReport::ignore);
    });
    GoIn(bank);
}

Platform::Task<void> UpgradePopup::RestoreScrollNextFrame(float position) {
    co_await Platform::NextFrame(gameObject().DestroyToken());
    if (auto* scroll = itemScroll.Get()) scroll->SetVerticalNormalizedPosition(position);
}

void UpgradePopup::SpeedupWithGems() {
    if (!us || !us->deliveryTime) {
        Platform::LogWrite(Platform::LogLevel::warning, logTag,
                           "Cannot make OnPurchaseDeliverySpeedup while orderDeliveryTime is null");
        return;
    }
    const int32_t price = SpeedupPrice();
    if (Core::Commands::ShortcutsOf(*app).gemAmount() < price) {
        OpenBank("UpgradesPopup/Speedup");
        return;
    }
    // The last argument is true whatever the time left, so gems finish the delivery outright. The
    // advert passes true only when little time remains.
    Core::Commands::Main::BuyDeliverySpeedupCommand speedup(Core::Commands::ShortcutsOf(*app).hotelId(), activeUpgradeId,
                                                            price, true);
    app->commands->ExecuteOrFail(speedup);
    FireAchievement(Model::AchievementsModel::AchievementTriggerId::upgradeSpeedUpBought, price, 0, hotel.hotelId);
    AfterSpeedup();
}

void UpgradePopup::SpeedupWithAdvert() {
    if (!us || !us->deliveryTime) {
        Platform::LogWrite(Platform::LogLevel::warning, logTag,
                           "Cannot make OnWatchAdsForDeliverySpeedup while orderDeliveryTime is null");
        return;
    }
    if (!AdvertOffered()) Platform::LogWrite(Platform::LogLevel::warning, logTag, "Ads is not available now!");
    // One advert at a time: a second click while one is playing does nothing.
    if (!app->adsService || watchingAdvert) return;
    watchingAdvert = true;
    const Platform::Ref<UpgradePopup> self(this);
    Core::App* owner = app;
    // The delivery time, the upgrade and the app are captured by value for the callback, which may
    // run after the selection has changed or the popup has gone.
    const auto deliveryTime = *us->deliveryTime;
    const UpgradeId upgradeId = activeUpgradeId;
    app->adsService->ShowRewardedVideo(Core::AppModule::AdRewardType::speedUpUpgradeReward,
                                       [self, owner, deliveryTime, upgradeId](bool rewarded) {
        UpgradePopup* popup = self.Get();
        // Cleared before the reward is looked at, so an advert broken off without a reward does
        // not block the next try.
        if (popup) popup->watchingAdvert = false;
        if (!rewarded) return;
        const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
        // Measured again when the advert ends, so the time spent watching counts. With the limit
        // at 15 minutes, 16 left at the click and 14 at the end finish the delivery instead of
        // halving it.
        const double remainingMinutes = static_cast<double>(deliveryTime.time_since_epoch().count() - now) / 60.0;
        Core::Commands::Main::IncrementAdvWatchCounterCommand count(Core::Commands::Main::AdsCounter::upgrades, now);
        owner->commands->CheckAndExecute(count);
        Core::Commands::Main::BuyDeliverySpeedupCommand speedup(
            Core::Commands::ShortcutsOf(*owner).hotelId(), upgradeId, 0,
            remainingMinutes < Core::Constants::upgradeMinSpeedupTimeMins);
        owner->commands->CheckAndExecute(speedup);
        // The commands above go through even without the popup, so the reward is not lost by
        // closing it. Only the refresh needs the popup open and still on the same upgrade.
        if (popup && !popup->IsFinishingOrFinished() && popup->activeUpgradeId == upgradeId)
            popup->RunGuarded([popup] { popup->AfterSpeedup(); });
    });
}

void UpgradePopup::AfterSpeedup() {
    const auto& held = Core::Commands::ShortcutsOf(*app).playerHotel().upgrades.at(activeUpgradeId);
    // Read before ActivateDelivered, because that hook acts on delivered upgrades and may change
    // this entry. An advert that only halved the time leaves this false, and just the panel is
    // refreshed.
    const bool ready = held.IsDeliveryReady(Now());
    hooks.ActivateDelivered();
    SelectAgain();
    if (ready) ShowDelivered();
}

void UpgradePopup::ShowDelivered() {
    // Input stays off until the ready popup starts to finish, so the player cannot buy or select
    // behind it.
    SetInteractable(false);
    // This popup shows the delivery itself, so the automatic one for the same upgrade is skipped
    // to avoid announcing it twice.
    hooks.SkipAutoReadyPopup(activeUpgradeId);
    // Takes the row of the tier held now, after the activation in AfterSpeedup, and not the next
    // tier as the purchase does.
    const Upgrade row = upgrades->Get(Core::Commands::ShortcutsOf(*app).playerHotel().upgrades.at(activeUpgradeId).tier);
    UpgradeReadyPopup& ready = UpgradeReadyPopup::Create();
    ready.Init(*app, {row});
    const Platform::Ref<UpgradePopup> self(this);
    subscriptions += ready.onStartFinishing.Subscribe([self] {
        if (UpgradePopup* popup = self.Get()) popup->SetInteractable(true);
    });
    const Core::UI::UITaskPtr task = ready.task();
    GoInSubtask(task);
    Core::UI::SubscribeOnce(task->onEndQueue(), Guarded([this] {
        // The switch is read when the ready popup has ended, so a lesson may change it while that
        // popup is open.
        if (Core::AppModule::Tutorial::LessonSwitches(*app).hideUpgradesPopupAfterDelivery) HideAndClose();
    }));
}

void UpgradePopup::ShowItemInfo() {
    const Platform::Transform* anchor = itemInfoTooltipAnchor.Get();
    if (!anchor || !hasSelection) return;
    View::Components::Tooltips::SimpleTextTooltip::ShowIfNotShownAndHideAt(
        *anchor, ::TextIdFn::UpgradeText(activeUpgradeId).GetText(), infoTooltipSeconds,
        "Components/Tooltips/UpgradeInfoTooltip");
}

// The list was filled in Init, but scrolling waits one more frame, when the layout has had a
// chance to place the new buttons.
void UpgradePopup::BeforeFirstShow() {
    ScrollToSelectedNextFrame().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> UpgradePopup::ScrollToSelectedNextFrame() {
    co_await Platform::NextFrame(gameObject().DestroyToken());
    // Looked up after the wait, so a selection changed in that frame is the one scrolled to. An
    // empty list finds no button and the task simply ends.
    auto found = buttons.find(activeUpgradeId);
    Platform::ScrollRect* scroll = itemScroll.Get();
    if (!scroll || found == buttons.end()) co_return;
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&found->second->transform()))
        Core::Utils::Engine::ScrollRectExtensions::ScrollToChildVertically(*scroll, *rect);
}

}  // namespace View::Popups
