/*
 * Runs the wardrobe popup: a skin tab and an avatar tab beside live previews of the two
 * characters. Init builds the previews, then either wires up the character and skin controls or,
 * below the required level, covers the skin tab with a button that explains the lock. The active
 * character is the shared state: SelectChar sets it, refills the suit tiles and fades the tints,
 * and LateUpdate passes these tints on to the figures together with the popup's own fade. Closing
 * issues a command that clears the new marks of the tab open at that moment.
 */
#include "ui/screens/wardrobe/WardrobeScreen.h"

#include <functional>
#include <string>

#include "common/App.h"
#include "common/Constants.h"
#include "common/SkinNames.h"
#include "data/player/Player.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/async/CancellationToken.h"
#include "platform/gui/Gui.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/main/SettingsCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/Skins.h"
#include "scene/tutorial/HighlightElementId.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tabs/TabView.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/framework/tweens/UiTweens.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/wardrobe/WardrobeAvatarTab.h"
#include "ui/screens/wardrobe/WardrobeCharAnimator.h"
#include "ui/screens/wardrobe/WardrobeSkinTab.h"

namespace View::Screen::Wardrobe {
namespace {

using Core::UI::Tweens::FadeGroup;

using Core::Utils::Engine::TweenKeeper;
using Model::GameEvents::Events::TutorialActionEvent;
using World::Hotel::Skins::Skins;


// Climbs from the given transform itself towards the root and takes the first enabled canvas; a
// disabled one is passed over. Null when the chain has none, in which case the figure keeps its
// default sorting.
const Platform::Canvas* NearestCanvas(const Platform::Transform& from) {
    for (const Platform::Transform* t = &from; t; t = t->parent())
        if (const auto* canvas = t->gameObject().GetComponent<Platform::Canvas>(); canvas && canvas->enabled())
            return canvas;
    return nullptr;
}

}  // namespace

std::shared_ptr<Core::UI::UIOptions> WardrobeScreen::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    // The wardrobe hides the UI group, while the promo screen leaves it showing.
    options->hideUIGroup = true;
    return options;
}

void WardrobeScreen::InitBindings() {
    showAnim = [](BasePopup& popup, Done done) { static_cast<WardrobeScreen&>(popup).PlayShow(std::move(done)); };
    hideAnim = [](BasePopup& popup, Done done) { static_cast<WardrobeScreen&>(popup).PlayHide(std::move(done)); };
}

void WardrobeScreen::SetInitialState() {
    BasePopup::SetInitialState();
    gameObject().SetActive(false);
}

