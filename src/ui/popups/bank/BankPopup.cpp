/*
 * Builds the bank's pages of slots, animates them in and out and passes buy presses to the pay
 * controller. Init picks the products and builds the first page; the animations bound in
 * InitBindings then work on those slots, and OnMore swaps in the full list once the old slots have
 * faded. BuildSlots replaces the slot lists that the animations and the buy lock walk, so nothing
 * may keep a slot pointer across it. The buy lock itself carries over from page to page, and
 * onResult reports the purchase flag at the finish.
 */
#include "ui/popups/bank/BankPopup.h"

#include <algorithm>
#include <cmath>

#include "common/App.h"
#include "common/InAppProduct.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/audio/Sounds.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/framework/tweens/UiTweens.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/bank/BankSeasonPassHooks.h"
#include "ui/popups/bank/BankSeasonPassWrapperSlot.h"
#include "ui/popups/bank/BankSlot.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/hotelview/HudHooks.h"

namespace View::Popups::Bank {
namespace {

using Core::UI::Tweens::FadeGroup;
using Core::UI::Tweens::Tint;
using Core::UI::Tweens::ScaleTo;

using Core::Utils::Engine::TweenKeeper;
using Sounds = Core::Managers::Audio::Sounds;

constexpr float slotsShowAt = 0.375f;
constexpr float slotFirstOffset = 0.075f;
constexpr float slotStep = 0.09f;
constexpr float moreBtnStep = 0.075f;
constexpr float slotStartScale = 0.3f;
constexpr float slotGrowDuration = 0.2f;
constexpr float slotFadeDuration = 0.24f;
constexpr float panStart = 0.2f;
constexpr float slotHideScale = 0.1f;
constexpr float slotHideDuration = 0.3f;
const Platform::Color transparentBlack{0, 0, 0, 0};
const Platform::Color veilBlack{0, 0, 0, 0.5f};

const Core::Utils::Log& Logger() {
    static const Core::Utils::Log logger("BankPopup");
    return logger;
}

// Adds the group on demand, so a slot template need not carry one to be faded.
Platform::CanvasGroup& GroupOf(Platform::Transform& object) {
    Platform::GameObject& owner = object.gameObject();
    if (auto* group = owner.GetComponent<Platform::CanvasGroup>()) return *group;
    return *owner.AddComponent<Platform::CanvasGroup>();
}

// The developer's five-tap test purchase is for developer builds and admins only.
bool MayTestPurchase() {
    if (Core::Managers::Platform::isDev) return true;
    const auto& isAdm = View::Screen::HudHooks::Installed().isAdm;
    return isAdm && isAdm();
}

}  // namespace

std::shared_ptr<Core::UI::UIOptions> BankPopup::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = true;
    options->deactivateGemsPane = true;
    return options;
}

BankSeasonPassWrapperSlot* BankPopup::goldenTicketSlot() const { return seasonPassSlot.Get(); }

Core::Components::Basic::BtnText* BankPopup::moreButton() const { return moreBtn.Get(); }

void BankPopup::InitBindings() {
    // The casts hold because both callbacks are stored on a BankPopup, which is the popup they are
    // given.
    showAnim = [](BasePopup& popup, Done done) { static_cast<BankPopup&>(popup).PlayShow(std::move(done)); };
    hideAnim = [](BasePopup& popup, Done done) { static_cast<BankPopup&>(popup).PlayHide(std::move(done)); };
}

void BankPopup::SetInitialState() {
    BasePopup::SetInitialState();
    gameObject().SetActive(false);
}

