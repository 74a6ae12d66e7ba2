/*
 * Builds one tile model per visible achievement, hands the models to the grid in sorted order, and
 * runs collect and inspect when a tile calls back. Create must be followed by Init, which fills
 * the models before it looks at the grid, because the grid may be ready at once or signal later.
 * After that first sort, change events and collects redraw the tiles in place. A collect holds an
 * input lock while the gems fly, then completes the stage. Callbacks that can outlast the popup go
 * through a Ref and do nothing once it is gone.
 */
#include "ui/popups/achievements/AchievementBookPopup.h"

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/achievements/PlayerAchievement.h"
#include "data/tables/AchievementMeta.h"
#include "data/tables/AchievementStageMeta.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/achievements/AchievementsModule.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/achievements/AchievementTileGridAdapter.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"

namespace View::Popups::AchievementBook {
namespace {

using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;
using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::AchievementChangedEvent;
using Model::GameEvents::Events::TutorialActionEvent;
using Model::GameEvents::Events::TutorialTriggerEvent;

}  // namespace

// Pairs one Disable with one Enable under the same context; the two must name the same one, or the
// gate would stay closed after a collect.
AchievementBookPopup::CollectLock::CollectLock() { Interacts::Disable(InteractContext::achievementBookCollectReward); }
AchievementBookPopup::CollectLock::~CollectLock() { Interacts::Enable(InteractContext::achievementBookCollectReward); }

AchievementBookPopup::AchievementBookPopup() = default;
AchievementBookPopup::~AchievementBookPopup() { StopListening(); }

// The book holds a grid adapter and the adapter makes tiles, so one call registers all three
// kinds. The strings are separate from the C++ member names: renaming a member does not rename the
// registered field.
void AchievementBookPopup::Register(Platform::ComponentRegistry& registry) {
    AchievementTile::Register(registry);
    AchievementTileGridAdapter::Register(registry);
    registry.Add<AchievementBookPopup>("AchievementBookPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("closeBtn", &AchievementBookPopup::closeBtn)
        .Field("gemsPane", &AchievementBookPopup::gemsPane)
        .Field("titleTxt", &AchievementBookPopup::titleTxt)
        .Field("progressDescriptionTxt", &AchievementBookPopup::progressDescriptionTxt)
        .Field("progressTxt", &AchievementBookPopup::progressTxt)
        .Field("recyclableScrollRect", &AchievementBookPopup::recyclableScrollRect);
}

AchievementBookPopup& AchievementBookPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<AchievementBookPopup>();
}

// Call once, right after Create: a second call would subscribe the clicks and events again. Refs
// to template parts are tested one by one, so a template without a part still opens.
void AchievementBookPopup::Init(Core::App& owner) {
    app = &owner;
    animatorCloseDuration = 0.5f;
    InitBindings();
    // A tap on the dark veil takes the same road as the close button.
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* t = titleTxt.Get()) t->SetText(Core::Nls::TextId::AchievementBookPopup_title.GetText());
    if (auto* t = progressDescriptionTxt.Get()) t->SetText(Core::Nls::TextId::AchievementBookPopup_progress.GetText());
    if (auto* pane = gemsPane.Get())
        if (auto* gems = pane->GetComponent<View::Components::GemsPane>()) gems->Init(owner);
    // Must come before the grid is examined below, since InitScrollRect may run at once and sorts
    // the models made here.
    InitPanes();
    // Captures nothing, so firing the trigger does not depend on the popup's state at the finish.
    subscriptions += onFinish().Subscribe([] {
        TutorialTriggerEvent::Fire(achievementBookPopupClosedTrigger);
    });
    // The handler holds a bare this, so its token is kept and StopListening removes it before the
    // popup goes. A change redraws without sorting, which keeps tiles from moving under the
    // player's finger.
    changedHandler = GameEvents<AchievementChangedEvent>::Add([this](const AchievementChangedEvent&) {
        UpdateProgressAndSortPanes(false);
    });
    TutorialActionEvent::AddHandler(gameObject(), [this](const TutorialActionEvent& e) {
        HandleTutorialAction(static_cast<int32_t>(e.actionId));
    });
    subscriptions += Interacts::Subscribe([this](bool enabled) { SetInteractable(enabled); });
    if (AchievementTileGridAdapter* grid = recyclableScrollRect.Get()) {
        if (grid->isInitialized())
            InitScrollRect();
        else
            gridReady = grid->onInitialized.Subscribe([this] { InitScrollRect(); });
    }
    Initialized();
}