// Order matters here: previews exist before their skins are applied, the skin tab is initialised
// before SelectChar fills its tiles, and the tab handler is attached before the first switch.
// Initialized() comes last, when the popup is complete.
WardrobeScreen& WardrobeScreen::Init(Core::App& owner, std::optional<SkinCharName> selectSkinTab) {
    app = &owner;
    // Hidden since it was made, its tree has not woken yet; the tab view finds its pages
    // and buttons when it wakes.
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
        // Switched off again at once, so the popup stays out of sight until it is shown.
        gameObject().SetActive(false);
    }
    if (auto* pane = gemsPane.Get()) pane->Init(owner);
    if (auto* pane = coinsPane.Get()) pane->Init(owner);
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });

    const Model::Players::Player* player = owner.player();
    // The marks are set from the player's lists once, on opening; without a player both stay off.
    if (auto* mark = skinNewPane.Get()) mark->SetActive(player && !player->items.newSkins.empty());
    if (auto* mark = avatarNewPane.Get()) mark->SetActive(player && !player->items.newAvatars.empty());

    // Without shortcuts the level cannot be checked, and the skin tab counts as locked.
    unlocked = owner.shortcuts && owner.shortcuts->levelCond().CompareTo(Core::Constants::wardrobeSkinsLevelCond) >= 0;

    zevGraphic = MakePreview(SkinCharName::Zev, zevPreview.Get(), zevAnimator.Get());
    zidudiGraphic = MakePreview(SkinCharName::Zidudi, zidudiPreview.Get(), zidudiAnimator.Get());
    // Both run on their own, so the popup does not wait for materials. Cancellation is ignored
    // because closing the popup in the meantime is an ordinary case.
    InitSkin(SkinCharName::Zev, zevGraphic).Forget(Platform::CancelReport::ignore);
    InitSkin(SkinCharName::Zidudi, zidudiGraphic).Forget(Platform::CancelReport::ignore);

    View::Components::Tabs::TabView* tabs = tabView.Get();
    // Null when there is no tab view or too few buttons; the cover and the lock state below are
    // then left out.
    Platform::Toggle* skinTabButton =
        tabs && tabs->TabButtons().size() > skinTabIdx ? tabs->TabButtons()[skinTabIdx] : nullptr;
    // While the skins are locked, taps on the figures have no handler, and the previews stay as
    // pictures.
    if (unlocked) {
        if (auto* button = zevBtn.Get())
            subscriptions += button->onClick.Subscribe([this] { SelectChar(SkinCharName::Zev, false); });
        if (auto* button = zidudiBtn.Get())
            subscriptions += button->onClick.Subscribe([this] { SelectChar(SkinCharName::Zidudi, false); });
        if (auto* tab = skinTab.Get()) {
            tab->Init(owner);
            subscriptions += tab->onSkinChanged.Subscribe([this] { OnSkinChanged(); });
        }
        // Passes initial as true because active may already equal the chosen character, and the
        // early return in SelectChar would then leave the tiles unfilled.
        SelectChar(selectSkinTab.value_or(SkinCharName::Zev), true);
        TutorialActionEvent::AddOneHandler(gameObject(), selectZevAction,
                                           [this] { SelectChar(SkinCharName::Zev, false); });
    } else if (skinTabButton) {
        // A locked toggle takes no taps; a cover over it answers them.
        auto* cover = Platform::GameObject::Create("LockedCover", &skinTabButton->transform(), Platform::TransformKind::rect);
        auto& rect = static_cast<Platform::RectTransform&>(cover->transform());
        // Anchors from corner to corner with no size delta make the cover exactly as large as the
        // tab button, whatever the layout does to it. The image is fully transparent but gives the
        // button a surface to be tapped on.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        cover->AddComponent<Platform::Image>()->color = {1, 1, 1, 0};
        subscriptions += cover->AddComponent<Core::Components::Basic::Btn>()->onClick.Subscribe([this] { ShowLockTooltip(); });
        lockCover = cover;
    }
    if (skinTabButton) skinTabButton->SetInteractable(unlocked);
    if (auto* tab = avatarTab.Get()) tab->Init(owner);
    if (tabs) {
        subscriptions += tabs->onTabSwitched.Subscribe([this](int index, View::Components::Tabs::Tab*) { OnTabSwitched(index); });
        // Unlocked opens the skin tab, and so does a caller who names a character, even while
        // locked. Just the locked popup without such a request starts on the avatars. The handler
        // is attached above, so it can hear this first switch too.
        tabs->SwitchTo(!selectSkinTab && !unlocked ? avatarTabIdx : skinTabIdx);
    }
    TutorialActionEvent::AddOneHandler(gameObject(), closeScreenAction, [this] { HideAndClose(); });
    // What the first suit's lesson points at: the big Zev and the exit.
    using View::Components::TutorialKit::HighlightElementId;
    if (auto* button = zevBtn.Get())
        HighlightElementId::Mark(button->gameObject(), View::Components::HighlightElemId::wardrobeBigZev);
    if (auto* button = closeBtn.Get())
        HighlightElementId::Mark(button->gameObject(), View::Components::HighlightElemId::wardrobeExitButton);
    // The test on adm keeps a repeated call from making a second pane.
    if (View::Adm::AdmPane::PlayerIsAdm(owner) && !adm) {
        adm = std::make_unique<View::Adm::AdmPane>(owner, task(), Platform::Vector2{260, 400});
        adm->DrawEachPass([this] { DrawAdmControls(); });
    }
    Initialized();
    return *this;
}