// Must run before the popup is shown, as the show animates the slots built here. The close button,
// title, gems pane and secret button may be absent from the template, but the slots container may
// not: BuildSlots throws without it.
BankPopup& BankPopup::Init(Core::App& owner, const std::string& context, bool showGoldenTicket) {
    app = &owner;
    uiContext = context;
    isShowGoldenTicket = showGoldenTicket;
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* text = titleTxt.Get()) text->key = std::string(Core::Nls::TextId::BankPopup_title.key);
    if (auto* pane = gemsPane.Get()) {
        pane->Init(owner);
        if (owner.shortcuts) pane->SetValue(owner.shortcuts->gemAmount());
        // The bank is where its plus button leads.
        if (auto* plus = pane->addBtn.Get()) plus->SetActive(false);
    }

    const Model::Players::Player* player = owner.player();
    // Without a player, nullopt is passed as the spending.
    productList = ProductsFor(player ? player->tracking.maxGross : std::nullopt);
    BuildSlots(BankPreset::Basic);

    if (auto* secret = secretButton.Get()) {
        if (MayTestPurchase())
            subscriptions += secret->onClick.Subscribe([this] { OnSecretClick(); });
        else
            secret->gameObject().SetActive(false);
    }

    if (owner.stats) owner.stats->OnBankEntrance(uiContext);
    if (owner.payController) {
        owner.payController->TryInitialize();
        // Undoes the lock that OnBuy sets; where the store has no such callback, OnBuy's timer
        // does it.
        subscriptions += owner.payController->onPayWindowClosed().Subscribe([this] { SetPayBtnEnabled(true); });
    }
    // The flag is read at the finish and not here, so CloseAfterPurchase has to set it before it
    // closes the bank.
    subscriptions += onFinish().Subscribe([this] { onResult.Invoke(purchased); });
    Initialized();
    return *this;
}

// Fills the container in a fixed order: the golden ticket, the products in list order, then the
// "more" button on the Basic page. Basic skips products of any other preset, while the other page
// takes the whole list, the Basic ones included.
void BankPopup::BuildSlots(BankPreset chosen) {
    Platform::RectTransform* container = slotsContainer.Get();
    if (!container) throw Core::Utils::NullReferenceError("The bank has no slots container");
    // A copy, because destroying a child changes the container's own list during the walk.
    const std::vector<Platform::Transform*> old = container->children();
    for (Platform::Transform* child : old) Platform::GameObject::DestroyImmediate(&child->gameObject());
    // These lists hold raw pointers into the objects just destroyed, so they are emptied before
    // anything can walk them again.
    slots.clear();
    productSlots.clear();
    holders.clear();
    openHolder = nullptr;
    openHolderCount = 0;
    moreBtn = nullptr;
    seasonPassSlot = nullptr;
    shownPreset = chosen;

    if (isShowGoldenTicket && BankSeasonPassHooks::Installed().IsShown()) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(seasonPassSlotTemplate, container);
        made.SetActive(true);
        auto* ticket = made.GetComponent<BankSeasonPassWrapperSlot>();
        if (!ticket) throw Core::Utils::InvalidOperationError("BankSeasonPassWrapperSlot component required");
        ticket->Init(*app, uiContext);
        subscriptions += ticket->onClick.Subscribe([this] { OnGoldenTicket(); });
        seasonPassSlot = ticket;
        slots.push_back(&made.transform());
    }

    for (const ProductDef& def : productList) {
        if (chosen == BankPreset::Basic && def.preset != BankPreset::Basic) continue;
        // A pack stands in the container by itself; the other products share holders in pairs.
        Platform::Transform* parent = def.isPack ? container : &PairHolderPlace().transform();
        Platform::GameObject& made = Platform::UITemplates::Instantiate(def.isPack ? bigSlotTemplate : smallSlotTemplate, parent);
        made.SetActive(true);
        made.transform().SetLocalScale({1, 1, 1});
        auto* slot = made.GetComponent<BankSlot>();
        if (!slot) throw Core::Utils::InvalidOperationError("BankSlot component required");
        slot->Init(
            *app, uiContext, std::string(def.product->productId), [this](BankSlot& pressed) { OnBuy(pressed); },
            [this] { CloseAfterPurchase(); });
        // A page built while a purchase is pending starts with its buttons locked too.
        slot->SetBtnEnabled(payEnabled);
        slots.push_back(&made.transform());
        productSlots.push_back(slot);
    }

    if (chosen == BankPreset::Basic) {
        // The button takes a place in a pair holder like a small slot, so after an odd number of
        // small slots it fills the last holder. It stays out of the slots list, and AnimatedSlots
        // adds it.
        Platform::GameObject& made = Platform::UITemplates::Instantiate(moreBtnSlotsTemplate, &PairHolderPlace().transform());
        made.SetActive(true);
        auto* button = made.GetComponent<Core::Components::Basic::BtnText>();
        if (!button) throw Core::Utils::InvalidOperationError("BtnText component required");
        if (auto* label = button->buttonText.Get()) label->key = std::string(Core::Nls::TextId::BankPopup_nextBtn_text.key);
        subscriptions += button->onClick.Subscribe([this] { OnMore(); });
        moreBtn = button;
    }
    // Laid out at once, so that code reading the content's width straight after the build sees the
    // new page.
    if (auto* content = contentRect.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// Returns a holder with room and counts the place as taken, so call it once for each object to be
// placed. Three small slots give one holder with two and another with one. A pack does not close
// the open holder: for small, pack, small, both small slots share the holder that stands before
// the pack.
Platform::GameObject& BankPopup::PairHolderPlace() {
    if (!openHolder || openHolderCount >= 2) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(doubleSlotTemplate, slotsContainer.Get());
        // The template's sample children are removed first, so the holder has only the real slots
        // in it.
        const std::vector<Platform::Transform*> samples = made.transform().children();
        for (Platform::Transform* sample : samples) Platform::GameObject::DestroyImmediate(&sample->gameObject());
        made.SetActive(true);
        made.transform().SetLocalScale({1, 1, 1});
        holders.push_back(&made);
        openHolder = &made;
        openHolderCount = 0;
    }
    ++openHolderCount;
    return *openHolder;
}