// Starts from empty lists, so a repeated call does not double the entries. The vector keeps the
// module's order and the map finds the same shared models by id. Stage counts are summed for the
// progress text: achievements with 3, 3 and 4 stages give a total of 10.
void AchievementBookPopup::InitPanes() {
    tilesData.clear();
    tilesDataDictionary.clear();
    totalStages = 0;
    if (!app || !app->achievementModule) return;
    for (auto* achievement : app->achievementModule->GetVisualAchievements()) {
        auto model = std::make_shared<AchievementTileItemModel>();
        model->app = app;
        model->achievementId = achievement->id;
        const AchievementId id = achievement->id;
        // The grid shares ownership of the models, so their callbacks may outlive the popup; they
        // hold a Ref instead of this.
        const Platform::Ref<AchievementBookPopup> self(this);
        model->onCollect = [self, id] {
            if (AchievementBookPopup* popup = self.Get()) popup->CollectReward(id).Forget(Platform::CancelReport::ignore);
        };
        model->onInspect = [self, id] {
            if (AchievementBookPopup* popup = self.Get()) popup->RunGuarded([popup, id] { popup->InspectAchievement(id); });
        };
        tilesData.push_back(model);
        tilesDataDictionary[id] = model;
        totalStages += achievement->achievementMeta->stagesCount();
    }
}

void AchievementBookPopup::InitScrollRect() {
    // The ready signal has done its work; dropping the subscription keeps a later one from sorting
    // the book again.
    gridReady = {};
    UpdateProgressAndSortPanes(true);
}

// With isSort false the tiles are redrawn in their present order; with true the order is worked
// out anew and given to the grid. The progress text is set even before the grid is ready, for
// example "4/10" for 4 completed stages of 10.
void AchievementBookPopup::UpdateProgressAndSortPanes(bool isSort) {
    if (!app || !app->player()) return;
    if (auto* t = progressTxt.Get())
        t->SetText(fmt::format("{0}/{1}", app->player()->achievements.GetCompletedStagesCount(), totalStages));
    AchievementTileGridAdapter* grid = recyclableScrollRect.Get();
    if (!grid || !grid->isInitialized()) return;
    if (!isSort) {
        grid->Refresh();
        return;
    }
    auto& records = app->player()->achievements;
    std::vector<Model::Players::SubStates::PlayerAchievement*> listed;
    for (const auto& model : tilesData) listed.push_back(records.GetPlayerAchievement(model->achievementId));
    const auto sorted = Core::AppModule::AchievementModule::AchievementsModule::SortForBook(
        listed, Core::Utils::ServerTime::GetTimeUnixSeconds());
    std::vector<std::shared_ptr<AchievementTileItemModel>> items;
    for (const auto* achievement : sorted) {
        // The lookup throws for an unknown id, so the sorted list must hold just achievements
        // taken from tilesData.
        auto model = tilesDataDictionary.at(achievement->id);
        // True for the first model and false for the rest. Models are reused, so this also clears
        // the flag from an entry that led an earlier order.
        model->enableTutorialLayer = items.empty();
        items.push_back(model);
    }
    grid->SetItems(std::move(items));
}