// Constructor and destructor are defined here because destroying adm, which is filled by
// make_unique, needs the complete AdmPane type that this file includes.
WardrobeScreen::WardrobeScreen() = default;
WardrobeScreen::~WardrobeScreen() = default;

// Drawn anew at each pass from the player's current data, so the boxes need no state of their own.
// Changes go through a command and not straight into the player, whom this method holds as const.
void WardrobeScreen::DrawAdmControls() {
    using Platform::Gui;
    const Model::Players::Player* player = app ? app->player() : nullptr;
    const auto* skinChar = Skins::instance() ? Skins::instance()->GetSkinChar(active) : nullptr;
    if (!player || !skinChar || !app->commands) return;
    // Refills the tiles after the command, because the skin tab would otherwise go on showing the
    // ownership from before the change.
    const auto change = [this](std::function<void(Model::Players::Player&)> action) {
        Core::Commands::Adm::AdmAnyActionCommand command(std::move(action));
        app->commands->CheckAndExecute(command);
        if (auto* tab = skinTab.Get())
            if (const auto* sc = Skins::instance()->GetSkinChar(active)) tab->FillSuitTiles(*sc);
    };
    Gui::Text("--- Suits ---");
    for (const auto& [suitName, suit] : skinChar->suits) {
        // The default suit is left out, so it cannot be taken away from the player here.
        if (suitName == Skins::defaultSkinName) continue;
        const std::string name =
            World::Hotel::Skins::SerializedSkinName::Format(active, World::Hotel::Skins::SkinGroupName::Suits, suitName);
        bool owned = player->items.skins.Contains(name);
        // The checkbox writes the new value into owned and returns true on a change. Ticking
        // grants the suit and marks it as new; unticking removes it from both lists, so no new
        // mark is left on a suit the player lacks.
        if (Gui::Checkbox(name, owned))
            change([name, owned](Model::Players::Player& changed) {
                changed.items.skins.Set(name, owned);
                changed.items.newSkins.Set(name, owned);
            });
        // Tests the value after a possible click: a suit just unticked loses its second box in the
        // same pass.
        if (!owned) continue;
        Gui::SameLine();
        bool isNew = player->items.newSkins.Contains(name);
        // The suit's name in the label keeps the boxes of different rows apart.
        if (Gui::Checkbox("new##" + name, isNew))
            change([name, isNew](Model::Players::Player& changed) { changed.items.newSkins.Set(name, isNew); });
    }
}

// Null when the place, the character or its skeleton is missing. The callers take that as it is:
// InitSkin returns early and LateUpdate skips the figure.
Platform::SkeletonGraphic* WardrobeScreen::MakePreview(SkinCharName charName, Platform::RectTransform* at,
                                                       WardrobeCharAnimator* animator) {
    if (!at) return nullptr;
    const World::Hotel::Skins::SkinChar* sc = Skins::instance()->GetSkinChar(charName);
    if (!sc || !sc->skeletonDataAsset) return nullptr;
    auto* figure = Platform::GameObject::Create(sc->name + "Skeleton", at);
    figure->transform().SetLocalScale({previewScale, previewScale, 1});
    auto* graphic = figure->AddComponent<Platform::SkeletonGraphic>(sc->skeletonDataAsset);
    // It draws with the screen's canvas, after what lies behind it in the screen.
    if (const Platform::Canvas* canvas = NearestCanvas(*at)) {
        graphic->sortingLayer = canvas->renderLayer();
        graphic->sortingOrder = canvas->renderOrder();
    }
    // Started after the graphic has been created with its skeleton, since the animator works on
    // that graphic.
    if (animator) animator->Begin(*graphic);
    return graphic;
}