void BankPopup::SetPayBtnEnabled(bool enabled) {
    // Kept as well as applied, because BuildSlots gives it to new slots and OnBuy checks it.
    payEnabled = enabled;
    for (BankSlot* slot : productSlots) slot->SetBtnEnabled(enabled);
}

void BankPopup::OnBuy(BankSlot& slot) {
    if (!payEnabled || IsFinishingOrFinished() || !app) return;
    // Locked before the store is asked: a store that answers at once re-enables them.
    SetPayBtnEnabled(false);
    // Numbers each lock so that an old timer cannot undo a newer one. Say the buttons are enabled
    // again early and a second buy comes one second after the first: the first timer fires at two
    // seconds, finds 1 against 2 and does nothing, and the second unlocks at three.
    const int lock = ++payLockGeneration;
    Core::AppModule::Purchasing::PayController* pay = app->payController.get();
    if (pay) pay->BuyProductIdAsync(slot.productId(), uiContext);
    Sounds::PlayPurchase();
    // With a closing callback the subscription made in Init unlocks the buttons. The timer below
    // also serves when there is no pay controller, so the lock still ends.
    if (pay && pay->IsSupportPayWindowCloseCallback()) return;
    Platform::Sequence wait = TweenKeeper::Sequence(gameObject());
    wait.AppendInterval(payClickCooldown).AppendCallback([this, lock] {
        if (lock == payLockGeneration) SetPayBtnEnabled(true);
    });
}

// Clicks add up with no time limit. The fifth asks for the test product and the count starts
// again, even if there is no pay controller to ask.
void BankPopup::OnSecretClick() {
    if (++secretButtonClicks < secretClicks) return;
    secretButtonClicks = 0;
    if (app && app->payController) app->payController->BuyProductIdAsync(testProductId, uiContext);
}

void BankPopup::OnMore() {
    if (switchingPage || IsFinishingOrFinished()) return;
    // Holds off a second press while the old slots fade, which would otherwise start another
    // rebuild.
    switchingPage = true;
    HideSlots(Guarded([this] {
        BuildSlots(BankPreset::Extended);
        ShowSlots();
        Sounds::PlayBankOpened();
        switchingPage = false;
    }));
}

void BankPopup::OnGoldenTicket() {
    if (IsFinishingOrFinished() || !app) return;
    const BankSeasonPassHooks& hooks = BankSeasonPassHooks::Installed();
    const bool discount = hooks.isDiscountActive && hooks.isDiscountActive();
    // Chosen and copied at the press, so a discount that ends while the bank closes does not
    // change which popup opens.
    auto make = discount ? hooks.createDiscountPopup : hooks.createGoldScreen;
    // Everything comes in as parameters because a coroutine copies those into its frame, whereas
    // captures would die with this temporary lambda at the end of the statement. The body does not
    // touch the bank, which may be gone when it resumes.
    [](Core::UI::UITaskPtr bank, Core::App* owner,
       std::function<Core::UI::UITaskPtr(const std::string&)> create) -> Platform::Task<void> {
        co_await Core::UI::UITaskTools::ToTaskOnEndQueue(bank);
        if (!create) co_return;
        Core::UI::UITaskPtr next = create("bankPopup");
        if (Core::Main* main = owner->main(); main && next) main->taskManager().Enqueue(std::move(next));
    }(task(), app, std::move(make))
        .Forget();
    // The coroutine already holds the bank's task here, and opens the next popup only after that
    // task has ended.
    HideAndClose();
}

