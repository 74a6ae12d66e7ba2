/*
 * Runs the upgrades-delivered popup as a one-way walk through four states: initial, message,
 * receiving and final. Init stores the delivered rows and wires the buttons; BeforeFirstShow then
 * starts a timer that leads to the message. One receive button drives the rest: its first accepted
 * press builds a long tween sequence that creates and grows the pictures one by one, and in the
 * final state it closes the popup. The pictures list is filled in the order of the upgrades list,
 * so one index serves both, and itemIdx selects the row for paging and the description once the
 * sequence has ended.
 */
#include "ui/popups/upgrades/UpgradeReadyPopup.h"

#include <algorithm>
#include <utility>

#include "common/App.h"
#include "foundation/engine/Interacts.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/upgrades/UpgradeHotelFacts.h"
#include "ui/screens/fly/HotelUpgradeImages.h"

namespace View::Popups {

using Core::Utils::Engine::TweenKeeper;

namespace {

// Both lambdas go through the Ref on each call, so a group destroyed while the tween runs reads as
// 0 and is no longer written. The start is the group's own alpha rather than a fixed number, which
// lets a fade begin from a half-shown pane.
Platform::Tween Fade(const Platform::Ref<Platform::CanvasGroup>& group, float alpha, float seconds) {
    return Platform::TweenManager::Main().To<float>(
        [group] { return group ? group->alpha : 0.0f; },
        [group](float a) {
            if (auto* g = group.Get()) g->alpha = a;
        },
        alpha, seconds);
}

void Interactable(const Platform::Ref<Core::Components::Basic::Btn>& button, bool value) {
    if (auto* b = button.Get()) b->SetInteractable(value);
}

}  // namespace

// Ties field names to members. The methods test these refs before using them, so a layout lacking
// the optional name text, for example, loses just that part.
void UpgradeReadyPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<UpgradeReadyPopup>("UpgradeReadyPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &UpgradeReadyPopup::titleTxt)
        .Field("receiveBtn", &UpgradeReadyPopup::receiveBtn)
        .Field("messagePane", &UpgradeReadyPopup::messagePane)
        .Field("messageTxt", &UpgradeReadyPopup::messageTxt)
        .Field("itemPane", &UpgradeReadyPopup::itemPane)
        .Field("itemLeftBtn", &UpgradeReadyPopup::itemLeftBtn)
        .Field("itemRightBtn", &UpgradeReadyPopup::itemRightBtn)
        .Field("itemScrollRect", &UpgradeReadyPopup::itemScrollRect)
        .Field("itemScrollContainer", &UpgradeReadyPopup::itemScrollContainer)
        .Field("itemBtn", &UpgradeReadyPopup::itemBtn)
        .Field("tooltipPane", &UpgradeReadyPopup::tooltipPane)
        .Field("tooltipTxt", &UpgradeReadyPopup::tooltipTxt)
        .Field("itemNameTxt", &UpgradeReadyPopup::itemNameTxt);
}

// The popup comes back without data: Init has to be called before it is shown, because the later
// states read the upgrades and the buttons are wired there.
UpgradeReadyPopup& UpgradeReadyPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<UpgradeReadyPopup>();
}

