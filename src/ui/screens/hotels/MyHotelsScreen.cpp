/*
 * Shows the hotels of one region as a row of tiles and lets the player page between regions,
 * collect a hotel's income or switch to another hotel. Init wires the buttons and fills the
 * current hotel's region; paging rebuilds the tiles through FillRegion and then pops them in. A
 * tile's click ends in a collect or a switch, each a coroutine that blocks input while it runs.
 * Changes to the player go through commands or the main controller, and the tiles read the result
 * back. The last part draws the adm controls.
 */
#include "ui/screens/hotels/MyHotelsScreen.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "common/App.h"
#include "common/Main.h"
#include "common/Reward.h"
#include "common/TutorialIds.h"
#include "data/player/Player.h"
#include "data/tables/Hotels.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "platform/async/Waits.h"
#include "platform/gui/Gui.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Greyscale.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/templates/Templates.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/framework/tweens/UiTweens.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/hotels/HotelSlot.h"

namespace View::Screen::MyHotels {
namespace {

using Core::UI::Tweens::FadeGroup;
using Core::UI::Tweens::Tint;
using Core::UI::Tweens::ScaleTo;

using Core::Utils::Engine::TweenKeeper;
using Model::GameData::Hotels;

// Tiles start one step apart, the first after one step: the third starts at 0.225 s and ends at
// 0.375 s.
constexpr float tileShowDelay = 0.075f;
constexpr float tileShowDuration = 0.15f;
// Counted from the start of PlayShow's sequence.
constexpr float tilesShowAt = 0.375f;
constexpr float tileHideDuration = 0.3f;
constexpr float tileHideScale = 0.1f;
constexpr float lockTooltipSeconds = 5;
const Platform::Color transparentBlack{0, 0, 0, 0};
const Platform::Color bgTargetColor{1, 1, 1, 1};

std::chrono::sys_seconds ServerNow() {
    return std::chrono::sys_seconds(std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds()));
}

// The shortcuts answer first, then the player's own record, and with neither the first hotel
// stands in, so callers get an id in every case.
int32_t CurrentHotelId(const Core::App& app) {
    if (app.shortcuts) return app.shortcuts->hotelId();
    const Model::Players::Player* player = app.player();
    return player ? player->progress.hotels.currentHotelId : Hotels::firstHotelId;
}

}  // namespace

std::shared_ptr<Core::UI::UIOptions> MyHotelsScreen::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = true;
    options->deactivateCoinsPane = true;
    return options;
}

// Defined here because destroying a unique_ptr needs the full type, and this file includes
// AdmPane's header.
MyHotelsScreen::MyHotelsScreen() = default;
MyHotelsScreen::~MyHotelsScreen() = default;

void MyHotelsScreen::InitBindings() {
    // The hooks receive the base type; the cast holds because they are set on this very object.
    // Each must see that done is called, or the popup's show or hide does not finish.
    showAnim = [](BasePopup& popup, Done done) { static_cast<MyHotelsScreen&>(popup).PlayShow(std::move(done)); };
    hideAnim = [](BasePopup& popup, Done done) { static_cast<MyHotelsScreen&>(popup).PlayHide(std::move(done)); };
}

void MyHotelsScreen::SetInitialState() {
    BasePopup::SetInitialState();
    gameObject().SetActive(false);
}