// Waits for the character's material and then dresses the preview. Without active skins or a
// figure it ends at once.
Platform::Task<void> WardrobeScreen::InitSkin(SkinCharName charName, Platform::Ref<Platform::SkeletonGraphic> graphic) {
    if (!app || !app->activeSkins || !graphic) co_return;
    auto& set = app->activeSkins->Get(charName);
    // Taken before the wait, because the popup may be destroyed during it. After resuming, the
    // code touches the token and its own copies and no member of the popup until both checks have
    // passed.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    co_await set.UpdateMaterial();
    if (token.IsCancellationRequested() || !graphic) co_return;
    set.ApplySkin(*graphic);
}

// White leaves a figure's colours unchanged; the character not chosen gets its own authored tint.
Platform::Color WardrobeScreen::TintOf(SkinCharName charName) const {
    if (charName == active) return Platform::Color::white();
    return charName == SkinCharName::Zev ? inactiveZevColorTint : inactiveZidudiColorTint;
}

// Makes a character the active one, refills the tiles with its suits and fades both tints. A
// repeated tap on the active character does nothing, unless the call is the initial one.
void WardrobeScreen::SelectChar(SkinCharName charName, bool initial) {
    if (charName == active && !initial) return;
    // Set before the tweens are made, because TintOf compares with it to find the target colours.
    active = charName;
    if (auto* tab = skinTab.Get())
        if (const auto* sc = Skins::instance()->GetSkinChar(charName)) tab->FillSuitTiles(*sc);
    // The previous fade is stopped first; two running at once would both write the same tints. The
    // new one starts from the present colours, so quick switching back and forth does not make the
    // figures jump.
    charSwitchSeq.Kill();
    charSwitchSeq = TweenKeeper::Sequence(gameObject());
    auto& tweens = Platform::TweenManager::Main();
    charSwitchSeq.Insert(0, tweens.To<Platform::Color>([this] { return zevTint; },
                                                       [this](Platform::Color c) { zevTint = c; },
                                                       TintOf(SkinCharName::Zev), charSwitchTime));
    charSwitchSeq.Insert(0, tweens.To<Platform::Color>([this] { return zidudiTint; },
                                                       [this](Platform::Color c) { zidudiTint = c; },
                                                       TintOf(SkinCharName::Zidudi), charSwitchTime));
}

void WardrobeScreen::LateUpdate() {
    // The figures are no interface graphics: they take the tint and the screen's fade here.
    const float alpha = selfGroup ? selfGroup->alpha : 1.0f;
    const auto apply = [alpha](Platform::SkeletonGraphic* graphic, Platform::Color tint) {
        if (!graphic) return;
        // The tint is a copy, so the product does not build up from frame to frame: a tint alpha
        // of 1 at a group alpha of 0.5 gives 0.5 each time.
        tint.a *= alpha;
        graphic->skeleton().color = tint;
    };
    apply(zevGraphic.Get(), zevTint);
    apply(zidudiGraphic.Get(), zidudiTint);
}

// The pose belongs to the active character, since the tiles show that character's suits.
void WardrobeScreen::OnSkinChanged() {
    WardrobeCharAnimator* animator = active == SkinCharName::Zidudi ? zidudiAnimator.Get() : zevAnimator.Get();
    if (animator) animator->PlayPosingAnim();
}

// Fires the tutorial trigger on each switch to the avatars. Both flags are overwritten each time,
// so they describe the tab open now and not the tabs visited before.
void WardrobeScreen::OnTabSwitched(int tabIdx) {
    if (tabIdx == avatarTabIdx)
        Model::GameEvents::Events::TutorialStartTriggerEvent::Fire(avatarsOpenedTrigger);
    avatarTabOpened = tabIdx == avatarTabIdx;
    skinTabOpened = tabIdx == skinTabIdx;
}