// One collect at a time: a second call returns while the lock is held. The id may lack a model or
// a tile, in which case RewardAnim ends without a flight and the stage is still tried.
Platform::Task<void> AchievementBookPopup::CollectReward(AchievementId id) {
    if (collectLock || !app || !app->achievementModule) co_return;
    collectLock = std::make_unique<CollectLock>();
    const Platform::Ref<AchievementBookPopup> self(this);
    // Gives the gate back on every road out of here, unless the popup has gone (which
    // gave it back then).
    struct Release {
        Platform::Ref<AchievementBookPopup> popup;
        ~Release() {
            if (AchievementBookPopup* p = popup.Get()) p->collectLock.reset();
        }
    } release{self};
    AchievementTileItemModel* model = tilesDataDictionary.count(id) ? tilesDataDictionary.at(id).get() : nullptr;
    AchievementTile* tile = model ? model->currentAchievementTile.Get() : nullptr;
    Platform::Task<void> flight = RewardAnim(tile, id);
    co_await flight;
    // The popup may have been destroyed during the flight; nothing of it may be touched before
    // this check, and the stage is then left uncompleted here.
    if (!self) co_return;
    // Comes after RewardAnim, which reads the reward from the achievement's current stage.
    self->app->achievementModule->TryCompleteStage(id, true);
    self->UpdateProgressAndSortPanes(false);
}

// Flies gems from the tile's reward text and ends when they have landed. Other items, a count of
// zero or less, or a missing tile or fly hub end it at once, so the collect goes on without a
// show. No member is read after the await, as the popup may be gone by then.
Platform::Task<void> AchievementBookPopup::RewardAnim(AchievementTile* tile, AchievementId id) {
    const auto* achievement = app->player()->achievements.GetPlayerAchievement(id);
    if (!achievement || !tile || !tile->rewardTxt || !app->flyHub) co_return;
    const auto& reward = achievement->safeAchievementStage().reward;
    if (reward.itemId != Model::Players::PlayerItemId::gem || reward.count <= 0) co_return;
    auto group = Core::Components::Fx::FlyIcons::FlyGroup::Gems(reward.count, tile->rewardTxt->transform());
    Platform::Task<void> flying = app->flyHub->gems.TriggerAnim(group);
    co_await flying;
}

// Ignores clicks once the popup is closing, so a double tap neither counts nor navigates twice.
// Statistics are optional: without them or without a record the inspect still happens.
void AchievementBookPopup::InspectAchievement(AchievementId id) {
    if (!app || !app->achievementModule || IsFinishingOrFinished()) return;
    if (const auto* achievement = app->player()->achievements.GetPlayerAchievement(id); achievement && app->stats) {
        Core::Managers::Analytics::ClickContext context;
        context.achievementId = id;
        context.value = achievement->progress;
        context.goal = achievement->nextGoal();
        context.tier = achievement->safeStage();
        app->stats->OnClick(Core::Managers::Analytics::ButtonId::achievementsPlay, context, 1);
    }
    app->achievementModule->InspectAchievement(id);
    HideAndClose();
}

void AchievementBookPopup::HandleTutorialAction(int32_t actionId) {
    if (actionId != int32_t(collectFirstAchievementAction)) return;
    AchievementTileGridAdapter* grid = recyclableScrollRect.Get();
    if (!grid || grid->Data().empty()) return;
    // Takes the grid's first entry, which is the top one after sorting; tilesData would give the
    // module's order instead.
    CollectReward(grid->Data().front()->achievementId).Forget(Platform::CancelReport::ignore);
}

// The grid's own CanvasGroup is switched along with the popup.
void AchievementBookPopup::SetInteractable(bool interactable) {
    WrappedPopup::SetInteractable(interactable);
    if (AchievementTileGridAdapter* grid = recyclableScrollRect.Get())
        if (auto* group = grid->gameObject().GetComponent<Platform::CanvasGroup>()) group->SetInteractable(interactable);
}

// Can be called repeatedly: OnDestroy and the destructor both do, and the emptied token makes the
// second call do nothing.
void AchievementBookPopup::StopListening() {
    if (changedHandler) GameEvents<AchievementChangedEvent>::Remove(*changedHandler);
    changedHandler.reset();
}

void AchievementBookPopup::OnDestroy() {
    StopListening();
    // Gives input back if the popup goes while a reward is still flying.
    collectLock.reset();
    WrappedPopup::OnDestroy();
}

}  // namespace View::Popups::AchievementBook