MyHotelsScreen& MyHotelsScreen::Init(Core::App& owner, bool tutorial) {
    app = &owner;
    isTutorial = tutorial;
    slotBtnEnabled = true;

    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* button = prevBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnPrevBtn(); });
    if (auto* button = nextBtn.Get()) {
        subscriptions += button->onClick.Subscribe([this] { OnNextBtn(); });
        Platform::GameObject& object = button->gameObject();
        Platform::Greyscale* grey = object.GetComponent<Platform::Greyscale>();
        // This has to be found or added before FillRegion below, since FillSlots sets its grey
        // factor.
        nextBtnGrayEffect = grey ? grey : object.AddComponent<Platform::Greyscale>();
    }

    // Regions count from 1. One without a pane gives null and is skipped.
    for (int32_t r = 1; r <= Hotels::maxRegionId(); ++r)
        if (auto* pane = coinPane(r)) pane->Init(owner, r);

    FillRegion(Hotels::GetRegionIdByHotelId(CurrentHotelId(owner)));
    if (auto* title = titleTxt.Get()) title->key = Core::Nls::TextId::MyHotelsScreen_title.key;

    // Dragging stays off until the screen has appeared, so it cannot disturb the opening position.
    if (auto* scroll = scrollRect.Get()) scroll->horizontal = false;
    subscriptions += onShown.Subscribe([this] {
        if (auto* scroll = scrollRect.Get()) scroll->horizontal = true;
    });

    BindTutorialActions();
    // The true argument takes in inactive objects too: FillRegion has just switched off the coin
    // panes of the other regions, and they need the tag for when their region is shown.
    for (auto* pane : gameObject().GetComponentsInChildren<View::Components::AbstractValuePane>(true)) pane->slotTag = slotTag;
    for (auto* animator : gameObject().GetComponentsInChildren<Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator>(true))
        animator->slotTag = slotTag;

    // The controls are made for adm players alone, and one time per screen.
    if (View::Adm::AdmPane::PlayerIsAdm(owner) && !adm) {
        adm = std::make_unique<View::Adm::AdmPane>(owner, task(), Platform::Vector2{360, 250});
        adm->DrawEachPass([this] { DrawAdmControls(); });
    }

    // A hotel switch loads another scene while the screen is still open.
    Platform::GameObject::DontDestroyOnLoad(&gameObject());
    Initialized();
    return *this;
}

// Lets the tutorial drive the screen through the same handlers as the player's taps, so the checks
// in those handlers apply to it as well.
void MyHotelsScreen::BindTutorialActions() {
    using Model::GameEvents::Events::TutorialActionEvent;
    using Core::AppModule::Tutorial::TutorialActionId;
    TutorialActionEvent::AddOneHandler(gameObject(), TutorialActionId::myHotelsClickFirstSlot, [this] {
        if (!tiles.empty()) OnSlotClick(*tiles.front());
    });
    TutorialActionEvent::AddOneHandler(gameObject(), TutorialActionId::myHotelsClickNextRegion, [this] {
        if (const Model::Players::Player* player = app->player()) {
            // The command runs before the page turns, so the tiles built for the next region
            // already read its result. The furthest hotel is the one it acts on.
            Core::Commands::Main::HotelResetEarningsTimeCommand command(player->progress.hotels.maxHotelId);
            app->commands->ExecuteOrFail(command);
        }
        OnNextBtn();
    });
    TutorialActionEvent::AddOneHandler(gameObject(), TutorialActionId::myHotelsScrollToEnd1Sec, [this] { ScrollToEnd(1); });
}

MyHotelsScreen& MyHotelsScreen::Open(Core::Main& main, bool isTutorial) {
    auto& screen = Core::UI::Templates::Create<MyHotelsScreen>();
    // Init comes before queueing, so the tiles and handlers are in place when the show animation
    // starts.
    screen.Init(main.app(), isTutorial);
    main.taskManager().Enqueue(screen.task());
    return screen;
}

View::Components::CoinsPane* MyHotelsScreen::coinPane(int32_t regionId) const {
    // Region 1 lives at index 0. A region of 0 would wrap to a huge index, and the range test
    // below turns that and any region past the list into null.
    const auto index = static_cast<std::size_t>(regionId - 1);
    if (regionId < 1 || index >= coinPanes.size()) return nullptr;
    return coinPanes[index].Get();
}

void MyHotelsScreen::FillRegion(int32_t regionId) { FillSlots(Hotels::GetHotelsByRegionId(regionId)); }