void WardrobeScreen::HideAndClose(Done onComplete) {
    // Read before the base call, which itself starts the closing; asked afterwards, the answer
    // could not tell a first call from a repeated one.
    const bool closing = IsFinishingOrFinished();
    BasePopup::HideAndClose(std::move(onComplete));
    // A repeated call still hands its callback to the base but does not clear the marks again.
    // With neither tab open there is nothing to clear.
    if (closing || !app || (!skinTabOpened && !avatarTabOpened)) return;
    // Clears according to the flags from OnTabSwitched: closing on the avatars clears the new
    // avatars and leaves the new skins marked.
    Core::Commands::Main::ClearNewSkinsAndAvatarsCommand command(skinTabOpened, avatarTabOpened);
    app->commands->ExecuteOrFail(command);
}

// Anchored to the cover, which exists only while the skins are locked; without it there is no
// tooltip.
void WardrobeScreen::ShowLockTooltip() {
    auto* anchor = lockCover ? dynamic_cast<Platform::RectTransform*>(&lockCover->transform()) : nullptr;
    if (!anchor) return;
    using namespace Core::UI::Pref::Tooltips;
    FlexibleTooltipData data;
    // Hanging under the tab (as the bottom text tooltip does), not over the title above it.
    data.arrowDirection = TooltipArrowDirection::Top;
    data.showArrow = true;
    // The result may be null, as when the tooltip is already up, so repeated taps do not stack
    // tooltips.
    if (auto* tooltip = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(*anchor, data))
        tooltip->Init(Core::Nls::TextId::Tooltips_unlocksAtLevel.GetText(Core::Constants::wardrobeSkinsLevelCond.levelId),
                      lockTooltipSeconds)
            .ShowTooltip();
}

// The group's alpha starts at zero and rises; LateUpdate reads the same value, which makes the two
// figures appear along with the rest of the popup.
void WardrobeScreen::PlayShow(Done done) {
    ShowRaw();
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    if (auto* group = selfGroup.Get()) {
        group->alpha = 0;
        sequence.Insert(0, FadeGroup(*group, 1, fadeDuration));
    }
    sequence.OnComplete(std::move(done));
}

void WardrobeScreen::PlayHide(Done done) {
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    if (auto* group = selfGroup.Get()) sequence.Insert(0, FadeGroup(*group, 0, fadeDuration));
    // Done runs after the popup is hidden, so the next step does not begin while it is still in
    // view.
    sequence.OnComplete(Guarded([this, done = std::move(done)] {
        HideRaw();
        done();
    }));
}

// The strings are what the template's data refers to; a member can be renamed freely, its string
// cannot.
void WardrobeScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<WardrobeScreen>("WardrobeScreen")
        .Extends<BasePopup>()
        .Field("gemsPane", &WardrobeScreen::gemsPane)
        .Field("coinsPane", &WardrobeScreen::coinsPane)
        .Field("closeBtn", &WardrobeScreen::closeBtn)
        .Field("tabView", &WardrobeScreen::tabView)
        .Field("skinTab", &WardrobeScreen::skinTab)
        .Field("avatarTab", &WardrobeScreen::avatarTab)
        .Field("zevPreview", &WardrobeScreen::zevPreview)
        .Field("zidudiPreview", &WardrobeScreen::zidudiPreview)
        .Field("zevBtn", &WardrobeScreen::zevBtn)
        .Field("zidudiBtn", &WardrobeScreen::zidudiBtn)
        .Field("zevAnimator", &WardrobeScreen::zevAnimator)
        .Field("zidudiAnimator", &WardrobeScreen::zidudiAnimator)
        .Field("inactiveZevColorTint", &WardrobeScreen::inactiveZevColorTint)
        .Field("inactiveZidudiColorTint", &WardrobeScreen::inactiveZidudiColorTint)
        .Field("skinNewPane", &WardrobeScreen::skinNewPane)
        .Field("avatarNewPane", &WardrobeScreen::avatarNewPane)
        .Field("selfGroup", &WardrobeScreen::selfGroup);
}

}  // namespace View::Screen::Wardrobe