void BankPopup::CloseAfterPurchase() {
    // A purchase credited when the bank is already closing leaves the flag alone, so onResult then
    // reports false.
    if (IsFinishingOrFinished()) return;
    purchased = true;
    HideAndClose();
}

// The "more" button goes last, so it is also the last to appear.
std::vector<Platform::Transform*> BankPopup::AnimatedSlots() const {
    std::vector<Platform::Transform*> animated = slots;
    if (auto* button = moreBtn.Get()) animated.push_back(&button->transform());
    return animated;
}

// Brings the slots in one after another. With two slots and the "more" button they start at 0.075,
// 0.165 and 0.255 seconds, and the last fade ends at 0.495.
void BankPopup::ShowSlots() {
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    float offset = slotFirstOffset;
    float end = 0;
    for (Platform::Transform* slot : AnimatedSlots()) {
        Platform::CanvasGroup& group = GroupOf(*slot);
        // New slots are built at full size, so the starting look is set here for a page switch as
        // well as for the first show.
        slot->SetLocalScale({slotStartScale, slotStartScale, 1});
        group.alpha = 0;
        sequence.Insert(offset, ScaleTo(*slot, 1, slotGrowDuration).SetEase(Platform::Ease::outBack));
        sequence.Insert(offset, FadeGroup(group, 1, slotFadeDuration));
        end = offset + std::max(slotGrowDuration, slotFadeDuration);
        offset += moreBtn && slot == &moreBtn->transform() ? moreBtnStep : slotStep;
    }
    // The tween keeps these references and tests them at each step, so it stops moving things once
    // either object is gone.
    Platform::Ref<Platform::RectTransform> content = contentRect;
    Platform::Ref<Platform::RectTransform> scroll = scrollRect;
    // A single slot already ends at 0.315 seconds, so only an empty page goes without the pan.
    if (content && scroll && end > panStart) {
        const float startX = content->anchoredPosition().x;
        // Slides the strip to its far end while the slots appear. With an end of 0.495 the pan
        // lasts 0.75 * 0.295, about 0.22 seconds.
        sequence.Insert(panStart, Platform::TweenManager::Main().To<float>(
                                      [] { return 0.0f; },
                                      [content, scroll, startX](float t) {
                                          if (!content || !scroll) return;
                                          // Worked out at each step because Update may resize the
                                          // scroll area meanwhile. Content 1500 wide in a scroll
                                          // 1000 wide gives -500, so from a start of 0 the halfway
                                          // position is -250; content that fits gives 0.
                                          const float far = -std::max(0.0f, content->rect().width - scroll->rect().width);
                                          content->SetAnchoredPosition({startX + (far - startX) * t, content->anchoredPosition().y});
                                      },
                                      1.0f, 0.75f * (end - panStart)));
    }
}

void BankPopup::HideSlots(Done done) {
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    for (Platform::Transform* slot : AnimatedSlots()) {
        sequence.Insert(0, ScaleTo(*slot, slotHideScale, slotHideDuration));
        sequence.Insert(0, FadeGroup(GroupOf(*slot), 0, slotHideDuration));
    }
    // Gives the sequence an entry even when there are no slots to hide.
    sequence.AppendInterval(0);
    sequence.OnComplete(std::move(done));
}