// Replaces the row of tiles and brings everything that depends on the region in line: arrows, coin
// pane and the lock on the next region. The list must hold hotels of a single region, as the
// region is taken from the first of them.
void MyHotelsScreen::FillSlots(const std::vector<Model::GameData::HotelInfo>& hotels) {
    // The pointers are dropped before their objects are destroyed, so none is left dangling. With
    // an empty list the function stops below and keeps the old region.
    tiles.clear();
    Platform::RectTransform* container = slotsContainer.Get();
    if (!container || hotels.empty()) return;
    // A copy, because destroying a child changes the container's own list during the loop.
    const std::vector<Platform::Transform*> old = container->children();
    // Destroyed at once and not at the end of the frame, so the layout rebuild below measures the
    // new tiles only.
    for (Platform::Transform* child : old) Platform::GameObject::DestroyImmediate(&child->gameObject());

    for (std::size_t i = 0; i < hotels.size(); ++i) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(HotelSlot::templatePath, container);
        made.SetActive(true);
        HotelSlot* tile = made.GetComponent<HotelSlot>();
        if (!tile) throw Core::Utils::NullReferenceError("The hotel tile's template has no HotelSlot");
        // The first slot, and the last one, the scroll to the end brings in beside the
        // next region's button.
        const int32_t mark = i == 0 ? HotelSlot::firstHotelSlotHighlightId
                             : i + 1 == hotels.size() ? HotelSlot::lastMovedSlotHighlightId : 0;
        // A lone hotel gets the first-slot mark, since that test comes first. Tiles in between get
        // 0, which Init takes as no mark.
        tile->Init(*app, hotels[i], mark);
        subscriptions += tile->onClick.Subscribe([this](HotelSlot& slot) { OnSlotClick(slot); });
        tiles.push_back(tile);
    }

    region = hotels.front().regionId;
    if (auto* button = prevBtn.Get()) button->gameObject().SetActive(region > 1);
    if (auto* button = nextBtn.Get()) button->gameObject().SetActive(region < Hotels::maxRegionId());
    // Leaves on just the pane whose number matches the region.
    for (int32_t r = 1; r <= static_cast<int32_t>(coinPanes.size()); ++r)
        if (auto* pane = coinPane(r)) pane->gameObject().SetActive(r == region);

    const Model::Players::Player* player = app->player();
    // Open if the player is already past this region's last hotel, or could unlock the next one
    // now. If the last id is 5, a furthest hotel of 6 opens it at once, while 5 depends on
    // CanUnlockNextHotel.
    nextRegionAvailable = player && (hotels.back().id < player->progress.hotels.maxHotelId ||
                                     player->progress.hotels.CanUnlockNextHotel());
    // Grey is just the look: the button still takes taps, and OnNextBtn answers them with the
    // tooltip.
    if (auto* grey = nextBtnGrayEffect.Get()) grey->factor = nextRegionAvailable ? 0.0f : 1.0f;

    if (auto* content = contentContainer.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void MyHotelsScreen::OnSlotClick(HotelSlot& slot) {
    if (!slotBtnEnabled) return;
    // Ready income goes before switching, so the tap that collects does not change the hotel; a
    // second tap then does.
    if (slot.earningsReady()) {
        CollectEarnings(slot).Forget(Platform::CancelReport::ignore);
        return;
    }
    // Lowered before the switch starts, so a second tap cannot start another. A switch that runs
    // through closes the screen, so the flag is not raised again afterwards.
    slotBtnEnabled = false;
    SwitchHotel(slot.hotelInfo().id).Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> MyHotelsScreen::CollectEarnings(HotelSlot& slot) {
    SetInteractable(false);
    const Platform::CancellationToken token = gameObject().DestroyToken();
    // One time serves both the amount and the command, so the coins that fly and the coins granted
    // are worked out for the same second.
    const std::chrono::sys_seconds now = ServerNow();
    const int32_t hotelId = slot.hotelInfo().id;
    Model::Players::Player* player = app->player();
    // Read before the command runs, as that records the collection and would change the answer.
    const int32_t amount = player ? player->progress.hotels.Get(hotelId).GetRewardCoins(now) : 0;
    std::vector<Model::Rewards::Reward> rewards{{Hotels::GetCoinItemByRegion(region), amount}};

    // A finished task stands in when the region has no pane, so the await below needs no special
    // case.
    Platform::Task<void> flight = Platform::CompletedTask();
    if (auto* pane = coinPane(region)) flight = slot.PrepareCoinFly(amount, *pane);
    Core::Commands::Main::HotelCollectEarningsRewardCommand command(hotelId, std::move(rewards), now);
    app->commands->ExecuteOrFail(command);
    Core::Managers::Audio::Sounds::PlayHotelEarningsCollect();
    // Redraws at once, so the tile goes back to its countdown while the coins are still flying.
    slot.UpdateSlotPeriodically();

    co_await flight;
    // The screen may have been destroyed during the flight. The token is a local copy and can
    // still be asked, while the members cannot.
    if (token.IsCancellationRequested()) co_return;
    SetInteractable(true);
}

Platform::Task<void> MyHotelsScreen::SwitchHotel(int32_t hotelId) {
    // Tapping the hotel the player is already in just closes the screen.
    if (CurrentHotelId(*app) == hotelId) {
        HideAndClose();
        co_return;
    }
    Core::Main* main = app->main();
    if (!main) throw Core::Utils::NullReferenceError("No main controller to switch the hotel");
    SetInteractable(false);
    const Platform::CancellationToken token = gameObject().DestroyToken();
    main->SwitchHotel(hotelId, Core::SwitchHotelContext::myHotels).Forget();
    // The predicate captures this pointer and not the screen, so polling it touches no member of
    // the screen.
    Core::App* owner = app;
    // The switch was started without being awaited; its completion is seen by the current hotel id
    // turning into the requested one. Input stays blocked until then.
    co_await Platform::WaitUntil([owner, hotelId] { return CurrentHotelId(*owner) == hotelId; }, token);
    HideAndClose();
}

void MyHotelsScreen::OnPrevBtn() {
    if (region <= 1) return;
    FillRegion(region - 1);
    ShowSlotsAnimated(ContentUpdatePositionType::scrollToStart);
}

void MyHotelsScreen::OnNextBtn() {
    if (!nextRegionAvailable) {
        // The tooltip is anchored to a RectTransform, and transform() hands out the base type,
        // hence the cast.
        auto* anchor = nextBtn ? dynamic_cast<Platform::RectTransform*>(&nextBtn->transform()) : nullptr;
        if (!anchor) return;
        using namespace Core::UI::Pref::Tooltips;
        FlexibleTooltipData data;
        data.arrowDirection = TooltipArrowDirection::Bottom;
        data.showArrow = false;
        // Null means no new tooltip was made, so there is nothing to fill or show.
        if (auto* tooltip = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(*anchor, data))
            tooltip->Init(Core::Nls::TextId::MyHotelsScreen_lockNewRegion.GetText(), lockTooltipSeconds).ShowTooltip();
        return;
    }
    FillRegion(region + 1);
    ShowSlotsAnimated(ContentUpdatePositionType::scrollToEnd);
}

void MyHotelsScreen::ShowSlotsAnimated(ContentUpdatePositionType type) {
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The inner content is scaled and not the tile, whose own scale of 1 or 0.85 marks the
        // active hotel and must survive the animation.
        Platform::Transform* content = tiles[i]->content.Get();
        if (!content) continue;
        // Set to zero now, so tiles waiting for their turn are not seen at full size.
        content->SetLocalScale({0, 0, 1});
        sequence.Insert(static_cast<float>(i + 1) * tileShowDelay,
                        ScaleTo(*content, 1, tileShowDuration).SetEase(Platform::Ease::outBack));
    }
    UpdateContentPosition(type);
    // The callback holds a Ref and not this, and checks it, so it does nothing if the container
    // has gone by then.
    Platform::Ref<Platform::RectTransform> content = contentContainer;
    sequence.OnComplete([content] {
        if (content) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    });
}

// Lines the row up and jumps it to one of two fixed x positions, keeping its y. Nothing is
// animated here.
void MyHotelsScreen::UpdateContentPosition(ContentUpdatePositionType type) {
    if (auto* layout = contentLayoutGroup.Get()) {
        if (auto* fitter = layout->GetComponent<Platform::ContentSizeFitter>()) fitter->SetEnabled(true);
        layout->childAlignment = Platform::TextAnchor::middleLeft;
        layout->childForceExpandWidth = true;
    }
    float x = startPosX;
    switch (type) {
        case ContentUpdatePositionType::scrollToEnd: x = endPosX; break;
        case ContentUpdatePositionType::scrollToStart: x = startPosX; break;
        case ContentUpdatePositionType::noScrolling:
            // On first show the row starts at the end only from region 2 on, and only if the last
            // tile is the current hotel; that tile would otherwise lie off to the right.
            x = region >= 2 && !tiles.empty() && tiles.back()->isActiveHotel() ? endPosX : startPosX;
            break;
        default: throw Core::Utils::ArgumentOutOfRangeError("Unknown content position type");
    }
    if (auto* content = contentContainer.Get()) content->SetAnchoredPosition({x, content->anchoredPosition().y});
}

void MyHotelsScreen::ScrollToEnd(float duration) {
    Platform::Ref<Platform::ScrollRect> scroll = scrollRect;
    if (!scroll) return;
    TweenKeeper::Add(gameObject(), Platform::TweenManager::Main().To<float>(
                                       [scroll] { return scroll ? scroll->horizontalNormalizedPosition() : 1.0f; },
                                       [scroll](float value) {
                                           if (scroll) scroll->SetHorizontalNormalizedPosition(value);
                                       },
                                       1.0f, duration));
}

// In the tutorial the two fades are left out and the screen stands at once; the tiles pop in at
// 0.375 s either way.
void MyHotelsScreen::PlayShow(Done done) {
    ShowRaw();
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    if (!isTutorial) {
        if (auto* group = selfGroup.Get()) {
            group->alpha = 0;
            sequence.Insert(0, FadeGroup(*group, 1, fadeDuration));
        }
        if (auto* image = bg.Get()) {
            image->color = transparentBlack;
            sequence.Insert(0, Tint(*image, bgTargetColor, fadeDuration));
        }
    }
    // ShowSlotsAnimated runs a sequence of its own, so done does not wait for the last tile.
    sequence.InsertCallback(tilesShowAt, [this] { ShowSlotsAnimated(ContentUpdatePositionType::noScrolling); });
    sequence.OnComplete(std::move(done));
}

// Hides in two steps: for the first 0.3 s the tiles shrink to a tenth and fade together, then the
// panel and background fade. The tiles' own transforms are scaled, which is fine as the row is not
// shown again after this.
void MyHotelsScreen::PlayHide(Done done) {
    Platform::Sequence sequence = TweenKeeper::Sequence(gameObject());
    for (HotelSlot* tile : tiles) {
        sequence.Insert(0, ScaleTo(tile->transform(), tileHideScale, tileHideDuration));
        if (auto* group = tile->selfGroup.Get()) sequence.Insert(0, FadeGroup(*group, 0, tileHideDuration));
    }
    if (auto* group = selfGroup.Get()) sequence.Insert(tileHideDuration, FadeGroup(*group, 0, fadeDuration));
    if (auto* image = bg.Get()) sequence.Insert(tileHideDuration, Tint(*image, transparentBlack, fadeDuration));
    sequence.OnComplete(Guarded([this, done = std::move(done)] {
        // HideRaw comes first, so whoever hears done finds the popup already hidden.
        HideRaw();
        done();
    }));
}

void MyHotelsScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MyHotelsScreen>("MyHotelsScreen")
        .Extends<BasePopup>()
        .Field("bg", &MyHotelsScreen::bg)
        .Field("selfGroup", &MyHotelsScreen::selfGroup)
        .Field("titleTxt", &MyHotelsScreen::titleTxt)
        .Field("closeBtn", &MyHotelsScreen::closeBtn)
        .Field("prevBtn", &MyHotelsScreen::prevBtn)
        .Field("nextBtn", &MyHotelsScreen::nextBtn)
        .Field("coinPanes", &MyHotelsScreen::coinPanes)
        .Field("slotsContainer", &MyHotelsScreen::slotsContainer)
        .Field("contentLayoutGroup", &MyHotelsScreen::contentLayoutGroup)
        .Field("contentContainer", &MyHotelsScreen::contentContainer)
        .Field("scrollRect", &MyHotelsScreen::scrollRect);
}