// Maps an index to the 0..1 range of a horizontal scroll: of three pictures the first stands at 0,
// the second at 1/2 = 0.5 and the third at 2/2 = 1. A single picture, or none, gives 0 and so
// avoids dividing by zero.
float UpgradeReadyPopup::StripPosition(int index, int count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

// Takes ownership of the rows, whose order becomes the order of arrival. To be called once per
// popup, since a second call would subscribe the buttons again and one tap would then page twice.
void UpgradeReadyPopup::Init(Core::App& owner, std::vector<Model::GameData::Upgrade> delivered) {
    app = &owner;
    upgrades = std::move(delivered);
    if (auto* w = wrapper.Get())
        if (auto* area = w->safeArea.Get()) area->SetEnabled(false);
    if (auto* text = titleTxt.Get()) text->key = "UpgradeReadyPopup.title";
    if (auto* button = itemLeftBtn.Get()) subscriptions += button->onClick.Subscribe([this] { Page(-1); });
    if (auto* button = itemRightBtn.Get()) subscriptions += button->onClick.Subscribe([this] { Page(+1); });
    if (auto* button = itemBtn.Get()) subscriptions += button->onClick.Subscribe([this] { ToggleDescription(); });
    // Paging and descriptions stay off until EnterFinal, as the pictures they act on do not exist
    // yet.
    for (const auto* button : {&itemLeftBtn, &itemRightBtn, &itemBtn}) Interactable(*button, false);
    if (auto* button = receiveBtn.Get()) {
        if (auto* label = button->buttonText.Get()) label->key = "UpgradeReadyPopup.receiveBtn";
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { Receive(); }); });
    }
    if (auto* pane = itemPane.Get()) pane->gameObject().SetActive(false);
    // The tooltip is hidden by alpha while its object stays active, because ToggleDescription
    // reads that alpha to tell whether the description is open.
    if (auto* pane = tooltipPane.Get()) {
        pane->gameObject().SetActive(true);
        pane->alpha = 0;
    }
    Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::global);
    Initialized();
}

// The message's own group, when its text has one: then the pane (the van) shows from
// the start and only the words wait for the message state.
Platform::Ref<Platform::CanvasGroup> UpgradeReadyPopup::MessageTextGroup() const {
    auto* text = messageTxt.Get();
    return text ? text->GetComponent<Platform::CanvasGroup>() : nullptr;
}

// The pane is switched off first and back on just when the message text has a group of its own;
// EnterMessage makes the same distinction when it picks what to fade in.
void UpgradeReadyPopup::BeforeFirstShow() {
    st = State::initial;
    if (auto* pane = messagePane.Get()) pane->gameObject().SetActive(false);
    if (auto* words = MessageTextGroup().Get()) {
        words->alpha = 0;
        if (auto* pane = messagePane.Get()) pane->gameObject().SetActive(true);
    }
    if (auto* button = receiveBtn.Get()) button->SetInteractable(false);
    // The first 2.5 seconds belong to the opening animation. The receive button is off during
    // them, and the state is still initial, which Receive ignores.
    TweenKeeper::Sequence(*this).InsertCallback(initialAnimDuration, Guarded([this] { EnterMessage(); }));
}

// Fades in either the words alone or, when they have no group, the whole pane. In the second case
// the pane was inactive until now, so it is activated at alpha 0 to keep it from flashing up
// before the fade.
void UpgradeReadyPopup::EnterMessage() {
    st = State::message;
    if (auto* text = messageTxt.Get()) text->key = "UpgradeReadyPopup.message";
    Platform::Ref<Platform::CanvasGroup> fading = MessageTextGroup();
    if (!fading) {
        fading = messagePane;
        if (auto* pane = messagePane.Get()) {
            pane->gameObject().SetActive(true);
            pane->alpha = 0;
        }
    }
    // A copy of the ref goes into the completion callback, so that enabling the button after the
    // 0.3 second fade depends on the button alone and not on this popup.
    const Platform::Ref<Core::Components::Basic::BtnText> button = receiveBtn;
    TweenKeeper::Sequence(*this).Append(Fade(fading, 1, paneFadeDuration)).OnComplete([button] {
        if (auto* b = button.Get()) b->SetInteractable(true);
    });
}

// An index outside the list leaves the current name standing, which also covers an empty delivery.
void UpgradeReadyPopup::ShowName(int index) {
    auto* text = itemNameTxt.Get();
    if (!text || index < 0 || index >= static_cast<int>(upgrades.size())) return;
    text->key = std::string(::TextIdFn::UpgradeName(upgrades[static_cast<std::size_t>(index)].id).key);
}

// The state decides what the press means; during initial and receiving it does nothing, even if
// the call comes from elsewhere than the button.
void UpgradeReadyPopup::Receive() {
    if (st == State::final) HideAndClose();
    else if (st == State::message) StartReceiving();
}