void BankPopup::PlayShow(Done done) {
    ShowRaw();
    if (auto* group = selfGroup.Get()) group->alpha = 0;
    if (auto* veil = blackVeil.Get()) veil->color = transparentBlack;
    const Model::Players::Player* player = app ? app->player() : nullptr;
    // A player on hold gets the bank at once without the fade. The show is reported done first,
    // and then the message opens over the bank as its subtask.
    if (player && player->holdSync) {
        Logger().error("Bank opened, but player is not storable!");
        if (auto* group = selfGroup.Get()) group->alpha = 1;
        done();
        ShowNotAvailable();
        return;
    }
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    if (auto* group = selfGroup.Get()) sequence.Insert(0, FadeGroup(*group, 1, fadeDuration));
    if (auto* veil = blackVeil.Get()) sequence.Insert(0, Tint(*veil, veilBlack, fadeDuration));
    // Hidden straight away, since ShowSlots starts only at 0.375 seconds and the slots would
    // otherwise show at full size while the popup fades in.
    for (Platform::Transform* slot : AnimatedSlots()) {
        slot->SetLocalScale({slotStartScale, slotStartScale, 1});
        GroupOf(*slot).alpha = 0;
    }
    sequence.InsertCallback(slotsShowAt, [this] { ShowSlots(); });
    // The slots run in a sequence of their own that this one does not wait for. With the fades
    // present the show is done at 0.5 seconds, just after the first slot starts at 0.45.
    sequence.OnComplete(std::move(done));
    Sounds::PlayBankOpened();
}

void BankPopup::ShowNotAvailable() {
    TextMessagePopup& message = TextMessagePopup::Create();
    message.Init(Core::Nls::TextId::BankPopup_isNotAvailableNow.GetText(), TextMessagePopup::Continue, {});
    // Tied to the message's finish and not to its button, so the bank closes however the message
    // ends.
    subscriptions += message.onFinish().Subscribe([this] { HideAndClose(); });
    GoInSubtask(message.task());
}

void BankPopup::PlayHide(Done done) {
    // Runs beside the fade with nothing to report: the slots take 0.3 seconds and the popup 0.5,
    // and the sequence below ends the hide.
    HideSlots([] {});
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    if (auto* group = selfGroup.Get()) sequence.Insert(0, FadeGroup(*group, 0, fadeDuration));
    if (auto* veil = blackVeil.Get()) sequence.Insert(0, Tint(*veil, transparentBlack, fadeDuration));
    sequence.AppendInterval(0);
    // Copied out so that the step after done() does not read the popup's fields, in case done()
    // ends the popup.
    Core::App* owner = app;
    sequence.OnComplete(Guarded([this, owner, done = std::move(done)] {
        HideRaw();
        done();
        if (owner && owner->payController) owner->payController->MaybeRestoreFullscreen();
    }));
}

// Narrows the scroll area to its content when that is smaller than the body. With stretched
// anchors, a body of 1200 and content of 1000 give an inset of 100 and a size delta of -200; wider
// content gives an inset of 0.
void BankPopup::Update() {
    Platform::RectTransform* body = bodyRect.Get();
    Platform::RectTransform* content = contentRect.Get();
    Platform::RectTransform* scroll = scrollRect.Get();
    if (!body || !content || !scroll) return;
    const float inset = std::max(0.0f, (body->rect().width - content->rect().width) / 2);
    const Platform::Vector2 size = scroll->sizeDelta();
    // The size is written only when it differs, so a settled layout is not touched at every
    // update.
    if (std::abs(size.x + 2 * inset) > 0.01f) scroll->SetSizeDelta({-2 * inset, size.y});
}

void BankPopup::Register(Platform::ComponentRegistry& registry) {
    // Only the parts that come with the popup's template are listed; the slots, holders and "more"
    // button are made in BuildSlots.
    registry.Add<BankPopup>("BankPopup")
        .Extends<BasePopup>()
        .Field("gemsPane", &BankPopup::gemsPane)
        .Field("blackVeil", &BankPopup::blackVeil)
        .Field("selfGroup", &BankPopup::selfGroup)
        .Field("closeBtn", &BankPopup::closeBtn)
        .Field("titleTxt", &BankPopup::titleTxt)
        .Field("secretButton", &BankPopup::secretButton)
        .Field("slotsContainer", &BankPopup::slotsContainer)
        .Field("bodyRect", &BankPopup::bodyRect)
        .Field("scrollRect", &BankPopup::scrollRect)
        .Field("contentRect", &BankPopup::contentRect);
}

}  // namespace View::Popups::Bank