// Wraps an edit of the player in a command, so adm changes take the same road as other commands,
// then refreshes the tiles without waiting for their next tick. It refreshes income and progress
// only and does not choose skins anew.
void MyHotelsScreen::RunAdm(const std::function<void(Model::Players::Player&)>& change) {
    if (!app || !app->commands) return;
    Core::Commands::Adm::AdmAnyActionCommand command(change);
    app->commands->CheckAndExecute(command);
    for (HotelSlot* tile : tiles) tile->UpdateSlotPeriodically();
}

void MyHotelsScreen::DrawAdmControls() {
    using Platform::Gui;
    using Model::Players::Player;
    using Model::Players::SubStates::PlayerHotel;
    // Both helpers return lambdas that capture by value, because their arguments are gone by the
    // time the command runs the change.
    const auto everyHotel = [](const std::function<void(PlayerHotel&)>& change) {
        return [change](Player& player) {
            for (auto& entry : player.progress.hotels.hotels) change(entry.second);
        };
    };
    const auto currentLevelBy = [](int32_t delta) {
        return [delta](Player& player) {
            PlayerHotel& hotel = player.progress.hotels.GetCurrentPlayerHotel();
            // The level never falls below 1: taking 10 from level 4 gives 1 and not -6.
            hotel.level = std::max(1, hotel.level + delta);
        };
    };
    // The time is taken at the press and captured, so every hotel gets the same one.
    if (Gui::Button("Skip timers", 150))
        RunAdm(everyHotel([now = ServerNow()](PlayerHotel& hotel) { hotel.AdmSkipTimer(now); }));
    Gui::SameLine();
    if (Gui::Button("Skip timers +5s", 150))
        RunAdm(everyHotel([now = ServerNow()](PlayerHotel& hotel) { hotel.AdmSkipTimer(now + std::chrono::seconds(5)); }));
    if (Gui::Button("Start timers", 150))
        RunAdm(everyHotel([now = ServerNow()](PlayerHotel& hotel) { hotel.lastEarningsCollectTime = now; }));
    for (const auto& [label, hours] : {std::pair{"+1 hour", 1}, std::pair{"-1 hour", -1}}) {
        if (hours < 0) Gui::SameLine();
        if (Gui::Button(label, 150))
            RunAdm(everyHotel([shift = std::chrono::hours(hours)](PlayerHotel& hotel) {
                // "+1 hour" moves the collection later and so lengthens the wait: with a two-hour
                // period, 30 minutes gone becomes 30 minutes ahead, and the time left grows from
                // 1:30 to 2:30. Hotels with no collection time are left alone.
                if (hotel.lastEarningsCollectTime) *hotel.lastEarningsCollectTime += shift;
            }));
    }
    for (const int32_t step : {1, 10}) {
        const std::string amount = std::to_string(step);
        if (Gui::Button("+" + amount + " Hotel level", 150)) RunAdm(currentLevelBy(step));
        Gui::SameLine();
        if (Gui::Button("-" + amount + " Hotel level", 150)) RunAdm(currentLevelBy(-step));
    }
    if (Gui::Button("Lock next hotels", 150)) {
        RunAdm([](Player& player) {
            auto& hotels = player.progress.hotels;
            PlayerHotel& current = hotels.GetCurrentPlayerHotel();
            // Past the last hotel there is no level for a next one: nothing to cap.
            if (current.levelForNextHotel > 0) {
                // Both levels are capped, never raised: with a next hotel at level 10, level 12
                // drops to 10 and level 8 stays.
                current.level = std::min(current.level, current.levelForNextHotel);
                current.chapterLevel = std::min(current.chapterLevel, current.levelForNextHotel);
            }
            hotels.AdmDeleteAllNextHotels(current.id);
        });
        if (app && app->player()) {
            // The tiles keep the furthest hotel from their Init, so RunAdm's refresh cannot show
            // that hotels were removed; the region has to be built again.
            FillRegion(Hotels::GetRegionIdByHotelId(CurrentHotelId(*app)));
            ShowSlotsAnimated(ContentUpdatePositionType::noScrolling);
        }
    }
}

}  // namespace View::Screen::MyHotels