// The target is worked out when the tween is built and counts the delivered upgrades, not the
// pictures made so far. StartReceiving depends on this, since it builds its scrolls while the
// strip is still empty.
Platform::Tween UpgradeReadyPopup::ScrollTo(int index, float seconds) const {
    const Platform::Ref<Platform::ScrollRect> scroll = itemScrollRect;
    const float target = StripPosition(index, static_cast<int>(upgrades.size()));
    return Platform::TweenManager::Main().To<float>(
        [scroll] { return scroll ? scroll->horizontalNormalizedPosition() : 0.0f; },
        [scroll](float x) {
            if (auto* s = scroll.Get()) s->SetHorizontalNormalizedPosition(x);
        },
        target, seconds);
}

// Adds exactly one entry to pictures per call, a null one when there is no container, app or image
// component. Skipping the entry would shift the later pictures against their upgrades.
void UpgradeReadyPopup::CreatePicture(std::size_t index) {
    Platform::Transform* container = itemScrollContainer.Get();
    if (!container || !app) {
        pictures.push_back(nullptr);
        return;
    }
    const int32_t hotelId = Core::Commands::ShortcutsOf(*app).hotelId();
    // Active from the start, so that the strip makes room for it before scrolling there;
    // its pictures stay invisible at scale 0 until they grow in.
    Platform::GameObject& made = Platform::UITemplates::Instantiate(UpgradeHotelFacts::PictureTemplate(hotelId), container);
    made.SetActive(true);
    auto* images = made.GetComponent<View::Components::HotelUpgradeImages>();
    if (images) {
        images->SetImage(upgrades[index].id, upgrades[index].tier);
        // The strip lays the sets out; what grows into place is the pictures inside.
        if (Platform::Transform* box = images->upgradesContainer.Get()) {
            box->SetLocalScale({0, 0, 0});
            box->SetLocalPosition(itemBoxAppearPos);
        }
    }
    pictures.push_back(images);
}

void UpgradeReadyPopup::StartReceiving() {
    // Changed before anything is queued, so a second press cannot start a second sequence.
    st = State::receiving;
    if (auto* button = receiveBtn.Get()) button->SetInteractable(false);
    if (auto* pane = itemPane.Get()) {
        pane->gameObject().SetActive(true);
        pane->alpha = 0;
    }
    Platform::Sequence sequence = TweenKeeper::Sequence(*this);
    sequence.Append(Fade(messagePane, 0, paneFadeDuration)).Append(Fade(itemPane, 1, paneFadeDuration));
    const Platform::Ref<UpgradeReadyPopup> self(this);
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        if (i > 0) sequence.AppendInterval(itemPauseDuration);
        // The picture is made when the sequence gets here, ahead of the scroll that brings its
        // place into view.
        sequence.AppendCallback([self, i] {
            if (auto* popup = self.Get()) popup->CreatePicture(i);
        });
        sequence.Append(ScrollTo(static_cast<int>(i), scrollStepDuration));
        // Runs once the scroll has ended: the trigger, the name and the signal go out together, so
        // listeners of onItemReceived are in step with the animation.
        sequence.AppendCallback([self, i] {
            UpgradeReadyPopup* popup = self.Get();
            if (!popup || i >= popup->pictures.size()) return;
            if (auto* picture = popup->pictures[i]) picture->gameObject().SetActive(true);
            if (auto* animator = popup->animator.Get()) animator->SetTrigger("Receive");
            popup->ShowName(static_cast<int>(i));
            popup->onItemReceived(static_cast<int>(i));
        });
        sequence.AppendInterval(itemBoxDuration);
        // The picture grows from its entry point: scale and x ease in, y eases out.
        const auto picture = [self, i]() -> Platform::Transform* {
            // Looked up on each tween step, because the picture does not exist yet when the
            // sequence is built. A null result makes the step do nothing while the timing stays
            // the same.
            UpgradeReadyPopup* popup = self.Get();
            if (!popup || i >= popup->pictures.size() || !popup->pictures[i]) return nullptr;
            return popup->pictures[i]->upgradesContainer.Get();
        };
        auto& tweens = Platform::TweenManager::Main();
        sequence.Append(tweens.FromTo<float>(0, 1, itemAppearDuration, [picture](float s) {
                                  if (auto* t = picture()) t->SetLocalScale({s, s, s});
                              }).SetEase(Platform::Ease::inSine));
        // Horizontal and vertical movement are separate tweens so that they can ease differently,
        // which bends the path from (120, -185) to (0, 0). Each writes its own coordinate and
        // reads the other back, so neither undoes the other's progress.
        sequence.Join(tweens.FromTo<float>(itemBoxAppearPos.x, 0, itemAppearDuration, [picture](float x) {
                              if (auto* t = picture()) t->SetLocalPosition({x, t->localPosition().y, 0});
                          }).SetEase(Platform::Ease::inSine));
        sequence.Join(tweens.FromTo<float>(itemBoxAppearPos.y, 0, itemAppearDuration, [picture](float y) {
                              if (auto* t = picture()) t->SetLocalPosition({t->localPosition().x, y, 0});
                          }).SetEase(Platform::Ease::outSine));
    }
    sequence.OnComplete(Guarded([this] { EnterFinal(); }));
}

