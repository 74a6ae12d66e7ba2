/*
 * Holds the flags that the HUD watches and the switches that other code asks before it opens or
 * starts something. Writers set the public properties, and HudFlags readers get read-only views of
 * them. The tutorial's flags are shared with the tutorial module, so a lesson's change shows here
 * without being copied.
 */
#pragma once
// Reactive UI flags and the feature switches of a run: what the tutorial holds
// back, or what an automated test run forces off.

#include <memory>
#include <optional>

#include "common/HudFlags.h"
#include "common/TutorAppFlags.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subscription.h"
#include "shell/TestAppFlagsDto.h"

namespace Core::AppModule {

class AppFlags final : public HudFlags {
public:
    explicit AppFlags(std::shared_ptr<Tutorial::TutorAppFlags> tutorAppFlags);
    // The subscriptions capture this, so a copy's would still update the source object.
    AppFlags(const AppFlags&) = delete;
    AppFlags& operator=(const AppFlags&) = delete;

    std::shared_ptr<Tutorial::TutorAppFlags> tutorAppFlags;
    Platform::ReactiveProperty<bool> disableHotelViewInput{false};
    Platform::ReactiveProperty<bool> uiVisibleForTaskManager{true};
    Platform::ReactiveProperty<bool> uiVisibleForUpgradeAnim{true};
    // Both of the two above.
    const Platform::ReadOnlyReactiveProperty<bool>& uiVisible() const override { return visible.AsReadOnly(); }
    Platform::ReactiveProperty<bool> uiVisibleGemsPane{true};
    Platform::ReactiveProperty<bool> uiVisibleCoinsPane{true};
    // A plain value without notification: whoever needs it has to ask at the moment of use.
    bool useCinematicCameraForNextLevel = false;
    // Looked up at each call of the switches below, so it may be set after construction.
    std::optional<Core::AppLifetime::TestAppFlagsDto> flagsTestOverrides;

    bool hideAdsButtons() const;
    bool disableUpgradePopupAutoOpening() const;
    bool disableDailyBonusPopupAutoOpening() const;
    bool disableLevelStart() const;
    // Only a test run sets it.
    bool disableAchievementNotifications() const;
    bool disableAdvReelPopupAutoOpening() const;

    const Platform::ReadOnlyReactiveProperty<bool>& hotelViewInputBlocked() const override {
        return disableHotelViewInput.AsReadOnly();
    }
    const Platform::ReadOnlyReactiveProperty<bool>& coinsPaneVisible() const override {
        return uiVisibleCoinsPane.AsReadOnly();
    }
    const Platform::ReadOnlyReactiveProperty<bool>& gemsPaneVisible() const override {
        return uiVisibleGemsPane.AsReadOnly();
    }

private:
    // Derived, so written only by the constructor's subscriptions; change its sources instead.
    Platform::ReactiveProperty<bool> visible{true};
    // The three watches are declared last and so destroyed first, while the properties they watch
    // and update still exist.
    Platform::Subscription taskManagerWatch;
    Platform::Subscription upgradeAnimWatch;
    Platform::Subscription lessonWatch;
};

}  // namespace Core::AppModule
