/*
 * Turns upgrades whose delivery time has come into active ones and then plays their arrival in the
 * hotel. Activation runs first, since the second stage reads from the hotel which upgrades have
 * visually changed. That stage shows the popup, records the new tiers as shown and only then
 * starts the animation, with the hotel view's input off and its HUD hidden. Ids passed to
 * SkipAutoDeliveryReadyPopup stay out of the popup but not out of the rest, until an arrival has
 * played.
 */
#include "shell/routines/UpgradeReadyCtlImpl.h"

#include <exception>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsTutorial.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "platform/async/Waits.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/achievements/AchievementTriggerContext.h"
#include "services/achievements/AchievementTriggerId.h"
#include "shell/AppFlags.h"
#include "shell/routines/RoutineScreens.h"
#include "shell/routines/RoutineTasks.h"
#include "ui/framework/tasks/UITaskManager.h"

namespace Core::AppModule::Routines {

using Model::Director::Upgrades::UpgradeId;

namespace {
// The tutorial's trigger once the bought tiers have arrived on the scene (its enumeration
// belongs to the tutorial).
constexpr auto upgradeApplyAnimationEnd = static_cast<Core::AppModule::Tutorial::TutorialTriggerId>(24);
}  // namespace

Core::App& UpgradeReadyCtlImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::NullReferenceError("UpgradeReadyCtlImpl: the app record is not stored yet");
    return *held;
}

Platform::Task<void> UpgradeReadyCtlImpl::TryApplyUpgradesVisualTier(bool useTaskManager) {
    // In queue mode an active UI task ends the call before anything is activated, so the
    // deliveries stay ready for a later call. With false there is no such test.
    if (useTaskManager && app().main()->taskManager().GetActive()) co_return;
    UpdatePlayerUpgrades();
    co_await TryApplyHotelUpgradeVisualTier(useTaskManager);
}

void UpgradeReadyCtlImpl::UpdatePlayerUpgrades() {
    Core::App& record = app();
    const int32_t hotelId = record.shortcuts->hotelId();
    const auto now = std::chrono::sys_seconds(std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds()));
    // The ids are put into a vector before the loop, so the activations do not change what the
    // loop walks over.
    const std::vector<UpgradeId> ready = record.shortcuts->playerHotel().GetReadyUpgrades(now).ToVector();
    for (UpgradeId upgradeId : ready) {
        Core::Commands::Main::ActivateUpgradeCommand activate(hotelId, upgradeId);
        record.commands->ExecuteOrFail(activate);
        auto context = std::make_shared<Model::AchievementsModel::AchievementTriggerContext>();
        context->hotelId = hotelId;
        Model::GameEvents::Events::AchievementTriggerEvent::Fire(
            Model::AchievementsModel::AchievementTriggerId::upgradesActivated, std::move(context));
    }
}

Platform::Task<void> UpgradeReadyCtlImpl::TryApplyHotelUpgradeVisualTier(bool useTaskManager) {
    using Core::Utils::Engine::InteractContext;
    using Core::Utils::Engine::Interacts;
    Core::App& record = app();
    const int32_t hotelId = record.shortcuts->hotelId();
    std::vector<Model::GameData::Upgrade> changed;
    for (const auto* upgrade : record.shortcuts->playerHotel().GetVisuallyChangedUpgrades().ToVector()) {
        // Rows are kept by value, so the list still serves the animation after the commands below
        // have recorded the tiers as shown.
        changed.push_back(upgrade->GetCurrentTier());
    }
    if (changed.empty()) co_return;

    std::vector<Model::GameData::Upgrade> announced;
    for (const auto& row : changed) {
        if (!noAutoPopupUpgrades.contains(row.id)) announced.push_back(row);
    }
    if (!announced.empty()) {
        Interacts::Enable(InteractContext::appRoutines);
        auto popup = screens->CreateUpgradeReadyPopup(announced);
        if (useTaskManager) co_await EnqueueAndWait(record.main()->taskManager(), std::move(popup));
        else co_await StartAndWait(std::move(popup));
    }
    // All changed rows are recorded, also those left out of the popup: with A and B changed and A
    // skipped, the popup lists B, while A and B are both recorded and animated.
    for (const auto& row : changed) {
        Core::Commands::Main::ApplyUpgradeVisualTierCommand shown(hotelId, row.id);
        record.commands->ExecuteOrFail(shown);
    }

    AppFlags& flags = *record.appFlags;
    // The earlier value is put back at the end, so input that was already off before the arrival
    // stays off.
    const bool inputWasDisabled = flags.disableHotelViewInput.Value();
    flags.disableHotelViewInput.SetValueAndForceNotify(true);
    flags.uiVisibleForUpgradeAnim.SetValueAndForceNotify(false);
    std::exception_ptr failure;
    try {
        co_await record.main()->ApplyVisualHotelUpgrades(Model::Director::Upgrades::ActiveUpgrades(changed));
        co_await Platform::NextFrame();
        Model::GameEvents::Events::TutorialTriggerEvent::Fire(upgradeApplyAnimationEnd);
        // Reached only when the arrival played without an exception; after a failure the skipped
        // ids are kept.
        noAutoPopupUpgrades.clear();
        co_await Platform::Delay(1.5f);
    } catch (...) {
        failure = std::current_exception();
    }
    // Given back also when the arrival failed, or the hotel view would stay locked
    // without its HUD.
    flags.disableHotelViewInput.SetValueAndForceNotify(inputWasDisabled);
    flags.uiVisibleForUpgradeAnim.SetValueAndForceNotify(true);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Core::AppModule::Routines