void UpgradeReadyPopup::EnterFinal() {
    st = State::final;
    // The strip has stopped at the last picture, so paging starts from there: index 2 of three.
    // The lower bound turns the -1 of an empty list into 0.
    itemIdx = std::max(0, static_cast<int>(upgrades.size()) - 1);
    if (auto* button = receiveBtn.Get()) {
        button->SetInteractable(true);
        if (auto* label = button->buttonText.Get()) label->key = "Universal.continue";
    }
    Interactable(itemBtn, true);
    UpdateArrows();
    Interactable(itemRightBtn, false);
}

// Of three pictures, index 0 enables the right arrow, 1 both and 2 the left; with one picture or
// none both are off.
void UpgradeReadyPopup::UpdateArrows() {
    const int last = static_cast<int>(upgrades.size()) - 1;
    Interactable(itemLeftBtn, itemIdx > 0);
    Interactable(itemRightBtn, itemIdx < last);
}

void UpgradeReadyPopup::Page(int step) {
    if (st != State::final || upgrades.empty()) return;
    // Clamping keeps a step past either end on the outer picture: with three, 2 + 1 stays 2. The
    // description is closed in that case too, since it belongs to the picture that was in view.
    itemIdx = std::clamp(itemIdx + step, 0, static_cast<int>(upgrades.size()) - 1);
    UpdateArrows();
    ShowName(itemIdx);
    Platform::Tween scroll = ScrollTo(itemIdx, scrollStepDuration);
    scroll.SetEase(Platform::Ease::outCubic);
    TweenKeeper::Add(gameObject(), scroll);
    HideDescription();
}

void UpgradeReadyPopup::ToggleDescription() {
    Platform::CanvasGroup* pane = tooltipPane.Get();
    if (!pane || upgrades.empty()) return;
    // A pane part of the way through a fade has a nonzero alpha and counts as open, so a tap at
    // that moment closes it.
    if (pane->alpha != 0) {
        HideDescription();
        return;
    }
    const auto& row = upgrades[static_cast<std::size_t>(std::clamp(itemIdx, 0, static_cast<int>(upgrades.size()) - 1))];
    if (auto* text = tooltipTxt.Get()) text->key = std::string(::TextIdFn::UpgradeText(row.id).key);
    FadeTooltip(1);
}

void UpgradeReadyPopup::HideDescription() { FadeTooltip(0); }

void UpgradeReadyPopup::FadeTooltip(float alpha) {
    // The running fade is brought to its end first; otherwise two tweens would write the same
    // alpha after a quick second tap.
    tooltipAlphaSeq.Complete();
    tooltipAlphaSeq = Fade(tooltipPane, alpha, tooltipFadeDuration);
    TweenKeeper::Add(gameObject(), tooltipAlphaSeq);
}

}  // namespace View::Popups
